// The upload's secrets in the desktop's keyring, through QtKeychain.
#pragma once

#include "site/ui/SecretStore.h"

#include <optional>
#include <string>

namespace tk {

inline constexpr const char* kKeyringService = "Tasokirjuri";

// The desktop's keyring under the service "Tasokirjuri". Each call waits for the keyring's
// answer; nothing falls back to a file when there is no keyring.
class KeyringSecrets : public SecretStore {
  public:
    std::optional<std::string> read(const std::string& key, std::string& error) override;
    bool write(const std::string& key, const std::string& secret, std::string& error) override;
    void remove(const std::string& key) override;
};

} // namespace tk
