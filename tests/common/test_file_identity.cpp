// Whether a data file still holds what this program last read or wrote.
#include "TestSystem.h"
#include "common/FileIO.h"
#include "common/FileIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tk;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path = test::makeTempFolder("tkident");
    ~Folder() { test::removeTempFolder(path); }
    std::string file(const std::string& name) const { return test::pathText(path) + "/" + name; }
};

// Another program's write: the bytes replaced in place, as an editor saves.
void writeInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(test::pathOf(path), std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

// Within the same second and at the same size: a time counted in whole seconds would miss it.
TEST(FileIdentity, AChangeOfTheSameSizeRightAfterTheWriteIsSeen) {
    Folder d;
    for (const std::string name : {"pikapeli.dat", "P\xC3\xA4iv\xC3\xA4n \xC3\xA5.dat"}) {
        const std::string path = d.file(name);
        writeFileAtomic(path, "A:Aino Esimerkki,QSK,1525\r\n");
        const FileIdentity known = identityOfFile(path);
        ASSERT_TRUE(known.exists) << name;
        EXPECT_EQ(known.size, 27u);
        EXPECT_TRUE(fileStillIs(path, known)) << name;
        writeInPlace(path, "A:Aino Esimerkki,QSK,1600\r\n");
        EXPECT_FALSE(fileStillIs(path, known)) << name;
    }
}

TEST(FileIdentity, TheSameBytesWrittenAgainCountAsUnchanged) {
    Folder d;
    const std::string path = d.file("pikapeli.log");
    writeFileAtomic(path, "*Aino:[1263513600000, 1500]\r\n");
    const FileIdentity known = identityOfFile(path);
    writeInPlace(path, "*Aino:[1263513600000, 1500]\r\n");
    EXPECT_TRUE(fileStillIs(path, known));
    writeInPlace(path, "*Aino:[1263513600000, 1500]\r\n,");
    EXPECT_FALSE(fileStillIs(path, known));
}

TEST(FileIdentity, AFileThatWentOrCameIsAChange) {
    Folder d;
    const std::string path = d.file("muukilpailu.dat");
    const FileIdentity none = identityOfFile(path);
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(fileStillIs(path, none));
    writeFileAtomic(path, "x");
    EXPECT_FALSE(fileStillIs(path, none));
    const FileIdentity known = identityAfterWrite(path, BytePieces{std::string_view("x")});
    EXPECT_EQ(known, identityOfFile(path));
    fs::remove(test::pathOf(path));
    EXPECT_FALSE(fileStillIs(path, known));
}

namespace {

// Bytes without a pattern, a few blocks of stripes and a part stripe long.
std::string unpatterned(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::uint64_t x = seed * 0x9e3779b97f4a7c15ull + 1;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = static_cast<char>(x);
    }
    return bytes;
}

constexpr std::size_t kBlock = ByteHash::kStripe * ByteHash::kStripesInBlock;

} // namespace

TEST(ByteHash, PiecesOfEverySizeAndCutAtEveryLaneAndStripeGiveTheWholeHash) {
    const std::string bytes = unpatterned(2 * kBlock + ByteHash::kStripe + 13, 1);
    const std::string_view all(bytes);
    const std::uint64_t whole = hashOfBytes(bytes);
    // Two pieces, cut anywhere: every word, stripe and block boundary and beside them.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut)
        ASSERT_EQ(hashOfBytes(BytePieces{all.substr(0, cut), all.substr(cut)}), whole) << cut;
    // Pieces all of one size, from single bytes to more than a block, empty pieces between.
    std::vector<std::size_t> sizes;
    for (std::size_t s = 1; s <= 2 * ByteHash::kStripe + 1; ++s)
        sizes.push_back(s);
    for (const std::size_t s : {kBlock - 1, kBlock, kBlock + 1, 2 * kBlock + 7})
        sizes.push_back(s);
    for (const std::size_t size : sizes) {
        ByteHash h;
        for (std::size_t at = 0; at < bytes.size(); at += size) {
            h.add(all.substr(at, size));
            h.add({});
        }
        EXPECT_EQ(h.value(), whole) << size;
    }
}

TEST(ByteHash, EveryChangedBitMovedStripeAndAddedZeroChangesTheHash) {
    const std::string bytes = unpatterned(2 * kBlock + 3 * ByteHash::kStripe + 5, 2);
    const std::uint64_t whole = hashOfBytes(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = bytes;
            changed[i] = static_cast<char>(changed[i] ^ (1 << bit));
            ASSERT_NE(hashOfBytes(changed), whole) << i << " " << bit;
        }
    // Stripes exchanged within a block, a block apart, and whole blocks exchanged: the lanes'
    // sums alone would not see these.
    const auto exchanged = [&](std::size_t a, std::size_t b, std::size_t size) {
        std::string moved = bytes;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(a), size,
                    moved.begin() + static_cast<std::ptrdiff_t>(b));
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(b), size,
                    moved.begin() + static_cast<std::ptrdiff_t>(a));
        return moved;
    };
    const std::size_t stripe = ByteHash::kStripe;
    EXPECT_NE(hashOfBytes(exchanged(0, stripe, stripe)), whole);
    EXPECT_NE(hashOfBytes(exchanged(3 * stripe, 3 * stripe + kBlock, stripe)), whole);
    EXPECT_NE(hashOfBytes(exchanged(0, kBlock, kBlock)), whole);
    EXPECT_NE(hashOfBytes(exchanged(8, 16, 8)), whole); // two words of one stripe
    // Zeros added after the bytes, inside the last stripe and as a stripe of their own.
    for (const std::size_t zeros : {std::size_t{1}, std::size_t{3}, stripe, kBlock})
        EXPECT_NE(hashOfBytes(bytes + std::string(zeros, '\0')), whole) << zeros;
    EXPECT_NE(hashOfBytes(std::string(stripe, '\0')), hashOfBytes(std::string(2 * stripe, '\0')));
    EXPECT_NE(hashOfBytes(std::string_view()), hashOfBytes(std::string(1, '\0')));
}

// The hash that journals of earlier rating updates carry: the values its first version gave.
TEST(ByteHash, TheChainHashOfEarlierJournalsGivesItsFormerValues) {
    const std::vector<std::pair<std::string, std::uint64_t>> cases = {
        {"", 0xbd0ed0d08a42a70cull},
        {"A", 0xef23500a7969d340ull},
        {"A:Aino\r\n", 0xeb4d19f684da27f7ull},
        {"A:Aino Esimerkki,QSK,1525\r\nA:\xC4ij\xE4l\xE4,,1400\r\n", 0xbe20f301a0305e24ull},
    };
    for (const auto& [bytes, hash] : cases) {
        EXPECT_EQ(hashOfBytes(bytes, HashKind::Chain), hash) << bytes;
        EXPECT_EQ(hashOfBytes(bytes, HashKind::Lanes), hashOfBytes(bytes));
        EXPECT_NE(hashOfBytes(bytes), hash) << bytes;
    }
}

// Journals stand in folders that other computers share: every build, with or without the
// vector unit, on either byte order, must give the lane hash these values.
TEST(ByteHash, TheLaneHashIsTheSameOnEveryBuild) {
    EXPECT_EQ(hashOfBytes(std::string("A:Aino\r\n")), 0x5af16b49d90d76bcull);
    EXPECT_EQ(hashOfBytes(std::string(200, 'x')), 0x51f4f7f23ebb66afull);
}
