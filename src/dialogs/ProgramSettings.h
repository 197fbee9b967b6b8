// The program's settings file: the folder last used for each kind of file, the recent
// tournament pages and the contact address of the version box. One INI file,
// $XDG_CONFIG_HOME/tasokirjuri/tasokirjuri.conf (by default ~/.config/...), whatever the program
// file is called. Paths are as the file system spells them; the contact is windows-1252.
#pragma once

#include <string>
#include <vector>

class QString;

namespace tk {

// Keys of the file, as the README documents them.
inline constexpr const char* kContactKey = "Versio/Email";
inline constexpr const char* kRecentPagesKey = "Viimeisimmat/sivut";
// Kinds of file whose dialogs remember their folder ("Kansiot/<kind>").
inline constexpr const char* kPageFolder = "sivut";
inline constexpr const char* kSeriesFolder = "kokonaiskilpailut";
inline constexpr const char* kLegFolder = "osakilpailut";
inline constexpr const char* kCsvFolder = "csv";
inline constexpr const char* kPdfFolder = "pdf";
inline constexpr const char* kPictureFolder = "kuvat";
inline constexpr const char* kImportFolder = "tuonti"; // player and federation lists read in

QString settingsFilePath();
// Points the settings at another file; an empty path restores the default. Tests give each
// window a file of its own.
void setSettingsFilePath(const QString& path);

// The contact address, "" when none is set (the version box then leaves its line out).
std::string contactAddress();

// The folder last used for a kind of file, ending in "/"; "" when none is remembered.
std::string rememberedFolder(const std::string& kind);
void rememberFolder(const std::string& kind, const std::string& folder);

// Where the dialogs of those kinds start before a folder is remembered: "Tasokirjuri" in the
// user's documents folder, made when missing, ending in "/"; the documents folder itself or
// else the home folder when it cannot be made. Never the data folder, which is hidden and
// holds the registers and their backups.
std::string userFilesFolder();
// Points the documents folder elsewhere; an empty path restores the system's. Tests give each
// window a folder of its own.
void setDocumentsFolder(const QString& path);

std::vector<std::string> recentPages();
void storeRecentPages(const std::vector<std::string>& pages);

} // namespace tk
