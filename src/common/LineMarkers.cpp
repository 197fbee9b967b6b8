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

std::size_t keyAt(std::string_view line, std::size_t at) {
    return at < line.size() ? static_cast<unsigned char>(line[at]) : 256;
}

} // namespace

LineMarkers::LineMarkers(std::initializer_list<std::string_view> markers) : markers_(markers) {
    if (markers_.size() > kMost)
        throw std::invalid_argument("too many markers");
    for (std::size_t m = 0; m < markers_.size(); ++m) {
        if (markers_[m].empty() || markers_[m][0] != '<')
            throw std::invalid_argument("a marker starts with <");
        const auto bit = std::uint32_t{1} << m;
        all_ |= bit;
        index(bySecond_, markers_[m], 1, bit);
        index(byFifth_, markers_[m], 4, bit);
    }
}

std::uint32_t LineMarkers::candidates(std::string_view line, std::size_t at) const {
    return bySecond_[keyAt(line, at + 1)] & byFifth_[keyAt(line, at + 4)];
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
        for (std::uint32_t maybe = missing & candidates(line, at); maybe != 0; maybe &= maybe - 1) {
            const auto m = static_cast<std::size_t>(std::countr_zero(maybe));
            if (startsWithNoCase(line.substr(at), markers_[m])) {
                found.at_[m] = at;
                missing &= ~(std::uint32_t{1} << m);
            }
        }
        ++at;
    }
    return found;
}

} // namespace tk
