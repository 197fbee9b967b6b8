/*
 * Finds the first place of each marker in a line, ignoring case as foldedByte does, in one pass.
 * The constructor gives each marker a bit and enters it in two tables, keyed by the bytes 1 and 4
 * places after the '<'. find jumps from '<' to '<', candidates intersects the two tables, and
 * standsAt confirms what is left byte by byte.
 */
#include "common/LineMarkers.h"

#include "common/TextViews.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace tk {

namespace {

// Marks `bit` under every byte a marker may hold at `offset`: its own byte in both cases, or
// any byte and the line's end when the marker is shorter.
void index(std::array<std::uint32_t, 257>& table, std::string_view marker, std::size_t offset,
           std::uint32_t bit) {
    if (offset >= marker.size()) {
        for (auto& entry : table)
            entry |= bit;
        return;
    }
    for (int c = 0; c < 256; ++c)
        if (foldedByte(static_cast<char>(c)) == foldedByte(marker[offset]))
            table[static_cast<std::size_t>(c)] |= bit;
}

// Past the line's end the key is 256, a slot set only for markers too short to reach that offset:
// "<b>" stays possible at offset 4, a longer marker drops out.
std::size_t keyAt(std::string_view line, std::size_t at) {
    return at < line.size() ? static_cast<unsigned char>(line[at]) : 256;
}

} // namespace

LineMarkers::LineMarkers(std::initializer_list<std::string_view> markers) {
    if (markers.size() > kMost)
        throw std::invalid_argument("too many markers");
    for (const std::string_view marker : markers) {
        if (marker.empty() || marker[0] != '<')
            throw std::invalid_argument("a marker starts with <");
        // The bit number is the marker's index in lowered_, so it is taken before the push_back.
        const auto bit = std::uint32_t{1} << lowered_.size();
        all_ |= bit;
        index(bySecond_, marker, 1, bit);
        index(byFifth_, marker, 4, bit);
        std::string lowered(marker);
        for (char& c : lowered)
            c = static_cast<char>(foldedByte(c));
        lowered_.push_back(std::move(lowered));
    }
}

std::uint32_t LineMarkers::candidates(std::string_view line, std::size_t at) const {
    return bySecond_[keyAt(line, at + 1)] & byFifth_[keyAt(line, at + 4)];
}

bool LineMarkers::standsAt(std::string_view line, std::size_t at, std::size_t marker) const {
    const std::string& lowered = lowered_[marker];
    // Needs at <= line.size(), or the subtraction would wrap; find passes the place of a '<'.
    if (line.size() - at < lowered.size())
        return false;
    const char* text = line.data() + at;
    for (std::size_t k = 1; k < lowered.size(); ++k)
        if (foldedByte(text[k]) != static_cast<unsigned char>(lowered[k]))
            return false;
    return true;
}

LineMarkers::Found LineMarkers::find(std::string_view line) const {
    Found found;
    std::uint32_t missing = all_;
    std::size_t at = 0;
    while (missing != 0 && at < line.size()) {
        const void* lt = std::memchr(line.data() + at, '<', line.size() - at);
        if (lt == nullptr)
            break;
        at = static_cast<std::size_t>(static_cast<const char*>(lt) - line.data());
        // Each round clears the lowest set bit: 0b0110 tries marker 1, then marker 2.
        for (std::uint32_t maybe = missing & candidates(line, at); maybe != 0; maybe &= maybe - 1) {
            const auto m = static_cast<std::size_t>(std::countr_zero(maybe));
            if (standsAt(line, at, m)) {
                found.at_[m] = at;
                // Dropping the bit keeps the first place found and ends the scan once none is
                // missing.
                missing &= ~(std::uint32_t{1} << m);
            }
        }
        ++at;
    }
    return found;
}

} // namespace tk
