#include "common/FileIdentity.h"

#include "common/Errors.h"
#include "common/System.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tk {

namespace {

constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;

std::uint64_t finalMix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// Eight bytes, the first one lowest, whatever the machine's byte order.
std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The first hash: every word through one chain of multiplies. Kept to check the files named
// in journals written with it.
std::uint64_t chainHashOf(std::string_view bytes) {
    std::uint64_t h = 0x6a09e667f3bcc908ull;
    const auto mix = [&h](std::uint64_t word) {
        h ^= word;
        h *= kMultiplier;
        h ^= h >> 29;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8)
        mix(wordAt(bytes.data() + i));
    if (i < bytes.size()) {
        std::uint64_t rest = 0;
        for (int k = 0; i < bytes.size(); ++i, ++k)
            rest |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * k);
        h ^= rest;
        h *= kMultiplier;
    }
    return finalMix(h ^ bytes.size());
}

// Numbers without a pattern for the lanes' keys and starts (splitmix64's steps).
constexpr std::uint64_t keyNumber(std::uint64_t n) {
    std::uint64_t z = 0x243f6a8885a308d3ull + (n + 1) * kMultiplier;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::size_t kLanes = ByteHash::kLanes;
constexpr int kStripesInBlock = ByteHash::kStripesInBlock;

struct LaneKeys {
    std::uint64_t stripe[kStripesInBlock][kLanes];
    std::uint64_t stir[kLanes];
    std::uint64_t start[kLanes];
};

constexpr LaneKeys makeLaneKeys() {
    LaneKeys keys{};
    std::uint64_t n = 0;
    for (auto& row : keys.stripe)
        for (auto& key : row)
            key = keyNumber(n++);
    for (auto& key : keys.stir)
        key = keyNumber(n++);
    for (auto& key : keys.start)
        key = keyNumber(n++);
    return keys;
}

constexpr LaneKeys kKeys = makeLaneKeys();

// One stripe into the lanes. A word's two halves of its keyed value multiply each other; the
// word itself is added too, so that a half that keys to zero loses nothing. No lane reads
// another.
inline void mixStripe(std::uint64_t* lanes, const char* bytes, const std::uint64_t* keys) {
    for (std::size_t l = 0; l < kLanes; ++l) {
        const std::uint64_t word = wordAt(bytes + 8 * l);
        const std::uint64_t keyed = word ^ keys[l];
        const auto low = static_cast<std::uint32_t>(keyed);
        const auto high = static_cast<std::uint32_t>(keyed >> 32);
        lanes[l] += std::uint64_t{low} * high + word;
    }
}

#if defined(__SSE2__)
// Two lanes of a stripe as mixStripe mixes them, in one vector.
inline __m128i mixedPair(__m128i lanes, const char* bytes, const std::uint64_t* keys) {
    const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i keyed =
        _mm_xor_si128(word, _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys)));
    const __m128i product = _mm_mul_epu32(keyed, _mm_srli_epi64(keyed, 32));
    return _mm_add_epi64(lanes, _mm_add_epi64(product, word));
}
#endif

// Stripes `first` .. `first + count - 1` of a block. Where SSE2 is there (every x86-64), the
// lanes stay in four vector registers and two go through one multiply, which the compiler
// does not find by itself; elsewhere the plain loop gives the same values.
inline void mixStripes(std::uint64_t* lanes, const char* bytes, int first, int count) {
#if defined(__SSE2__)
    if constexpr (std::endian::native == std::endian::little) {
        auto* const vectors = reinterpret_cast<__m128i*>(lanes);
        __m128i a = _mm_loadu_si128(vectors), b = _mm_loadu_si128(vectors + 1);
        __m128i c = _mm_loadu_si128(vectors + 2), d = _mm_loadu_si128(vectors + 3);
        for (int s = first; s < first + count; ++s, bytes += ByteHash::kStripe) {
            const std::uint64_t* keys = kKeys.stripe[s];
            a = mixedPair(a, bytes, keys);
            b = mixedPair(b, bytes + 16, keys + 2);
            c = mixedPair(c, bytes + 32, keys + 4);
            d = mixedPair(d, bytes + 48, keys + 6);
        }
        _mm_storeu_si128(vectors, a);
        _mm_storeu_si128(vectors + 1, b);
        _mm_storeu_si128(vectors + 2, c);
        _mm_storeu_si128(vectors + 3, d);
        return;
    }
#endif
    for (int s = first; s < first + count; ++s, bytes += ByteHash::kStripe)
        mixStripe(lanes, bytes, kKeys.stripe[s]);
}

// After each block: every bit of a lane reaches its high bits, through a bijection, so the
// sums of the next block cannot undo this one's.
inline void stirLanes(std::uint64_t* lanes) {
    for (std::size_t l = 0; l < kLanes; ++l) {
        std::uint64_t lane = lanes[l];
        lane ^= lane >> 47;
        lane ^= kKeys.stir[l];
        lanes[l] = lane * kMultiplier;
    }
}

// Size and time of a regular file; exists == false when there is none.
FileIdentity statOf(const std::string& path) {
    FileIdentity id;
    sys::Status st;
    if (!sys::statPath(path, st) || !st.regular)
        return id;
    id.exists = true;
    id.size = st.size;
    const auto modified = sys::modifiedTime(path);
    if (!modified)
        throw FileError(path, std::strerror(errno));
    id.modified = *modified;
    return id;
}

} // namespace

ByteHash::ByteHash() {
    std::memcpy(lanes_, kKeys.start, sizeof lanes_);
}

void ByteHash::takeStripes(const char* bytes, std::size_t count) {
    std::uint64_t lanes[kLanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    int stripe = stripe_;
    while (count != 0) {
        // The stripes up to the end of the block, then the stir.
        const int room = kStripesInBlock - stripe;
        const int now = count < std::size_t(room) ? static_cast<int>(count) : room;
        mixStripes(lanes, bytes, stripe, now);
        bytes += std::size_t(now) * kStripe;
        stripe += now;
        count -= static_cast<std::size_t>(now);
        if (stripe == kStripesInBlock) {
            stirLanes(lanes);
            stripe = 0;
        }
    }
    stripe_ = stripe;
    std::memcpy(lanes_, lanes, sizeof lanes);
}

void ByteHash::add(std::string_view bytes) {
    if (bytes.empty())
        return; // an empty view may have no data to copy from
    length_ += bytes.size();
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    if (pendingBytes_ != 0) {
        const std::size_t taken = std::min(left, kStripe - pendingBytes_);
        std::memcpy(pending_ + pendingBytes_, at, taken);
        pendingBytes_ += taken;
        at += taken;
        left -= taken;
        if (pendingBytes_ < kStripe)
            return;
        takeStripes(pending_, 1);
        pendingBytes_ = 0;
    }
    takeStripes(at, left / kStripe);
    pendingBytes_ = left % kStripe;
    std::memcpy(pending_, at + left - pendingBytes_, pendingBytes_);
}

std::uint64_t ByteHash::value() const {
    std::uint64_t lanes[kLanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    if (pendingBytes_ != 0) {
        // The last bytes as a stripe filled with zeros: the length told apart below keeps
        // "ab" from "ab\0".
        char last[kStripe] = {};
        std::memcpy(last, pending_, pendingBytes_);
        mixStripe(lanes, last, kKeys.stripe[stripe_]);
    }
    std::uint64_t h = length_ * kMultiplier;
    for (std::size_t l = 0; l < kLanes; ++l)
        h = (h ^ finalMix(lanes[l] ^ kKeys.stir[l])) * kMultiplier;
    return finalMix(h ^ length_);
}

std::uint64_t hashOfBytes(std::string_view bytes) {
    ByteHash h;
    h.add(bytes);
    return h.value();
}

std::uint64_t hashOfBytes(std::string_view bytes, HashKind kind) {
    if (kind == HashKind::Lanes)
        return hashOfBytes(bytes);
    return chainHashOf(bytes);
}

std::uint64_t hashOfBytes(const BytePieces& pieces) {
    ByteHash h;
    for (std::string_view piece : pieces)
        h.add(piece);
    return h.value();
}

FileIdentity identityOfFile(const std::string& path) {
    FileIdentity id = statOf(path);
    if (id.exists)
        id.hash = hashOfBytes(readFileWhole(path));
    id.hashKnown = true;
    return id;
}

FileIdentity statOfFile(const std::string& path) {
    return statOf(path);
}

FileIdentity identityAfterWrite(const std::string& path, const BytePieces& bytes) {
    return identityAfterWrite(path, hashOfBytes(bytes));
}

FileIdentity identityAfterWrite(const std::string& path, std::uint64_t hash) {
    FileIdentity id = statOf(path);
    id.hash = hash;
    id.hashKnown = true;
    return id;
}

bool fileStillIs(const std::string& path, const FileIdentity& known) {
    const FileIdentity now = statOf(path);
    if (now.exists != known.exists)
        return false;
    if (!now.exists)
        return true;
    if (now.size != known.size)
        return false;
    if (now.modified == known.modified)
        return true;
    if (!known.hashKnown)
        return false;
    return hashOfBytes(readFileWhole(path), known.hashKind) == known.hash;
}

} // namespace tk
