/*
 * Checks how an argument list becomes a CommandLine, how the language is chosen from the locale
 * variables, and what the help, error and version texts say. The functions are called directly
 * with literal input, and the language choice gets its variables through a callback over a map, so
 * a case does not depend on the machine's locale. The error texts are made from real parse
 * results, which ties the parser to the text function.
 */
#include "common/CommandLine.h"
#include "common/ProgramInfo.h"

#include <gtest/gtest.h>

#include <map>

using namespace tk;

TEST(CommandLine, OptionsOfTheProgram) {
    const CommandLine a = parseCommandLine({"--data-dir", "/srv/club", "--smoke-test"});
    EXPECT_EQ(a.dataDir, "/srv/club");
    EXPECT_TRUE(a.smokeTest);
    EXPECT_FALSE(a.help || a.version);
    EXPECT_TRUE(a.unknown.empty() && a.error.empty());

    EXPECT_EQ(parseCommandLine({"--data-dir=/a b"}).dataDir, "/a b");
    // A folder whose name looks like an option is still the folder.
    EXPECT_EQ(parseCommandLine({"--data-dir", "--help"}).dataDir, "--help");
    // The word after --data-dir is consumed as its value, so it must not be read a second time as
    // an option.
    EXPECT_FALSE(parseCommandLine({"--data-dir", "--help"}).help);
    EXPECT_TRUE(parseCommandLine({"-h"}).help);
    EXPECT_TRUE(parseCommandLine({"x", "--version"}).version);
    EXPECT_FALSE(parseCommandLine({}).dataDir.has_value());
}

TEST(CommandLine, MalformedAndForeignArguments) {
    // A missing value, an empty one after the equals sign and an empty separate argument give the
    // same error: the option's name, with dataDir left unset.
    for (const auto& args :
         {std::vector<std::string>{"--data-dir"}, std::vector<std::string>{"--data-dir="},
          std::vector<std::string>{"--data-dir", ""}}) {
        const CommandLine line = parseCommandLine(args);
        EXPECT_EQ(line.error, "--data-dir") << args.size();
        EXPECT_FALSE(line.dataDir.has_value());
    }
    // A shortened option is not accepted. Unknown words are collected in their order and parsing
    // goes on, so the --smoke-test after them still counts.
    const CommandLine line = parseCommandLine({"--smoke", "page.html", "--smoke-test"});
    EXPECT_EQ(line.unknown, (std::vector<std::string>{"--smoke", "page.html"}));
    EXPECT_TRUE(line.smokeTest);
}

TEST(CommandLine, LanguageFromTheLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        bool finnish;
    };
    // LC_ALL and LC_MESSAGES each override LANG. In LANGUAGE the first entry decides: "fi:en" is
    // Finnish, "sv:fi" is not. "fil_PH" guards against comparing just the first two letters.
    const Case cases[] = {
        {{}, false},
        {{{"LANG", "fi_FI.UTF-8"}}, true},
        {{{"LANG", "fi"}}, true},
        {{{"LANG", "en_GB.UTF-8"}}, false},
        {{{"LANG", "fil_PH.UTF-8"}}, false},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fi_FI.UTF-8"}}, true},
        {{{"LANG", "fi_FI.UTF-8"}, {"LC_ALL", "C"}}, false},
        {{{"LANG", "fi_FI.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, false},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fi:en"}}, true},
        {{{"LANG", "fi_FI.UTF-8"}, {"LANGUAGE", "sv:fi"}}, false},
        // LANGUAGE counts only when the locale is not the C locale.
        {{{"LANGUAGE", "fi"}}, false},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "fi"}}, false},
    };
    for (const Case& c : cases) {
        // An unset variable is handed over as an empty string.
        const auto env = [&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        std::string shown;
        for (const auto& [k, v] : c.env)
            shown += k + "=" + v + " ";
        EXPECT_EQ(prefersFinnish(env), c.finnish) << shown;
    }
}

TEST(CommandLine, HelpNamesEveryOptionInBothLanguages) {
    for (bool finnish : {true, false}) {
        const std::string text = helpText(finnish);
        for (const char* option : {"--data-dir", "--smoke-test", "--version", "--help"})
            EXPECT_NE(text.find(option), std::string::npos) << option << finnish;
        EXPECT_NE(text.find("~/.local/share/tasokirjuri"), std::string::npos);
    }
    // rfind with position 0 can match at the very start only, so this is a starts-with check.
    EXPECT_EQ(helpText(true).rfind("Käyttö: tasokirjuri", 0), 0u);
    EXPECT_EQ(helpText(false).rfind("Usage: tasokirjuri", 0), 0u);
}

TEST(CommandLine, ErrorTextsNameTheFault) {
    EXPECT_EQ(commandLineErrorText(parseCommandLine({"--data-dir"}), true),
              "--data-dir tarvitsee kansion nimen.\nKatso: tasokirjuri --help\n");
    // Of several unknown options just the first is named.
    EXPECT_EQ(commandLineErrorText(parseCommandLine({"-x", "-y"}), false),
              "Unknown option: -x\nSee: tasokirjuri --help\n");
}

TEST(ProgramInfo, VersionBoxLeavesOutAnEmptyContact) {
    EXPECT_EQ(versionBoxText("kerho@example.org", "/home/anna/.local/share/tasokirjuri/"),
              "Tasokirjuri\r\n\r\nVersio 1.00\r\n\r\nEmail: kerho@example.org\r\n\r\n"
              "Tiedot kansiossa: /home/anna/.local/share/tasokirjuri/");
    EXPECT_EQ(versionBoxText("", "/d/"), "Tasokirjuri\r\n\r\nVersio 1.00\r\n\r\n"
                                         "Tiedot kansiossa: /d/");
    EXPECT_EQ(versionLine(), "Tasokirjuri 1.00");
}
