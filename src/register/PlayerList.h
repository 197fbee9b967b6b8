// The register of one game type in memory and on disk: the active list sg1 and the passive
// list sg3 (name, club, rating; one title row), and the player list file of "A:"/"P:" lines.
#pragma once

#include "common/FileIO.h"
#include "common/FileIdentity.h"
#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

constexpr int kListName = 0;
constexpr int kListClub = 1;
constexpr int kListRating = 2;
constexpr int kListColumns = 3;

// An empty list: 3 columns, the title row "Pelaaja" / "Seura" / "Pelo" and one blank row.
StringGrid makePlayerList();
void setPlayerListTitles(StringGrid& list);

struct PlayerLine {
    bool active = true;
    std::string name, club, rating;
};

// One line of the file, or nothing when it lacks the marker "A:" or "P:" (case-sensitive).
// The rating is at most four characters; a line without commas gives an empty name.
std::optional<PlayerLine> parsePlayerLine(std::string_view line);

// Loads the file into both lists and sorts the active list. Returns false, with both lists
// untouched, when no file exists at the path; throws FileError when it cannot be read (the
// lists are then untouched too, as the whole file is read before anything changes).
bool lataa_pelaajalista(const std::string& path, StringGrid& sg1, StringGrid& sg3);

// The same from the file's bytes.
void loadPlayerListBytes(std::string_view bytes, StringGrid& sg1, StringGrid& sg3);

// The load in its steps, so that a big register is read and sorted off the window's thread:
// first the interrupted update made whole (false when no file exists), then the rows parsed
// and sorted from the bytes, then the rows moved into the lists.
bool prepareRegisterRead(const std::string& path);
// Each list's cells, kListColumns to a row (name, club, rating), from row 0, the place of the
// list's titles, so that the cells become the list's store as they stand.
struct PlayerListRows {
    std::vector<CellText> active, passive;
    TextBlocks activeTexts, passiveTexts; // what the long texts of each list borrow
    bool passiveInOrder = false;          // the file's passive rows happen to stand in name order
};
PlayerListRows parsePlayerList(std::string_view bytes);
// The same read from the file a chunk at a time, so that its bytes are never held whole.
// Throws as readFileWhole does.
PlayerListRows parsePlayerListFile(const std::string& path, const ReadProgress& progress = {});
void placePlayerList(PlayerListRows rows, StringGrid& sg1, StringGrid& sg3);

// A rating that the bytes give a row of the active list in place of the one it holds.
struct RowRating {
    int row = 0;
    std::string_view rating;
};
// The same bytes handed to `put` a stretch at a time, so that a save writes them as they are
// made; the active rows of `ratings` (in row order) written with those ratings.
void putPlayerListBytes(const StringGrid& sg1, const StringGrid& sg3, const BytePut& put,
                        const std::vector<RowRating>& ratings = {});
// The file's bytes: active rows then passive rows, rows with an empty name left out; with
// `ratings` as above, and hashed into `hash` on the way when one is given.
std::string playerListBytes(const StringGrid& sg1, const StringGrid& sg3,
                            const std::vector<RowRating>& ratings = {}, ByteHash* hash = nullptr);
// Writes the file atomically after backing up the old one; throws BackupError or FileError
// and leaves the old file when either fails. Returns what the file holds now.
FileIdentity savePlayerList(const std::string& path, const StringGrid& sg1, const StringGrid& sg3);

// A row is free when its name is empty. The entry goes into the first free data row, or a
// new last row when none is free; returns that row. Names shorter than three characters (only
// a hand-edited file has them) therefore keep their rows.
int addPlayerRow(StringGrid& list, std::string_view name, std::string_view club,
                 std::string_view rating);
// addPlayerRow, then the list sorted: by a search for the new row's place when the list was
// marked in order, by SortGrid otherwise.
void addPlayerInOrder(StringGrid& list, std::string_view name, std::string_view club,
                      std::string_view rating);

// Sorts the data rows by name, lower-cased by the fixed case table and compared byte by byte;
// equal names keep their order, and a row with an empty name stays put with no row passing it.
// A list whose free rows all stand below its named ones is then marked in order
// (StringGrid::markRowsOrdered), and a list still marked is left as it is.
void SortGrid(StringGrid& list);

// After one row of a list marked in order changed (named anew, or filled below the named
// rows), moves that row where SortGrid would take it: found by a search of the other rows,
// only the rows between moving. The list is marked in order again. A row without a name is
// left to SortGrid.
void placePlayerRow(StringGrid& list, int row);

// The last data row with a name (0 when none), `skipped` passed over.
int lastNamedRow(const StringGrid& list, int skipped = -1);

} // namespace tk
