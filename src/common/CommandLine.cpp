/*
 * Turns the argument list into a CommandLine in one pass and supplies the help and error texts in
 * Finnish or English. Parsing only records what it finds: a bad argument lands in `error` or
 * `unknown`, and commandLineErrorText later words it. The language is worked out separately from
 * the environment and handed to both text functions as a flag.
 */
#include "common/CommandLine.h"

#include "common/ProgramInfo.h"

namespace tk {

namespace {

constexpr std::string_view kDataDir = "--data-dir";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "fi", "fi_FI", "fi_FI.UTF-8", "fi@euro" are Finnish; "fil" (Filipino) is not.
bool isFinnishName(std::string_view name) {
    // The length test comes first, so name[2] is read only when a third character exists.
    return startsWith(name, "fi") &&
           (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--smoke-test") {
            // Matches "--data-dir" alone or followed by "="; a longer word such as "--data-dirs"
            // falls through to `unknown`.
            line.smokeTest = true;
        } else if (arg == kDataDir || startsWith(arg, std::string(kDataDir) + "=")) {
            std::string folder;
            if (arg == kDataDir) {
                // The next argument is taken as the folder whatever it holds, and the increment
                // keeps the loop from reading it again as an option.
                if (i + 1 < args.size())
                    folder = args[++i];
            } else {
                folder = arg.substr(kDataDir.size() + 1);
            }
            // An empty folder, as in "--data-dir=", sets the error but leaves an earlier folder in
            // place. Among several non-empty folders the last one wins.
            if (folder.empty() && line.error.empty())
                line.error = std::string(kDataDir);
            else if (!folder.empty())
                line.dataDir = folder;
        } else {
            line.unknown.push_back(arg);
        }
    }
    return line;
}

bool prefersFinnish(const std::function<std::string(const char*)>& env) {
    std::string locale;
    // An empty value counts as unset, so the search moves on to the next variable.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.empty())
            break;
    }
    // This test stands before LANGUAGE is read: LANG=C with LANGUAGE=fi still gives English.
    if (locale.empty() || locale == "C" || startsWith(locale, "C.") || locale == "POSIX")
        return false;
    const std::string languages = env("LANGUAGE");
    // "fi:en" is cut at the colon to "fi"; without a colon find() gives npos and the whole value
    // is kept. "sv:fi" gives English, since only the first language counts.
    if (!languages.empty())
        return isFinnishName(languages.substr(0, languages.find(':')));
    return isFinnishName(locale);
}

std::string helpText(bool finnish) {
    if (finnish)
        return "Käyttö: tasokirjuri [valinnat]\n"
               "\n"
               "Shakkikerhon kilpailunjohtajan ohjelma: pelaajarekisteri PELO-lukuineen,\n"
               "tulostaulukko ja uudet pelot, kilpailusivut ja kokonaiskilpailu.\n"
               "\n"
               "Valinnat:\n"
               "  --data-dir KANSIO  pelaajarekisterin ja historiatiedostojen kansio\n"
               "  --smoke-test       käynnistää ohjelman, näyttää pääikkunan ja lopettaa\n"
               "  --version          näyttää version\n"
               "  -h, --help         näyttää tämän ohjeen\n"
               "\n"
               "Tiedot ovat kansiossa $XDG_DATA_HOME/tasokirjuri (oletuksena\n"
               "~/.local/share/tasokirjuri), paitsi jos ohjelman omassa kansiossa on jo\n"
               "pikapeli.dat tai muukilpailu.dat. --data-dir ohittaa molemmat.\n";
    return "Usage: tasokirjuri [options]\n"
           "\n"
           "The chess club tournament director's program: a player register with PELO\n"
           "ratings, the results table and new ratings, tournament pages and the series.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR  folder of the player register and its history files\n"
           "  --smoke-test    start, show the main window and quit\n"
           "  --version       show the version\n"
           "  -h, --help      show this help\n"
           "\n"
           "The data live in $XDG_DATA_HOME/tasokirjuri (by default\n"
           "~/.local/share/tasokirjuri), unless the program's own folder already holds\n"
           "pikapeli.dat or muukilpailu.dat. --data-dir overrides both.\n";
}

// A malformed option is reported ahead of unknown ones, and of those only the first is named.
std::string commandLineErrorText(const CommandLine& line, bool finnish) {
    std::string text;
    if (!line.error.empty())
        text = finnish ? line.error + " tarvitsee kansion nimen." : line.error + " needs a folder.";
    else if (!line.unknown.empty())
        text = (finnish ? "Tuntematon valinta: " : "Unknown option: ") + line.unknown.front();
    return text + (finnish ? "\nKatso: tasokirjuri --help\n" : "\nSee: tasokirjuri --help\n");
}

} // namespace tk
