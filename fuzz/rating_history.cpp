// The rating history reader: any log reads without harm, every point it keeps is in range,
// the skipped lines are counted and named in order, and the same log with every line end made
// LF reads the same.
#include "register/RatingHistory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Every line end (CR LF, a lone CR, LF) as LF.
std::string withLfEnds(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            out += bytes[i];
            continue;
        }
        out += '\n';
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    return out;
}

bool sameHistory(const tk::RatingHistory& a, const tk::RatingHistory& b) {
    if (a.names() != b.names() || a.skippedCount() != b.skippedCount() ||
        a.skippedLines() != b.skippedLines())
        return false;
    for (const std::string& name : a.names())
        if (!std::ranges::equal(a.points(name), b.points(name)))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tk::RatingHistory h = tk::readRatingHistory(bytes);
    std::size_t points = 0;
    for (const std::string& name : h.names()) {
        if (name.empty() || !h.contains(name))
            std::abort();
        for (const tk::RatingPoint& p : h.points(name))
            if (p.day < 0 || p.day > tk::kLastHistoryDay || p.rating < 0 || p.rating > 999999)
                std::abort();
        points += h.points(name).size();
    }
    const auto& named = h.skippedLines();
    if (named.size() != std::min(h.skippedCount(), tk::RatingHistory::kNamedSkips) ||
        !std::ranges::is_sorted(named) || std::ranges::adjacent_find(named) != named.end())
        std::abort();
    // Every point and every skipped line is a line of its own.
    if (points + h.skippedCount() > static_cast<std::size_t>(std::ranges::count(bytes, '\n') +
                                                             std::ranges::count(bytes, '\r') + 1))
        std::abort();
    if (!sameHistory(h, tk::readRatingHistory(withLfEnds(bytes))))
        std::abort();
    return 0;
}
