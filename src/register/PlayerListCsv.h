// Players from a spreadsheet file into the active list, and a list out to one. Every row of
// the file is judged as the new-player panel would judge it before anything changes, so the
// window can show what an import will do and let the director choose.
#pragma once

#include "common/Csv.h"
#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "register/ImportRows.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Longest name and club the panel's edits take.
constexpr std::size_t kMaxNameLength = 50;
constexpr std::size_t kMaxClubLength = 20;

struct PlayerImport {
    CsvEncoding encoding = CsvEncoding::Utf8;
    char separator = ';';
    bool header = false;
    // The header's titles (windows-1252), the columns the rating may be taken from (all of
    // them but the names' and the club's) and the one it is taken from; empty and -1 for a
    // file without a header.
    std::vector<std::string> titles;
    std::vector<int> ratingChoices;
    int ratingColumn = -1;
    // When the whole file is refused (no name column, no rating column, no rows), the reason;
    // `rows` is then empty.
    std::string error;
    ImportRows rows;
};

// Reads the file's bytes against the two lists. A first row with a "Sukunimi" column is the
// header of a split-name list (FederationList.h): the name is "Sukunimi Etunimi". Else a first
// row that holds any of the titles "nimi", "pelaaja", "seura", "pelo", "rating" (any case) is
// the header and finds the columns by their titles; otherwise the columns are name, club,
// rating in that order. With a header, `ratingColumn` >= 0 among the choices takes the rating
// from that column instead. Rows whose
// fields are all empty are left out. Each row is refused, in this order, for a broken quote,
// a character windows-1252 cannot hold or broken UTF-8, a line break or other control
// character, a name shorter than 5 or longer than 50 characters, a club longer than 20, a
// rating that is no whole number from 1000 to 3500, a name an earlier row of the file already
// gives, or a name of the passive list; a name of the active list (compared lower-cased) is
// an update or unchanged. A record longer than kLongestLine, or a name, club or rating past
// its bound, refuses the whole file with TooLongError. The progress is told how far the
// text has been read, twice over (the layout is found first); ReadCancelled when it asks to
// stop.
PlayerImport readPlayerImport(std::string_view bytes, const StringGrid& sg1, const StringGrid& sg3,
                              int ratingColumn = -1, const ReadProgress& progress = {});
// The same for the file at `path`, read a block at a time twice over and never held whole:
// what the import keeps is its packed rows. A refusal for a text too long is a FileError
// that names the file.
PlayerImport readPlayerImportFile(const std::string& path, const StringGrid& sg1,
                                  const StringGrid& sg3, int ratingColumn = -1,
                                  const ReadProgress& progress = {});

struct ImportResult {
    int added = 0;
    int updated = 0;
    bool changed() const { return added > 0 || updated > 0; }
};

// Adds the Add rows to the active list, gives the file's rating to every active row named by
// an Update row whose `update` is set, and sorts the list as the panel does.
ImportResult applyPlayerImport(const PlayerImport& import, StringGrid& sg1);

// A list as a spreadsheet file: the titles "Pelaaja", "Seura", "Pelo", then every row with a
// name, in list order.
std::string playerListCsv(const StringGrid& list);

} // namespace tk
