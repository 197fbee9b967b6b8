#include "series/Standings.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "series/SeriesState.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tk {

namespace {

bool isBlank(std::string_view text) {
    return text.empty() || text == " ";
}

long double legValue(std::string_view cell) {
    if (isBlank(cell))
        return strToFloat("0");
    // Most cells are plain numbers: read as they stand, without the copies the marks need.
    if (cell.find_first_of(",*") == std::string_view::npos)
        return strToFloat(cell);
    return strToFloat(replaceAll(replaceFirst(cell, ",", "."), "*", ""));
}

struct Leg {
    int number;
    long double value;
};

} // namespace

std::string bestLegsTotal(StringGrid& grid, int row, int n, int k) {
    // A series has at most a score of legs: they are ordered in place, by insertion, which
    // keeps equal values in leg order, so at the edge of the best K the later leg drops out.
    std::vector<Leg> legs;
    legs.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (int i = 1; i <= n; ++i) {
        const Leg leg{i, legValue(grid.cell(kLegCol0 + i, row))};
        auto at = legs.end();
        while (at != legs.begin() && (at - 1)->value < leg.value)
            --at;
        legs.insert(at, leg);
    }

    const int counted = std::clamp(k, 0, static_cast<int>(legs.size()));
    long double total = 0;
    for (int p = 0; p < counted; ++p)
        total += legs[p].value;

    for (int p = 0; p < static_cast<int>(legs.size()); ++p) {
        const int col = kLegCol0 + legs[p].number;
        const std::string_view cell = grid.cell(col, row);
        const bool marked = cell.find('*') != std::string_view::npos;
        if (p < counted && marked)
            grid.setCell(col, row, replaceAll(cell, "*", ""));
        else if (p >= counted && !isBlank(cell) && !(marked && cell.rfind('*') == 0))
            grid.setCell(col, row, "*" + replaceAll(cell, "*", ""));
    }
    return formatNumber(total);
}

void sortSeriesRows(StringGrid& grid, int column) {
    const int rows = grid.rowCount();
    std::vector<int> order(rows > 1 ? rows - 1 : 0);
    std::iota(order.begin(), order.end(), 1);
    std::vector<long double> value(rows, 0);

    // Runs of non-empty keys between empty ones are sorted on their own: an empty key is a
    // barrier that nothing crosses. A lone key is never compared, so it is never read.
    std::vector<std::pair<int, int>> runs; // [first, last) as indexes into `order`
    for (int i = 0; i < static_cast<int>(order.size());) {
        if (grid.cell(column, order[i]).empty()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < static_cast<int>(order.size()) && !grid.cell(column, order[end]).empty())
            ++end;
        if (end - i > 1) {
            for (int j = i; j < end; ++j)
                value[order[j]] = strToFloat(grid.cell(column, order[j]));
            runs.emplace_back(i, end);
        }
        i = end;
    }
    for (const auto& [first, last] : runs)
        std::stable_sort(order.begin() + first, order.begin() + last,
                         [&](int a, int b) { return value[a] > value[b]; });

    // Column 0 holds the places, which are written afresh: only the other columns move.
    for (int& row : order)
        --row;
    grid.reorderRowCells(1, order, 1, grid.colCount());
    for (int r = 1; r < rows; ++r)
        grid.setCell(0, r, "");
}

void recomputeStandings(SeriesState& s) {
    if (!s.laidOut())
        return;
    for (int r = 1; r < s.sg5.rowCount(); ++r)
        s.sg5.setCell(s.seriesColBest, r, bestLegsTotal(s.sg5, r, s.legCount, s.countedLegs));
    sortSeriesRows(s.sg5, s.seriesColBest);
}

} // namespace tk
