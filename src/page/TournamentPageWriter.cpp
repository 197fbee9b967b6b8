#include "page/TournamentPageWriter.h"

#include "common/Text.h"
#include "page/PageEscapes.h"

#include <string>
#include <string_view>

namespace tk {

namespace {

const char* const kHead[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
    "<HTML>",
    "<HEAD>",
    "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">",
    "<TITLE></TITLE>",
    "</HEAD>",
};

// Anything but the full round robin counts as partial rounds, "no selection" included.
std::string bodyLine(const RoundControls& rounds) {
    const bool full = rounds.roundModeIndex == 0;
    std::string line = "<BODY>";
    line += full ? "<!--TAYSIK-->" : "<!--VAJAAK-->";
    line += "<!--KIERROKSIA";
    // Escaped like the other texts: a typed "-->" would otherwise end the comment and let the
    // rest of the count show on the published page.
    line += escapePageText(full ? rounds.fullRoundsText : rounds.partialRoundsText);
    line += "-->";
    return line;
}

std::string headingLine(const std::string& title, const std::string& date) {
    return "<P><U><FONT SIZE=4><B><!--Title-->" + escapePageText(title) + " <!--Date-->" +
           escapePageText(date) + "</B></U></FONT></P>";
}

void appendLine(std::string& page, std::string_view line) {
    page += line;
    page += "\r\n";
}

// The readers take the column titles as written, and the row number of column 0 from the
// grid's own order; a single blank counts as empty so the browser draws the cell's border.
void appendCellContent(std::string& page, const StringGrid& sg2, int col, int row) {
    if (row == 0) {
        page += escapePageText(sg2.cell(col, 0));
    } else if (col == 0) {
        page += std::to_string(row);
        page += '.';
    } else if (const std::string_view text = sg2.cell(col, row); text.empty() || text == " ") {
        page += "<BR>";
    } else {
        page += escapePageText(text);
    }
}

void appendRow(std::string& page, const StringGrid& sg2, int row) {
    appendLine(page, "<TR>");
    // The last column is the cursor's parking place and never belongs to the page.
    for (int col = 0; col < sg2.colCount() - 1; ++col) {
        if (sg2.colWidth(col) <= 0)
            continue;
        page += "<TD><P ALIGN=LEFT>";
        appendCellContent(page, sg2, col, row);
        appendLine(page, "</P></TD>");
    }
    appendLine(page, "</TR>");
}

} // namespace

// Written straight into one string: a big results table makes a page of many thousand lines.
std::string writeTournamentPage(const std::string& title, const std::string& date,
                                const RoundControls& rounds, const StringGrid& sg2) {
    std::string page;
    for (const char* line : kHead)
        appendLine(page, line);
    appendLine(page, bodyLine(rounds));
    appendLine(page, headingLine(title, date));
    appendLine(page, "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>");
    for (int row = 0; row < sg2.rowCount(); ++row)
        appendRow(page, sg2, row);
    appendLine(page, "</TABLE></BODY></HTML>");
    return page;
}

} // namespace tk
