#include "register/PlayerList.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/HugePages.h"
#include "common/NameOrder.h"
#include "common/ScratchSpace.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "common/TextViews.h"
#include "register/Backups.h"
#include "register/History.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace tk {

namespace {

// The names of a list's rows, read in their cells.
using Names = CellColumn;

bool nameLess(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) < 0;
}

constexpr std::size_t kWidth = kListColumns;

CellText& cellOf(std::vector<CellText>& cells, std::size_t row, int col) {
    return cells[row * kWidth + static_cast<std::size_t>(col)];
}

const CellText& cellOf(const std::vector<CellText>& cells, std::size_t row, int col) {
    return cells[row * kWidth + static_cast<std::size_t>(col)];
}

void moveCells(std::vector<CellText>& cells, std::size_t from, std::size_t to) {
    for (int c = 0; c < kListColumns; ++c)
        cellOf(cells, to, c) = std::move(cellOf(cells, from, c));
}

// The rows that a run of addPlayerRow calls leaves: every named entry in order, and a free
// row after them holding the last entry when that one had no name (the next named entry
// would have taken it). Row 0, the titles' place, stays.
void keepRowsAfterAdding(std::vector<CellText>& cells) {
    const std::size_t rows = cells.size() / kWidth;
    if (rows < 2)
        return;
    const bool endsFree = cellOf(cells, rows - 1, kListName).empty();
    std::size_t kept = 1;
    for (std::size_t r = 1; r < rows; ++r) {
        if (cellOf(cells, r, kListName).empty())
            continue;
        if (kept != r)
            moveCells(cells, r, kept);
        ++kept;
    }
    if (endsFree) {
        if (kept != rows - 1)
            moveCells(cells, rows - 1, kept);
        ++kept;
    }
    cells.resize(kept * kWidth);
}

// Where a stable sort takes names[i] when all the other names are already in order: among
// the names equal to it, after those that stood above it and before those below.
int placeOf(const Names& names, int i) {
    const int others = static_cast<int>(names.size()) - 1;
    const auto other = [&](int j) { return names[static_cast<std::size_t>(j < i ? j : j + 1)]; };
    const std::string_view x = names[static_cast<std::size_t>(i)];
    int lo = 0, hi = others; // first other not below x
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        nameLess(other(mid), x) ? lo = mid + 1 : hi = mid;
    }
    const int lower = lo;
    hi = others; // first other above x
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        nameLess(x, other(mid)) ? hi = mid : lo = mid + 1;
    }
    return std::clamp(i, lower, lo);
}

// A run of names that a list usually holds before it is sorted: already in order (a load of
// a saved register), or in order but for one name (a player just added, moved in or edited).
struct RunShape {
    enum { Sorted, OneOut, Mixed } kind = Mixed;
    int from = 0, to = 0; // OneOut: the stable sort moves names[from] to place `to`
};

RunShape shapeOf(const Names& names) {
    const int n = static_cast<int>(names.size());
    int descents = 0, first = -1, second = -1; // places k with names[k] above names[k + 1]
    for (int k = 0; k + 1 < n; ++k) {
        if (!nameLess(names[static_cast<std::size_t>(k + 1)], names[static_cast<std::size_t>(k)]))
            continue;
        if (++descents > 2)
            return {};
        (descents == 1 ? first : second) = k;
    }
    if (descents == 0)
        return {RunShape::Sorted};
    // Without the one name out of place every neighbour pair is in order, so every descent
    // touches that name.
    if (descents == 2 && second != first + 1)
        return {};
    for (const int i : {descents == 2 ? first + 1 : first, first + 1}) {
        if (i > 0 && i + 1 < n &&
            nameLess(names[static_cast<std::size_t>(i + 1)],
                     names[static_cast<std::size_t>(i - 1)]))
            continue;
        return {RunShape::OneOut, i, placeOf(names, i)};
    }
    return {};
}

// The named rows from row 1 in order, with no free row above a named one.
bool namesInOrder(const std::vector<CellText>& cells) {
    const std::size_t rows = cells.size() / kWidth;
    std::size_t named = 1;
    while (named < rows && !cellOf(cells, named, kListName).empty())
        ++named;
    for (std::size_t r = named; r < rows; ++r)
        if (!cellOf(cells, r, kListName).empty())
            return false;
    for (std::size_t r = 2; r < named; ++r)
        if (nameLess(cellOf(cells, r, kListName).view(), cellOf(cells, r - 1, kListName).view()))
            return false;
    return true;
}

void blankDataRows(StringGrid& list) {
    for (int r = 1; r < list.rowCount(); ++r)
        list.clearRow(r);
    list.setRowCount(2);
}

// The parsed rows into the list as they stand, moved and not copied: the cells, the list's
// titles put in their first row, become the list's store.
void fillDataRows(StringGrid& list, std::vector<CellText> cells, TextBlocks texts) {
    for (int c = 0; c < kListColumns; ++c)
        cells[static_cast<std::size_t>(c)] = list.cell(c, 0);
    const int rows = static_cast<int>(cells.size() / kWidth);
    list.setRowCount(std::max(2, rows));
    list.takeRows(0, std::move(cells), kListColumns, std::move(texts));
}

// A loaded active list is sorted before it enters the grid: the named rows sorted by index
// (no work when the file was saved in order), the free row, if any, last.
void sortRows(std::vector<CellText>& cells) {
    const std::size_t rows = cells.size() / kWidth;
    std::size_t named = 0;
    while (1 + named < rows && !cellOf(cells, 1 + named, kListName).empty())
        ++named;
    if (named == 0)
        return;
    const Names names{&cellOf(cells, 1, kListName), kWidth, named};
    if (shapeOf(names).kind == RunShape::Sorted)
        return;
    // The order first, so that the sort's records are given back before the new store fills.
    const std::vector<int> order = stableNameOrder(names);
    std::vector<CellText> sorted;
    reserveOnHugePages(sorted, cells.size()); // the list's store to be
    const auto take = [&](std::size_t r) {
        for (int c = 0; c < kListColumns; ++c)
            sorted.push_back(std::move(cellOf(cells, r, c)));
    };
    take(0);
    for (const int i : order)
        take(1 + static_cast<std::size_t>(i));
    for (std::size_t r = 1 + named; r < rows; ++r)
        take(r);
    cells = std::move(sorted);
}

// Stable sort of the rows [first, last) by the lower-cased name. A run that is in order but
// for one row moves that row alone; any other run is sorted by index and its rows moved once.
// Every row of the run is named, so stored.
void sortSegment(StringGrid& list, int first, int last) {
    if (last - first < 2)
        return;
    const auto width = static_cast<std::size_t>(list.storedWidth());
    const Names names{list.storedCells() + static_cast<std::size_t>(first) * width + kListName,
                      width, static_cast<std::size_t>(last - first)};
    const RunShape shape = shapeOf(names);
    if (shape.kind == RunShape::Sorted)
        return;
    if (shape.kind == RunShape::OneOut)
        list.moveRow(first + shape.from, first + shape.to);
    else {
        ScratchSpace space; // the sort's records, then the rows on their way to their places
        list.reorderRows(first, stableNameOrder(names, space), space);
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

namespace {

// A line's fields as views into it: the register's read makes the list's cells straight from
// them, with no string made on the way.
struct PlayerLineView {
    bool active = true;
    std::string_view name, club, rating;
};

// The first comma, or npos: looked for inline, as a register's fields are a few bytes long
// and a million lines would make two million calls.
std::size_t commaIn(std::string_view text) {
    const auto it = std::find(text.begin(), text.end(), ',');
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

std::optional<PlayerLineView> playerLineFields(std::string_view line) {
    PlayerLineView entry;
    if (line.starts_with("A:"))
        entry.active = true;
    else if (line.starts_with("P:"))
        entry.active = false;
    else
        return std::nullopt;
    std::string_view rest = line;
    const auto comma = commaIn(line);
    if (comma != std::string_view::npos) {
        entry.name = line.substr(2, comma - 2);
        rest = line.substr(comma + 1);
    }
    const auto second = commaIn(rest);
    if (second != std::string_view::npos) {
        entry.club = rest.substr(0, second);
        rest = rest.substr(second + 1);
    }
    entry.rating = rest.substr(0, 4);
    return entry;
}

} // namespace

std::optional<PlayerLine> parsePlayerLine(std::string_view line) {
    const auto fields = playerLineFields(line);
    if (!fields)
        return std::nullopt;
    return PlayerLine{fields->active, std::string(fields->name), std::string(fields->club),
                      std::string(fields->rating)};
}

bool prepareRegisterRead(const std::string& path) {
    // A rating update that a killed process left half done is made whole first.
    finishInterruptedPair(historyLogPath(path));
    // A pipe or a folder under the register's name is refused, never taken for no register.
    if (pathExists(path) && !fileExists(path))
        throw FileError(path, kNotRegularFile);
    return fileExists(path);
}

bool lataa_pelaajalista(const std::string& path, StringGrid& sg1, StringGrid& sg3) {
    if (!prepareRegisterRead(path))
        return false;
    placePlayerList(parsePlayerListFile(path), sg1, sg3);
    return true;
}

void loadPlayerListBytes(std::string_view bytes, StringGrid& sg1, StringGrid& sg3) {
    placePlayerList(parsePlayerList(bytes), sg1, sg3);
}

namespace {

// The lines are counted first, so that each list's cells are made once at their size.
class ListParse {
  public:
    void count(std::string_view line) {
        activeLines_ += line.starts_with("A:");
        passiveLines_ += line.starts_with("P:");
    }

    void reserve() {
        // The lists' stores to be: on huge pages, as their sorts and searches reach them at
        // random.
        reserveOnHugePages(rows_.active, (activeLines_ + 1) * kWidth);
        reserveOnHugePages(rows_.passive, (passiveLines_ + 1) * kWidth);
        rows_.active.resize(kWidth);
        rows_.passive.resize(kWidth);
    }

    void add(std::string_view line) {
        ++line_;
        const auto entry = playerLineFields(line);
        if (!entry) {
            others_ += !line.empty();
            return;
        }
        ++entries_;
        checkLength(TextKind::Name, entry->name, line_);
        checkLength(TextKind::Club, entry->club, line_);
        auto& cells = entry->active ? rows_.active : rows_.passive;
        TextBlocks& texts = entry->active ? rows_.activeTexts : rows_.passiveTexts;
        static_assert(kListName == 0 && kListClub == 1 && kListRating == 2);
        cells.push_back(texts.cell(entry->name));
        cells.push_back(texts.cell(entry->club));
        cells.push_back(CellText(entry->rating));
    }

    PlayerListRows finish() {
        // Lines but no entry among them: no register (an empty file is an empty one).
        if (entries_ == 0 && others_ > 0)
            throw NoPlayersError("tiedostossa ei ole yht\xE4\xE4n pelaajan rivi\xE4 (A: tai P:)");
        keepRowsAfterAdding(rows_.active);
        sortRows(rows_.active);
        keepRowsAfterAdding(rows_.passive);
        rows_.passiveInOrder = namesInOrder(rows_.passive);
        return std::move(rows_);
    }

  private:
    std::size_t activeLines_ = 0, passiveLines_ = 0;
    std::size_t line_ = 0;                 // the file's line that add() was given last
    std::size_t entries_ = 0, others_ = 0; // lines with and without a marker (blank ones not)
    PlayerListRows rows_;
};

} // namespace

PlayerListRows parsePlayerList(std::string_view bytes) {
    checkLineLengths(bytes);
    ListParse parse;
    forEachLine(bytes, [&parse](std::string_view line) { parse.count(line); });
    parse.reserve();
    forEachLine(bytes, [&parse](std::string_view line) { parse.add(line); });
    return parse.finish();
}

PlayerListRows parsePlayerListFile(const std::string& path, const ReadProgress& progress) {
    return readNamingFile(path, [&] {
        ListParse parse;
        forEachLineOfFile(path, {}, [&parse](std::string_view line) { parse.count(line); });
        parse.reserve();
        forEachLineOfFile(path, progress, [&parse](std::string_view line) { parse.add(line); });
        return parse.finish();
    });
}

void placePlayerList(PlayerListRows rows, StringGrid& sg1, StringGrid& sg3) {
    blankDataRows(sg1);
    blankDataRows(sg3);
    fillDataRows(sg1, std::move(rows.active), std::move(rows.activeTexts));
    fillDataRows(sg3, std::move(rows.passive), std::move(rows.passiveTexts));
    sg1.markRowsOrdered();
    if (rows.passiveInOrder)
        sg3.markRowsOrdered();
}

namespace {

// The lines of both lists gathered a stretch at a time into one buffer that is handed on
// whenever it fills: a federation's register is written as it is made, its bytes never held
// whole, and the buffer stays in the cache while the writer and the hash read it.
class LineStretches {
  public:
    // The buffer starts small and doubles up to a stretch as it fills, so that a club's
    // register of a few lines does not clear a megabyte at every save.
    explicit LineStretches(const BytePut& put) : put_(put) { grow(kFirstStretch); }

    // `marker` is "A:" or "P:".
    void putList(const StringGrid& list, std::string_view marker,
                 const std::vector<RowRating>& ratings = {}) {
        const int width = list.storedWidth();
        const int rows = std::min(list.rowCount(), list.storedRowCount());
        const CellText* const cells = list.storedCells();
        Room room = this->room();
        if (width <= kListRating) {
            // A grid never given a rating column: its cells read empty past its width.
            putRows(room, rows, marker, ratings,
                    [&list](int r, int c) -> const CellText& { return list.cellText(c, r); });
        } else if (!ratings.empty()) {
            putRows(room, rows, marker, ratings, [cells, width](int r, int c) -> const CellText& {
                return cells[std::size_t(r) * std::size_t(width) + std::size_t(c)];
            });
        } else {
            // A plain save, the path of a federation's register: the rows walked as stored.
            const CellText* row = cells + width;
            const CellText* const end = cells + std::size_t(rows) * std::size_t(width);
            // The names outside the cells stand apart from the rows: fetched a few rows ahead.
            const std::ptrdiff_t ahead = std::ptrdiff_t(kAhead) * width;
            for (; row < end; row += width) {
                if (end - row > ahead)
                    row[ahead + kListName].prefetch();
                if (!row[kListName].empty())
                    putLine(room, marker, row[kListName], row[kListClub], row[kListRating]);
            }
        }
        leave(room);
    }

    void finish() {
        if (used_ != 0)
            put_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

  private:
    static constexpr std::size_t kFirstStretch = std::size_t{4} << 10;
    static constexpr std::size_t kStretch = std::size_t{1} << 20;
    static constexpr int kAhead = 8;
    static constexpr std::size_t kMarkerBytes = 2;
    // Room past a line's end for the fixed copies of its last short cell.
    static constexpr std::size_t kSlack = 16;

    // Where the next line goes and where the buffer ends, held apart from the members while
    // a list is written: a store through a char pointer might be to any member, and the
    // compiler would read them again after every line.
    struct Room {
        char* at;
        char* end;
    };
    Room room() { return {buffer_.get() + used_, buffer_.get() + size_}; }
    void leave(const Room& room) { used_ = static_cast<std::size_t>(room.at - buffer_.get()); }

    // A new, larger buffer, its bytes left as they come: it is empty whenever it grows, so
    // nothing is copied or cleared.
    void grow(std::size_t size) {
        buffer_ = std::make_unique_for_overwrite<char[]>(size);
        size_ = size;
    }

    // Hands on what the buffer holds and makes it big enough for a line of `most` bytes.
    void makeRoom(std::size_t most) {
        finish();
        if (size_ < kStretch)
            grow(std::min(size_ * 2, kStretch));
        if (most + kSlack > size_)
            grow(most + kSlack); // only a hand-made cell is this long
    }

    [[gnu::always_inline]] void putLine(Room& room, std::string_view marker, const CellText& name,
                                        const CellText& club, const CellText& rating) {
        // Each cell looked at once: its view sizes the line and gives the bytes to copy.
        const std::string_view nameText = name.view(), clubText = club.view(),
                               ratingText = rating.view();
        const std::size_t most =
            kMarkerBytes + nameText.size() + clubText.size() + ratingText.size() + 4;
        if (static_cast<std::size_t>(room.end - room.at) < most + kSlack) {
            leave(room);
            makeRoom(most);
            room = this->room();
        }
        char* at = room.at;
        std::memcpy(at, marker.data(), kMarkerBytes); // a fixed copy, no call
        at += kMarkerBytes;
        at += name.copyTo(at, nameText);
        *at++ = ',';
        at += club.copyTo(at, clubText);
        *at++ = ',';
        at += rating.copyTo(at, ratingText);
        *at++ = '\r';
        *at++ = '\n';
        room.at = at;
    }

    // Rows 1 .. rows-1 with the ratings an update gives, in the order of their rows, in
    // place of their own; `cellAt(row, col)` gives a cell.
    template <typename CellAt>
    void putRows(Room& room, int rows, std::string_view marker,
                 const std::vector<RowRating>& ratings, const CellAt& cellAt) {
        auto next = ratings.begin();
        for (int r = 1; r < rows; ++r) {
            if (r + kAhead < rows)
                cellAt(r + kAhead, kListName).prefetch();
            const CellText& name = cellAt(r, kListName);
            if (name.empty())
                continue;
            while (next != ratings.end() && next->row < r)
                ++next;
            if (next != ratings.end() && next->row == r)
                putLine(room, marker, name, cellAt(r, kListClub), CellText(next->rating));
            else
                putLine(room, marker, name, cellAt(r, kListClub), cellAt(r, kListRating));
        }
    }

    const BytePut& put_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

// The bytes the lines of a list take: marker, name, two commas, club, rating, CR LF.
std::size_t lineBytes(const StringGrid& list) {
    std::size_t bytes = 0;
    for (int r = 1; r < list.rowCount(); ++r) {
        const std::size_t name = list.cell(kListName, r).size();
        if (name != 0)
            bytes += 6 + name + list.cell(kListClub, r).size() + list.cell(kListRating, r).size();
    }
    return bytes;
}

} // namespace

void putPlayerListBytes(const StringGrid& sg1, const StringGrid& sg3, const BytePut& put,
                        const std::vector<RowRating>& ratings) {
    LineStretches lines(put);
    lines.putList(sg1, "A:", ratings);
    lines.putList(sg3, "P:");
    lines.finish();
}

std::string playerListBytes(const StringGrid& sg1, const StringGrid& sg3,
                            const std::vector<RowRating>& ratings, ByteHash* hash) {
    // Made at its size once: a federation's register grew through twenty copies otherwise.
    std::string out;
    std::size_t size = lineBytes(sg1) + lineBytes(sg3);
    for (const RowRating& r : ratings)
        size += r.rating.size();
    reserveOnHugePages(out, size); // tens of megabytes, touched at once
    putPlayerListBytes(
        sg1, sg3,
        [&](std::string_view stretch) {
            if (hash)
                hash->add(stretch);
            out += stretch;
        },
        ratings);
    return out;
}

FileIdentity savePlayerList(const std::string& path, const StringGrid& sg1, const StringGrid& sg3) {
    backupBeforeWrite(path, backupTimeNow());
    ByteHash hash;
    writeFileAtomic(path, [&](const BytePut& put) {
        putPlayerListBytes(sg1, sg3, [&](std::string_view stretch) {
            hash.add(stretch);
            put(stretch);
        });
    });
    return identityAfterWrite(path, hash.value());
}

int addPlayerRow(StringGrid& list, std::string_view name, std::string_view club,
                 std::string_view rating) {
    // In a list marked in order every free row stands below the named ones.
    int row = list.rowsOrdered() ? lastNamedRow(list) + 1 : 1;
    while (row < list.rowCount() && !list.cell(kListName, row).empty())
        ++row;
    if (row == list.rowCount())
        list.setRowCount(row + 1);
    list.setCell(kListName, row, name);
    list.setCell(kListClub, row, club);
    list.setCell(kListRating, row, rating);
    return row;
}

void addPlayerInOrder(StringGrid& list, std::string_view name, std::string_view club,
                      std::string_view rating) {
    const bool ordered = list.rowsOrdered();
    const int row = addPlayerRow(list, name, club, rating);
    if (ordered)
        placePlayerRow(list, row);
    else
        SortGrid(list);
}

void SortGrid(StringGrid& list) {
    if (list.rowsOrdered())
        return;
    int first = 1;
    bool freeSeen = false, namedBelowFree = false;
    for (int r = 1; r <= list.rowCount(); ++r) {
        if (r == list.rowCount() || list.cell(kListName, r).empty()) {
            sortSegment(list, first, r);
            first = r + 1;
            freeSeen = true;
        } else {
            namedBelowFree = namedBelowFree || freeSeen;
        }
    }
    // The mark promises the named rows in order with every free row below them, which lets
    // the next change of one row be placed by a search.
    if (!namedBelowFree)
        list.markRowsOrdered();
}

int lastNamedRow(const StringGrid& list, int skipped) {
    int last = list.rowCount() - 1;
    while (last >= 1 && (last == skipped || list.cell(kListName, last).empty()))
        --last;
    return last;
}

void placePlayerRow(StringGrid& list, int row) {
    if (row < 1 || row >= list.rowCount() || list.cell(kListName, row).empty()) {
        SortGrid(list);
        return;
    }
    // The other named rows are rows 1 .. last, in order; a row filled below them joins them.
    const int last = lastNamedRow(list, row);
    if (row > last + 1) {
        list.moveRow(row, last + 1);
        row = last + 1;
    }
    const int end = std::max(row, last); // the named rows are 1 .. end, `row` among them
    const std::string_view x = list.cell(kListName, row);
    const auto other = [&](int j) { return list.cell(kListName, j < row - 1 ? 1 + j : 2 + j); };
    int lo = 0, hi = end - 1; // first other not below x
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        compareNoCase(other(mid), x) < 0 ? lo = mid + 1 : hi = mid;
    }
    const int lower = lo;
    hi = end - 1; // first other above x
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        compareNoCase(x, other(mid)) < 0 ? hi = mid : lo = mid + 1;
    }
    // A stable sort takes the row past the equal names above it, not past those below.
    list.moveRow(row, 1 + std::clamp(row - 1, lower, lo));
    list.markRowsOrdered();
}

} // namespace tk
