/*
 * Checks the pieces that decide what an upload has to do. contentHash gives a page's digest, a
 * manifest maps site paths to digest and size, and writeManifest and readManifest turn it into
 * text and back. planUpload compares the local manifest with the remote one and lists what to
 * send, which folders to make and what to remove. Since removals come from paths in a manifest
 * that was read, the reader must refuse unsafe paths itself.
 */
#include "site/ContentHash.h"
#include "site/SiteManifest.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(ContentHash, KnownDigestsAcrossTheBlockEdges) {
    EXPECT_EQ(contentHash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(contentHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first padding block.
    EXPECT_EQ(contentHash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000000 is 15625 blocks of 64 bytes exactly, so the padding needs a block of its own after
    // the last full one.
    EXPECT_EQ(contentHash(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // The inputs hold only zero bytes and differ in nothing but length. They are built with a
    // count because a C string would end at the first zero.
    EXPECT_NE(contentHash(std::string(64, '\0')), contentHash(std::string(63, '\0')));
}

// The values strain the format: a path with a space, although spaces also separate the fields, a
// path with a byte outside ASCII, and a size above the 32-bit limit of 4294967295.
SiteManifest sample() {
    return {{"index.html", {contentHash("i"), 1}},
            {"pelot/M\xE4ki+Pekka/index.html", {contentHash("m"), 1}},
            {"sivut/syys turnaus.html", {contentHash("s"), 12345678901ULL}}};
}

TEST(SiteManifest, ReadsBackWhatItWrote) {
    const std::string bytes = writeManifest(sample());
    EXPECT_EQ(bytes.substr(0, 23), "tasokirjuri-sivusto 1\r\n");
    EXPECT_EQ(readManifest(bytes), sample());
    // An empty manifest is valid and reads back as an empty map, which is not the same as the
    // nullopt of a refused text.
    EXPECT_EQ(readManifest(writeManifest({})), SiteManifest{});
}

TEST(SiteManifest, RefusesWhatIsNoWholeManifest) {
    const std::string good = writeManifest(sample());
    const std::string hash = contentHash("x");
    // The handwritten lines follow the form "hash size path" and spoil one part at a time;
    // hash.substr(1), for example, leaves 63 digits instead of 64.
    for (const std::string& bad : {
             std::string(),
             std::string("tasokirjuri-sivusto 2\r\n"),
             good.substr(0, good.size() - 1),                                // cut in the end
             good.substr(0, good.size() - 20),                               // cut in a line
             "tasokirjuri-sivusto 1\r\n" + hash + " 1\r\n",                  // no path
             "tasokirjuri-sivusto 1\r\n" + hash.substr(1) + " 1 a.html\r\n", // short hash
             "tasokirjuri-sivusto 1\r\n" + hash + " x a.html\r\n",           // size
             "tasokirjuri-sivusto 1\r\n" + hash + " 1 ../etc/passwd\r\n",
             "tasokirjuri-sivusto 1\r\n" + hash + " 1 /etc/passwd\r\n",
             "tasokirjuri-sivusto 1\r\n" + hash + " 1 a//b\r\n",
         })
        EXPECT_FALSE(readManifest(bad).has_value()) << bad;
}

TEST(SiteManifest, SafePaths) {
    // Two dots are refused only as a whole path segment, so "..y" is an ordinary name.
    for (const char* ok : {"index.html", "pelot/A+B/index.html", "sivut/a b.html", "x/..y/z"})
        EXPECT_TRUE(isSafeSitePath(ok)) << ok;
    // The manifest's own name is refused as well, so a manifest can never list itself as a page.
    for (const char* bad : {"", "/a", "a/", "a/../b", "./a", "..", "a\\b", "a\x01", kSiteManifest})
        EXPECT_FALSE(isSafeSitePath(bad)) << bad;
}

TEST(UploadPlan, SendsOnlyWhatDiffersAndRemovesWhatIsGone) {
    const SiteManifest local = sample();
    EXPECT_TRUE(planUpload(local, local).empty());

    const UploadPlan first = planUpload(local, {});
    EXPECT_EQ(first.send, (std::vector<std::string>{"index.html", "pelot/M\xE4ki+Pekka/index.html",
                                                    "sivut/syys turnaus.html"}));
    // Parents come before their children, so folders can be made in list order. "pelot" is listed
    // although no file lies directly in it.
    EXPECT_EQ(first.folders, (std::vector<std::string>{"pelot", "pelot/M\xE4ki+Pekka", "sivut"}));
    // 1 + 1 + 12345678901; a 32-bit sum would overflow.
    EXPECT_EQ(first.sendBytes, 12345678903ULL);

    SiteManifest remote = local;
    remote["index.html"].hash = contentHash("old");
    remote["pelot/Poistunut/index.html"] = {contentHash("p"), 1};
    const UploadPlan second = planUpload(local, remote);
    EXPECT_EQ(second.send, (std::vector<std::string>{"index.html"}));
    // index.html lies at the root and the other local pages are already there unchanged, so no
    // folder is needed.
    EXPECT_TRUE(second.folders.empty());
    EXPECT_EQ(second.remove, (std::vector<std::string>{"pelot/Poistunut/index.html"}));
    // The same bytes under a size that differs count as changed as well.
    remote = local;
    remote["index.html"].size = 2;
    EXPECT_EQ(planUpload(local, remote).send, (std::vector<std::string>{"index.html"}));
}

// The prefix goes in front of the last path segment, not the whole path, so the temporary file
// needs no folder beyond the target's own.
TEST(UploadPlan, TemporaryNameStandsBesideTheTarget) {
    EXPECT_EQ(uploadTempPath("index.html"), ".tk-lahetys-index.html");
    EXPECT_EQ(uploadTempPath("pelot/A/index.html"), "pelot/A/.tk-lahetys-index.html");
}

} // namespace
} // namespace tk
