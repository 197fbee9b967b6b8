#include "page/TournamentPageReader.h"

#include "common/Errors.h"
#include "common/LineMarkers.h"
#include "common/Text.h"
#include "common/TextLimits.h"
#include "page/PageEscapes.h"
#include "page/RoundItems.h"

namespace tk {

namespace {

constexpr std::string_view kPartialMarker = "<!--vajaak-->";
constexpr std::string_view kFullMarker = "<!--taysik-->";
constexpr std::string_view kCountMarker = "<!--kierroksia";
constexpr std::string_view kNewPeloTitle = ">uusi pelo<";
constexpr std::string_view kDateMarker = "<!--date-->";
constexpr std::string_view kTitleMarker = "<!--title-->";
constexpr std::string_view kCellMarker = "<P ALIGN=LEFT>";
constexpr auto npos = std::string::npos;

// The markers of the page, found in one walk over each line.
enum PageMark : std::size_t {
    kPartialMark,
    kFullMark,
    kCountMark,
    kDateMark,
    kTitleMark,
    kCellMark,
    kRowEndMark
};

const LineMarkers& pageMarkers() {
    static const LineMarkers markers{kPartialMarker, kFullMarker, kCountMarker, kDateMarker,
                                     kTitleMarker,   kCellMarker, "</TR>"};
    return markers;
}

struct PageReading {
    TournamentPageData data;
    int row = 0;
    int col = 0;
    std::size_t line = 0; // the page's line being read, from 1
};

// The round count is the text between "<!--KIERROKSIA" and the next "-->"; without that
// end there is no count to select, which leaves the selector without selection.
int roundCountIndex(std::string_view line, std::size_t countAt,
                    const std::vector<std::string>& items) {
    const std::size_t start = countAt + kCountMarker.size();
    const std::size_t end = line.find("-->", start);
    if (end == npos)
        return -1;
    return roundItemIndex(items, unescapePageText(line.substr(start, end - start)));
}

void readRoundMarkers(std::string_view line, const LineMarkers::Found& marks,
                      TournamentPageData& data) {
    const bool hasCount = marks.has(kCountMark);
    if (marks.has(kPartialMark)) {
        if (hasCount)
            data.partialRoundsIndex = roundCountIndex(line, marks[kCountMark], partialRoundItems());
        data.gameType = 1;
        data.partialMarkerSeen = true;
        data.fullMarkerSeen = false;
    }
    if (marks.has(kFullMark)) {
        if (hasCount)
            data.fullRoundsIndex = roundCountIndex(line, marks[kCountMark], fullRoundItems());
        data.gameType = 2;
        data.fullMarkerSeen = true;
        data.partialMarkerSeen = false;
    }
    // Only a page that shows the new ratings is a rated ("Pikapeli") tournament.
    if (containsNoCase(line, kNewPeloTitle))
        data.gameType = 0;
}

// The text after `marker` up to the next "<" (the title and the date end at the markup that
// follows them); empty when no "<" follows. Empty optional when the line lacks the marker,
// which otherwise stands at `pos`.
std::optional<std::string> textAfterMarker(std::string_view line, std::size_t pos,
                                           std::string_view marker) {
    if (pos == npos)
        return std::nullopt;
    const std::size_t start = pos + marker.size();
    const std::size_t end = line.find('<', start);
    if (end == npos)
        return std::string();
    return std::string(line.substr(start, end - start));
}

void readTitleAndDate(std::string_view line, const LineMarkers::Found& marks,
                      PageReading& reading) {
    TournamentPageData& data = reading.data;
    if (auto date = textAfterMarker(line, marks[kDateMark], kDateMarker)) {
        data.date = unescapePageText(*date);
        checkLength(TextKind::Date, *data.date, reading.line);
    }
    if (auto title = textAfterMarker(line, marks[kTitleMark], kTitleMarker)) {
        // The writer puts one blank between the title and the date marker.
        if (!title->empty() && title->back() == ' ')
            title->pop_back();
        data.title = unescapePageText(*title);
        checkLength(TextKind::Title, *data.title, reading.line);
    }
}

std::string removeFirstNoCase(std::string text, std::string_view what) {
    const std::size_t pos = findNoCase(text, what);
    if (pos != npos)
        text.erase(pos, what.size());
    return text;
}

// A cell whose text is a link keeps only the link text: the cut is made at the first ">"
// of the cell, so a link that does not open the cell is not removed cleanly.
void dropLink(std::string& rest) {
    if (!containsNoCase(rest, "<a href"))
        return;
    const std::size_t gt = rest.find('>');
    if (gt != npos)
        rest.erase(0, gt + 1);
    rest = removeFirstNoCase(std::move(rest), "</a>");
}

void endRow(PageReading& reading) {
    reading.col = 0;
    ++reading.row;
}

void storeCell(PageReading& reading, std::string content) {
    StringGrid& scratch = reading.data.scratch;
    if (reading.col >= scratch.colCount())
        scratch.setColCount(reading.col + 1);
    if (reading.row >= scratch.rowCount())
        scratch.setRowCount(reading.row + 1);
    scratch.setCell(reading.col, reading.row, std::move(content));
    ++reading.col;
}

// A cell line: the content stored, then the line as cut by the cell rules, which the row end
// test then looks at. Any other line is looked at as it stands.
void readCellAndRowEnd(std::string_view line, const LineMarkers::Found& marks,
                       PageReading& reading) {
    const std::size_t pos = marks[kCellMark];
    if (pos != npos) {
        std::string rest(line.substr(pos + kCellMarker.size()));
        dropLink(rest);
        const std::size_t end = findNoCase(rest, "</P>");
        std::string content = end == npos ? std::string() : rest.substr(0, end);
        content = removeFirstNoCase(std::move(content), "<BR>");
        content = unescapePageText(content);
        checkLength(TextKind::Cell, content, reading.line);
        storeCell(reading, std::move(content));
        if (containsNoCase(rest, "</TR>"))
            endRow(reading);
    } else if (marks.has(kRowEndMark)) {
        endRow(reading);
    }
}

void readLine(std::string_view line, PageReading& reading) {
    // Every marker of the page starts with "<" (">uusi pelo<" holds one).
    if (line.find('<') == npos)
        return;
    const auto marks = pageMarkers().find(line);
    readRoundMarkers(line, marks, reading.data);
    readTitleAndDate(line, marks, reading);
    readCellAndRowEnd(line, marks, reading);
}

} // namespace

TournamentPageData readTournamentPage(std::string_view bytes) {
    checkLineLengths(bytes);
    PageReading reading;
    forEachLine(bytes, [&](std::string_view line) {
        ++reading.line;
        readLine(line, reading);
    });
    return std::move(reading.data);
}

bool hasPlayerRows(const StringGrid& scratch) {
    // The running numbers of the "Nr" column stand on every row, a blank one too.
    for (int c = 0; c < scratch.colCount(); ++c) {
        if (scratch.cell(c, 0) == "Nr")
            continue;
        for (int r = 1; r < scratch.rowCount(); ++r)
            if (!scratch.cell(c, r).empty())
                return true;
    }
    return false;
}

} // namespace tk
