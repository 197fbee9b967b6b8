// "Lisää osakilpailu": a saved tournament page taken in as leg n of the series. Every
// player of the page gets leg points in the leg's column (from places in the league, from
// points scored in the chain competition), new players get rows, the page's body is kept for
// the series page, and the standings are recomputed.
#pragma once

#include "series/PageCells.h"
#include "series/SeriesState.h"

#include <string>
#include <string_view>
#include <vector>

namespace tk {

inline constexpr const char* kAddLegCaption = "Lis\xE4\xE4 osakilpailu";
// The refusal of a leg number outside 1..N (with no series every number is refused).
inline constexpr const char* kOpenOrCreateFirst = "Avaa tai luo ensin kokonaiskilpailu!";

// The refusal of a crosstable page offered as a leg.
inline constexpr const char* kCrosstableNoLeg =
    "Sivu on kilpailun ristitaulukko, ei osakilpailun turnaussivu. Valitse turnaussivu.";

std::string legNumberPrompt(int n);

enum class LegNumberCheck { Cancel, Refused, Ok };
// The answer to the leg-number query: empty cancels; a text that is not an integer throws
// ConvertError; a number outside 1..N is refused with kOpenOrCreateFirst.
LegNumberCheck checkLegNumber(const SeriesState& s, std::string_view answer, int& leg);

// Takes the tournament page (file bytes) in as leg n (1..N) of the series. Refused before
// anything changes: a page whose body holds a block line of the series page (a series page
// picked by mistake, say) with Error naming the line; a crosstable page with Error; a page
// of no players with NoPlayersError; a line or cell past its bound with TooLongError. The
// kept body is cleaned of what the published page must not run (cleanLegBody); returns what
// was taken out.
std::vector<std::string> importLeg(SeriesState& s, std::string_view pageBytes, int n);

// The body of a page as the import keeps it for the series page: what stands between the
// body tags, every line ending in CR LF, cleaned by cleanLegBody.
std::string keptLegBody(std::string_view pageBytes);

// The first leg other than n whose kept body equals the body of this page, or 0: the same
// page taken in twice would count every player's points twice.
int legWithSameBody(const SeriesState& s, std::string_view pageBytes, int n);
// "Sama sivu on jo osakilpailu n.\r\rLisätäänkö silti?"
std::string sameLegQuestion(int leg);

} // namespace tk
