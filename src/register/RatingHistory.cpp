#include "register/RatingHistory.h"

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

// Whole text of 1 to maxDigits decimal digits.
bool readDigits(std::string_view text, std::size_t maxDigits, std::int64_t& value) {
    if (text.empty() || text.size() > maxDigits)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "stamp, rating]": what follows ":[" in a header and ",[" in a point line.
bool readPoint(std::string_view text, RatingPoint& point) {
    if (text.empty() || text.back() != ']')
        return false;
    text.remove_suffix(1);
    const auto comma = text.find(", ");
    if (comma == std::string_view::npos)
        return false;
    std::int64_t stamp = 0;
    std::int64_t rating = 0;
    if (!readDigits(text.substr(0, comma), 15, stamp) ||
        !readDigits(text.substr(comma + 2), 6, rating))
        return false;
    const std::int64_t day = stamp / kMsPerDay;
    if (day > kLastHistoryDay)
        return false;
    point = {static_cast<std::int32_t>(day), static_cast<std::int32_t>(rating)};
    return true;
}

const std::vector<RatingPoint> kNoPoints;

} // namespace

const std::vector<RatingPoint>& RatingHistory::points(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? kNoPoints : series_[it->second];
}

bool RatingHistory::contains(std::string_view name) const {
    return index_.find(name) != index_.end();
}

RatingHistory readRatingHistory(std::string_view bytes) {
    RatingHistory h;
    std::vector<RatingPoint>* block = nullptr; // the open block, none before the first header
    std::size_t lineNo = 0;
    const auto skip = [&] {
        if (h.skippedLines_.size() < RatingHistory::kNamedSkips)
            h.skippedLines_.push_back(lineNo);
        ++h.skippedCount_;
    };
    const auto openBlock = [&](std::string_view name) {
        auto it = h.index_.find(name);
        if (it == h.index_.end()) {
            it = h.index_.emplace(std::string(name), h.series_.size()).first;
            h.names_.emplace_back(name);
            h.series_.emplace_back();
        }
        block = &h.series_[it->second];
    };
    const auto readLine = [&](std::string_view line) {
        ++lineNo;
        if (isBlankLine(line))
            return;
        RatingPoint point;
        if (line.front() == '*') {
            const auto bracket = line.rfind(":[");
            if (bracket == std::string_view::npos || bracket < 2) {
                block = nullptr;
                return skip();
            }
            openBlock(line.substr(1, bracket - 1));
            if (!readPoint(line.substr(bracket + 2), point))
                return skip();
        } else if (!line.starts_with(",[") || !readPoint(line.substr(2), point) || !block) {
            return skip();
        }
        block->push_back(point);
    };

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
    return h;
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
