#include "series/SeriesPageReader.h"

#include "common/Errors.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "page/PageEscapes.h"
#include "series/LegCleaning.h"
#include "series/PageCells.h"
#include "series/Standings.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tk {

namespace {

constexpr int kLegSlots = 100; // legs 1 to 99 at least

// What a series page holds, read without touching the window's state.
struct SeriesPageData {
    std::optional<std::string> title;
    std::optional<int> kind;
    PageScratch scratch;
    int legHeaders = 0;
    bool hasLegBlocks = false;
    std::map<int, std::string> legs;
    std::optional<std::string> footer;
};

// What the table part of a series page marks on its lines, found in one walk over each line.
enum TableMark : std::size_t {
    kTitleMark,
    kLegHeaderMark,
    kPartialMark,
    kFullMark,
    kCellMark,
    kRowEndMark,
    kFirstLegBlockMark,
    kFooterBlockMark
};

const LineMarkers& tableMarkers() {
    static const LineMarkers markers{"<!--title-->",        "<!--K-->",  "<!--VAJAAKIERROS-->",
                                     "<!--TAYSIKIERROS-->", kCellMarker, kRowEndMarker,
                                     "<!--osakilpailu",     "<!--footer"};
    return markers;
}

void readTableLine(SeriesPageData& page, std::string_view line, const LineMarkers::Found& marks) {
    if (marks.has(kTitleMark)) {
        const auto start = marks[kTitleMark] + 12;
        const auto end = findNoCase(line, "<!--/title-->", start);
        page.title = end == std::string_view::npos
                         ? std::string()
                         : unescapePageText(line.substr(start, end - start));
        checkLength(TextKind::Title, *page.title, page.scratch.lines() + 1);
    }
    page.scratch.readLine(line, marks[kCellMark], marks.has(kRowEndMark));
    if (marks.has(kLegHeaderMark))
        ++page.legHeaders;
    if (marks.has(kPartialMark))
        page.kind = kKindKetju;
    if (marks.has(kFullMark))
        page.kind = kKindLiiga;
}

int legNumber(std::string_view marker) {
    const auto from = findNoCase(marker, "<!--osakilpailu") + 15;
    const auto end = marker.find("-->", from);
    return strToInt(marker.substr(from, end == std::string_view::npos ? end : end - from));
}

// Leg blocks follow the table: a marker line with the leg number, the kept body, an end line.
// Returns the line read last.
std::string_view readLegBlocks(SeriesPageData& page, LineCursor& lines, std::string_view last) {
    page.hasLegBlocks = true;
    const int maxLeg = std::max(kLegSlots - 1, page.legHeaders);
    const LineMarkers& markers = seriesBlockMarkers();
    int leg = legNumber(last);
    bool lastIsFooter = markers.find(last).has(kFooterMark);
    std::string collected;
    while (!lines.atEnd() && !lastIsFooter) {
        std::string_view line = lines.next();
        auto marks = markers.find(line);
        // A marker line right after a marker line starts the block again: taken as the first
        // line of the kept page, it would end that page early once written and read back.
        while (marks.has(kLegMark)) {
            leg = legNumber(line);
            line = lines.next();
            marks = markers.find(line);
        }
        last = line;
        lastIsFooter = marks.has(kFooterMark);
        if (marks.has(kBlockEndMark)) {
            if (leg >= 1 && leg <= maxLeg)
                page.legs[leg] = std::move(collected);
            collected.clear();
        } else {
            collected += line;
            collected += "\r\n";
        }
    }
    return last;
}

void readFooter(SeriesPageData& page, LineCursor& lines) {
    std::string footer;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (containsNoCase(line, "<!--loppu-->"))
            break;
        footer += line;
        footer += "\r\n";
    }
    page.footer = std::move(footer);
}

SeriesPageData parseSeriesPage(std::string_view bytes) {
    checkLineLengths(bytes);
    SeriesPageData page;
    LineCursor lines(bytes);
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        const auto marks = tableMarkers().find(line);
        if (marks.has(kFirstLegBlockMark)) {
            const std::string_view last = readLegBlocks(page, lines, line);
            if (containsNoCase(last, "<!--footer-->"))
                readFooter(page, lines);
            return page;
        }
        if (marks.has(kFooterBlockMark)) {
            if (containsNoCase(line, "<!--footer-->"))
                readFooter(page, lines);
            return page;
        }
        readTableLine(page, line, marks);
    }
    return page;
}

// K stands in the two characters after the 11-character marker that opens the header cell.
// The best-legs header: its marker starts the cell, and K is the two characters after it.
// A marker further in is no such header: K would be read from the wrong place, and the column
// would be written back with the marker first and a different K.
constexpr std::string_view kBestMarker = "<!--best-->";

bool isBestHeader(std::string_view header) {
    return findNoCase(header.substr(0, kBestMarker.size()), kBestMarker) == 0;
}

std::string countedText(const StringGrid& scratch) {
    std::string text;
    for (int c = 0; c < scratch.colCount(); ++c) {
        const std::string_view header = scratch.cell(c, 0);
        if (isBestHeader(header))
            text = replaceAll(header.substr(kBestMarker.size(), 2), " ", "");
    }
    return text;
}

std::optional<std::string> refusal(int n, const std::string& kText, int& k) {
    if (n == 0)
        return "Kokonaiskilpailun sivulta puuttuvat osakilpailujen sarakkeet.";
    if (n < kLeastLegs || n > kMostLegs)
        return "Kokonaiskilpailun sivulla on " + std::to_string(n) +
               " osakilpailun saraketta; osakilpailuja voi olla " + std::to_string(kLeastLegs) +
               "-" + std::to_string(kMostLegs) + ".";
    const auto parsed = parseInteger(kText);
    if (!parsed)
        return "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (" + kText +
               ") ei ole kelvollinen luku.";
    if (*parsed < 1)
        return "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (" + kText +
               ") on pienempi kuin 1.";
    if (*parsed > n)
        return "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (" + kText +
               ") on suurempi kuin osakilpailujen m\xE4\xE4r\xE4 (" + std::to_string(n) + ").";
    k = *parsed;
    return std::nullopt;
}

// The kept pages are published again with the series: a page from elsewhere gives them only
// cleaned, as the leg import does.
void takeLegs(SeriesState& s, const SeriesPageData& page, std::vector<std::string>* removed) {
    if (!page.hasLegBlocks)
        return;
    int size = std::max(static_cast<int>(s.legPages.size()), kLegSlots);
    if (!page.legs.empty())
        size = std::max(size, page.legs.rbegin()->first + 1);
    s.legPages.resize(size);
    for (const auto& [leg, body] : page.legs) {
        CleanedLegBody cleaned = cleanLegBody(body);
        s.legPages[leg] = std::move(cleaned.text);
        if (removed)
            for (std::string& what : cleaned.removed)
                if (std::find(removed->begin(), removed->end(), what) == removed->end())
                    removed->push_back(std::move(what));
    }
}

void takeTitleKindLegsFooter(SeriesState& s, const SeriesPageData& page,
                             std::vector<std::string>* removed) {
    if (page.title)
        s.title = *page.title;
    if (page.kind)
        s.kind = *page.kind;
    takeLegs(s, page, removed);
    if (page.footer)
        s.footer = *page.footer;
    applyKindWidths(s);
}

void copyColumn(StringGrid& g, int to, const StringGrid& scratch, int from, int firstRow) {
    for (int r = firstRow; r < scratch.rowCount(); ++r)
        g.setCell(to, r, unescapePageText(scratch.cell(from, r)));
}

// A marked header column: the header without its marker, then the data rows.
void copyMarked(StringGrid& g, int to, const StringGrid& scratch, int from, std::string_view mark) {
    g.setCell(to, 0, unescapePageText(replaceFirst(scratch.cell(from, 0), mark, "")));
    copyColumn(g, to, scratch, from, 1);
}

// A header that carries a marker is placed by its marker alone: once a marker is taken out,
// the rest may read like another column's title (a "<!--Best-->" inside the old ratings'
// header), and the title would then pull a second column's cells into that column.
bool hasMarker(std::string_view header) {
    for (const std::string_view marker : {"<!--K-->", "<!--VP-->", "<!--UP-->"})
        if (header.find(marker) != std::string_view::npos)
            return true;
    return isBestHeader(header);
}

// The columns a page column takes by its title alone. A leg column is found by its marker
// only: a leg dated "Sija" is no place column.
std::vector<int> titledColumns(const SeriesState& s) {
    return {s.seriesColPlayer, s.seriesColClub,  s.seriesColOldPelo, s.seriesColNewPelo,
            s.seriesColPlace,  s.seriesColGroup, s.seriesColBest};
}

void placeColumns(SeriesState& s, const StringGrid& scratch) {
    const std::vector<int> titled = titledColumns(s);
    StringGrid& g = s.sg5;
    g.setRowCount(scratch.rowCount());
    for (int r = 2; r < g.rowCount(); ++r)
        g.clearRow(r);
    // The titles as the table stood before any page column came in: a marked column placed
    // earlier may take a title ("<!--UP-->Sija"), and the column truly titled so must not then
    // be copied over it as well.
    std::vector<std::pair<int, std::string>> titles;
    for (const int j : titled)
        titles.emplace_back(j, std::string(g.cell(j, 0)));
    int nextLeg = kLegCol0 + 1;
    for (int sc = 0; sc < scratch.colCount(); ++sc) {
        const std::string_view header = scratch.cell(sc, 0);
        if (!hasMarker(header)) {
            const std::string title = unescapePageText(header);
            for (const auto& [j, before] : titles)
                if (before == title)
                    copyColumn(g, j, scratch, sc, 0);
        }
        // N counts the lines that hold the marker, but a cell's marker may also form only
        // when its "<BR>" is taken out: the legs never run past the last leg column.
        if (header.find("<!--K-->") != std::string::npos && nextLeg <= kLegCol0 + s.legCount)
            copyMarked(g, nextLeg++, scratch, sc, "<!--K-->");
        if (header.find("<!--VP-->") != std::string::npos)
            copyMarked(g, s.seriesColOldPelo, scratch, sc, "<!--VP-->");
        if (header.find("<!--UP-->") != std::string::npos)
            copyMarked(g, s.seriesColNewPelo, scratch, sc, "<!--UP-->");
        if (isBestHeader(header))
            copyMarked(g, s.seriesColBest, scratch, sc, header.substr(0, kBestMarker.size()));
    }
}

} // namespace

std::optional<std::string> readSeriesPage(SeriesState& s, std::string_view bytes,
                                          std::vector<std::string>* removed) {
    const SeriesPageData page = parseSeriesPage(bytes);
    const StringGrid& scratch = page.scratch.table();
    const std::string kText = countedText(scratch);
    // No standings table on the page (a tournament page, markup the reader cannot follow):
    // nothing of it is taken.
    if (kText.empty())
        throw NoPlayersError();
    const int n = page.legHeaders;
    int k = 0;
    if (auto why = refusal(n, kText, k))
        return why;
    // The legs of the series shown until now are no part of the one opened.
    s.legPages.clear();
    takeTitleKindLegsFooter(s, page, removed);
    s.edit1Text = std::to_string(n);
    s.edit2Text = kText;
    resetSeriesTable(s, n, k);
    placeColumns(s, scratch);
    return std::nullopt;
}

std::optional<std::string> openSeriesPage(SeriesState& s, std::string_view bytes,
                                          std::vector<std::string>* removed) {
    auto why = readSeriesPage(s, bytes, removed);
    if (!why)
        recomputeStandings(s);
    return why;
}

} // namespace tk
