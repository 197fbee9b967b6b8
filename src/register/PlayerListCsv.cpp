#include "register/PlayerListCsv.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "common/TextViews.h"
#include "register/FederationList.h"
#include "register/PlayerList.h"
#include "register/PlayerPanel.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tk {

namespace {

struct Columns {
    int name = 0, club = 1, rating = 2; // -1: the file has no such column
    // A split-name list: the name is joined from these two, `name` is then unused.
    int surname = -1, firstName = -1;
};

enum class Title { None, Name, Club, Rating };

// The whole lower-cased field must equal a title: "PELO" gives Rating, "Pelo uusi" gives None.
Title titleOf(const std::string& field, CsvEncoding encoding) {
    const CsvText text = csvFieldToCp1252(field, encoding);
    const std::string t = lowerCase(text.text);
    if (t == "nimi" || t == "pelaaja")
        return Title::Name;
    if (t == "seura")
        return Title::Club;
    if (t == "pelo" || t == "rating")
        return Title::Rating;
    return Title::None;
}

// The columns the header names, or nothing when the first record is no header.
std::optional<Columns> headerColumns(const CsvRecord& record, CsvEncoding encoding) {
    // Starts from -1 and not from the struct's defaults 0, 1, 2: those serve a file without a
    // header, while here a column that no title names has to stay absent.
    Columns c{-1, -1, -1};
    bool any = false;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        int* slot = nullptr;
        switch (titleOf(record.fields[i], encoding)) {
        case Title::Name:
            slot = &c.name;
            break;
        case Title::Club:
            slot = &c.club;
            break;
        case Title::Rating:
            slot = &c.rating;
            break;
        case Title::None:
            continue;
        }
        any = true;
        // The first of two columns with the same meaning wins: "nimi;pelo;rating" gives name 0 and
        // rating 1, and column 2 is ignored.
        if (*slot < 0)
            *slot = static_cast<int>(i);
    }
    // One known title is enough to make the record a header, so a first row "nimi;x" is one and is
    // then refused for its missing rating column.
    if (!any)
        return std::nullopt;
    return c;
}

// Also true for a record without fields, as all_of holds on an empty range.
bool isEmptyRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return f.empty(); });
}

bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // count as below 0x20. The five high values tested are the codes windows-1252 leaves
        // undefined.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
               c == 0x9D;
    });
}

const std::string& fieldAt(const CsvRecord& record, int column) {
    // Static because a reference is returned: a short row or an absent column needs an empty
    // string that outlives the call.
    static const std::string kNone;
    return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
               ? record.fields[static_cast<std::size_t>(column)]
               : kNone;
}

// Converts one field; false (and the row refused) when it cannot be held.
bool takeField(const std::string& field, CsvEncoding encoding, std::string& out, ImportRow& row) {
    const CsvText text = csvFieldToCp1252(field, encoding);
    if (text.ok) {
        // Written only on success, so a row refused for its club still shows the name taken before
        // it.
        out = text.text;
        return true;
    }
    // A nonzero badChar means a character that was read but has no windows-1252 code; zero means
    // the bytes themselves were broken.
    row.badChar = text.badChar;
    row.reason = text.badChar ? "Merkki\xE4 ei voi tallentaa" : "Virheellinen UTF-8-merkki";
    return false;
}

// The lists' names lower-cased, looked up once per row of the file: a sheet of a federation
// against a register of one would otherwise compare every row with every player.
class ListNames {
  public:
    ListNames(const StringGrid& sg1, const StringGrid& sg3) {
        for (int r = sg1.rowCount() - 1; r >= 1; --r)
            if (!sg1.cell(kListName, r).empty())
                activeRow_[lowerCase(sg1.cell(kListName, r))] = r;
        for (int r = 1; r < sg3.rowCount(); ++r)
            passive_.insert(lowerCase(sg3.cell(kListName, r)));
    }
    // The first active row of the name, or -1.
    int activeRow(const std::string& lowered) const {
        const auto it = activeRow_.find(lowered);
        return it == activeRow_.end() ? -1 : it->second;
    }
    bool passive(const std::string& lowered) const { return passive_.contains(lowered); }

  private:
    std::unordered_map<std::string, int> activeRow_;
    std::unordered_set<std::string> passive_;
};

// The fields the import takes, bounded as every reader bounds them: a file past the bounds is
// refused whole, before any row is judged.
void checkFieldLengths(const ImportRow& row, const std::string& rating) {
    checkLength(TextKind::Name, row.name, row.line);
    checkLength(TextKind::Club, row.club, row.line);
    checkLength(TextKind::Rating, rating, row.line);
}

class RowJudge {
  public:
    RowJudge(CsvEncoding encoding, Columns columns, const StringGrid& sg1, const StringGrid& sg3)
        : encoding_(encoding), columns_(columns), sg1_(sg1), names_(sg1, sg3) {}

    ImportRow judge(const CsvRecord& record) {
        ImportRow row;
        row.line = record.line;
        row.fileName = fileNameOf(record);
        if (record.unclosedQuote) {
            row.reason = "Lainausmerkki j\xE4i sulkematta";
            return row;
        }
        std::string rating;
        if (!takeName(record, row) ||
            !takeField(fieldAt(record, columns_.club), encoding_, row.club, row) ||
            !takeField(fieldAt(record, columns_.rating), encoding_, rating, row))
            return row;
        row.rating = rating;
        checkFieldLengths(row, rating);
        if (hasControl(row.name) || hasControl(row.club) || hasControl(rating)) {
            row.reason = "Rivinvaihto tai ohjausmerkki kent\xE4ss\xE4";
            return row;
        }
        judgeByPanelRules(row, rating);
        return row;
    }

  private:
    // The name field(s) in UTF-8 whatever they hold, for showing only.
    std::string fileNameOf(const CsvRecord& record) const {
        const auto shown = [&](int column) {
            const std::string& field = fieldAt(record, column);
            return encoding_ == CsvEncoding::Windows1252 ? cp1252ToUtf8(field) : field;
        };
        if (columns_.surname < 0)
            return shown(columns_.name);
        return joinedName(shown(columns_.surname), shown(columns_.firstName));
    }

    bool takeName(const CsvRecord& record, ImportRow& row) const {
        if (columns_.surname < 0)
            return takeField(fieldAt(record, columns_.name), encoding_, row.name, row);
        std::string surname, firstName;
        if (!takeField(fieldAt(record, columns_.surname), encoding_, surname, row) ||
            !takeField(fieldAt(record, columns_.firstName), encoding_, firstName, row))
            return false;
        row.name = joinedName(surname, firstName);
        return true;
    }

    void judgeByPanelRules(ImportRow& row, const std::string& rating) {
        // The panel's own checks of name and rating; the lists are searched through the index.
        const PanelCheck check =
            checkPlayerPanel(kPanelEditPlayer, row.name, rating, row.club, sg1_, sg1_);
        row.name = check.name;
        row.club = check.club;
        if (check.verdict == PanelVerdict::BadName || check.verdict == PanelVerdict::BadRating) {
            row.reason = panelMessage(check.verdict);
            return;
        }
        row.rating = std::to_string(kokonaisluvuksi(rating));
        if (row.name.size() > kMaxNameLength) {
            row.reason = "Nimi on yli " + std::to_string(kMaxNameLength) + " merkki\xE4";
            return;
        }
        if (row.club.size() > kMaxClubLength) {
            row.reason = "Seura on yli " + std::to_string(kMaxClubLength) + " merkki\xE4";
            return;
        }
        // A name an earlier row gives is refused after the whole file is read
        // (refuseRepeatedNames); a passive name is refused however often it comes.
        const std::string lowered = lowerCase(row.name);
        const int activeRow = names_.activeRow(lowered);
        if (activeRow < 0 && names_.passive(lowered)) {
            row.reason = panelMessage(PanelVerdict::InPassiveList);
            return;
        }
        if (activeRow < 0) {
            row.kind = ImportKind::Add;
            return;
        }
        row.registerRating = sg1_.cell(kListRating, activeRow);
        row.kind = kokonaisluvuksi(row.registerRating) == kokonaisluvuksi(row.rating)
                       ? ImportKind::Unchanged
                       : ImportKind::Update;
    }

    CsvEncoding encoding_;
    Columns columns_;
    const StringGrid& sg1_;
    ListNames names_;
};

// Every row but the first of each name (lower-cased) among the rows not refused is refused,
// naming the first one's line. Found by sorting hashes of the names rather than a map of the
// names, which would cost more than the rows themselves; names of equal hash are compared.
void refuseRepeatedNames(ImportRows& rows) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        kept += rows.kind(i) != ImportKind::Refused;
    std::vector<std::pair<std::size_t, std::size_t>> keys; // hash, row
    keys.reserve(kept);
    const std::hash<std::string> hash;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows.kind(i) != ImportKind::Refused)
            keys.emplace_back(hash(lowerCase(rows[i].name)), i);
    std::sort(keys.begin(), keys.end());
    for (std::size_t a = 0; a < keys.size();) {
        std::size_t b = a + 1;
        while (b < keys.size() && keys[b].first == keys[a].first)
            ++b;
        if (b - a > 1) {
            std::vector<std::pair<std::string, std::size_t>> names; // lower-cased name, row
            for (std::size_t k = a; k < b; ++k)
                names.emplace_back(lowerCase(rows[keys[k].second].name), keys[k].second);
            std::sort(names.begin(), names.end());
            for (std::size_t k = 1; k < names.size(); ++k) {
                std::size_t first = k - 1;
                while (first > 0 && names[first - 1].first == names[k].first)
                    --first;
                if (names[first].first == names[k].first)
                    rows.refuse(names[k].second,
                                "Nimi on jo rivill\xE4 " +
                                    std::to_string(rows[names[first].second].line));
            }
        }
        a = b;
    }
}

std::vector<std::string> titlesOf(const CsvRecord& record, CsvEncoding encoding) {
    std::vector<std::string> titles;
    for (const auto& field : record.fields)
        titles.push_back(csvFieldToCp1252(field, encoding).text);
    return titles;
}

// Every column but the ones that hold the name and the club.
std::vector<int> ratingChoicesOf(std::size_t count, const Columns& c) {
    std::vector<int> choices;
    for (int i = 0; i < static_cast<int>(count); ++i)
        if (i != c.name && i != c.club && i != c.surname && i != c.firstName)
            choices.push_back(i);
    return choices;
}

// Reads the first record as a header when it is one: sets the import's header fields and the
// columns. False with the import's error set when the header lacks a column it needs.
bool takeHeader(PlayerImport& import, const CsvRecord& first, int ratingColumn, Columns& columns) {
    const std::vector<std::string> titles = titlesOf(first, import.encoding);
    if (const auto split = splitNameLayout(titles, ratingColumn)) {
        import.header = true;
        import.titles = titles;
        import.error = splitNameLayoutError(*split);
        columns = {-1, split->club, split->rating, split->surname, split->firstName};
        import.ratingChoices = split->ratingChoices;
        import.ratingColumn = split->rating;
        return import.error.empty();
    }
    const auto header = headerColumns(first, import.encoding);
    if (!header)
        return true;
    import.header = true;
    import.titles = titles;
    columns = *header;
    if (columns.name < 0) {
        import.error = "Otsikkorivilt\xE4 puuttuu sarake \"nimi\" tai \"pelaaja\".";
        return false;
    }
    import.ratingChoices = ratingChoicesOf(titles.size(), columns);
    const auto& choices = import.ratingChoices;
    if (std::find(choices.begin(), choices.end(), ratingColumn) != choices.end())
        columns.rating = ratingColumn;
    import.ratingColumn = columns.rating;
    if (columns.rating < 0) {
        import.error = "Otsikkorivilt\xE4 puuttuu sarake \"pelo\" tai \"rating\".";
        return false;
    }
    return true;
}

// A header that lacks a column it needs: nothing more of the file is read.
struct HeaderRefused {};

// The records in order: the first with a field is the header when it names columns; every
// other one with a field is a row, judged as it comes.
class ImportReader {
  public:
    ImportReader(PlayerImport& import, const StringGrid& sg1, const StringGrid& sg3,
                 int ratingColumn)
        : import_(import), sg1_(sg1), sg3_(sg3), ratingColumn_(ratingColumn) {}

    void take(const CsvRecord& record) {
        if (isEmptyRecord(record))
            return;
        if (!judge_) {
            if (!takeHeader(import_, record, ratingColumn_, columns_))
                throw HeaderRefused();
            judge_.emplace(import_.encoding, columns_, sg1_, sg3_);
            if (import_.header)
                return;
        }
        import_.rows.push_back(judge_->judge(record));
    }

  private:
    PlayerImport& import_;
    const StringGrid& sg1_;
    const StringGrid& sg3_;
    int ratingColumn_;
    Columns columns_;
    std::optional<RowJudge> judge_;
};

// Reads the text given by `blocks`, which calls its argument with each block of whole lines
// in order: once for the layout, once for the rows.
template <class Blocks>
PlayerImport readImportBlocks(const Blocks& blocks, const StringGrid& sg1, const StringGrid& sg3,
                              int ratingColumn) {
    PlayerImport import;
    CsvLayoutScan layout;
    blocks(0, [&](std::string_view block) { layout.take(block); });
    import.encoding = layout.encoding();
    import.separator = layout.separator();
    ImportReader reader(import, sg1, sg3, ratingColumn);
    CsvBlockRecords records(import.separator, [&](CsvRecord&& record) { reader.take(record); });
    try {
        blocks(1, [&](std::string_view block) { records.take(block); });
        records.finish();
    } catch (const HeaderRefused&) {
        return import;
    }
    refuseRepeatedNames(import.rows);
    if (import.rows.empty())
        import.error = "Tiedostossa ei ole pelaajia.";
    return import;
}

// The progress of one of the two readings of a text of `total` bytes.
ReadProgress passOf(const ReadProgress& progress, int pass, std::size_t total) {
    if (!progress)
        return {};
    return [=](std::size_t done, std::size_t) {
        return progress(static_cast<std::size_t>(pass) * total + done, 2 * total);
    };
}

} // namespace

PlayerImport readPlayerImport(std::string_view bytes, const StringGrid& sg1, const StringGrid& sg3,
                              int ratingColumn, const ReadProgress& progress) {
    constexpr std::size_t kBlock = 1u << 20;
    const auto blocks = [&](int pass, const auto& f) {
        const ReadProgress told = passOf(progress, pass, bytes.size());
        std::size_t done = 0;
        forEachBlockOfText(bytes, kBlock, [&](std::string_view block) {
            f(block);
            done += block.size();
            if (told && !told(done, bytes.size()))
                throw ReadCancelled();
        });
    };
    return readImportBlocks(blocks, sg1, sg3, ratingColumn);
}

PlayerImport readPlayerImportFile(const std::string& path, const StringGrid& sg1,
                                  const StringGrid& sg3, int ratingColumn,
                                  const ReadProgress& progress) {
    const std::size_t size = fileSizeOf(path);
    const auto blocks = [&](int pass, const auto& f) {
        forEachBlockOfLines(path, passOf(progress, pass, size), f);
    };
    return readNamingFile(path, [&] { return readImportBlocks(blocks, sg1, sg3, ratingColumn); });
}

ImportResult applyPlayerImport(const PlayerImport& import, StringGrid& sg1) {
    ImportResult result;
    // Every active row of each updated name, found in one pass over the list.
    std::unordered_map<std::string, std::string> updates; // lower-cased name -> rating
    for (const ImportRow& row : import.rows)
        if (row.kind == ImportKind::Update && row.update)
            updates.emplace(lowerCase(row.name), row.rating);
    for (int r = 1; r < sg1.rowCount() && !updates.empty(); ++r)
        if (const auto it = updates.find(lowerCase(sg1.cell(kListName, r))); it != updates.end())
            sg1.setCell(kListRating, r, it->second);
    result.updated = static_cast<int>(updates.size());
    // As addPlayerRow places each: in the first free row, else a new last one. The search
    // goes on from the row the last one took, rather than from the top for every row.
    int free = 1;
    for (std::size_t i = 0; i < import.rows.size(); ++i) {
        if (import.rows.kind(i) != ImportKind::Add)
            continue;
        const ImportRow row = import.rows[i];
        while (free < sg1.rowCount() && !sg1.cell(kListName, free).empty())
            ++free;
        if (free == sg1.rowCount())
            sg1.setRowCount(free + 1);
        sg1.setCell(kListName, free, row.name);
        sg1.setCell(kListClub, free, row.club);
        sg1.setCell(kListRating, free, row.rating);
        ++result.added;
    }
    if (result.changed())
        SortGrid(sg1);
    return result;
}

// The three titles are among those titleOf knows, so a list written here is read back with its
// columns found by title.
std::string playerListCsv(const StringGrid& list) {
    std::vector<std::vector<std::string>> rows = {{"Pelaaja", "Seura", "Pelo"}};
    for (int r = 1; r < list.rowCount(); ++r)
        if (!list.cell(kListName, r).empty())
            rows.push_back({std::string(list.cell(kListName, r)),
                            std::string(list.cell(kListClub, r)),
                            std::string(list.cell(kListRating, r))});
    return csvDocument(rows);
}

} // namespace tk
