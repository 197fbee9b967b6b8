/*
 * Takes time-stamped copies of a data file before it is overwritten and finds them again from
 * their names alone. backupBeforeWrite makes sure of the folder, picks a free name, keeps the
 * present file under it and prunes last, so a failed copy costs no older one. listBackups parses
 * the names that stampOf and freeCopyName build, so both sides must change together.
 */
#include "register/Backups.h"

#include "common/FileIO.h"
#include "common/System.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <regex>

namespace tk {

namespace {

std::string baseName(const std::string& path) {
    return path.substr(folderOf(path).size());
}

// "pikapeli.dat" -> {"pikapeli", ".dat"}; a name without a dot has no extension.
std::pair<std::string, std::string> splitExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    // A dot in first place belongs to the stem: ".dat" stays whole, while "a.b.dat" splits into
    // "a.b" and ".dat".
    if (dot == std::string::npos || dot == 0)
        return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string stampOf(const BackupTime& t) {
    return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + "_" +
           twoDigits(t.hour) + "-" + twoDigits(t.minute) + "-" + twoDigits(t.second);
}

[[noreturn]] void failCopy(const std::string& dataFile, const std::string& reason,
                           const std::string& where) {
    throw BackupError("Varmuuskopiota ei voitu tehd\xE4, joten tiedosto " + baseName(dataFile) +
                          " j\xE4i ennalleen.\r\r" + reason + ": \"" + where + "\"",
                      dataFile);
}

void ensureFolder(const std::string& dataFile, const std::string& folder) {
    if (sys::makeFolder(folder))
        return;
    // errno is saved before statPath can overwrite it. A folder already there counts as success;
    // when something else holds the name, ENOTDIR tells the user more than "file exists" would.
    const int err = errno;
    sys::Status st;
    if (err == EEXIST && sys::statPath(folder, st) && st.folder)
        return;
    failCopy(dataFile, std::strerror(err == EEXIST ? ENOTDIR : err), folder);
}

std::string freeCopyName(const std::string& folder, const std::string& fileName,
                         const BackupTime& now) {
    const auto [stem, ext] = splitExtension(fileName);
    const std::string first = stem + "_" + stampOf(now);
    std::string path = folder + first + ext;
    // The first copy of a second carries no number; the next ones of "pikapeli.dat" end in
    // "_2.dat", "_3.dat" and so on.
    for (int n = 2; sys::pathTaken(path); ++n)
        path = folder + first + "_" + std::to_string(n) + ext;
    return path;
}

// Within one second the higher sequence is the newer copy, so "_2" comes before the unnumbered
// one. The file name only settles ties between copies of different files.
bool newerFirst(const BackupCopy& a, const BackupCopy& b) {
    if (a.time != b.time)
        return a.time > b.time;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    return a.fileName < b.fileName;
}

void pruneCopies(const std::string& dataFile) {
    const std::string name = baseName(dataFile);
    std::vector<BackupCopy> copies = listBackups(folderOf(dataFile));
    // The folder is shared by several data files, so copies of the others must not count toward
    // this file's limit. The list comes newest first: with 32 copies left, indexes 30 and 31 are
    // the two oldest and go.
    std::erase_if(copies, [&](const BackupCopy& c) { return c.fileName != name; });
    // An old copy that cannot be removed only takes room; the save goes on.
    for (std::size_t i = kBackupsKept; i < copies.size(); ++i)
        sys::removeFile(copies[i].path);
}

} // namespace

BackupError::BackupError(const std::string& message, const std::string& path)
    : Error(message), path_(path) {}

BackupTime backupTimeNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = sys::localTime(now);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string backupTimeText(const BackupTime& t) {
    return twoDigits(t.day) + "." + twoDigits(t.month) + "." + std::to_string(t.year) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string backupFolderFor(const std::string& dataFile) {
    return folderOf(dataFile) + kBackupFolderName + "/";
}

std::string backupBeforeWrite(const std::string& path, const BackupTime& now) {
    if (!fileExists(path))
        return {};
    const std::string folder = backupFolderFor(path);
    ensureFolder(path, folder);
    const std::string copy = freeCopyName(folder, baseName(path), now);
    // The file about to be replaced is kept under the copy's name, by a link where the file
    // system allows one: the save renames a new file over it, so the copy keeps these bytes.
    try {
        keepUnderSecondName(path, copy);
    } catch (const FileError& e) {
        // The reason alone: the copy's path follows it once.
        failCopy(path, e.reason(), e.path());
    }
    pruneCopies(path);
    return copy;
}

std::vector<BackupCopy> listBackups(const std::string& dataFolder) {
    // The first group is greedy, so a stem that itself contains a stamp is split at the last one.
    // The digit limits also keep std::stoi within the range of int.
    static const std::regex copyName(
        R"(^(.+)_(\d{4})-(\d\d)-(\d\d)_(\d\d)-(\d\d)-(\d\d)(?:_(\d{1,6}))?(\.[^.]+)?$)");
    std::vector<BackupCopy> copies;
    const std::string folder = dataFolder + kBackupFolderName + "/";
    for (const std::string& name : sys::namesIn(folder)) {
        sys::Status st;
        if (!sys::statPath(folder + name, st) || !st.regular)
            continue;
        std::smatch m;
        if (!std::regex_match(name, m, copyName))
            continue;
        BackupCopy c;
        c.path = folder + name;
        // "pikapeli_2026-12-16_06-30-12_2.dat" gives "pikapeli.dat" and sequence 2. An unmatched
        // extension group adds an empty string.
        c.fileName = m[1].str() + m[9].str();
        c.time = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                  std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[7])};
        c.sequence = m[8].matched ? std::stoi(m[8]) : 1;
        copies.push_back(std::move(c));
    }
    std::sort(copies.begin(), copies.end(), newerFirst);
    return copies;
}

} // namespace tk
