#include "common/FileIdentity.h"

#include "common/Errors.h"
#include "common/System.h"

#include <bit>
#include <cerrno>
#include <cstring>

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

void ByteHash::mix(std::uint64_t word) {
    h_ ^= word;
    h_ *= kMultiplier;
    h_ ^= h_ >> 29;
}

void ByteHash::add(std::string_view bytes) {
    length_ += bytes.size();
    std::size_t i = 0;
    while (pendingBytes_ != 0 && i < bytes.size()) {
        pending_ |= std::uint64_t(static_cast<unsigned char>(bytes[i++])) << (8 * pendingBytes_);
        if (++pendingBytes_ == 8) {
            mix(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    for (; i + 8 <= bytes.size(); i += 8) {
        // Eight bytes at once, the first one lowest, whatever the machine's byte order.
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        mix(word);
    }
    for (; i < bytes.size(); ++i)
        pending_ |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * pendingBytes_++);
}

std::uint64_t ByteHash::value() const {
    std::uint64_t h = h_;
    if (pendingBytes_ != 0) {
        h ^= pending_;
        h *= kMultiplier;
    }
    return finalMix(h ^ length_);
}

std::uint64_t hashOfBytes(std::string_view bytes) {
    ByteHash h;
    h.add(bytes);
    return h.value();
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
    return hashOfBytes(readFileWhole(path)) == known.hash;
}

} // namespace tk
