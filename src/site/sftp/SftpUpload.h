// The site's upload over SFTP with libssh: the host key checked against the user's known
// hosts, a password or a key's passphrase to log in, every file written under a temporary
// name and renamed into place when whole, so that a dropped connection leaves no half page.
#pragma once

#include "site/SiteManifest.h"
#include "site/SiteUpload.h"

#include <string>

struct ssh_session_struct;
struct sftp_session_struct;

namespace tk {

class SftpUpload : public SiteUpload {
  public:
    // `knownHosts`: the known hosts file; "" is the user's own (~/.ssh/known_hosts).
    explicit SftpUpload(std::string knownHosts = {});
    ~SftpUpload() override;
    SftpUpload(const SftpUpload&) = delete;
    SftpUpload& operator=(const SftpUpload&) = delete;

    HostKey connect(const UploadTarget& target) override;
    void trustHostKey() override;
    void logIn(const std::string& secret) override;
    UploadReport upload(const std::string& siteFolder, const UploadProgress& progress) override;
    void disconnect() override;

    // How long a silent host is waited for, in seconds.
    static constexpr long kTimeoutSeconds = 20;

  private:
    std::string remotePath(const std::string& path) const;
    [[noreturn]] void failSftp(const std::string& what, const std::string& path);
    void makeRemoteFolder(const std::string& folder);
    SiteManifest readRemoteManifest();
    void checkRoom(std::uint64_t needed);
    // Writes the bytes under the temporary name, then renames them into place. Returns false
    // when the progress asked to stop (the temporary copy is removed then).
    bool writeRemoteFile(const std::string& path, const std::string& bytes,
                         const std::function<bool(std::size_t)>& sent);
    void replaceWith(const std::string& temp, const std::string& target);
    void removeRemote(const std::string& path);

    std::string knownHosts_;
    UploadTarget target_;
    ssh_session_struct* session_ = nullptr;
    sftp_session_struct* sftp_ = nullptr;
    HostKeyState hostState_ = HostKeyState::Unknown;
};

} // namespace tk
