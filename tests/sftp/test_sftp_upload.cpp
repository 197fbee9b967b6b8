// The site's upload against a real OpenSSH server on this machine.
#include "SshServer.h"

#include "common/FileIO.h"
#include "site/SiteFolder.h"
#include "site/sftp/SftpUpload.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tk {
namespace {

namespace fs = std::filesystem;
using test::SshServer;

// GoogleTest builds a new fixture for each test, so each one gets its own server and user, no
// known_hosts entry and no remote site folder. What an earlier connection leaves behind has to be
// set up inside the test that needs it.
class SftpUploadTest : public ::testing::Test {
  protected:
    // The server is started by the member's constructor, so ready() is settled before this runs.
    // GTEST_SKIP leaves SetUp at once, and GoogleTest then does not run the test body; without
    // root the tests are reported as skipped with the reason from why().
    void SetUp() override {
        if (!server_.ready())
            GTEST_SKIP() << server_.why();
        site_ = server_.folder() + "/site";
        knownHosts_ = server_.folder() + "/known_hosts";
        // The tests count on this order and size: files[0] is the index, files[1] the player's
        // page and files[2] the autumn page. Their bytes are 14 + 12 + 11 = 37, the sum in the
        // first upload's summary.
        build_.files = {{"index.html", "<p>Etusivu</p>"},
                        {"pelot/M\xE4ki+Pekka/index.html", "<p>Pekka</p>"},
                        {"sivut/syys.html", "<p>Syys</p>"}};
        writeSiteFolder(site_, build_);
    }

    UploadTarget target() const {
        return {"127.0.0.1", server_.port(), server_.user(), server_.home() + "/www", ""};
    }

    // Connects, takes the key of the new host, logs in with the right password.
    void open(SftpUpload& up) {
        // Only an Unknown key is taken, so this also works for a second connection, where the key
        // is already Known. A Changed key is not accepted here, and logIn() then throws.
        const HostKey key = up.connect(target());
        if (key.state == HostKeyState::Unknown)
            up.trustHostKey();
        up.logIn(SshServer::kPassword);
    }

    // The server runs on this machine, so the tests look at the uploaded files directly on disk
    // instead of asking through SFTP.
    std::string remote(const std::string& path) const { return server_.home() + "/www/" + path; }

    // Every file under the remote site folder, as paths below it.
    std::vector<std::string> remoteFiles() const {
        // A missing www folder counts as an empty site, because the directory iterator would throw
        // on it. Folders are left out and the result is sorted, since the iterator gives no fixed
        // order and the tests compare whole lists.
        std::vector<std::string> out;
        if (!fs::exists(server_.home() + "/www"))
            return out;
        for (const auto& e : fs::recursive_directory_iterator(server_.home() + "/www"))
            if (e.is_regular_file())
                out.push_back(fs::relative(e.path(), server_.home() + "/www").string());
        std::sort(out.begin(), out.end());
        return out;
    }

    SshServer server_;
    SiteBuild build_;
    std::string site_, knownHosts_;
};

// Three uploads follow the site's life: everything, then only the differences, then nothing. The
// second and third share one login, so upload() must work twice on the same connection.
TEST_F(SftpUploadTest, FirstUploadSendsEverythingThenOnlyTheChangedPage) {
    SftpUpload up(knownHosts_);
    const HostKey key = up.connect(target());
    EXPECT_EQ(key.state, HostKeyState::Unknown);
    EXPECT_EQ(key.type, "ssh-ed25519");
    EXPECT_TRUE(key.fingerprint.starts_with("SHA256:")) << key.fingerprint;
    up.trustHostKey();
    // OpenSSH's known_hosts form puts the host in brackets with its port when the port is not 22.
    // The entry has to be in the file already after trustHostKey(), before any login.
    EXPECT_NE(readFileWhole(knownHosts_).find("[127.0.0.1]:" + std::to_string(server_.port())),
              std::string::npos);
    up.logIn(SshServer::kPassword);
    std::vector<std::uint64_t> seen;
    const UploadReport first = up.upload(site_, [&](std::uint64_t done, std::uint64_t total) {
        seen.push_back(done);
        EXPECT_LE(done, total);
        return true;
    });
    EXPECT_EQ(first.sent.size(), 3u);
    EXPECT_FALSE(seen.empty());
    for (const auto& f : build_.files)
        EXPECT_EQ(readFileWhole(remote(f.path)), f.bytes) << f.path;
    // 37 is the sum of the three pages' bytes: 14 for the index, 12 for the player and 11 for the
    // autumn page.
    EXPECT_EQ(uploadSummary(first), "L\xE4hetettiin 3 tiedostoa (37 t), poistettiin 0.");
    up.disconnect();

    // The next evening: one page changed, one player gone. A new connection finds the host
    // known and sends that page alone.
    build_.files[2].bytes = "<p>Syys, korjattu</p>";
    // The autumn page is edited before this line because erasing files[1] moves it from index 2 to
    // index 1.
    build_.files.erase(build_.files.begin() + 1);
    writeSiteFolder(site_, build_);
    // The inode tells whether index.html was replaced by another file. Equal contents could not
    // show that, since sending the same page again would leave the same bytes.
    struct stat indexBefore {};
    ::stat(remote("index.html").c_str(), &indexBefore);
    // A new object with the same known_hosts path has nothing but the file to go by, so Known
    // proves that the key was stored there.
    SftpUpload again(knownHosts_);
    EXPECT_EQ(again.connect(target()).state, HostKeyState::Known);
    again.logIn(SshServer::kPassword);
    const UploadReport second = again.upload(site_, {});
    EXPECT_EQ(second.sent, (std::vector<std::string>{"sivut/syys.html"}));
    EXPECT_EQ(second.removed, (std::vector<std::string>{"pelot/M\xE4ki+Pekka/index.html"}));
    EXPECT_EQ(readFileWhole(remote("sivut/syys.html")), "<p>Syys, korjattu</p>");
    // The player's folder itself must go, not only the page in it; remoteFiles() would not show an
    // empty folder left behind.
    EXPECT_FALSE(fs::exists(remote("pelot/M\xE4ki+Pekka")));
    struct stat indexAfter {};
    ::stat(remote("index.html").c_str(), &indexAfter);
    EXPECT_EQ(indexBefore.st_ino, indexAfter.st_ino); // not sent again
    // The first name is not in build_: the upload puts that file there itself, and it stays
    // through later uploads without being counted as sent or removed.
    EXPECT_EQ(remoteFiles(),
              (std::vector<std::string>{".tasokirjuri-sivusto", "index.html", "sivut/syys.html"}));
    // Nothing changed since: nothing is sent.
    const UploadReport third = again.upload(site_, {});
    EXPECT_TRUE(third.sent.empty());
    EXPECT_EQ(uploadSummary(third),
              "Palvelimella oli jo sivuston uusin versio; mit\xE4\xE4n ei l\xE4hetetty.");
}

// The host key is trusted first, so the password is the only thing that can stop this login.
TEST_F(SftpUploadTest, WrongPasswordIsSaidAndNothingIsSent) {
    SftpUpload up(knownHosts_);
    up.connect(target());
    up.trustHostKey();
    try {
        up.logIn("v\xE4\xE4r\xE4");
        // FAIL returns from the test at once. It throws no UploadError, so the catch below sees
        // only what logIn() threw.
        FAIL() << "logged in";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::WrongPassword);
        EXPECT_STREQ(e.what(), "Palvelin ei hyv\xE4ksynyt kirjautumista: v\xE4\xE4r\xE4 "
                               "k\xE4ytt\xE4j\xE4 tai salasana.");
    }
    // After a refused login the object stays unusable for sending: upload() throws instead of
    // trying.
    EXPECT_THROW(up.upload(site_, {}), UploadError);
    EXPECT_TRUE(remoteFiles().empty());
}

TEST_F(SftpUploadTest, ChangedHostKeyIsRefusedBeforeAnyPasswordIsSent) {
    {
        // This connection only records the first key. It ends with its block and uploads nothing,
        // so the empty remote folder checked at the end holds for the whole test.
        SftpUpload up(knownHosts_);
        open(up);
    }
    const std::string known = readFileWhole(knownHosts_);
    server_.changeHostKey();
    SftpUpload up(knownHosts_);
    const HostKey key = up.connect(target());
    EXPECT_EQ(key.state, HostKeyState::Changed);
    // A changed key cannot be accepted through the call that accepts a new one, and the correct
    // password below does not help either.
    EXPECT_THROW(up.trustHostKey(), UploadError);
    try {
        up.logIn(SshServer::kPassword);
        FAIL() << "logged in to a host whose key changed";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::HostKeyChanged);
        EXPECT_NE(std::string(e.what()).find("avain on muuttunut"), std::string::npos);
    }
    EXPECT_EQ(readFileWhole(knownHosts_), known); // the old key stays the one trusted
    EXPECT_TRUE(remoteFiles().empty());
}

// The cut is made from the progress callback, so it falls at a known point of the transfer and not
// after some delay.
TEST_F(SftpUploadTest, ConnectionCutInTheMiddleLeavesNoHalfFile) {
    // A first upload puts the small pages there; then a big page and a changed index go.
    {
        SftpUpload up(knownHosts_);
        open(up);
        up.upload(site_, {});
    }
    const std::string oldIndex = readFileWhole(remote("index.html"));
    build_.files[0].bytes = "<p>Etusivu, uusi</p>";
    // 3 << 20 is 3145728 bytes, while the changed index is only 20. Progress can therefore pass
    // 256 * 1024 = 262144 only while this page is on its way.
    build_.files.push_back({"sivut/iso.html", std::string(3 << 20, 'x')});
    writeSiteFolder(site_, build_);

    SftpUpload up(knownHosts_);
    open(up);
    bool cut = false;
    try {
        up.upload(site_, [&](std::uint64_t done, std::uint64_t) {
            // The flag keeps later progress calls from cutting again, and shows afterwards that
            // the cut took place.
            if (!cut && done > 256 * 1024) {
                server_.cutConnections();
                cut = true;
            }
            return true;
        });
        FAIL() << "the upload did not notice";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::ConnectionLost);
        EXPECT_NE(std::string(e.what()).find("Yhteys palvelimeen katkesi"), std::string::npos);
    }
    // Without this, an upload that lost its connection for another reason before the threshold
    // would pass as the case meant here.
    ASSERT_TRUE(cut);
    // Every page at its own name is whole: the old or the new one, never a part.
    const std::string index = readFileWhole(remote("index.html"));
    EXPECT_TRUE(index == oldIndex || index == build_.files[0].bytes) << index;
    // The page may be missing after the cut, but if its own name exists it must have the full
    // 3145728 bytes.
    if (fs::exists(remote("sivut/iso.html"))) {
        EXPECT_EQ(fs::file_size(remote("sivut/iso.html")), 3u << 20);
    }
    // The host's list still says what stood there before, so the next upload sends the rest
    // and takes the temporary copy's name over.
    SftpUpload retry(knownHosts_);
    open(retry);
    const UploadReport report = retry.upload(site_, {});
    // The number sent is left open, because the new index may or may not have reached the host
    // before the cut.
    EXPECT_FALSE(report.sent.empty());
    EXPECT_EQ(readFileWhole(remote("sivut/iso.html")), build_.files.back().bytes);
    EXPECT_EQ(readFileWhole(remote("index.html")), build_.files[0].bytes);
    // A name with ".tk-" in it would be a temporary copy left behind by the broken upload or by
    // the retry.
    for (const auto& f : remoteFiles())
        EXPECT_EQ(f.find(".tk-"), std::string::npos) << f;
}

TEST_F(SftpUploadTest, FolderWithoutWritePermissionIsSaid) {
    // Making "sivut" also makes www above it, so there is a folder to lock. remote("") names www
    // itself. The test process is root, but the upload acts as the server's ordinary user, whom
    // mode 0555 stops from writing.
    fs::create_directories(remote("sivut"));
    ::chown(remote("").c_str(), 0, 0); // made by someone else, read-only to this user
    ::chmod(remote("").c_str(), 0555);
    SftpUpload up(knownHosts_);
    open(up);
    try {
        up.upload(site_, {});
        FAIL() << "uploaded into a read-only folder";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::NoPermission);
        EXPECT_NE(std::string(e.what()).find("Palvelin ei anna oikeutta"), std::string::npos);
    }
    ::chmod(remote("").c_str(), 0755);
}

// With keyFile set, the text given to logIn() opens the key file instead of being the user's
// password. A wrong passphrase gives the same fault as a wrong password.
TEST_F(SftpUploadTest, KeyFileWithItsPassphrase) {
    UploadTarget t = target();
    t.keyFile = server_.clientKey();
    SftpUpload wrong(knownHosts_);
    wrong.connect(t);
    wrong.trustHostKey();
    try {
        wrong.logIn("ei t\xE4m\xE4");
        FAIL() << "a wrong passphrase opened the key";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::WrongPassword);
    }
    SftpUpload up(knownHosts_);
    // The key is Known although the first login failed, because trustHostKey() stored it before
    // logIn() was called.
    EXPECT_EQ(up.connect(t).state, HostKeyState::Known);
    up.logIn(SshServer::kPassphrase);
    EXPECT_EQ(up.upload(site_, {}).sent.size(), 3u);
}

// A plain TEST without the fixture needs no server, so it runs without root too. The connection
// fails before a host key is seen, so no known_hosts path is given.
TEST(SftpUploadNoServer, ClosedPortIsNoConnection) {
    SftpUpload up;
    UploadTarget t{"127.0.0.1", 1, "kuka", "", ""};
    try {
        up.connect(t);
        FAIL() << "connected to port 1";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.fault(), UploadFault::NoConnection);
        EXPECT_NE(std::string(e.what()).find("Palvelimeen 127.0.0.1 (portti 1) ei saatu yhteytt"),
                  std::string::npos);
    }
}

} // namespace
} // namespace tk
