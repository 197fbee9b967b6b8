// What a data file was when this program last read or wrote it: its size, its modification
// time and a hash of its bytes. Comparing that with the file as it stands now tells whether
// something else (another program, another computer on a shared folder) changed it since.
#pragma once

#include "common/FileIO.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// A fast 64-bit hash of bytes given piece by piece; the same bytes give the same hash however
// they are cut into pieces. Eight lanes take a word each of every 64-byte stripe, each word
// mixed on its own (no lane waits for the one before), with a key that differs by the stripe's
// place in its block of 16; each block then stirs every lane, so that moved stripes change it.
class ByteHash {
  public:
    ByteHash();
    void add(std::string_view bytes);
    std::uint64_t value() const;

    static constexpr std::size_t kLanes = 8;
    static constexpr std::size_t kStripe = 8 * kLanes;
    static constexpr int kStripesInBlock = 16;

  private:
    void takeStripes(const char* bytes, std::size_t count);
    std::uint64_t lanes_[kLanes];
    char pending_[kStripe]; // bytes not yet filling a stripe
    std::size_t pendingBytes_ = 0;
    int stripe_ = 0; // the next stripe's place in its block
    std::uint64_t length_ = 0;
};

// Which hash a stored identity carries. Journals of rating updates written before the lane
// hash hold the chain hash: one word at a time through one multiply.
enum class HashKind : std::uint8_t { Chain = 1, Lanes = 2 };

std::uint64_t hashOfBytes(std::string_view bytes);
std::uint64_t hashOfBytes(const BytePieces& pieces);
std::uint64_t hashOfBytes(std::string_view bytes, HashKind kind);

struct FileIdentity {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    std::uint64_t hash = 0;
    bool hashKnown = false; // false for a file only looked at, not read
    HashKind hashKind = HashKind::Lanes;
    bool operator==(const FileIdentity&) const = default;
};

// The file as it stands now; no file gives exists == false. Throws FileError when it cannot
// be read.
FileIdentity identityOfFile(const std::string& path);
// Size and time alone, for a file just read whose bytes were not hashed: a later change of
// its time then counts as a change.
FileIdentity statOfFile(const std::string& path);
// The identity of a file just written with these bytes (its time read from the disk).
FileIdentity identityAfterWrite(const std::string& path, const BytePieces& bytes);
// The same when the bytes were hashed (hashOfBytes, ByteHash) as they were written.
FileIdentity identityAfterWrite(const std::string& path, std::uint64_t hash);

// True when the file still holds what `known` describes. The time is looked at first: a file
// with the same size and time is taken as unchanged without reading it; a file touched but not
// changed (same size and hash, a new time) also counts as unchanged when the hash is known.
bool fileStillIs(const std::string& path, const FileIdentity& known);

} // namespace tk
