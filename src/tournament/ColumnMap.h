// The results table's column map: every rule finds a column through these fields, never by
// a number (only column 0, the drawn running number, is used by its index).
#pragma once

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

} // namespace tk
