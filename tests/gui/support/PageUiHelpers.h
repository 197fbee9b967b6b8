// Helpers of the window tests of pages, game types and closing: results rows, register files
// and the page fixtures, all as windows-1252 bytes.
#pragma once

#include "app/Unit1.h"
#include "common/FileIO.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tk::pageui {

// One player of the results table by column title (empty texts leave the cell empty).
struct ResultRow {
    std::string player, club, group, points, oldPelo, newPelo, change, comparison, place;
};

inline void putResults(TForm1& w, const std::vector<ResultRow>& rows) {
    StringGrid& g = w.state().sg2Data;
    g.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const ResultRow& row = rows[static_cast<std::size_t>(r - 1)];
        const ColumnMap& c = w.state().cols;
        const std::pair<int, const std::string*> cells[] = {
            {c.colPlayer, &row.player},   {c.colClub, &row.club},
            {c.colGroup, &row.group},     {c.colPoints, &row.points},
            {c.colOldPelo, &row.oldPelo}, {c.colNewPelo, &row.newPelo},
            {c.colChange, &row.change},   {c.colComparison, &row.comparison},
            {c.colPlace, &row.place}};
        for (const auto& [col, text] : cells)
            g.setCell(col, r, *text);
    }
}

// A register file: "A:" lines for the active players, then "P:" lines, CR LF.
inline std::string registerFile(std::initializer_list<const char*> active,
                                std::initializer_list<const char*> passive = {}) {
    std::string out;
    for (const char* line : active)
        out += std::string("A:") + line + "\r\n";
    for (const char* line : passive)
        out += std::string("P:") + line + "\r\n";
    return out;
}

// The names of a player list's data rows, top to bottom, empty rows left out.
inline std::vector<std::string> listNames(const StringGrid& list) {
    std::vector<std::string> names;
    for (int r = 1; r < list.rowCount(); ++r)
        if (!list.cell(0, r).empty())
            names.emplace_back(list.cell(0, r));
    return names;
}

inline std::string pageFixture(const std::string& name) {
    return std::string(TK_FIXTURES) + "/page_ui/" + name;
}

inline std::string readPageFixture(const std::string& name) {
    return readFileWhole(pageFixture(name));
}

} // namespace tk::pageui
