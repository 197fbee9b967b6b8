// Reading the history log back: every player's ratings over time, for the chart window.
// The log is read once into an index by name; a line that cannot be read is counted and
// skipped, never an error, as the log may have been edited by hand.
#pragma once

#include "register/NameIndex.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// One rating of a player: the tournament day (days since 1.1.1970, from the stamp's
// milliseconds) and the rating as a whole number.
struct RatingPoint {
    std::int32_t day = 0;
    std::int32_t rating = 0;
    bool operator==(const RatingPoint&) const = default;
};

// The last day a stamp may name (31.12.9999); a later stamp makes its line unreadable.
constexpr std::int32_t kLastHistoryDay = 2932896;

class RatingHistory {
  public:
    // Names in the order their first header stands in the log.
    const std::vector<std::string>& names() const { return names_; }
    // The player's points in file order: the header's rating before the first tournament,
    // then one per point line. Names are matched exactly, case and spaces as they stand.
    // Empty for a name the log does not hold. Valid while the history lives.
    std::span<const RatingPoint> points(std::string_view name) const;
    bool contains(std::string_view name) const;

    // How many non-blank lines could not be read, and the first few of their numbers
    // (1-based, in file order) so that the window can name them.
    std::size_t skippedCount() const { return skippedCount_; }
    const std::vector<std::size_t>& skippedLines() const { return skippedLines_; }
    static constexpr std::size_t kNamedSkips = 20;

  private:
    friend RatingHistory readRatingHistory(std::string_view bytes);
    std::vector<std::string> names_;
    // Every point in one array, each player's points side by side in file order;
    // ranges_[i] is where the points of names_[i] stand in it.
    std::vector<RatingPoint> points_;
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
    NameIndex index_; // of names_
    std::size_t skippedCount_ = 0;
    std::vector<std::size_t> skippedLines_;
};

// Reads a whole log. Lines end with CR LF, LF or a lone CR; lines that hold nothing but
// blanks are skipped without counting.
//   header  "*" + name + ":[" + stamp + ", " + rating + "]"  opens the name's block
//   point   ",[" + stamp + ", " + rating + "]"              adds to the open block
// The name is everything before the last ":[" of a header. stamp: 1-15 digits, the
// tournament day's midnight in milliseconds; rating: 1-6 digits. A header whose name can
// be read still opens its block when its stamp or rating cannot (the line is counted); a
// line that begins with "*" with no name opens no block, so the point lines below it,
// belonging to nobody known, are counted too. A second block of the same name continues
// the first.
RatingHistory readRatingHistory(std::string_view bytes);

// The history's names as the player lists order them (the fixed case fold, byte by byte),
// for the name box of the chart window; equal names keep their order.
std::vector<const std::string*> namesInListOrder(const RatingHistory& history);

// "15.01.2010" for a day of RatingPoint.
std::string historyDateText(std::int32_t day);

// "3 riviä ohitettiin" ("1 rivi ohitettiin"); empty when nothing was skipped.
std::string skippedLinesText(std::size_t count);

} // namespace tk
