#include "series/LegImport.h"

#include "common/Errors.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "page/CrosstablePage.h"
#include "page/PageEscapes.h"
#include "series/LegCleaning.h"
#include "series/SeriesPageWriter.h"
#include "series/Standings.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tk {

namespace {

constexpr int kWinnerPoints = 12;

using Column = std::vector<std::string>; // texts by scratch row

// The page body between its body tags (the round marker, the heading and the table), ending
// with CR LF, as the series page shows it under the leg's marker. `page` has CR LF line ends.
std::string keptBody(std::string_view page) {
    const auto from = findNoCase(page, "<body>");
    std::string_view body = page.substr(from == std::string_view::npos ? 0 : from);
    const auto end = findNoCase(body, "</body>");
    if (end != std::string_view::npos)
        body = body.substr(0, end);
    else if (body.ends_with("\r\n"))
        body.remove_suffix(2);
    std::string kept(body);
    for (std::string_view tag : {"<body>\r\n", "<body>"}) {
        const auto pos = findNoCase(kept, tag);
        if (pos != std::string::npos)
            kept.erase(pos, tag.size());
    }
    kept += "\r\n";
    return kept;
}

std::string withCrLf(std::string_view bytes) {
    std::string page;
    page.reserve(bytes.size() + bytes.size() / 16);
    forEachLine(bytes, [&](std::string_view line) {
        page += line;
        page += "\r\n";
    });
    return page;
}

// 12 for the first place, one less for each following row, never below 0; rows with the same
// place text share the points of the places they hold (so ties must stand on adjacent rows).
Column pointsByPlace(const Column& places) {
    Column points(places.size());
    std::unordered_map<std::string, int> holders;
    for (std::size_t r = 1; r < places.size(); ++r)
        ++holders[places[r]];
    std::unordered_set<std::string> seen;
    int next = kWinnerPoints;
    for (std::size_t r = 1; r < places.size(); ++r) {
        if (!seen.insert(places[r]).second) {
            points[r] = points[r - 1];
        } else {
            const int shared = holders[places[r]];
            long double sum = 0;
            for (int j = 0; j < shared; ++j)
                sum += std::max(next - j, 0);
            points[r] = formatNumber(sum / shared);
        }
        next = std::max(next - 1, 0);
    }
    return points;
}

struct LegColumns {
    Column points, names, oldPelo, newPelo, clubs;
};

Column columnTexts(const StringGrid& scratch, int col) {
    Column texts(scratch.rowCount());
    for (int r = 1; r < scratch.rowCount(); ++r)
        texts[r] = unescapePageText(scratch.cell(col, r));
    return texts;
}

LegColumns readLegColumns(const StringGrid& scratch, int kind) {
    LegColumns legs;
    for (int c = 0; c < scratch.colCount(); ++c) {
        const std::string title(lowerCase(unescapePageText(scratch.cell(c, 0))));
        if (title == "sija" && kind == kKindLiiga)
            legs.points = pointsByPlace(columnTexts(scratch, c));
        else if (title == "pisteet" && kind == kKindKetju)
            legs.points = columnTexts(scratch, c);
        else if (title == "pelaaja")
            legs.names = columnTexts(scratch, c);
        else if (title == "vanha pelo")
            legs.oldPelo = columnTexts(scratch, c);
        else if (title == "uusi pelo")
            legs.newPelo = columnTexts(scratch, c);
        else if (title == "seura")
            legs.clubs = columnTexts(scratch, c);
    }
    return legs;
}

const std::string& at(const Column& column, int r) {
    static const std::string empty;
    return r < static_cast<int>(column.size()) ? column[r] : empty;
}

bool isFreeName(std::string_view name) {
    return name.empty() || name == " ";
}

// The series table's rows by player name, so that each page row finds its player at once
// rather than by a scan of the table. A name stands for its first row, as a scan from the top
// would find it. Free rows (an empty or single-space name) are not indexed: a new player takes
// the first of them, found by a cursor that never passes a free row; their names change only
// when a player takes them.
class SeriesRows {
  public:
    SeriesRows(StringGrid& sg5, int playerCol) : sg5_(sg5), playerCol_(playerCol) {
        for (int r = sg5.rowCount() - 1; r >= 1; --r)
            if (const std::string_view name = sg5.cell(playerCol, r); !isFreeName(name))
                rowOf_[std::string(name)] = r;
    }

    // The first data row holding exactly this name, or 0.
    int find(const std::string& name) const {
        if (isFreeName(name)) {
            for (int r = 1; r < sg5_.rowCount(); ++r)
                if (sg5_.cell(playerCol_, r) == name)
                    return r;
            return 0;
        }
        const auto it = rowOf_.find(name);
        return it == rowOf_.end() ? 0 : it->second;
    }

    // The first free row, or a new last row; the name goes into it.
    int take(const std::string& name) {
        while (nextFree_ < sg5_.rowCount() && !isFreeName(sg5_.cell(playerCol_, nextFree_)))
            ++nextFree_;
        const int row = nextFree_;
        if (row == sg5_.rowCount()) {
            sg5_.setRowCount(row + 1);
            sg5_.clearRow(row);
        }
        sg5_.setCell(playerCol_, row, name);
        if (!isFreeName(name))
            rowOf_.emplace(name, row);
        return row;
    }

  private:
    StringGrid& sg5_;
    int playerCol_;
    int nextFree_ = 1;
    std::unordered_map<std::string, int> rowOf_;
};

void enterPlayers(SeriesState& s, const LegColumns& legs, int rows, int n) {
    StringGrid& g = s.sg5;
    SeriesRows index(g, s.seriesColPlayer);
    const int legCol = kLegCol0 + n;
    for (int r = 1; r < rows; ++r) {
        int row = index.find(at(legs.names, r));
        if (row > 0) {
            g.setCell(legCol, row, at(legs.points, r));
            if (n == 1)
                g.setCell(s.seriesColOldPelo, row, at(legs.oldPelo, r));
        } else {
            // A new player: club and rating before the series come from the first leg played.
            row = index.take(at(legs.names, r));
            g.setCell(legCol, row, at(legs.points, r));
            g.setCell(s.seriesColOldPelo, row, at(legs.oldPelo, r));
            g.setCell(s.seriesColClub, row, at(legs.clubs, r));
        }
        if (n == s.legCount)
            g.setCell(s.seriesColNewPelo, row, at(legs.newPelo, r));
    }
}

} // namespace

std::string keptLegBody(std::string_view pageBytes) {
    return cleanLegBody(keptBody(withCrLf(pageBytes))).text;
}

int legWithSameBody(const SeriesState& s, std::string_view pageBytes, int n) {
    const std::string body = keptLegBody(pageBytes);
    for (std::size_t leg = 1; leg < s.legPages.size(); ++leg)
        if (static_cast<int>(leg) != n && s.legPages[leg] == body)
            return static_cast<int>(leg);
    return 0;
}

std::string sameLegQuestion(int leg) {
    return "Sama sivu on jo osakilpailu " + std::to_string(leg) +
           ".\r\rLis\xE4t\xE4\xE4nk\xF6 silti?";
}

std::string legNumberPrompt(int n) {
    return "Anna osakilpailun numero 1-" + std::to_string(n) + "?";
}

LegNumberCheck checkLegNumber(const SeriesState& s, std::string_view answer, int& leg) {
    if (answer.empty())
        return LegNumberCheck::Cancel;
    leg = strToInt(answer);
    if (leg < 1 || leg > s.legCount)
        return LegNumberCheck::Refused;
    return LegNumberCheck::Ok;
}

static std::string legBlockLineRefusal(std::string_view line) {
    return "Sivua ei voi lis\xE4t\xE4 osakilpailuksi, sill\xE4 siin\xE4 on rivi, jota "
           "kokonaiskilpailun sivu k\xE4ytt\xE4\xE4 osiensa rajana: \"" +
           std::string(line) +
           "\". Onko se kokonaiskilpailun sivu? Valitse osakilpailun turnaussivu.";
}

std::vector<std::string> importLeg(SeriesState& s, std::string_view pageBytes, int n) {
    if (n < 1 || n > s.legCount)
        throw std::out_of_range("leg number outside the series");
    checkLineLengths(pageBytes);
    // The crosstable page lies beside the tournament page and is easily picked instead; it
    // has no table of places, so the leg would come out empty.
    if (isCrosstablePage(pageBytes))
        throw Error(kCrosstableNoLeg);
    // The body goes into the series page verbatim: a line of it that the series page reader
    // takes for a block line would end the leg there and lose what follows.
    CleanedLegBody body = cleanLegBody(keptBody(withCrLf(pageBytes)));
    if (const auto line = firstSeriesBlockLine(body.text))
        throw Error(legBlockLineRefusal(*line));

    // The page is read whole before anything changes: a page of no players is refused.
    enum LegMark : std::size_t { kPartialMark, kFullMark, kCellMark, kRowEndMark };
    static const LineMarkers markers{"<!--vajaak-->", "<!--taysik-->", kCellMarker, kRowEndMarker};
    int kind = s.kind;
    PageScratch scratch;
    forEachLine(pageBytes, [&](std::string_view line) {
        const auto marks = markers.find(line);
        if (marks.has(kPartialMark))
            kind = kKindKetju;
        if (marks.has(kFullMark))
            kind = kKindLiiga;
        scratch.readLine(line, marks[kCellMark], marks.has(kRowEndMark));
    });
    const StringGrid& table = scratch.table();
    const LegColumns legs = readLegColumns(table, kind);
    if (std::none_of(legs.names.begin(), legs.names.end(),
                     [](const std::string& name) { return !isFreeName(name); }))
        throw NoPlayersError();

    s.kind = kind;
    applyKindWidths(s);
    // Re-entering a leg drops the kept pages of the later legs; their points stay in the table.
    s.legPages.resize(n + 1);
    s.legPages[n] = std::move(body.text);
    if (s.sg5.rowCount() < table.rowCount()) {
        const int old = s.sg5.rowCount();
        s.sg5.setRowCount(table.rowCount());
        for (int r = old; r < table.rowCount(); ++r)
            s.sg5.clearRow(r);
    }
    enterPlayers(s, legs, table.rowCount(), n);
    recomputeStandings(s);
    return std::move(body.removed);
}

} // namespace tk
