// The results table's column map: every rule finds a column through these fields, never by
// a number (only column 0, the drawn running number, is used by its index).
#pragma once

#include <array>
#include <utility>

namespace tk {

struct ColumnMap {
    int colPlayer = 1;
    int colClub = 2;
    int colGroup = 3;
    int colPoints = 4;
    int colOldPelo = 5;
    int colNewPelo = 6;
    int colChange = 7;
    int colComparison = 8;
    int colPlace = 9;
    int colParking = 10;
};

// The results table has 11 columns: column 0 and the ten mapped ones.
constexpr int kResultsColumns = 11;

// The titles of the results table's columns (its row 0, which the page writes as its heads),
// by column; the parking column has none.
inline std::array<std::pair<int, const char*>, 10> columnTitles(const ColumnMap& cols) {
    return {{{0, "Nr"},
             {cols.colPlayer, "Pelaaja"},
             {cols.colClub, "Seura"},
             {cols.colGroup, "Ryhm\xE4"},
             {cols.colPoints, "Pisteet"},
             {cols.colOldPelo, "Vanha pelo"},
             {cols.colNewPelo, "Uusi pelo"},
             {cols.colChange, "Muutos"},
             {cols.colComparison, "Vertailu"},
             {cols.colPlace, "Sija"}}};
}

} // namespace tk
