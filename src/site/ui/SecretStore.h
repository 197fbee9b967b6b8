// Where the upload's password or key passphrase is kept: the desktop's keyring, through
// QtKeychain, never a file. One small interface, so that the window's tests can keep secrets
// in memory.
#pragma once

#include <optional>
#include <string>

namespace tk {

class SecretStore {
  public:
    virtual ~SecretStore() = default;
    // nullopt when none is kept (or the keyring cannot be reached; then `error` says why).
    virtual std::optional<std::string> read(const std::string& key, std::string& error) = 0;
    // False with the reason when the keyring did not take it.
    virtual bool write(const std::string& key, const std::string& secret, std::string& error) = 0;
    virtual void remove(const std::string& key) = 0;
};

// The key of one login: "sftp://user@host:port".
inline std::string secretKeyFor(const std::string& user, const std::string& host, int port) {
    return "sftp://" + user + "@" + host + ":" + std::to_string(port);
}

} // namespace tk
