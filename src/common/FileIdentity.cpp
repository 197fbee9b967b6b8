#include "common/FileIdentity.h"

#include "common/Errors.h"

#include <cstring>
#include <filesystem>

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

std::int64_t modifiedOf(const std::filesystem::path& path, std::error_code& ec) {
    const auto t = std::filesystem::last_write_time(path, ec);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Size and time of a regular file; exists == false when there is none.
FileIdentity statOf(const std::string& path) {
    FileIdentity id;
    std::error_code ec;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec))
        return id;
    id.exists = true;
    id.size = std::filesystem::file_size(p, ec);
    id.modified = modifiedOf(p, ec);
    if (ec)
        throw FileError(path, ec.message());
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
        std::uint64_t word = 0;
        for (int b = 0; b < 8; ++b)
            word |= std::uint64_t(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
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
    FileIdentity id = statOf(path);
    id.hash = hashOfBytes(bytes);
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
