#include "register/RatingHistory.h"

#include "common/HugePages.h"
#include "common/NameOrder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tk {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

bool isBlankLine(std::string_view line) {
    for (const char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// A run of 1 to maxDigits decimal digits from `at`; `at` is left after it.
bool readDigits(std::string_view text, std::size_t& at, std::size_t maxDigits,
                std::int64_t& value) {
    const std::size_t from = at;
    value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (at - from == maxDigits)
            return false;
        value = value * 10 + (text[at] - '0');
    }
    return at > from;
}

// "stamp, rating]": what follows ":[" in a header and ",[" in a point line. Read in one pass,
// as it is read for every line of the log.
bool readPoint(std::string_view text, RatingPoint& point) {
    std::size_t at = 0;
    std::int64_t stamp = 0;
    std::int64_t rating = 0;
    if (!readDigits(text, at, 15, stamp) || text.substr(at, 2) != ", ")
        return false;
    at += 2;
    if (!readDigits(text, at, 6, rating) || at + 1 != text.size() || text[at] != ']')
        return false;
    const std::int64_t day = stamp / kMsPerDay;
    if (day > kLastHistoryDay)
        return false;
    point = {static_cast<std::int32_t>(day), static_cast<std::int32_t>(rating)};
    return true;
}

// A block of one player's points as the log holds it: from `begin` in the points read up to
// the next block's begin.
struct Block {
    std::size_t player;
    std::size_t begin;
};

} // namespace

std::span<const RatingPoint> RatingHistory::points(std::string_view name) const {
    const std::size_t at = index_.find(names_, name);
    if (at == NameIndex::kAbsent)
        return {};
    const auto [begin, end] = ranges_[at];
    return {points_.data() + begin, end - begin};
}

bool RatingHistory::contains(std::string_view name) const {
    return index_.find(names_, name) != NameIndex::kAbsent;
}

namespace {

// Puts each player's blocks side by side. A log written by the program has one block per
// player, so the points already stand grouped and only the ranges are set.
void groupBlocks(std::vector<RatingPoint>& points,
                 std::vector<std::pair<std::size_t, std::size_t>>& ranges,
                 const std::vector<Block>& blocks) {
    const auto endOf = [&](std::size_t b) {
        return b + 1 < blocks.size() ? blocks[b + 1].begin : points.size();
    };
    if (blocks.size() == ranges.size()) {
        for (std::size_t b = 0; b < blocks.size(); ++b)
            ranges[blocks[b].player] = {blocks[b].begin, endOf(b)};
        return;
    }
    std::vector<std::size_t> counts(ranges.size(), 0);
    for (std::size_t b = 0; b < blocks.size(); ++b)
        counts[blocks[b].player] += endOf(b) - blocks[b].begin;
    std::size_t at = 0;
    for (std::size_t p = 0; p < ranges.size(); ++p) {
        ranges[p] = {at, at};
        at += counts[p];
    }
    std::vector<RatingPoint> grouped(points.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        auto& range = ranges[blocks[b].player];
        for (std::size_t i = blocks[b].begin; i < endOf(b); ++i)
            grouped[range.second++] = points[i];
    }
    points = std::move(grouped);
}

} // namespace

RatingHistory readRatingHistory(std::string_view bytes) {
    RatingHistory h;
    std::vector<Block> blocks;
    bool open = false; // a block is open: none before the first header or after a nameless one
    std::size_t lineNo = 0;
    const auto skip = [&] {
        if (h.skippedLines_.size() < RatingHistory::kNamedSkips)
            h.skippedLines_.push_back(lineNo);
        ++h.skippedCount_;
    };
    const auto openBlock = [&](std::string_view name) {
        blocks.push_back({h.index_.add(h.names_, name), h.points_.size()});
        open = true;
    };
    const auto readLine = [&](std::string_view line) {
        ++lineNo;
        if (isBlankLine(line))
            return;
        RatingPoint point;
        if (line.front() == '*') {
            const auto bracket = line.rfind(":[");
            if (bracket == std::string_view::npos || bracket < 2) {
                open = false;
                return skip();
            }
            openBlock(line.substr(1, bracket - 1));
            if (!readPoint(line.substr(bracket + 2), point))
                return skip();
        } else if (!line.starts_with(",[") || !readPoint(line.substr(2), point) || !open) {
            return skip();
        }
        h.points_.push_back(point);
    };

    // About one point per 25 bytes and one player per 20 lines in a log the program wrote.
    reserveOnHugePages(h.points_, bytes.size() / 25);
    h.index_.reserve(bytes.size() / 500);
    h.names_.reserve(bytes.size() / 500);
    std::size_t start = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        readLine(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        readLine(bytes.substr(start));
    h.ranges_.resize(h.names_.size());
    groupBlocks(h.points_, h.ranges_, blocks);
    return h;
}

std::vector<const std::string*> namesInListOrder(const RatingHistory& history) {
    const std::vector<std::string>& names = history.names();
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<const std::string*> sorted;
    sorted.reserve(names.size());
    for (const int i : stableNameOrder(views))
        sorted.push_back(&names[static_cast<std::size_t>(i)]);
    return sorted;
}

std::string historyDateText(std::int32_t day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::string skippedLinesText(std::size_t count) {
    if (count == 0)
        return {};
    return std::to_string(count) + (count == 1 ? " rivi ohitettiin" : " rivi\xE4 ohitettiin");
}

} // namespace tk
