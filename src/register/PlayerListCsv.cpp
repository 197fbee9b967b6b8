#include "register/PlayerListCsv.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "register/FederationList.h"
#include "register/PlayerList.h"
#include "register/PlayerPanel.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace tk {

namespace {

struct Columns {
    int name = 0, club = 1, rating = 2; // -1: the file has no such column
    // A split-name list: the name is joined from these two, `name` is then unused.
    int surname = -1, firstName = -1;
};

enum class Title { None, Name, Club, Rating };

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
        if (*slot < 0)
            *slot = static_cast<int>(i);
    }
    if (!any)
        return std::nullopt;
    return c;
}

bool isEmptyRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return f.empty(); });
}

bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
               c == 0x9D;
    });
}

const std::string& fieldAt(const CsvRecord& record, int column) {
    static const std::string kNone;
    return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
               ? record.fields[static_cast<std::size_t>(column)]
               : kNone;
}

// Converts one field; false (and the row refused) when it cannot be held.
bool takeField(const std::string& field, CsvEncoding encoding, std::string& out, ImportRow& row) {
    const CsvText text = csvFieldToCp1252(field, encoding);
    if (text.ok) {
        out = text.text;
        return true;
    }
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
        const std::string lowered = lowerCase(row.name);
        if (const auto earlier = seen_.find(lowered); earlier != seen_.end()) {
            row.reason = "Nimi on jo rivill\xE4 " + std::to_string(earlier->second);
            return;
        }
        const int activeRow = names_.activeRow(lowered);
        if (activeRow < 0 && names_.passive(lowered)) {
            row.reason = panelMessage(PanelVerdict::InPassiveList);
            return;
        }
        seen_.emplace(lowered, row.line);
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
    std::unordered_map<std::string, std::size_t> seen_; // lower-cased name -> its line
};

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

} // namespace

PlayerImport readPlayerImport(std::string_view bytes, const StringGrid& sg1, const StringGrid& sg3,
                              int ratingColumn, const ReadProgress& progress) {
    PlayerImport import;
    import.encoding = detectCsvEncoding(bytes);
    const std::string_view text = withoutByteOrderMark(bytes);
    import.separator = detectCsvSeparator(text);
    CsvRecordReader records(text, import.separator);
    // The first record with a field is the header, if it names columns.
    std::optional<CsvRecord> first;
    while (!records.atEnd() && !first)
        if (CsvRecord record = records.next(); !isEmptyRecord(record))
            first = std::move(record);

    Columns columns;
    if (first && !takeHeader(import, *first, ratingColumn, columns))
        return import;
    if (import.header)
        first.reset();
    RowJudge judge(import.encoding, columns, sg1, sg3);
    if (first)
        import.rows.push_back(judge.judge(*first));
    for (std::size_t count = 1; !records.atEnd(); ++count) {
        const CsvRecord record = records.next();
        if (!isEmptyRecord(record))
            import.rows.push_back(judge.judge(record));
        if (progress && count % 1024 == 0 && !progress(records.position(), text.size()))
            throw ReadCancelled();
    }
    if (import.rows.empty())
        import.error = "Tiedostossa ei ole pelaajia.";
    return import;
}

ImportResult applyPlayerImport(const PlayerImport& import, StringGrid& sg1) {
    ImportResult result;
    // Every active row of each updated name, found in one pass over the list.
    std::unordered_map<std::string, const ImportRow*> updates;
    for (const auto& row : import.rows)
        if (row.kind == ImportKind::Update && row.update)
            updates.emplace(lowerCase(row.name), &row);
    for (int r = 1; r < sg1.rowCount() && !updates.empty(); ++r)
        if (const auto it = updates.find(lowerCase(sg1.cell(kListName, r))); it != updates.end())
            sg1.setCell(kListRating, r, it->second->rating);
    result.updated = static_cast<int>(updates.size());
    // As addPlayerRow places each: in the first free row, else a new last one. The search
    // goes on from the row the last one took, rather than from the top for every row.
    int free = 1;
    for (const auto& row : import.rows) {
        if (row.kind != ImportKind::Add)
            continue;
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
