// The rating history of one or more players as a page for the club's site: a chart drawn as
// inline SVG and a table per player, windows-1252 like the tournament pages, needing no other
// file.
#pragma once

#include "register/RatingHistory.h"

#include <string>
#include <vector>

namespace tk {

struct HistoryLine {
    std::string name; // windows-1252
    std::vector<RatingPoint> points;
};

// "+16", "-7", "+0", as the results table writes a change.
std::string ratingChangeText(int change);

// The colour of the index-th player's line ("#RRGGBB"), the same in the window and the page.
std::string historyColour(std::size_t index);

// A rounded step for about `wanted` ticks over a range: 1, 2 or 5 times a power of ten.
int niceStep(int range, int wanted);

// The chart alone: an <svg> element of the given size with axes, dates in Finnish form, a
// line per player and a circle per point whose title names date and rating.
std::string ratingHistorySvg(const std::vector<HistoryLine>& players, int width, int height);

// The whole page, CR LF line ends; names escaped; players without points are listed with the
// sentence that they have no history.
std::string ratingHistoryPage(const std::vector<HistoryLine>& players);

} // namespace tk
