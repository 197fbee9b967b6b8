// The program's command line: --help, --version, --data-dir DIR and --smoke-test. The texts are
// Finnish or English by the user's locale; they are UTF-8, for a terminal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool smokeTest = false;
    std::optional<std::string> dataDir;
    // Arguments that are not the program's own. The window system takes its own options
    // (-platform, -style...) before the program looks again; whatever is left is an error.
    std::vector<std::string> unknown;
    // A malformed option of the program's own, such as --data-dir without a folder.
    std::string error;
};

// `args` without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// True when the locale asks for Finnish messages: LC_ALL, LC_MESSAGES or LANG (the first one
// set) and, unless that is the C locale, the first language of LANGUAGE before it.
bool prefersFinnish(const std::function<std::string(const char*)>& env);

std::string helpText(bool finnish);
// The message for a command line that cannot be used, ending in a pointer to --help.
std::string commandLineErrorText(const CommandLine& line, bool finnish);

} // namespace tk
