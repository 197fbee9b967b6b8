#include "register/History.h"

#include "common/Errors.h"
#include "common/Numbers.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace tk {

namespace {

[[noreturn]] void notADate(std::string_view ddmmyy) {
    std::string shown(ddmmyy);
    if (ddmmyy.size() == 6) {
        shown = std::string(ddmmyy.substr(0, 2)) + "." + std::string(ddmmyy.substr(2, 2)) + ".20" +
                std::string(ddmmyy.substr(4, 2));
    }
    throw ConvertError("'" + shown + "' is not a valid date");
}

std::string_view piece(std::string_view text, std::size_t from, std::size_t count) {
    return from < text.size() ? text.substr(from, count) : std::string_view();
}

std::string headerLine(const std::string& name, const std::string& stamp,
                       const std::string& oldRating) {
    return "*" + name + ":[" + stamp + ", " + oldRating + "]";
}

std::string pointLine(const std::string& stamp, const std::string& newRating) {
    return ",[" + stamp + ", " + newRating + "]";
}

// The log seen as segments: segment 0 holds the lines before the first line that begins
// with "*", and every such line opens the next segment. A point line added "before the next
// line that begins with *" is added at the end of the header's segment, so the whole update
// can be planned on segment numbers and the lines moved once.
class LogPlan {
  public:
    LogPlan(std::vector<std::string>& lines, const std::vector<std::string>& keys) : lines_(lines) {
        for (const auto& key : keys)
            headerOf_.emplace(key, -1);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (!lines_[i].starts_with('*'))
                continue;
            starts_.push_back(i);
            noteHeader(lines_[i], static_cast<int>(starts_.size()));
        }
    }

    void addRow(const std::string& key, const std::string& name, const std::string& stamp,
                const std::string& oldRating, const std::string& newRating) {
        const int segment = headerOf_.at(key);
        if (segment < 0) {
            blocks_.push_back({headerLine(name, stamp, oldRating), pointLine(stamp, newRating)});
            noteHeader(blocks_.back().front(), lastSegment());
            return;
        }
        auto& tail = segment < originalSegments()
                         ? extras_[segment]
                         : blocks_[static_cast<std::size_t>(segment - originalSegments())];
        if (segment == lastSegment())
            tail.emplace_back();
        tail.push_back(pointLine(stamp, newRating));
    }

    void apply() {
        std::size_t added = 0;
        for (const auto& [segment, tail] : extras_)
            added += tail.size();
        for (const auto& block : blocks_)
            added += block.size();
        std::vector<std::string> out;
        out.reserve(lines_.size() + added);
        for (int s = 0; s < originalSegments(); ++s) {
            const std::size_t first = s == 0 ? 0 : starts_[static_cast<std::size_t>(s - 1)];
            const std::size_t last = static_cast<std::size_t>(s) < starts_.size()
                                         ? starts_[static_cast<std::size_t>(s)]
                                         : lines_.size();
            for (std::size_t i = first; i < last; ++i)
                out.push_back(std::move(lines_[i]));
            if (auto it = extras_.find(s); it != extras_.end())
                for (auto& line : it->second)
                    out.push_back(std::move(line));
        }
        for (auto& block : blocks_)
            for (auto& line : block)
                out.push_back(std::move(line));
        lines_ = std::move(out);
    }

  private:
    int originalSegments() const { return static_cast<int>(starts_.size()) + 1; }
    int lastSegment() const { return originalSegments() + static_cast<int>(blocks_.size()) - 1; }

    // A line is the header of every name whose "*" + name + ":[" it begins with: each ":["
    // in the line ends one such candidate. The first header of a name counts.
    void noteHeader(std::string_view line, int segment) {
        for (auto pos = line.find(":[", 1); pos != std::string_view::npos;
             pos = line.find(":[", pos + 1)) {
            const auto it = headerOf_.find(line.substr(0, pos + 2));
            if (it != headerOf_.end() && it->second < 0)
                it->second = segment;
        }
    }

    std::vector<std::string>& lines_;
    std::vector<std::size_t> starts_; // line index of each "*" line
    std::unordered_map<std::string_view, int> headerOf_;
    std::unordered_map<int, std::vector<std::string>> extras_;
    std::vector<std::vector<std::string>> blocks_; // appended blocks, one segment each
};

} // namespace

std::string historyStamp(std::string_view ddmmyy) {
    using namespace std::chrono;
    const auto dd = ddmmyy.size() == 6 ? parseInteger(ddmmyy.substr(0, 2)) : std::nullopt;
    const auto mm = ddmmyy.size() == 6 ? parseInteger(ddmmyy.substr(2, 2)) : std::nullopt;
    const auto yy = ddmmyy.size() == 6 ? parseInteger(ddmmyy.substr(4, 2)) : std::nullopt;
    if (!dd || !mm || !yy || *dd < 1 || *mm < 1)
        notADate(ddmmyy);
    const year_month_day date{year{2000 + *yy}, month{static_cast<unsigned>(*mm)},
                              day{static_cast<unsigned>(*dd)}};
    if (!date.ok())
        notADate(ddmmyy);
    std::int64_t days = sys_days(date).time_since_epoch().count();
    if (days < 0)
        days = -days;
    return std::to_string(days * 86400) + "000";
}

std::string historyStampOfDate(std::string_view paivays) {
    std::string ddmmyy(piece(paivays, 0, 2));
    ddmmyy += piece(paivays, 3, 2);
    ddmmyy += piece(paivays, 8, 2);
    return historyStamp(ddmmyy);
}

std::string historyLogPath(const std::string& playerListPath) {
    const auto slash = playerListPath.find_last_of("/\\");
    const auto dot = playerListPath.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return playerListPath + ".log";
    return playerListPath.substr(0, dot) + ".log";
}

void lataahistoria(std::vector<std::string>& logLines, const StringGrid& sg2, const ColumnMap& cols,
                   const std::string& stamp) {
    std::vector<int> rows;
    std::vector<std::string> keys;
    for (int r = 1; r < sg2.rowCount(); ++r) {
        const std::string& name = sg2.cell(cols.colPlayer, r);
        if (name.empty())
            continue;
        rows.push_back(r);
        keys.push_back("*" + name + ":[");
    }
    if (rows.empty())
        return;
    LogPlan plan(logLines, keys);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        plan.addRow(keys[i], sg2.cell(cols.colPlayer, r), stamp, sg2.cell(cols.colOldPelo, r),
                    sg2.cell(cols.colNewPelo, r));
    }
    plan.apply();
}

} // namespace tk
