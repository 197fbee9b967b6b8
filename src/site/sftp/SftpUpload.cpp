/*
 * Brings the site on an SFTP host into line with the local site folder, sending what differs and
 * removing what is gone. The calls build on each other: connect opens the session and judges the
 * host key, trustHostKey takes an unknown key, logIn opens the SFTP channel, and upload works
 * through it; session_, sftp_ and hostState_ carry the state between them. upload compares hashes
 * of the local files with a manifest kept on the host, and puts each file in place by renaming a
 * temporary copy. The manifest is written last, so an upload broken by an error leaves the earlier
 * list standing. failSftp turns the library's error codes into an UploadError.
 */
#include "site/sftp/SftpUpload.h"

#include "common/FileIO.h"
#include "site/ContentHash.h"
#include "site/SiteFileNames.h"
#include "site/SiteFolder.h"

#include <algorithm>
#include <fcntl.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>
#include <map>
#include <mutex>

namespace tk {

namespace {

// The unit of reading and writing, and so also how often the progress is told and can stop the
// upload.
constexpr std::size_t kChunk = 32 * 1024;
// Status codes of later SFTP versions that some hosts send all the same.
constexpr int kNoSpaceOnFilesystem = 14;
constexpr int kQuotaExceeded = 15;
// The leading dot hides the set-aside page in ordinary listings on a Unix host.
constexpr const char* kOldPrefix = ".tk-vanha-";
// Room kept free beyond the files themselves: the manifest and what the host needs.
constexpr std::uint64_t kSpareRoom = 256 * 1024;

// Every constructor comes here, perhaps from different threads; the flag lets ssh_init run once
// for the whole process.
void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
}

// Keeps the trailing slash, so folderPart plus namePart gives the path back: "pelot/X/index.html"
// splits into "pelot/X/" and "index.html". A path without a slash has the folder part "".
std::string folderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string namePart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives "" when the hash cannot be made. The hash and the text are both allocated by libssh and
// must go back through its own free functions, so the text is copied first.
std::string fingerprintOf(ssh_key key) {
    unsigned char* hash = nullptr;
    std::size_t length = 0;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) != SSH_OK)
        return {};
    char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, length);
    std::string out = text ? text : "";
    ssh_string_free_char(text);
    ssh_clean_pubkey_hash(&hash);
    return out;
}

} // namespace

SftpUpload::SftpUpload(std::string knownHosts) : knownHosts_(std::move(knownHosts)) {
    initLibrary();
}

SftpUpload::~SftpUpload() {
    disconnect();
}

// The SFTP channel runs inside the session, so it is freed before it. The pointers are cleared,
// which lets connect, a failed connect and the destructor all call this whether or not anything is
// open.
void SftpUpload::disconnect() {
    if (sftp_) {
        sftp_free(sftp_);
        sftp_ = nullptr;
    }
    if (session_) {
        ssh_disconnect(session_);
        ssh_free(session_);
        session_ = nullptr;
    }
}

HostKey SftpUpload::connect(const UploadTarget& target) {
    // A second connect on the same object starts afresh; without this the earlier session would
    // leak.
    disconnect();
    target_ = target;
    session_ = ssh_new();
    if (!session_)
        throw UploadError(UploadFault::Failed, "SSH-yhteytt\xE4 ei voitu aloittaa.");
    const int port = target.port;
    // libssh reads this option through a pointer to long, so the variable must have that type.
    const long timeout = kTimeoutSeconds;
    // The program's own settings decide where it connects, not the user's ssh configuration.
    const bool processConfig = false;
    ssh_options_set(session_, SSH_OPTIONS_PROCESS_CONFIG, &processConfig);
    ssh_options_set(session_, SSH_OPTIONS_HOST, target.host.c_str());
    ssh_options_set(session_, SSH_OPTIONS_PORT, &port);
    ssh_options_set(session_, SSH_OPTIONS_USER, target.user.c_str());
    ssh_options_set(session_, SSH_OPTIONS_TIMEOUT, &timeout);
    if (!knownHosts_.empty())
        ssh_options_set(session_, SSH_OPTIONS_KNOWNHOSTS, knownHosts_.c_str());
    if (ssh_connect(session_) != SSH_OK) {
        // The error text belongs to the session, so it is copied before disconnect frees it.
        const std::string reason = ssh_get_error(session_);
        disconnect();
        throw UploadError(UploadFault::NoConnection, "Palvelimeen " + target.host + " (portti " +
                                                         std::to_string(port) +
                                                         ") ei saatu yhteytt\xE4: " + reason);
    }
    HostKey key;
    ssh_key serverKey = nullptr;
    // If the key cannot be fetched, type and fingerprint stay empty; the state is still decided
    // below.
    if (ssh_get_server_publickey(session_, &serverKey) == SSH_OK) {
        key.type = ssh_key_type_to_char(ssh_key_type(serverKey));
        key.fingerprint = fingerprintOf(serverKey);
        ssh_key_free(serverKey);
    }
    switch (ssh_session_is_known_server(session_)) {
    case SSH_KNOWN_HOSTS_OK:
        key.state = HostKeyState::Known;
        break;
    case SSH_KNOWN_HOSTS_CHANGED:
    // OTHER means that the host is known by a key of another type. It counts as changed, so
    // trustHostKey will not add the new key beside the old one.
    case SSH_KNOWN_HOSTS_OTHER:
        key.state = HostKeyState::Changed;
        break;
    default: // not in the file, or no file yet
        key.state = HostKeyState::Unknown;
        break;
    }
    // Kept because trustHostKey and logIn decide by it, not by what the caller hands back.
    hostState_ = key.state;
    return key;
}

void SftpUpload::trustHostKey() {
    if (!session_ || hostState_ != HostKeyState::Unknown)
        throw UploadError(UploadFault::HostKeyChanged,
                          "Palvelimen avainta ei hyv\xE4ksytty: se ei ole uusi vaan muuttunut.");
    if (ssh_session_update_known_hosts(session_) != SSH_OK)
        throw UploadError(UploadFault::Failed, "Palvelimen avainta ei voitu tallentaa: " +
                                                   std::string(ssh_get_error(session_)));
    // Lets logIn go on in the same session, without connecting again.
    hostState_ = HostKeyState::Known;
}

// The host key is checked before the secret is used, so a password never goes to a host whose key
// is changed or not yet accepted.
void SftpUpload::logIn(const std::string& secret) {
    if (!session_)
        throw UploadError(UploadFault::NoConnection, "Palvelimeen ei ole yhteytt\xE4.");
    if (hostState_ == HostKeyState::Changed)
        throw UploadError(UploadFault::HostKeyChanged,
                          "Palvelimen " + target_.host +
                              " avain on muuttunut. Yhteys voi olla kaapattu; mit\xE4\xE4n ei "
                              "l\xE4hetetty.");
    if (hostState_ != HostKeyState::Known)
        throw UploadError(UploadFault::HostKeyUnknown,
                          "Palvelimen " + target_.host + " avainta ei ole hyv\xE4ksytty.");
    int result = SSH_AUTH_ERROR;
    if (target_.keyFile.empty()) {
        // The null user name makes libssh use the one set in connect; the key login below does the
        // same.
        result = ssh_userauth_password(session_, nullptr, secret.c_str());
    } else {
        ssh_key key = nullptr;
        if (ssh_pki_import_privkey_file(target_.keyFile.c_str(), secret.c_str(), nullptr, nullptr,
                                        &key) != SSH_OK)
            throw UploadError(UploadFault::WrongPassword,
                              "Avaintiedostoa " + target_.keyFile +
                                  " ei voitu avata: v\xE4\xE4r\xE4 tunnuslause tai tiedosto.");
        result = ssh_userauth_publickey(session_, nullptr, key);
        // The private key is needed only for the login call and is freed whatever its result.
        ssh_key_free(key);
    }
    // PARTIAL means that the host accepted this step but wants another method too. Only one method
    // is tried here, so it ends as a refusal.
    if (result == SSH_AUTH_DENIED || result == SSH_AUTH_PARTIAL)
        throw UploadError(
            UploadFault::WrongPassword,
            "Palvelin ei hyv\xE4ksynyt kirjautumista: v\xE4\xE4r\xE4 k\xE4ytt\xE4j\xE4 "
            "tai " +
                std::string(target_.keyFile.empty() ? "salasana." : "avain."));
    if (result != SSH_AUTH_SUCCESS)
        throw UploadError(UploadFault::ConnectionLost,
                          "Kirjautuminen keskeytyi: " + std::string(ssh_get_error(session_)));
    sftp_ = sftp_new(session_);
    if (!sftp_ || sftp_init(sftp_) != SSH_OK)
        throw UploadError(UploadFault::Failed,
                          "Palvelin ei tarjoa SFTP:t\xE4: " + std::string(ssh_get_error(session_)));
}

// Every name on the host is the site path's own bytes, whichever computer sends them.
std::string SftpUpload::remotePath(const std::string& path) const {
    const std::string name = remoteSiteName(path);
    std::string folder = target_.remoteFolder;
    // Trailing slashes go, but a lone "/" stays: "www//" becomes "www", and "/" is still the
    // host's root. With no folder set the name stays relative, which SFTP resolves from the login
    // folder.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty())
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Never returns, so callers need no return after it. The code is read first because a later SFTP
// call, such as the room query below, replaces it. A missing session or channel ends in the
// ConnectionLost branch, so the lines after that can use both pointers.
void SftpUpload::failSftp(const std::string& what, const std::string& path) {
    const int code = sftp_ ? sftp_get_error(sftp_) : SSH_FX_NO_CONNECTION;
    const bool connected = session_ && ssh_is_connected(session_);
    if (!connected || code == SSH_FX_CONNECTION_LOST || code == SSH_FX_NO_CONNECTION)
        throw UploadError(UploadFault::ConnectionLost,
                          "Yhteys palvelimeen katkesi (" + what + " " + path +
                              "). Palvelimelle ei j\xE4\xE4nyt puolikasta sivua; l\xE4het\xE4 "
                              "uudelleen, kun yhteys toimii.");
    if (code == SSH_FX_PERMISSION_DENIED)
        throw UploadError(UploadFault::NoPermission,
                          "Palvelin ei anna oikeutta: " + what + " " + path + ".");
    if (code == kNoSpaceOnFilesystem || code == kQuotaExceeded)
        throw UploadError(UploadFault::NoRoom,
                          "Palvelimella ei ole tilaa: " + what + " " + path + ".");
    // OpenSSH tells a full disk only as a failure: the free room says which it was.
    if (code == SSH_FX_FAILURE && sftp_extension_supported(sftp_, "statvfs@openssh.com", "2")) {
        // Asks about the file system that holds the file's own folder. The "." gives a path to ask
        // about even for a file at the root, whose folder part is "".
        sftp_statvfs_t room = sftp_statvfs(sftp_, remotePath(folderPart(path) + ".").c_str());
        const bool full = room && room->f_bavail * room->f_frsize < kSpareRoom;
        if (room)
            sftp_statvfs_free(room);
        if (full)
            throw UploadError(UploadFault::NoRoom,
                              "Palvelimella ei ole tilaa: " + what + " " + path + ".");
    }
    throw UploadError(UploadFault::Failed, "Palvelin ei onnistunut: " + what + " " + path + " (" +
                                               ssh_get_error(session_) + ").");
}

// Makes one level only, as SFTP does, so the parent must exist already. An existing folder is left
// as it is, and an empty full path means the login folder, which needs no making.
void SftpUpload::makeRemoteFolder(const std::string& folder) {
    const std::string full = folder.empty() ? remotePath("") : remotePath(folder);
    if (full.empty())
        return;
    sftp_attributes attrs = sftp_stat(sftp_, full.c_str());
    if (attrs) {
        const bool isFolder = attrs->type == SSH_FILEXFER_TYPE_DIRECTORY;
        sftp_attributes_free(attrs);
        if (!isFolder)
            throw UploadError(UploadFault::Failed,
                              "Palvelimella on tiedosto kansion " + full + " paikalla.");
        return;
    }
    if (sftp_mkdir(sftp_, full.c_str(), 0755) != 0)
        failSftp("kansion teko", full);
}

// A missing list gives an empty manifest, as on a first upload; other open or read errors stop the
// upload, since the host's contents are then not known.
SiteManifest SftpUpload::readRemoteManifest() {
    sftp_file file = sftp_open(sftp_, remotePath(kSiteManifest).c_str(), O_RDONLY, 0);
    if (!file) {
        if (sftp_get_error(sftp_) == SSH_FX_NO_SUCH_FILE)
            return {};
        failSftp("luku", kSiteManifest);
    }
    std::string bytes;
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = sftp_read(file, buffer, sizeof buffer);
        if (n < 0) {
            sftp_close(file);
            failSftp("luku", kSiteManifest);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    sftp_close(file);
    // A list that cannot be read is as none: every file is sent again.
    return readManifest(bytes).value_or(SiteManifest{});
}

// Runs before the first site file is sent, so a lack of room is told while the old site is still
// untouched. A host that cannot tell its room is not refused; a full disk then shows up as a
// failed write.
void SftpUpload::checkRoom(std::uint64_t needed) {
    if (!sftp_extension_supported(sftp_, "statvfs@openssh.com", "2"))
        return;
    const std::string at = target_.remoteFolder.empty() ? "." : remotePath("");
    sftp_statvfs_t room = sftp_statvfs(sftp_, at.c_str());
    if (!room)
        return;
    const std::uint64_t free = room->f_bavail * room->f_frsize;
    sftp_statvfs_free(room);
    // The needed bytes are the whole sizes of the files to send, with nothing taken off for the
    // old pages they replace, because old and new copies stand side by side until the rename. For
    // 100000 bytes at least 362144 must be free.
    if (free < needed + kSpareRoom)
        throw UploadError(UploadFault::NoRoom,
                          "Palvelimella ei ole tilaa: sivusto tarvitsee " +
                              std::to_string((needed + 1023) / 1024) + " kt, vapaana on " +
                              std::to_string(free / 1024) + " kt. Mit\xE4\xE4n ei l\xE4hetetty.");
}

// A file already gone counts as removed. That lets an upload be repeated after one that broke off
// between its removals and the writing of the list.
void SftpUpload::removeRemote(const std::string& path) {
    if (sftp_unlink(sftp_, remotePath(path).c_str()) != 0 &&
        sftp_get_error(sftp_) != SSH_FX_NO_SUCH_FILE)
        failSftp("poisto", path);
}

// A plain SFTP rename never replaces a file. The old page steps aside under a hidden name for
// the moment the new one takes its place, and is then removed; should that rename fail, the
// old one comes back.
void SftpUpload::replaceWith(const std::string& temp, const std::string& target) {
    // Enough when the target does not exist yet, or when the host's rename does replace files.
    if (sftp_rename(sftp_, remotePath(temp).c_str(), remotePath(target).c_str()) == 0)
        return;
    // With nothing at the target, the rename failed for some other reason, and stepping aside
    // would not help.
    sftp_attributes there = sftp_stat(sftp_, remotePath(target).c_str());
    if (!there)
        failSftp("nime\xE4minen", target);
    sftp_attributes_free(there);
    const std::string old = folderPart(target) + kOldPrefix + namePart(target);
    // A replacement cut off earlier may have left its hidden copy, which would block the next
    // rename. For "pelot/X/index.html" that copy is "pelot/X/.tk-vanha-index.html", in the same
    // folder.
    removeRemote(old);
    if (sftp_rename(sftp_, remotePath(target).c_str(), remotePath(old).c_str()) != 0)
        failSftp("nime\xE4minen", target);
    if (sftp_rename(sftp_, remotePath(temp).c_str(), remotePath(target).c_str()) != 0) {
        sftp_rename(sftp_, remotePath(old).c_str(), remotePath(target).c_str());
        failSftp("nime\xE4minen", target);
    }
    removeRemote(old);
}

// The page's real name is touched only in replaceWith at the end, so a write that breaks off
// leaves the old page in place. An empty file skips the loop, and its progress is never told.
bool SftpUpload::writeRemoteFile(const std::string& path, const std::string& bytes,
                                 const std::function<bool(std::size_t)>& sent) {
    const std::string temp = uploadTempPath(path);
    // O_TRUNC empties a temporary copy left by an earlier broken upload, so no old bytes remain at
    // its end.
    sftp_file file = sftp_open(sftp_, remotePath(temp).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file)
        failSftp("kirjoitus", path);
    // A file of 70000 bytes goes as 32768, 32768 and 4464 bytes, with sent called after each. A
    // stop asked at the last chunk still drops the file.
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - at);
        if (sftp_write(file, bytes.data() + at, n) != static_cast<ssize_t>(n)) {
            sftp_close(file);
            // The clean-up needs a live connection; after a drop the temporary copy stays on the
            // host.
            if (ssh_is_connected(session_))
                sftp_unlink(sftp_, remotePath(temp).c_str());
            failSftp("kirjoitus", path);
        }
        if (!sent(n)) {
            sftp_close(file);
            removeRemote(temp);
            return false;
        }
    }
    // Asks the host to put the bytes on its disk before the rename makes them the live page, where
    // it offers this.
    if (sftp_extension_supported(sftp_, "fsync@openssh.com", "1"))
        sftp_fsync(file);
    // A host may report a failed write only at the close, so the result is checked before the copy
    // may take the page's place.
    if (sftp_close(file) != 0) {
        if (ssh_is_connected(session_))
            sftp_unlink(sftp_, remotePath(temp).c_str());
        failSftp("kirjoitus", path);
    }
    replaceWith(temp, path);
    return true;
}

UploadReport SftpUpload::upload(const std::string& siteFolder, const UploadProgress& progress) {
    if (!sftp_)
        throw UploadError(UploadFault::NoConnection, "Palvelimeen ei ole kirjauduttu.");
    const SiteManifest built = readSiteFolderManifest(siteFolder);
    if (built.empty())
        throw UploadError(UploadFault::NotBuilt,
                          "Kansiossa " + siteFolder + " ei ole rakennettua sivustoa.");
    // What the folder holds now is sent, even where a file was changed after the build.
    std::map<std::string, std::string> files = readSiteFolderFiles(siteFolder, built);
    SiteManifest local;
    // Hash and size come from the bytes just read, the same ones that are sent, so the list cannot
    // disagree with them.
    for (const auto& [path, bytes] : files)
        local[path] = ManifestEntry{contentHash(bytes), bytes.size()};
    // The site's root must exist before the manifest in it is looked for and files are put there.
    makeRemoteFolder("");
    // From here on remote follows the work: an entry changes only after its file has been sent or
    // removed, so it can be written out as the new list even after a stop.
    SiteManifest remote = readRemoteManifest();
    const UploadPlan plan = planUpload(local, remote);
    UploadReport report;
    // Nothing to do leaves the host as it is; the manifest is not rewritten either.
    if (plan.empty())
        return report;
    checkRoom(plan.sendBytes);
    for (const std::string& folder : plan.folders)
        makeRemoteFolder(folder);
    bool stopped = false;
    for (const std::string& path : plan.send) {
        const bool whole = writeRemoteFile(path, files[path], [&](std::size_t n) {
            // Counts chunks as they go, so after a stop the sum also holds the bytes of the file
            // that was dropped, while sent lists whole files only. Without a progress function the
            // upload runs to its end.
            report.bytes += n;
            return !progress || progress(report.bytes, plan.sendBytes);
        });
        if (!whole) {
            stopped = true;
            break;
        }
        remote[path] = local[path];
        report.sent.push_back(path);
    }
    // Removals come after all sends, so old pages stay until the new ones are in place. After a
    // stop none are removed, and their entries stay in the list for a later upload.
    for (const std::string& path : plan.remove) {
        if (stopped)
            break;
        removeRemote(path);
        remote.erase(path);
        report.removed.push_back(path);
        // Climbs from the removed file towards the root: after "pelot/X/index.html" it tries
        // "pelot/X", then "pelot", and ends when the folder part is "". rmdir refuses a folder
        // that still holds something, which ends the climb.
        for (std::string folder = folderPart(path); !folder.empty(); folder = folderPart(folder)) {
            folder.pop_back(); // an emptied player folder goes; one with files stays
            if (sftp_rmdir(sftp_, remotePath(folder).c_str()) != 0)
                break;
        }
    }
    // Written after a stop too, so the files that did arrive need not be sent again. Its callback
    // always says to go on, since the list must not be cut short by the same stop.
    writeRemoteFile(kSiteManifest, writeManifest(remote), [](std::size_t) { return true; });
    report.cancelled = stopped;
    return report;
}

} // namespace tk
