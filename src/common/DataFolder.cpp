#include "common/DataFolder.h"

#include "common/Errors.h"
#include "common/System.h"

#include <filesystem>
#include <system_error>

namespace tk {

namespace fs = std::filesystem;

namespace {

bool isAbsolute(const std::string& path) {
    return sys::isAbsolutePath(path);
}

// The program's path bytes are UTF-8 on Windows, which a plain std::string path would read in
// the code page; on Linux both ways keep the bytes as they are.
fs::path pathOf(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string bytesOf(const std::u8string& text) {
    return std::string(text.begin(), text.end());
}

// Whether the path names a Windows share: "\\server\share\...".
bool isShareName(const std::string& path) {
#ifdef _WIN32
    return path.size() > 2 && sys::isSeparator(path[0]) && sys::isSeparator(path[1]);
#else
    return false;
#endif
}

// A clean absolute folder path that ends in exactly one "/".
std::string asFolder(const std::string& path) {
    // The normal form would fold the two separators before a share's server into one, and
    // the path would then name a folder on the current drive.
    if (isShareName(path))
        return "/" + asFolder(path.substr(1));
    std::string out = bytesOf(pathOf(path).lexically_normal().generic_u8string());
    if (out.empty() || out.back() != '/')
        out += '/';
    return out;
}

bool holdsRegister(const std::string& folder,
                   const std::function<bool(const std::string&)>& isFile) {
    for (const char* name : kRegisterFiles)
        if (isFile(folder + name))
            return true;
    return false;
}

} // namespace

DataFolderChoice chooseDataFolder(const DataFolderInputs& in,
                                  const std::function<bool(const std::string&)>& isFile) {
    if (!in.dataDirOption.empty()) {
        const std::string given = isAbsolute(in.dataDirOption)
                                      ? in.dataDirOption
                                      : asFolder(in.currentDir) + in.dataDirOption;
        return {asFolder(given), DataFolderSource::Option};
    }
    const bool hasProgramDir = isAbsolute(in.programDir);
    if (hasProgramDir && holdsRegister(asFolder(in.programDir), isFile))
        return {asFolder(in.programDir), DataFolderSource::Portable};
#ifdef _WIN32
    // Where Windows programs keep their users' data.
    if (isAbsolute(in.appData))
        return {asFolder(asFolder(in.appData) + "Tasokirjuri"), DataFolderSource::PerUser};
#else
    // A relative XDG_DATA_HOME is ignored, as desktops do: only an absolute one counts.
    std::string base;
    if (isAbsolute(in.xdgDataHome))
        base = in.xdgDataHome;
    else if (isAbsolute(in.home))
        base = asFolder(in.home) + ".local/share";
    if (!base.empty())
        return {asFolder(asFolder(base) + "tasokirjuri"), DataFolderSource::PerUser};
#endif
    return {asFolder(hasProgramDir ? in.programDir : in.currentDir), DataFolderSource::Portable};
}

void ensureDataFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(pathOf(path), ec);
    if (ec)
        throw FileError(path, ec.message());
    if (!fs::is_directory(pathOf(path), ec))
        throw FileError(path, std::make_error_code(std::errc::not_a_directory).message());
}

} // namespace tk
