/*
 * Keeps the layout of the series table and the rules for creating, naming and editing a series.
 * The column positions past the first nine follow from N: resetSeriesTable stores N and K, then
 * otsikot sizes the grid, sets the column fields and only then writes headers and widths through
 * them. createSeries runs checkCreate first and changes the table and footer only when both
 * numbers pass. Until a layout has run the column fields are 0, which is what laidOut tests.
 */
#include "series/SeriesState.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "page/TournamentPageReader.h"
#include "series/RulesTexts.h"
#include "series/SeriesChanges.h"

namespace tk {

namespace {

constexpr int kMinCounted = 3;

// For N = 8 the legs fill columns 9 to 16, the best total is 17, the place 21, the right-hand
// spares 22 to 25 and parking 26, the last of the 27 columns otsikot makes.
void setColumnFields(SeriesState& s) {
    const int n = s.legCount;
    s.seriesColPlayer = 1;
    s.seriesColClub = 2;
    s.seriesColGroup = 3;
    s.seriesColOldPelo = 4;
    for (int i = 0; i < 4; ++i) {
        s.spareCols[i] = 5 + i;
        s.spareCols[4 + i] = n + 14 + i;
    }
    s.seriesColBest = n + 9;
    s.seriesColNewPelo = n + 10;
    s.seriesColChange = n + 11;
    s.seriesColComparison = n + 12;
    s.seriesColPlace = n + 13;
    s.seriesColParking = n + 18;
}

// Leg headers, spare and parking headers are left alone: they show whatever row 0 held there.
void writeHeaders(SeriesState& s) {
    StringGrid& g = s.sg5;
    g.setCell(0, 0, "Nr");
    g.setCell(s.seriesColPlayer, 0, "Pelaaja");
    g.setCell(s.seriesColClub, 0, "Seura");
    g.setCell(s.seriesColGroup, 0, "Ryhm\xE4");
    g.setCell(s.seriesColOldPelo, 0, "Vanha pelo");
    g.setCell(s.seriesColNewPelo, 0, "Uusi pelo");
    g.setCell(s.seriesColChange, 0, "Muutos");
    g.setCell(s.seriesColBest, 0, std::to_string(s.countedLegs) + " Parasta");
    g.setCell(s.seriesColComparison, 0, "Vertailu");
    g.setCell(s.seriesColPlace, 0, "Sija");
}

void setWidths(SeriesState& s) {
    StringGrid& g = s.sg5;
    g.setColWidth(0, 20);
    g.setColWidth(s.seriesColPlayer, 110);
    applyKindWidths(s);
    g.setColWidth(s.seriesColBest, 60);
    g.setColWidth(s.seriesColPlace, 30);
    for (int c : {s.seriesColChange, s.seriesColComparison, s.seriesColParking})
        g.setColWidth(c, -1);
    for (int c : s.spareCols)
        g.setColWidth(c, -1);
    for (int c = kLegCol0 + 1; c <= kLegCol0 + s.legCount; ++c)
        g.setColWidth(c, 40);
}

} // namespace

SeriesState::SeriesState() {
    for (int c = 0; c < kFormColumns; ++c)
        sg5.setColWidth(c, kFormWidths[c]);
}

void otsikot(SeriesState& s) {
    s.sg5.setColCount(s.legCount + 19);
    s.sg5.setRowCount(2);
    setColumnFields(s);
    writeHeaders(s);
    setWidths(s);
    // The hidden parking column takes the cursor so that no visible cell looks current.
    s.sg5.setCurrent(s.seriesColParking, s.sg5.row());
}

void resetSeriesTable(SeriesState& s, int n, int k) {
    // otsikot blanks no data cells itself, so the old rows are emptied before the table shrinks to
    // one data row.
    for (int r = 1; r < s.sg5.rowCount(); ++r)
        s.sg5.clearRow(r);
    s.legCount = n;
    s.countedLegs = k;
    otsikot(s);
}

void applyKindWidths(SeriesState& s) {
    // Before the first layout every column field is 0: widths would land on column 0.
    if (!s.laidOut())
        return;
    StringGrid& g = s.sg5;
    // Both branches set the same three columns, so a change of kind replaces the widths of the
    // other kind; a kind of -1 takes the second branch.
    if (s.kind == kKindLiiga) {
        g.setColWidth(s.seriesColOldPelo, 60);
        g.setColWidth(s.seriesColNewPelo, 60);
        g.setColWidth(s.seriesColClub, -1);
    } else {
        g.setColWidth(s.seriesColClub, 50);
        g.setColWidth(s.seriesColOldPelo, -1);
        g.setColWidth(s.seriesColNewPelo, -1);
    }
    g.setColWidth(s.seriesColGroup, -1);
}

// N is checked first because it is the upper bound of K: with N = 8, K may be 3 to 8. When N is
// refused, k stays as the caller set it.
CreateRefusal checkCreate(std::string legsText, std::string countedText, int& n, int& k) {
    n = kokonaisluvuksi(legsText);
    if (n < kLeastLegs || n > kMostLegs)
        return CreateRefusal::Legs;
    k = kokonaisluvuksi(countedText);
    if (k < kMinCounted || k > n)
        return CreateRefusal::Counted;
    return CreateRefusal::None;
}

CreateRefusal createSeries(SeriesState& s) {
    int n = 0;
    int k = 0;
    const CreateRefusal refusal = checkCreate(s.edit1Text, s.edit2Text, n, k);
    if (refusal == CreateRefusal::Legs)
        s.edit1Text.clear();
    else if (refusal == CreateRefusal::Counted)
        s.edit2Text.clear();
    else {
        resetSeriesTable(s, n, k);
        followRulesNumbers(s.footer, n, k);
        // Bodies of the earlier series' legs would otherwise be published with the new one.
        s.legPages.clear();
        // Comes last, after the table, footer and leg pages have their new values, so that none of
        // these steps counts as an unsaved change.
        markSeriesSaved(s);
    }
    return refusal;
}

void putRulesInFooter(SeriesState& s) {
    if (s.kind == kKindLiiga)
        s.footer = std::string(kLiigaRules);
    else if (s.kind == kKindKetju)
        s.footer = std::string(kKetjuRules);
}

// otsikot makes N + 19 columns, so the upper bound is N + 9: with N = 8, columns 9 to 16 qualify.
// The 11 columns before the first layout give a bound of 1, so none does.
bool isLegHeaderColumn(const SeriesState& s, int col) {
    return col > kLegCol0 && col < s.sg5.colCount() - 10;
}

std::string proposedSeriesName(const SeriesState& s) {
    std::string date;
    for (int leg = 1; leg <= s.legCount && date.empty(); ++leg) {
        const std::string_view header = s.sg5.cell(kLegCol0 + leg, 0);
        if (header.find_first_not_of(' ') != std::string_view::npos)
            date = " " + std::string(header);
    }
    const std::string title = s.title.empty() ? std::string("Kokonaiskilpailu") : s.title;
    // Title "Liiga" with the header "12.3." gives "Liiga 12_3_".
    return replaceAll(title + date, ".", "_");
}

std::string legDatePrompt(int leg) {
    return "Anna osakilpailun " + std::to_string(leg) + ". ajankohta?";
}

std::string offeredLegDate(const SeriesState& s, int leg) {
    const std::string header(s.sg5.cell(leg + kLegCol0, 0));
    // legPages may be shorter than N, and is empty after createSeries, so the leg number is
    // checked before it is used as an index.
    if (leg < 1 || leg >= static_cast<int>(s.legPages.size()) || s.legPages[leg].empty())
        return header;
    const std::optional<std::string> date = readTournamentPage(s.legPages[leg]).date;
    if (!date || date->find_first_not_of(' ') == std::string::npos)
        return header;
    return *date;
}

bool isEditableCell(const SeriesState& s, int col, int row) {
    if (row < 1 || row >= s.sg5.rowCount() || col < s.sg5.fixedCols())
        return false;
    return col == s.seriesColPlace || col == s.seriesColGroup || col == s.seriesColNewPelo;
}

} // namespace tk
