// Stand-ins for the window tests of publishing: a host that the upload talks to in memory,
// and a keyring that keeps its secrets in a map.
#pragma once

#include "site/SiteFileNames.h"
#include "site/SiteFolder.h"
#include "site/SiteUpload.h"
#include "site/ui/SecretStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tk::test {

// What the pretend host is and what it was told.
struct FakeHost {
    HostKeyState keyState = HostKeyState::Unknown;
    std::string password = "salasana";
    std::optional<UploadError> uploadFails;   // thrown by upload() when set
    SiteManifest held;                        // what the host holds after the uploads
    std::map<std::string, std::string> files; // the bytes sent, by the host's name for them
    std::vector<std::string> calls;           // "connect host:port user", "trust", "login x", ...
    UploadTarget lastTarget;
};

class FakeSiteUpload : public SiteUpload {
  public:
    explicit FakeSiteUpload(FakeHost& host) : host_(host) {}

    HostKey connect(const UploadTarget& t) override {
        host_.lastTarget = t;
        host_.calls.push_back("connect " + t.host + ":" + std::to_string(t.port) + " " + t.user);
        return {host_.keyState, "ssh-ed25519", "SHA256:testisormenjalki"};
    }
    void trustHostKey() override {
        host_.calls.push_back("trust");
        host_.keyState = HostKeyState::Known;
    }
    void logIn(const std::string& secret) override {
        host_.calls.push_back("login " + secret);
        if (host_.keyState != HostKeyState::Known)
            throw UploadError(UploadFault::HostKeyUnknown, "avain");
        if (secret != host_.password)
            throw UploadError(UploadFault::WrongPassword, "V\xE4\xE4r\xE4 salasana.");
    }
    UploadReport upload(const std::string& folder, const UploadProgress& progress) override {
        host_.calls.push_back("upload");
        if (host_.uploadFails)
            throw *host_.uploadFails;
        const SiteManifest local = readSiteFolderManifest(folder);
        // The files are read from the folder as the real upload reads them.
        const auto bytes = readSiteFolderFiles(folder, local);
        const UploadPlan plan = planUpload(local, host_.held);
        UploadReport report;
        for (const auto& path : plan.send) {
            host_.files[remoteSiteName(path)] = bytes.at(path);
            report.bytes += local.at(path).size;
            if (progress)
                progress(report.bytes, plan.sendBytes);
            report.sent.push_back(path);
        }
        report.removed = plan.remove;
        host_.held = local;
        return report;
    }
    void disconnect() override { host_.calls.push_back("disconnect"); }

  private:
    FakeHost& host_;
};

class MemorySecrets : public SecretStore {
  public:
    std::optional<std::string> read(const std::string& key, std::string&) override {
        const auto it = kept.find(key);
        return it == kept.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool write(const std::string& key, const std::string& secret, std::string&) override {
        kept[key] = secret;
        return true;
    }
    void remove(const std::string& key) override { kept.erase(key); }
    std::map<std::string, std::string> kept;
};

} // namespace tk::test
