/*
 * Checks fillSeriesPlaces, which reads the totals in a series table and writes the players' places
 * as text. seriesWithRows lays out an 8/4 series and marks every place cell with "x", so a cell
 * the fill skips still shows "x" afterwards. The tests compare either the place column or a
 * snapshot of the state with what is expected after the call.
 */
#include "SeriesTestSupport.h"
#include "common/Errors.h"
#include "series/SeriesPlaces.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test;

namespace {

struct Row {
    const char* player;
    const char* total;
};

// An 8/4 series with these rows in this order, every place cell holding "x".
SeriesState seriesWithRows(const std::vector<Row>& rows) {
    SeriesState s = newSeries(8, 4);
    // Row 0 holds the headers, so three players need a row count of 4, and rows[0] lands in table
    // row 1.
    s.sg5.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        s.sg5.clearRow(r);
        s.sg5.setCell(s.seriesColPlayer, r, rows[r - 1].player);
        s.sg5.setCell(s.seriesColBest, r, rows[r - 1].total);
        s.sg5.setCell(s.seriesColPlace, r, "x");
    }
    return s;
}

struct PlacesCase {
    const char* what;
    std::vector<Row> rows;
    std::vector<std::string> places;
};

} // namespace

TEST(FillSeriesPlaces, PlacesFollowTheTotalsAndTiesShareARange) {
    const PlacesCase cases[] = {
        {"own places", {{"A", "33.5"}, {"B", "30.5"}, {"C", "20"}}, {"1.", "2.", "3."}},
        {"a tie in the middle",
         {{"A", "33.5"}, {"B", "30.5"}, {"C", "20.5"}, {"D", "20.5"}, {"E", "20"}},
         {"1.", "2.", "3-4.", "3-4.", "5."}},
        {"everyone tied", {{"A", "12"}, {"B", "12"}, {"C", "12"}}, {"1-3.", "1-3.", "1-3."}},
        {"a tie at the top and at the bottom",
         {{"A", "40"}, {"B", "40"}, {"C", "31.25"}, {"D", "0"}, {"E", "0"}},
         {"1-2.", "1-2.", "3.", "4-5.", "4-5."}},
        // A row dragged out of the order still gets the place of its total.
        {"dragged rows",
         {{"A", "10"}, {"B", "20"}, {"C", "20"}, {"D", "15"}},
         {"4.", "1-2.", "1-2.", "3."}},
        // Blank rows sink below the players with a total of 0; they are no one's rival.
        {"blank rows are not placed",
         {{"A", "9"}, {"", "0"}, {"B", "0"}, {" ", "0"}, {"C", ""}},
         {"1.", "x", "2.", "x", "x"}},
        {"numbers, not texts",
         {{"A", "9"}, {"B", "10"}, {"C", "9.0"}, {"D", "100"}},
         {"3-4.", "2.", "3-4.", "1."}},
    };
    // Places go by the number, not by row order: in the last case 100 is 1., 10 is 2., and 9 and
    // 9.0 share 3-4.
    for (const PlacesCase& c : cases) {
        SeriesState s = seriesWithRows(c.rows);
        fillSeriesPlaces(s);
        EXPECT_EQ(column(s, s.seriesColPlace), c.places) << c.what;
    }
}

TEST(FillSeriesPlaces, OnlyThePlacesChange) {
    SeriesState s = seriesWithRows({{"A", "20"}, {"B", "20"}, {"C", "3"}});
    s.sg5.setCell(9, 1, "12");
    s.sg5.setCell(s.seriesColNewPelo, 2, "1662");
    // The expected state is a copy taken before the fill with only the place column rewritten, so
    // a change to a leg result or a new rating would show up in the snapshot.
    SeriesState expected = s;
    for (int r = 1; r <= 3; ++r)
        expected.sg5.setCell(s.seriesColPlace, r, r < 3 ? "1-2." : "3.");
    fillSeriesPlaces(s);
    EXPECT_EQ(snapshot(s), snapshot(expected));
}

TEST(FillSeriesPlaces, ATotalThatIsNoNumberWritesNothing) {
    // The bad total stands in row 2 after a good one, so a fill that wrote places while still
    // converting would already have changed row 1 before it threw.
    SeriesState s = seriesWithRows({{"A", "20"}, {"B", "kaksi"}, {"C", "3"}});
    const std::string before = snapshot(s);
    EXPECT_THROW(fillSeriesPlaces(s), ConvertError);
    EXPECT_EQ(snapshot(s), before);
}

TEST(FillSeriesPlaces, NothingBeforeASeries) {
    SeriesState s;
    s.sg5.setCell(1, 1, "A");
    const std::string before = snapshot(s);
    fillSeriesPlaces(s);
    EXPECT_EQ(snapshot(s), before);
}
