/*
 * Moves a player between two lists or deletes one, changing a grid only after selectedPlayerRow
 * accepts the row.
 */
#include "register/ListMoves.h"

#include "common/GridRows.h"
#include "register/PlayerList.h"

namespace tk {

namespace {

// Taking a row out leaves the others in their order.
void removeListRow(StringGrid& list, int row) {
    // Read before the removal and restored only if set: SortGrid skips a marked list, so a wrong
    // mark would leave it unsorted.
    const bool ordered = list.rowsOrdered();
    removeGridRow(list, row);
    if (ordered)
        list.markRowsOrdered();
}

} // namespace

int selectedPlayerRow(const StringGrid& list, int row) {
    if (row < 1 || row >= list.rowCount() || list.cell(kListName, row).empty())
        return -1;
    return row;
}

bool movePlayer(StringGrid& from, int row, StringGrid& to) {
    if (selectedPlayerRow(from, row) < 0)
        return false;
    // Added first, while `row` still holds the texts; `to` must be another grid, since adding to
    // `from` could shift `row`.
    addPlayerInOrder(to, from.cell(kListName, row), from.cell(kListClub, row),
                     from.cell(kListRating, row));
    removeListRow(from, row);
    return true;
}

std::string deleteQuestion(std::string_view name) {
    return "Poista pelaaja " + std::string(name) + "?";
}

bool deletePassivePlayer(StringGrid& sg3, int row) {
    if (selectedPlayerRow(sg3, row) < 0)
        return false;
    removeListRow(sg3, row);
    return true;
}

} // namespace tk
