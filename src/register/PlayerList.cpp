#include "register/PlayerList.h"

#include "common/FileIO.h"
#include "common/Text.h"
#include "register/Backups.h"

#include <algorithm>
#include <numeric>

namespace tk {

namespace {

struct ListRow {
    std::string name, club, rating;
};

// The rows that a run of addPlayerRow calls leaves: every named entry in order, and a free
// row after them holding the last entry when that one had no name (the next named entry
// would have taken it).
std::vector<ListRow> rowsAfterAdding(std::vector<ListRow> entries) {
    const bool endsFree = !entries.empty() && entries.back().name.empty();
    std::vector<ListRow> rows;
    rows.reserve(entries.size());
    for (auto& e : entries)
        if (!e.name.empty())
            rows.push_back(std::move(e));
    if (endsFree)
        rows.push_back(std::move(entries.back()));
    return rows;
}

void blankDataRows(StringGrid& list) {
    for (int r = 1; r < list.rowCount(); ++r)
        list.clearRow(r);
    list.setRowCount(2);
}

void fillDataRows(StringGrid& list, const std::vector<ListRow>& rows) {
    list.setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        list.setCell(kListName, r, rows[i].name);
        list.setCell(kListClub, r, rows[i].club);
        list.setCell(kListRating, r, rows[i].rating);
    }
}

void appendLines(std::string& out, const StringGrid& list, std::string_view marker) {
    for (int r = 1; r < list.rowCount(); ++r) {
        const std::string& name = list.cell(kListName, r);
        if (name.empty())
            continue;
        out += marker;
        out += name;
        out += ',';
        out += list.cell(kListClub, r);
        out += ',';
        out += list.cell(kListRating, r);
        out += "\r\n";
    }
}

// Stable sort of the rows [first, last) by the lower-cased name. std::string compares as
// unsigned bytes with a prefix first, which is the order of compareBytes.
void sortSegment(StringGrid& list, int first, int last) {
    const int count = last - first;
    if (count < 2)
        return;
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int r = first; r < last; ++r)
        keys.push_back(lowerCase(list.cell(kListName, r)));
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    const int cols = list.colCount();
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(count * cols));
    for (int r = first; r < last; ++r)
        for (int c = 0; c < cols; ++c)
            cells.push_back(list.cell(c, r));
    for (int i = 0; i < count; ++i) {
        const int from = order[static_cast<std::size_t>(i)];
        if (from == i)
            continue;
        for (int c = 0; c < cols; ++c)
            list.setCell(c, first + i, std::move(cells[static_cast<std::size_t>(from * cols + c)]));
    }
}

} // namespace

void setPlayerListTitles(StringGrid& list) {
    list.setCell(kListName, 0, "Pelaaja");
    list.setCell(kListClub, 0, "Seura");
    list.setCell(kListRating, 0, "Pelo");
}

StringGrid makePlayerList() {
    StringGrid list(kListColumns, 2, 0, 1);
    setPlayerListTitles(list);
    return list;
}

std::optional<PlayerLine> parsePlayerLine(std::string_view line) {
    PlayerLine entry;
    if (line.starts_with("A:"))
        entry.active = true;
    else if (line.starts_with("P:"))
        entry.active = false;
    else
        return std::nullopt;
    std::string_view rest = line;
    const auto comma = line.find(',');
    if (comma != std::string_view::npos) {
        entry.name = std::string(line.substr(2, comma - 2));
        rest = line.substr(comma + 1);
    }
    const auto second = rest.find(',');
    if (second != std::string_view::npos) {
        entry.club = std::string(rest.substr(0, second));
        rest = rest.substr(second + 1);
    }
    entry.rating = std::string(rest.substr(0, 4));
    return entry;
}

bool lataa_pelaajalista(const std::string& path, StringGrid& sg1, StringGrid& sg3) {
    if (!fileExists(path))
        return false;
    const std::string bytes = readFileWhole(path);
    std::vector<ListRow> active, passive;
    for (const std::string& line : splitLines(bytes)) {
        auto entry = parsePlayerLine(line);
        if (!entry)
            continue;
        auto& target = entry->active ? active : passive;
        target.push_back(
            {std::move(entry->name), std::move(entry->club), std::move(entry->rating)});
    }
    blankDataRows(sg1);
    blankDataRows(sg3);
    fillDataRows(sg1, rowsAfterAdding(std::move(active)));
    fillDataRows(sg3, rowsAfterAdding(std::move(passive)));
    SortGrid(sg1);
    return true;
}

std::string playerListBytes(const StringGrid& sg1, const StringGrid& sg3) {
    std::string out;
    appendLines(out, sg1, "A:");
    appendLines(out, sg3, "P:");
    return out;
}

void savePlayerList(const std::string& path, const StringGrid& sg1, const StringGrid& sg3) {
    backupBeforeWrite(path, backupTimeNow());
    writeFileAtomic(path, playerListBytes(sg1, sg3));
}

void addPlayerRow(StringGrid& list, const std::string& name, const std::string& club,
                  const std::string& rating) {
    int row = 1;
    while (row < list.rowCount() && !list.cell(kListName, row).empty())
        ++row;
    if (row == list.rowCount())
        list.setRowCount(row + 1);
    list.setCell(kListName, row, name);
    list.setCell(kListClub, row, club);
    list.setCell(kListRating, row, rating);
}

void SortGrid(StringGrid& list) {
    int first = 1;
    for (int r = 1; r <= list.rowCount(); ++r) {
        if (r == list.rowCount() || list.cell(kListName, r).empty()) {
            sortSegment(list, first, r);
            first = r + 1;
        }
    }
}

} // namespace tk
