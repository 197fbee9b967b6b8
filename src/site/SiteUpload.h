// Sending the built site to the club's web host: one interface, so that the publishing window
// works the same with the SFTP upload and with a stand-in in its tests. The calls block; the
// window runs them off its thread.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

struct UploadTarget {
    std::string host;
    int port = 22;
    std::string user;
    std::string remoteFolder; // the site's root on the host; "" is the user's home folder
    std::string keyFile;      // a private key to log in with; "" logs in with the password
};

enum class HostKeyState { Known, Unknown, Changed };

struct HostKey {
    HostKeyState state = HostKeyState::Unknown;
    std::string type;        // "ssh-ed25519"
    std::string fingerprint; // "SHA256:..."
};

enum class UploadFault {
    NoConnection,
    HostKeyUnknown,
    HostKeyChanged,
    WrongPassword,
    NoRoom,
    NoPermission,
    ConnectionLost,
    NotBuilt,
    Failed,
};

class UploadError : public std::runtime_error {
  public:
    UploadError(UploadFault fault, const std::string& message)
        : std::runtime_error(message), fault_(fault) {}
    UploadFault fault() const { return fault_; }

  private:
    UploadFault fault_;
};

struct UploadReport {
    std::vector<std::string> sent;
    std::vector<std::string> removed;
    std::uint64_t bytes = 0;
    bool cancelled = false;
};

// Told the bytes sent of the bytes to send; returns false to stop after the file being sent,
// whose temporary copy is then removed.
using UploadProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

class SiteUpload {
  public:
    virtual ~SiteUpload() = default;
    // Opens the connection and tells how the host's key stands against the known hosts.
    // Throws UploadError (NoConnection).
    virtual HostKey connect(const UploadTarget& target) = 0;
    // Adds the key of a host seen for the first time to the known hosts. A changed key is
    // never taken.
    virtual void trustHostKey() = 0;
    // Logs in with the password, or the key file's passphrase. Refused unless the host key is
    // known. Throws UploadError (WrongPassword, ConnectionLost).
    virtual void logIn(const std::string& secret) = 0;
    // Sends the files of the site folder that the host lacks or holds otherwise and removes
    // those of an earlier upload that the site no longer has. Each file is written under a
    // temporary name and renamed into place when whole; the host's list of what it holds is
    // written last. Throws UploadError.
    virtual UploadReport upload(const std::string& siteFolder, const UploadProgress& progress) = 0;
    virtual void disconnect() = 0;
};

// The line shown when an upload ends: "Lähetettiin 3 tiedostoa (12 kt), poistettiin 1."
std::string uploadSummary(const UploadReport& report);

} // namespace tk
