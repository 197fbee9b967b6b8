// Player lists with the surname and the first name in columns of their own: the federation's
// rating list ("Id;Sukunimi;Etunimi;Seura;Selo;Selopelejä;Ikäryhmä;Maa;Lisenssi", ";" between
// fields, windows-1252) and the clubs' membership sheets ("Sukunimi;Etunimi;...;Vahvuusluku").
// The register writes a name as "Sukunimi Etunimi", so that is the name such a row gives.
#pragma once

#include "common/Csv.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Where a split-name list keeps what the register needs; -1 where it has no such column.
struct SplitNameLayout {
    int surname = -1;
    int firstName = -1;
    int club = -1;
    int id = -1;
    // The column the rating is taken from: the director's choice, or else the first column
    // titled as a rating ("Selo", "Vahvuusluku", "Elo", "Pelo", "Rating", "Blitz").
    int rating = -1;
    // The columns the director may take the rating from: every column but the names' and
    // the club's, in file order.
    std::vector<int> ratingChoices;
};

// The layout a header row names, its titles in windows-1252 and compared in any case: a row
// with a "Sukunimi" column is such a header (nullopt otherwise). `ratingColumn` >= 0 is the
// director's choice of rating column; it must be one of the choices, or the default stands.
std::optional<SplitNameLayout> splitNameLayout(const std::vector<std::string>& titles,
                                               int ratingColumn = -1);

// The refusal of a layout that lacks the first name or any rating column; "" when usable.
std::string splitNameLayoutError(const SplitNameLayout& layout);

// "Sukunimi Etunimi" from the two fields, blanks at either end dropped; a missing first name
// gives the surname alone, so "von Bahr" + "Anna" is "von Bahr Anna".
std::string joinedName(std::string_view surname, std::string_view firstName);

struct FederationPlayer {
    std::string name; // "Sukunimi Etunimi", windows-1252
    std::string club;
    int rating = 0; // 0: the list gives no rating the register could take (1000..3500)
    std::string id;
};

struct FederationList {
    CsvEncoding encoding = CsvEncoding::Windows1252;
    char separator = ';';
    std::vector<std::string> titles; // the header row, windows-1252
    SplitNameLayout layout;
    std::vector<FederationPlayer> players; // in file order; the same name may stand twice
    // Rows left out: no name, or a character that windows-1252 cannot hold.
    std::size_t skipped = 0;
    // When the whole file is refused (no such header, no first names, no rating column, no
    // players), the reason; `players` is then empty.
    std::string error;
};

// The lookup list's file in the data folder: the chosen list's bytes as they came.
inline constexpr const char* kFederationListFile = "liiton_lista.csv";

// What "Liiton lista..." tells after taking a list: how many players, how many rows left out.
std::string federationListTaken(const FederationList& list);

// Reads a whole list: UTF-8 (with or without the byte order mark) or windows-1252, ";", tab
// or "," between fields, the header in its first non-empty row.
FederationList readFederationList(std::string_view bytes, int ratingColumn = -1);

// The players of a list as a director looks for one while typing a name: every typed word
// must begin a word of the name (case folded by the fixed table, words split at blanks and
// "-"). Built once per list; a search touches only the names whose words begin with the
// longest typed word.
class FederationLookup {
  public:
    FederationLookup() = default;
    explicit FederationLookup(std::vector<FederationPlayer> players);

    std::size_t size() const { return players_.size(); }
    const FederationPlayer& player(std::size_t i) const { return players_[i]; }

    // At most `limit` players, those whose name begins with the typed text first, each
    // group A-Z as the register sorts; empty for a text of blanks only.
    std::vector<std::size_t> matches(std::string_view typed, std::size_t limit) const;

  private:
    struct WordStart {
        std::uint32_t player;
        std::uint32_t offset; // into the player's folded name
    };
    std::string_view restOf(const WordStart& w) const;

    std::vector<FederationPlayer> players_;
    std::vector<std::string> folded_;   // lower-cased names, by player
    std::vector<WordStart> wordStarts_; // sorted by the folded text from the word on
};

} // namespace tk
