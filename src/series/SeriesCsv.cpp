/*
 * Copies the shown part of the series table into rows of text, titles first, and turns those rows
 * into a CSV document; the grid itself stays unchanged.
 */
#include "series/SeriesCsv.h"

#include "common/Csv.h"
#include "common/GridRows.h"

namespace tk {

std::vector<std::vector<std::string>> seriesTableRows(const SeriesState& s) {
    const StringGrid& g = s.sg5;
    const ShownPart part = shownPart(g);
    std::vector<std::vector<std::string>> rows(1);
    for (const int col : part.columns)
        rows[0].emplace_back(g.cell(col, 0));
    for (const int row : part.rows) {
        std::vector<std::string>& fields = rows.emplace_back();
        for (const int col : part.columns)
            fields.push_back(col == 0 ? std::to_string(row) : std::string(g.cell(col, row)));
    }
    return rows;
}

std::string seriesTableCsv(const SeriesState& s) {
    auto rows = seriesTableRows(s);
    // Starts at 1 because row 0 holds the titles, where a leg date may contain a point that must
    // stay.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (auto& cell : rows[r])
            cell = decimalCommaForSpreadsheet(cell);
    return csvDocument(rows);
}

} // namespace tk
