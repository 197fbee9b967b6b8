#include "register/Picking.h"

#include "register/PlayerList.h"

#include <string>

namespace tk {

namespace {

bool tableHasPlayer(const StringGrid& sg2, const ColumnMap& cols, std::string_view name) {
    for (int r = 1; r < sg2.rowCount(); ++r)
        if (sg2.cell(cols.colPlayer, r) == name)
            return true;
    return false;
}

// A row is taken when it names a player; counting only long names would let the next pick
// overwrite a short-named row that came from an opened page.
int firstFreeRow(StringGrid& sg2, const ColumnMap& cols) {
    int row = 1;
    while (row < sg2.rowCount() && !sg2.cell(cols.colPlayer, row).empty())
        ++row;
    if (row == sg2.rowCount())
        sg2.setRowCount(row + 1);
    return row;
}

} // namespace

bool pickIntoTable(const StringGrid& sg1, int row, StringGrid& sg2, const ColumnMap& cols) {
    if (row < 1 || row >= sg1.rowCount())
        return false;
    const std::string_view name = sg1.cell(kListName, row);
    if (name.size() < 3 || tableHasPlayer(sg2, cols, name))
        return false;
    const int target = firstFreeRow(sg2, cols);
    sg2.setCell(cols.colPlayer, target, name);
    sg2.setCell(cols.colClub, target, sg1.cell(kListClub, row));
    sg2.setCell(cols.colOldPelo, target, sg1.cell(kListRating, row));
    return true;
}

} // namespace tk
