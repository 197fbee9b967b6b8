// Where the register files and their history logs live. The rule, in order: the folder given
// with --data-dir; else the program's own folder when it already holds a register file (a
// portable copy carried on a stick keeps working); else the per-user data folder
// $XDG_DATA_HOME/tasokirjuri, by default ~/.local/share/tasokirjuri (on Windows
// %APPDATA%\Tasokirjuri), whatever the program file is called.
#pragma once

#include <functional>
#include <string>

namespace tk {

// What the rule looks at; every path is as the system gives it, with "/" separators.
struct DataFolderInputs {
    std::string dataDirOption; // --data-dir as typed; empty when not given
    std::string currentDir;    // the working folder, against which a relative option is read
    std::string programDir;    // the folder of the program file
    std::string xdgDataHome;   // $XDG_DATA_HOME; empty when unset
    std::string home;          // the user's home folder
    std::string appData;       // %APPDATA% on Windows, where the per-user folder is made
};

enum class DataFolderSource { Option, Portable, PerUser };

struct DataFolderChoice {
    std::string path; // absolute, ending in "/"
    DataFolderSource source = DataFolderSource::PerUser;
};

// The register files whose presence in the program's folder marks a portable copy.
inline constexpr const char* kRegisterFiles[] = {"pikapeli.dat", "muukilpailu.dat"};

// `isFile` tells whether a path names an existing regular file. When neither XDG_DATA_HOME nor
// the home folder (on Windows, %APPDATA%) is an absolute path there is no per-user folder, and
// the program's folder serves.
DataFolderChoice chooseDataFolder(const DataFolderInputs& in,
                                  const std::function<bool(const std::string&)>& isFile);

// Creates the folder and its parents where missing. Throws FileError when it cannot, or when
// the path names something that is not a folder.
void ensureDataFolder(const std::string& path);

} // namespace tk
