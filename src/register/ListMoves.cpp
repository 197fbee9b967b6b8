/*
 * Moves and deletions first pass one row check, so the title row, a blank row or an index out of
 * range leaves the lists as they were.
 */
#include "register/ListMoves.h"

#include "common/GridRows.h"
#include "register/PlayerList.h"

namespace tk {

int selectedPlayerRow(const StringGrid& list, int row) {
    if (row < 1 || row >= list.rowCount() || list.cell(kListName, row).empty())
        return -1;
    return row;
}

bool movePlayer(StringGrid& from, int row, StringGrid& to) {
    if (selectedPlayerRow(from, row) < 0)
        return false;
    // The cells are read before the row is removed; afterwards `row` could stand for the next
    // player.
    addPlayerRow(to, from.cell(kListName, row), from.cell(kListClub, row),
                 from.cell(kListRating, row));
    removeGridRow(from, row);
    SortGrid(to);
    return true;
}

std::string deleteQuestion(std::string_view name) {
    return "Poista pelaaja " + std::string(name) + "?";
}

bool deletePassivePlayer(StringGrid& sg3, int row) {
    if (selectedPlayerRow(sg3, row) < 0)
        return false;
    removeGridRow(sg3, row);
    return true;
}

} // namespace tk
