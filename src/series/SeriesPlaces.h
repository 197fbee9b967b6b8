// "Täytä sijat": the places of the overall standings written from the best-legs totals, in
// the form the tournament table writes its own, so that a director need not type them.
#pragma once

namespace tk {

struct SeriesState;

// Writes "Sija" of every row that has a player and a total: "3." for a place of its own,
// "4-5." for players sharing a total. Places follow the totals, not the rows' order, so a
// dragged row still gets its place. Rows without a player or a total keep their place cell.
// A total that is not a number throws ConvertError before any place is written.
void fillSeriesPlaces(SeriesState& s);

} // namespace tk
