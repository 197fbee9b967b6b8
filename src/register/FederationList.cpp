/*
 * Turns the bytes of a federation's CSV list into players and looks players up by typed words.
 * readFederationList settles encoding and separator, takes the first non-empty record as titles,
 * lets splitNameLayout find the columns, and makes a player of each later record or counts it as
 * skipped. Unusable titles or a list without players are told in the error field. FederationLookup
 * folds the names once and sorts their word starts, so matches can find candidates by binary
 * search instead of scanning the names.
 */
#include "register/FederationList.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "register/RatingHistory.h"

#include <algorithm>

namespace tk {

namespace {

// Both ends are accepted: 1000 and 3500 are kept, 999 and 3501 become 0.
constexpr int kLeastRating = 1000;
constexpr int kMostRating = 3500;

// Rating titles in the order a default is looked for: the federation's own first.
constexpr const char* kRatingTitles[] = {"selo", "vahvuusluku", "elo", "pelo", "rating", "blitz"};

// Strips blanks only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The titles must already be trimmed and lower-cased. The first of two equal titles wins; -1 means
// there is none.
int columnTitled(const std::vector<std::string>& folded, std::string_view title) {
    const auto it = std::find(folded.begin(), folded.end(), title);
    return it == folded.end() ? -1 : static_cast<int>(it - folded.begin());
}

bool isWordBreak(char c) {
    return c == ' ' || c == '-';
}

// A column of -1 and a row too short for the column both read as the empty field. It is static so
// that the returned reference stays valid.
const std::string& fieldAt(const CsvRecord& record, int column) {
    static const std::string kNone;
    return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
               ? record.fields[static_cast<std::size_t>(column)]
               : kNone;
}

bool isEmptyRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return f.empty(); });
}

// The rating a register could take, or 0.
int ratingOf(std::string_view text) {
    const int value = kokonaisluvuksi(trimmed(text));
    return value >= kLeastRating && value <= kMostRating ? value : 0;
}

// One row into a player; false when it gives no name or cannot be held in windows-1252.
bool readPlayer(const CsvRecord& record, const SplitNameLayout& layout, CsvEncoding encoding,
                FederationPlayer& out) {
    const CsvText surname = csvFieldToCp1252(fieldAt(record, layout.surname), encoding);
    const CsvText first = csvFieldToCp1252(fieldAt(record, layout.firstName), encoding);
    const CsvText club = csvFieldToCp1252(fieldAt(record, layout.club), encoding);
    const CsvText rating = csvFieldToCp1252(fieldAt(record, layout.rating), encoding);
    const CsvText id = csvFieldToCp1252(fieldAt(record, layout.id), encoding);
    // One field that cannot be converted rejects the whole row, even if it is only the club or the
    // id.
    if (record.unclosedQuote || !surname.ok || !first.ok || !club.ok || !rating.ok || !id.ok)
        return false;
    out.name = joinedName(surname.text, first.text);
    out.club = std::string(trimmed(club.text));
    // A rating out of range does not reject the row: the player is kept with rating 0.
    out.rating = ratingOf(rating.text);
    out.id = std::string(trimmed(id.text));
    return !out.name.empty();
}

} // namespace

std::optional<SplitNameLayout> splitNameLayout(const std::vector<std::string>& titles,
                                               int ratingColumn) {
    std::vector<std::string> folded;
    folded.reserve(titles.size());
    for (const auto& t : titles)
        folded.push_back(lowerCase(trimmed(t)));
    SplitNameLayout layout;
    layout.surname = columnTitled(folded, "sukunimi");
    if (layout.surname < 0)
        return std::nullopt;
    layout.firstName = columnTitled(folded, "etunimi");
    layout.club = columnTitled(folded, "seura");
    layout.id = columnTitled(folded, "id");
    for (int c = 0; c < static_cast<int>(titles.size()); ++c)
        if (c != layout.surname && c != layout.firstName && c != layout.club)
            layout.ratingChoices.push_back(c);
    const auto& choices = layout.ratingChoices;
    // The caller's column counts only if it is among the choices; -1 or the surname's column falls
    // through to the search by title.
    if (std::find(choices.begin(), choices.end(), ratingColumn) != choices.end()) {
        layout.rating = ratingColumn;
        return layout;
    }
    // The order of kRatingTitles decides, not that of the columns: with "Elo" before "Selo" in the
    // file, "Selo" is still taken.
    for (const char* title : kRatingTitles)
        if (const int c = columnTitled(folded, title); c >= 0) {
            layout.rating = c;
            break;
        }
    return layout;
}

// The surname is not checked here because splitNameLayout gives no layout without it.
std::string splitNameLayoutError(const SplitNameLayout& layout) {
    if (layout.firstName < 0)
        return "Otsikkorivilt\xE4 puuttuu sarake \"Etunimi\".";
    if (layout.rating < 0)
        return "Otsikkorivilt\xE4 puuttuu pelon sarake (esimerkiksi \"Selo\" tai "
               "\"Vahvuusluku\").";
    return {};
}

// A missing part leaves no stray blank: "Virtanen" and "" give "Virtanen", not "Virtanen ".
std::string joinedName(std::string_view surname, std::string_view firstName) {
    const std::string_view s = trimmed(surname);
    const std::string_view f = trimmed(firstName);
    if (f.empty())
        return std::string(s);
    if (s.empty())
        return std::string(f);
    return std::string(s) + " " + std::string(f);
}

FederationList readFederationList(std::string_view bytes, int ratingColumn) {
    FederationList list;
    list.encoding = detectCsvEncoding(bytes);
    const std::string_view text = withoutByteOrderMark(bytes);
    list.separator = detectCsvSeparator(text);
    std::vector<CsvRecord> records = readCsvRecords(text, list.separator);
    // Done before the first record is taken as titles, so empty lines above them do no harm and
    // empty lines below are not counted as skipped.
    std::erase_if(records, isEmptyRecord);
    if (records.empty()) {
        list.error = "Tiedostossa ei ole pelaajia.";
        return list;
    }
    // Titles, and below them the layout, are stored before the checks that can return, so a list
    // with an error still carries what was found.
    for (const auto& field : records.front().fields)
        list.titles.push_back(csvFieldToCp1252(field, list.encoding).text);
    const auto layout = splitNameLayout(list.titles, ratingColumn);
    if (!layout) {
        list.error = "Otsikkorivilt\xE4 puuttuu sarake \"Sukunimi\".";
        return list;
    }
    list.layout = *layout;
    if (list.error = splitNameLayoutError(list.layout); !list.error.empty())
        return list;
    for (std::size_t i = 1; i < records.size(); ++i) {
        // A fresh player for each row, since readPlayer may have filled some fields before it
        // returns false.
        FederationPlayer player;
        if (readPlayer(records[i], list.layout, list.encoding, player))
            list.players.push_back(std::move(player));
        else
            ++list.skipped;
    }
    if (list.players.empty())
        list.error = "Tiedostossa ei ole pelaajia.";
    return list;
}

std::string federationListTaken(const FederationList& list) {
    std::string text = "Liiton listassa on nyt " + std::to_string(list.players.size()) +
                       (list.players.size() == 1 ? " pelaaja." : " pelaajaa.");
    if (list.skipped > 0)
        text += " " + skippedLinesText(list.skipped) +
                " (nimi puuttui tai siin\xE4 oli merkki, jota ei voi tallentaa).";
    return text;
}

FederationLookup::FederationLookup(std::vector<FederationPlayer> players)
    : players_(std::move(players)) {
    folded_.reserve(players_.size());
    for (std::size_t p = 0; p < players_.size(); ++p) {
        folded_.push_back(lowerCase(players_[p].name));
        const std::string& name = folded_.back();
        // "virtanen matti-pekka" gives the offsets 0, 9 and 15, so each part of a double name can
        // be found by its own beginning.
        for (std::size_t i = 0; i < name.size(); ++i)
            if (!isWordBreak(name[i]) && (i == 0 || isWordBreak(name[i - 1])))
                wordStarts_.push_back(
                    {static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(i)});
    }
    // Sorted by the text from the word start to the end of the name. The entries hold indexes into
    // folded_, so folded_ must not be reordered or changed after this.
    std::sort(wordStarts_.begin(), wordStarts_.end(),
              [this](const WordStart& a, const WordStart& b) { return restOf(a) < restOf(b); });
}

std::string_view FederationLookup::restOf(const WordStart& w) const {
    return std::string_view(folded_[w.player]).substr(w.offset);
}

// Each typed word must begin some word of the name, in whatever order: "pekka virt" finds
// "virtanen matti-pekka". The results are indexes into the players, at most `limit` of them.
std::vector<std::size_t> FederationLookup::matches(std::string_view typed,
                                                   std::size_t limit) const {
    const std::string text = lowerCase(trimmed(typed));
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && isWordBreak(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !isWordBreak(text[end]))
            ++end;
        if (end > i)
            words.push_back(std::string_view(text).substr(i, end - i));
        i = end;
    }
    // Nothing but blanks and hyphens gives no matches, not the whole list.
    if (words.empty())
        return {};
    // The longest word usually fits the fewest names, so it leaves the least to check. The words
    // are views into `text`, which must stay unchanged until the end.
    const std::string_view key = *std::max_element(
        words.begin(), words.end(), [](auto a, auto b) { return a.size() < b.size(); });
    // The word starts that begin with the key stand together in the sorted array.
    const auto from =
        std::lower_bound(wordStarts_.begin(), wordStarts_.end(), key,
                         [this](const WordStart& w, std::string_view k) { return restOf(w) < k; });
    auto beginsWord = [this](std::size_t p, std::string_view word) {
        const std::string& name = folded_[p];
        // A hit inside a word is passed over and the search goes on: "an" in "hannu antti" is
        // refused at 1 and accepted at 6.
        for (std::size_t at = name.find(word); at != std::string::npos;
             at = name.find(word, at + 1))
            if (at == 0 || isWordBreak(name[at - 1]))
                return true;
        return false;
    };
    std::vector<std::size_t> found;
    for (auto it = from; it != wordStarts_.end() && restOf(*it).starts_with(key); ++it) {
        const std::size_t p = it->player;
        if (std::all_of(words.begin(), words.end(),
                        [&](std::string_view w) { return beginsWord(p, w); }))
            found.push_back(p);
    }
    // A name with two words beginning with the key was found twice; unique drops only neighbours,
    // so the indexes are sorted first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Names that begin with the whole typed text come first: for "matti", "matti laine" stands
    // before "laine matti".
    auto rank = [&](std::size_t p) {
        return std::string_view(folded_[p]).starts_with(text) ? 0 : 1;
    };
    auto before = [&](std::size_t a, std::size_t b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        if (folded_[a] != folded_[b])
            return folded_[a] < folded_[b];
        // Equal names keep the order of the list, so the same typing gives the same result each
        // time.
        return a < b;
    };
    // Only the part to be returned is put in order. Capping it at the number found keeps the
    // middle iterator within the vector when `limit` is larger.
    const std::size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      before);
    found.resize(kept);
    return found;
}

} // namespace tk
