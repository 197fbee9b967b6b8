/*
 * Turns the shown part of the results table into rows of text, titles first, and those rows into a
 * CSV document.
 */
#include "tournament/ResultsCsv.h"

#include "common/Csv.h"
#include "common/GridRows.h"

namespace tk {

std::vector<std::vector<std::string>> resultsTableRows(const StringGrid& sg2) {
    const ShownPart part = shownPart(sg2);
    std::vector<std::vector<std::string>> rows(1);
    for (const int col : part.columns)
        rows[0].emplace_back(sg2.cell(col, 0));
    for (const int row : part.rows) {
        std::vector<std::string>& fields = rows.emplace_back();
        // The number is the grid row's own index, so a row left out leaves a gap: 1, then 3.
        for (const int col : part.columns)
            fields.push_back(col == 0 ? std::to_string(row) : std::string(sg2.cell(col, row)));
    }
    return rows;
}

std::string resultsTableCsv(const StringGrid& sg2) {
    auto rows = resultsTableRows(sg2);
    // Starts after the titles, which keep their text unchanged.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (auto& cell : rows[r])
            cell = decimalCommaForSpreadsheet(cell);
    return csvDocument(rows);
}

} // namespace tk
