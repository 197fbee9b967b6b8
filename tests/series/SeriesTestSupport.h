// Helpers of the series tests: fixture pages, a laid-out series, a full picture of the state.
#pragma once

#include "common/FileIO.h"
#include "series/SeriesState.h"

#include <string>
#include <vector>

namespace tk::test {

inline std::string fixturePage(const std::string& name) {
    return readFileWhole(std::string(TK_FIXTURES) + "/series/" + name);
}

// A series created through the create panel.
inline SeriesState newSeries(int n, int k, int kind = kKindLiiga) {
    SeriesState s;
    s.kind = kind;
    s.edit1Text = std::to_string(n);
    s.edit2Text = std::to_string(k);
    createSeries(s);
    return s;
}

// Row-0 texts of the columns that have a positive width, left to right.
inline std::vector<std::string> visibleHeaders(const SeriesState& s) {
    std::vector<std::string> out;
    for (int c = 0; c < s.sg5.colCount(); ++c)
        if (s.sg5.colWidth(c) > 0)
            out.emplace_back(s.sg5.cell(c, 0));
    return out;
}

// Texts of one column, rows 1 to RowCount-1.
inline std::vector<std::string> column(const SeriesState& s, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < s.sg5.rowCount(); ++r)
        out.emplace_back(s.sg5.cell(col, r));
    return out;
}

// Everything the state holds, as one text, to see that nothing at all changed.
inline std::string snapshot(const SeriesState& s) {
    std::string out = std::to_string(s.kind) + "|" + std::to_string(s.legCount) + "|" +
                      std::to_string(s.countedLegs) + "|" + s.title + "|" + s.footer + "|" +
                      s.seriesFile + "|" + s.edit1Text + "|" + s.edit2Text + "|" +
                      std::to_string(s.seriesColBest) + "|" + std::to_string(s.sg5.colCount()) +
                      "x" + std::to_string(s.sg5.rowCount()) + "|";
    for (std::size_t n = 0; n < s.legPages.size(); ++n)
        out += "leg" + std::to_string(n) + "=" + s.legPages[n] + "|";
    for (int c = 0; c < s.sg5.colCount() + 2; ++c) {
        out += "w" + std::to_string(s.sg5.colWidth(c)) + ":";
        for (int r = 0; r < s.sg5.rowCount() + 2; ++r)
            (out += s.sg5.cell(c, r)) += ";";
    }
    return out;
}

} // namespace tk::test
