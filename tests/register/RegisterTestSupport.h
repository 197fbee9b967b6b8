// Helpers for the register tests: lists and tables from literals, a temporary folder, files.
#pragma once

#include "TestSystem.h"
#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "common/Text.h"
#include "register/PlayerList.h"
#include "tournament/ColumnMap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tktest {

// The defaulted comparison lets EXPECT_EQ compare whole vectors of rows.
struct Row {
    std::string name, club, rating;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
inline void PrintTo(const Row& row, std::ostream* os) {
    *os << "{\"" << row.name << "\", \"" << row.club << "\", \"" << row.rating << "\"}";
}

inline tk::StringGrid listOf(const std::vector<Row>& rows) {
    tk::StringGrid list = tk::makePlayerList();
    // Row 0 is the heading, so entry i goes to row i + 1. At least two rows are kept: listOf({})
    // has the heading and one row without a player.
    list.setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        list.setCell(tk::kListName, r, rows[i].name);
        list.setCell(tk::kListClub, r, rows[i].club);
        list.setCell(tk::kListRating, r, rows[i].rating);
    }
    return list;
}

// Rows with an empty name are not skipped, so a blank row in the list shows up as an entry.
inline std::vector<Row> rowsOf(const tk::StringGrid& list) {
    std::vector<Row> rows;
    for (int r = 1; r < list.rowCount(); ++r)
        rows.push_back({std::string(list.cell(tk::kListName, r)),
                        std::string(list.cell(tk::kListClub, r)),
                        std::string(list.cell(tk::kListRating, r))});
    return rows;
}

// The plain sort of a list: passes of neighbour exchanges, one per row, never comparing a row
// with an empty name, names compared on lower-cased copies.
inline std::vector<Row> exchangeSorted(std::vector<Row> rows) {
    for (std::size_t pass = 0; pass < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            // A row with an empty name acts as a wall that no name crosses: "b", "", "a" stays as
            // it is.
            if (rows[i].name.empty() || rows[i + 1].name.empty())
                continue;
            // Only a strictly greater name is exchanged, so names that differ in case alone keep
            // their order.
            if (tk::compareBytes(tk::lowerCase(rows[i].name), tk::lowerCase(rows[i + 1].name)) > 0)
                std::swap(rows[i], rows[i + 1]);
        }
    return rows;
}

inline std::vector<std::string> namesOf(const tk::StringGrid& list) {
    std::vector<std::string> names;
    for (int r = 1; r < list.rowCount(); ++r)
        names.emplace_back(list.cell(tk::kListName, r));
    return names;
}

struct TableRow {
    std::string name, club, oldPelo, newPelo;
};

// A results table of 11 columns, one fixed row and column, one row per entry.
inline tk::StringGrid tableOf(const std::vector<TableRow>& rows, const tk::ColumnMap& cols = {}) {
    // One row is fixed, so an empty table still gets a second, blank row, as in listOf.
    tk::StringGrid sg2(tk::kResultsColumns, std::max<int>(2, static_cast<int>(rows.size()) + 1), 1,
                       1);
    sg2.setCell(cols.colPlayer, 0, "Pelaaja");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        sg2.setCell(cols.colPlayer, r, rows[i].name);
        sg2.setCell(cols.colClub, r, rows[i].club);
        sg2.setCell(cols.colOldPelo, r, rows[i].oldPelo);
        sg2.setCell(cols.colNewPelo, r, rows[i].newPelo);
    }
    return sg2;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() : path_(tk::test::makeTempFolder("tk-register-")) {}
    ~TempFolder() { tk::test::removeTempFolder(path_); }
    std::string file(const std::string& name) const { return tk::test::pathText(path_ / name); }

  private:
    std::filesystem::path path_;
};

inline std::string fixture(const std::string& name) {
    return std::string(TK_FIXTURES) + "/register/" + name;
}

inline std::string readBytes(const std::string& path) {
    // Binary mode keeps CR LF and single-byte letters exact. A file that cannot be opened reads as
    // an empty string, so a missing file looks like an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces a data file as the program does, by a new file renamed over it: a backup kept by
// a hard link holds the old bytes only when the file is never changed in place.
inline void replaceBytes(const std::string& path, const std::string& bytes) {
    tk::writeFileAtomic(path, bytes);
}

// The old content is replaced, and the stream closes on return, so the next call sees the bytes on
// disk.
inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace tktest
