/*
 * Keeps import rows compactly: the texts of a row are packed into shared byte blocks, and a small
 * slot records the block, the offset, the kind and the update. Adding a row packs it and files its
 * slot in a chunk; reading finds the slot and unpacks a fresh row. The packing and unpacking code
 * must agree on the field order, since the bytes carry no field names.
 */
#include "register/ImportRows.h"

#include <algorithm>
#include <stdexcept>

namespace tk {

namespace {

// A row's texts: the line, then each text as its length and bytes; the list's rating, the
// file's spelling of the name, the reason and the character only when the row has them, as
// told by a first byte of flags.
enum Flag : unsigned char {
    kHasRegisterRating = 1,
    kHasFileName = 2,
    kHasReason = 4,
    kHasBadChar = 8,
};

// Seven bits go into each byte, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02, and anything below 128 takes one byte.
void putNumber(std::string& out, std::uint64_t n) {
    while (n >= 0x80) {
        out += static_cast<char>((n & 0x7F) | 0x80);
        n >>= 7;
    }
    out += static_cast<char>(n);
}

void putText(std::string& out, const std::string& text) {
    putNumber(out, text.size());
    out += text;
}

// Reads fields from a position that moves on with each call, so the calls must follow the order in
// which packed() wrote them. It refers to the block without copying it.
class Unpacker {
  public:
    Unpacker(const std::string& block, std::size_t at) : s_(block), at_(at) {}
    std::uint64_t number() {
        std::uint64_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(s_[at_++]);
            n |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                return n;
        }
    }
    std::string text() {
        const auto size = static_cast<std::size_t>(number());
        std::string t = s_.substr(at_, size);
        at_ += size;
        return t;
    }
    unsigned char byte() { return static_cast<unsigned char>(s_[at_++]); }

  private:
    const std::string& s_;
    std::size_t at_;
};

std::string packed(const ImportRow& row) {
    unsigned char flags = 0;
    // The file's spelling is stored only for a row with no name; a row with both reads back with
    // `fileName` empty.
    const bool fileName = row.name.empty() && !row.fileName.empty();
    if (!row.registerRating.empty())
        flags |= kHasRegisterRating;
    if (fileName)
        flags |= kHasFileName;
    if (!row.reason.empty())
        flags |= kHasReason;
    if (row.badChar != 0)
        flags |= kHasBadChar;
    std::string out(1, static_cast<char>(flags));
    putNumber(out, row.line);
    putText(out, row.name);
    putText(out, row.club);
    putText(out, row.rating);
    if (flags & kHasRegisterRating)
        putText(out, row.registerRating);
    if (flags & kHasFileName)
        putText(out, row.fileName);
    if (flags & kHasReason)
        putText(out, row.reason);
    if (flags & kHasBadChar)
        putNumber(out, row.badChar);
    return out;
}

} // namespace

ImportRows::Slot ImportRows::pack(const ImportRow& row) {
    const std::string bytes = packed(row);
    // A block is never filled past its reserved capacity, so appending does not reallocate it. A
    // row larger than `kTextBlock` gets a block reserved to its own size.
    if (texts_.empty() || texts_.back().size() + bytes.size() > texts_.back().capacity()) {
        texts_.emplace_back();
        texts_.back().reserve(std::max(kTextBlock, bytes.size()));
    }
    Slot s;
    s.block = static_cast<std::uint32_t>(texts_.size() - 1);
    s.offset = static_cast<std::uint32_t>(texts_.back().size());
    texts_.back() += bytes;
    s.kind = row.kind;
    s.update = row.update;
    return s;
}

void ImportRows::push_back(const ImportRow& row) {
    // True for the first row too, so slots_.back() below has a chunk to refer to.
    if (count_ % kSlotsPerChunk == 0) {
        slots_.emplace_back();
        slots_.back().reserve(kSlotsPerChunk);
    }
    slots_.back().push_back(pack(row));
    ++count_;
}

const ImportRows::Slot& ImportRows::slot(std::size_t i) const {
    // Division finds the chunk and the remainder the place in it, which works because every chunk
    // but the last is full.
    return slots_[i / kSlotsPerChunk][i % kSlotsPerChunk];
}

ImportRows::Slot& ImportRows::slot(std::size_t i) {
    return slots_[i / kSlotsPerChunk][i % kSlotsPerChunk];
}

// The row is a copy: changing it leaves the stored one as it was.
ImportRow ImportRows::operator[](std::size_t i) const {
    const Slot& s = slot(i);
    Unpacker in(texts_[s.block], s.offset);
    ImportRow row;
    const unsigned char flags = in.byte();
    row.line = static_cast<std::size_t>(in.number());
    row.name = in.text();
    row.club = in.text();
    row.rating = in.text();
    if (flags & kHasRegisterRating)
        row.registerRating = in.text();
    if (flags & kHasFileName)
        row.fileName = in.text();
    if (flags & kHasReason)
        row.reason = in.text();
    if (flags & kHasBadChar)
        row.badChar = static_cast<char32_t>(in.number());
    row.kind = s.kind;
    row.update = s.update;
    return row;
}

ImportRow ImportRows::at(std::size_t i) const {
    if (i >= count_)
        throw std::out_of_range("ImportRows::at");
    return (*this)[i];
}

// Throws for an index out of range, through at(). The slot is overwritten in place, so other rows
// keep their indexes.
void ImportRows::refuse(std::size_t i, const std::string& reason) {
    ImportRow row = at(i);
    row.kind = ImportKind::Refused;
    row.reason = reason;
    row.registerRating.clear();
    // The old texts stay where they were, unused: refusals after the read are few.
    slot(i) = pack(row);
}

} // namespace tk
