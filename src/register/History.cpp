#include "register/History.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextViews.h"
#include "register/LogScan.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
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

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (const std::string_view part : parts)
        line += part;
    return line;
}

std::string headerLine(std::string_view name, std::string_view stamp, std::string_view oldRating) {
    return joined({"*", name, ":[", stamp, ", ", oldRating, "]"});
}

std::string pointLine(std::string_view stamp, std::string_view newRating) {
    return joined({",[", stamp, ", ", newRating, "]"});
}

// A log whose lines do not all end in CR LF (LF or a lone CR from an editor, a last line
// without an end) is first rewritten that way, as the update always wrote the whole log back
// with CR LF.
std::string withCrLfLines(std::string_view log) {
    std::string out;
    out.reserve(log.size() + log.size() / 16);
    forEachLine(log, [&out](std::string_view line) {
        out += line;
        out += "\r\n";
    });
    return out;
}

// A header's hash from its length and three eight-byte pieces (start, middle, end) rather
// than every byte: the update looks up every header of the log, and names differ there.
struct HeaderHash {
    std::size_t operator()(std::string_view text) const {
        const auto piece = [&text](std::size_t from) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + from, std::min<std::size_t>(8, text.size() - from));
            return bytes;
        };
        const std::size_t n = text.size();
        const std::uint64_t mixed = (piece(0) * 0x9E3779B97F4A7C15ULL) ^
                                    (piece(n > 8 ? n / 2 - 4 : 0) * 0xC2B2AE3D27D4EB4FULL) ^
                                    (piece(n > 8 ? n - 8 : 0) + n) * 0x165667B19E3779F9ULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

// The log seen as segments: segment 0 holds the lines before the first line that begins
// with "*", and every such line opens the next segment. A point line added "before the next
// line that begins with *" goes at the end of the header's segment, so the whole update is
// planned on segment numbers in one pass over the log, and the new lines are then spliced
// into the log's bytes in one move from the back.
class LogPlan final : public LogHeaderSink {
  public:
    // A plan for adding to `log` under the header keys "*name:[": the scan of the log tells
    // it each header as it meets it, then hands over where the headers stand.
    LogPlan(std::string_view log, const std::vector<std::string>& keys) : log_(log) {
        for (const auto& key : keys) {
            headerOf_.emplace(key, -1);
            shortestKey_ = std::min(shortestKey_, key.size());
            longestKey_ = std::max(longestKey_, key.size());
        }
        keyLength_.resize(longestKey_ + 1);
        for (const auto& key : keys)
            keyLength_[key.size()] = 1;
    }

    // No header can be longer than the longest key, so the line's end is never looked for: a
    // key matched within the first bytes of a "*" line is within that line, as only a key
    // without line breaks counts.
    void header(std::size_t offset) override {
        noteHeader(log_.substr(offset, longestKey_), ++headersSeen_);
    }

    void takeStarts(std::vector<std::size_t> starLines) { starts_ = std::move(starLines); }

    void addRow(const std::string& key, std::string_view name, std::string_view stamp,
                std::string_view oldRating, std::string_view newRating) {
        const int segment = headerOf_.at(key);
        if (segment < 0) {
            blocks_.push_back(headerLine(name, stamp, oldRating) + "\r\n");
            appendLine(blocks_.back(), pointLine(stamp, newRating));
            noteHeader(std::string_view(blocks_.back()).substr(0, blocks_.back().find('\r')),
                       lastSegment());
            return;
        }
        std::string& tail = segment < originalSegments()
                                ? extras_[segment]
                                : blocks_[static_cast<std::size_t>(segment - originalSegments())];
        if (segment == lastSegment())
            appendLine(tail, "");
        appendLine(tail, pointLine(stamp, newRating));
    }

    // The new lines into the log's bytes. The bytes grow once, by exactly what is added; with
    // that room reserved beforehand the log is never held twice.
    void apply(std::string& log) const {
        std::size_t added = 0;
        for (const auto& [segment, tail] : extras_)
            added += tail.size();
        for (const auto& block : blocks_)
            added += block.size();
        const std::size_t oldSize = log.size();
        log.resize(oldSize + added);
        char* bytes = log.data();
        std::size_t writeEnd = log.size();
        for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) {
            writeEnd -= it->size();
            it->copy(bytes + writeEnd, it->size());
        }
        std::size_t readEnd = oldSize;
        for (auto it = extras_.rbegin(); it != extras_.rend(); ++it) {
            const auto& [segment, tail] = *it;
            const std::size_t at = segment + 1 < originalSegments()
                                       ? starts_[static_cast<std::size_t>(segment)]
                                       : oldSize;
            writeEnd -= readEnd - at;
            std::memmove(bytes + writeEnd, bytes + at, readEnd - at);
            readEnd = at;
            writeEnd -= tail.size();
            tail.copy(bytes + writeEnd, tail.size());
        }
    }

    // The same result as pieces, front to back: stretches of the log with the new lines
    // between them. The new lines move into `added`, which the pieces then point into.
    void takePieces(std::string_view log, std::vector<std::string>& added, BytePieces& out) {
        added.reserve(extras_.size() + blocks_.size());
        std::size_t readFrom = 0;
        for (auto& [segment, tail] : extras_) {
            const std::size_t at = segment + 1 < originalSegments()
                                       ? starts_[static_cast<std::size_t>(segment)]
                                       : log.size();
            out.push_back(log.substr(readFrom, at - readFrom));
            readFrom = at;
            added.push_back(std::move(tail));
            out.push_back(added.back());
        }
        out.push_back(log.substr(readFrom));
        for (auto& block : blocks_) {
            added.push_back(std::move(block));
            out.push_back(added.back());
        }
    }

  private:
    static void appendLine(std::string& text, std::string_view line) {
        text += line;
        text += "\r\n";
    }

    int originalSegments() const { return static_cast<int>(starts_.size()) + 1; }
    int lastSegment() const { return originalSegments() + static_cast<int>(blocks_.size()) - 1; }

    // A line is the header of every name whose "*" + name + ":[" it begins with: each ":["
    // in the line ends one such candidate. The first header of a name counts.
    void noteHeader(std::string_view line, int segment) {
        // A plain loop over where a key's ":[" can stand: the line is short, and a library
        // search per header costs more.
        const std::size_t end = std::min(line.size(), longestKey_);
        for (std::size_t pos = std::max<std::size_t>(shortestKey_, 3) - 2; pos + 2 <= end; ++pos) {
            if (line[pos] != ':' || line[pos + 1] != '[' || !keyLength_[pos + 2])
                continue; // no key this long: no need to hash it
            const auto it = headerOf_.find(line.substr(0, pos + 2));
            if (it != headerOf_.end() && it->second < 0 &&
                it->first.find_first_of("\r\n") == std::string_view::npos)
                it->second = segment;
        }
    }

    std::string_view log_;            // the log while it is scanned
    int headersSeen_ = 0;             // headers told so far; segment i + 1 follows the i-th
    std::vector<std::size_t> starts_; // byte offset of each "*" line
    std::unordered_map<std::string_view, int, HeaderHash> headerOf_;
    std::size_t shortestKey_ = SIZE_MAX;
    std::size_t longestKey_ = 0;
    std::vector<char> keyLength_;       // whether some key has this many bytes
    std::map<int, std::string> extras_; // lines to add at the end of an original segment
    std::vector<std::string> blocks_;   // appended blocks, one segment each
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

std::size_t historyGrowthBound(const StringGrid& sg2, const ColumnMap& cols,
                               const std::string& stamp) {
    std::size_t bound = 0;
    for (int r = 1; r < sg2.rowCount(); ++r) {
        const std::string_view name = sg2.cell(cols.colPlayer, r);
        if (name.empty())
            continue;
        // At most a header, an empty line and a point line.
        bound += headerLine(name, stamp, sg2.cell(cols.colOldPelo, r)).size() + 2 + 2 +
                 pointLine(stamp, sg2.cell(cols.colNewPelo, r)).size() + 2;
    }
    return bound;
}

namespace {

// The named rows of the table and each one's header key "*name:[".
struct NamedRows {
    NamedRows(const StringGrid& sg2, const ColumnMap& cols) {
        for (int r = 1; r < sg2.rowCount(); ++r) {
            const std::string_view name = sg2.cell(cols.colPlayer, r);
            if (name.empty())
                continue;
            rows.push_back(r);
            keys.push_back(joined({"*", name, ":["}));
        }
    }

    // The plan of the additions, from one scan of the log. A log whose lines do not all end
    // in CR LF is rewritten that way into `rewritten` first, and `log` then views that.
    LogPlan plan(std::string_view& log, std::string& rewritten, const StringGrid& sg2,
                 const ColumnMap& cols, const std::string& stamp) const {
        LogPlan plan(log, keys);
        LogScan scan = scanLog(log, &plan);
        if (!scan.crLfLines) {
            rewritten = withCrLfLines(log);
            log = rewritten;
            plan = LogPlan(log, keys);
            scan = scanLog(log, &plan);
        }
        plan.takeStarts(std::move(scan.starLines));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = rows[i];
            plan.addRow(keys[i], sg2.cell(cols.colPlayer, r), stamp, sg2.cell(cols.colOldPelo, r),
                        sg2.cell(cols.colNewPelo, r));
        }
        return plan;
    }

    std::vector<int> rows;
    std::vector<std::string> keys;
};

} // namespace

void lataahistoria(std::string& log, const StringGrid& sg2, const ColumnMap& cols,
                   const std::string& stamp) {
    const NamedRows named(sg2, cols);
    std::string_view view = log;
    std::string rewritten;
    const LogPlan plan = named.plan(view, rewritten, sg2, cols, stamp);
    if (!rewritten.empty())
        log = std::move(rewritten); // the plan's offsets hold in the moved text
    plan.apply(log);
}

HistoryAddition::HistoryAddition(std::string_view log, const StringGrid& sg2, const ColumnMap& cols,
                                 const std::string& stamp) {
    const NamedRows named(sg2, cols);
    named.plan(log, crLfLog_, sg2, cols, stamp).takePieces(log, added_, pieces_);
}

} // namespace tk
