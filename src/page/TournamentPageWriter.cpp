#include "common/Text.h"
#include "page/PageEscapes.h"
#include "page/TournamentPage.h"

#include <vector>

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

// The readers take the column titles as written, and the row number of column 0 from the
// grid's own order; a single blank counts as empty so the browser draws the cell's border.
std::string cellContent(const StringGrid& sg2, int col, int row) {
    if (row == 0)
        return escapePageText(sg2.cell(col, 0));
    if (col == 0)
        return std::to_string(row) + ".";
    const std::string& text = sg2.cell(col, row);
    if (text.empty() || text == " ")
        return "<BR>";
    return escapePageText(text);
}

void addRow(std::vector<std::string>& lines, const StringGrid& sg2, int row) {
    lines.emplace_back("<TR>");
    // The last column is the cursor's parking place and never belongs to the page.
    for (int col = 0; col < sg2.colCount() - 1; ++col) {
        if (sg2.colWidth(col) > 0)
            lines.push_back("<TD><P ALIGN=LEFT>" + cellContent(sg2, col, row) + "</P></TD>");
    }
    lines.emplace_back("</TR>");
}

} // namespace

std::string writeTournamentPage(const std::string& title, const std::string& date,
                                const RoundControls& rounds, const StringGrid& sg2) {
    std::vector<std::string> lines(std::begin(kHead), std::end(kHead));
    lines.push_back(bodyLine(rounds));
    lines.push_back(headingLine(title, date));
    lines.emplace_back("<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>");
    for (int row = 0; row < sg2.rowCount(); ++row)
        addRow(lines, sg2, row);
    lines.emplace_back("</TABLE></BODY></HTML>");
    return joinLinesCrLf(lines);
}

} // namespace tk
