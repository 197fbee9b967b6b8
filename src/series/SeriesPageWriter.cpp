#include "series/SeriesPageWriter.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "page/PageEscapes.h"
#include "series/PageCells.h"

namespace tk {

namespace {

bool isLinkByteKept(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!$'()*-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

// The prefix sits inside a quoted attribute; a quote or ">" in it would end the link early
// and cut the player's name when the page is read back.
std::string attributeText(std::string_view text) {
    return replaceAll(escapePageText(text), "\"", "&quot;");
}

bool isLegColumn(const SeriesState& s, int c) {
    return c > kLegCol0 && c <= kLegCol0 + s.legCount;
}

// The writer's markers tell the reader which page column is which. Column 0 is never one of
// them, even before the first layout when every column field is still 0.
std::string markHeader(const SeriesState& s, int c, std::string t) {
    if (c == 0)
        return t;
    if (c == s.seriesColBest)
        t = "<!--Best-->" + t;
    if (c == s.seriesColNewPelo)
        t = "<!--UP-->" + t;
    if (c == s.seriesColOldPelo)
        t = "<!--VP-->" + t;
    if (isLegColumn(s, c))
        t = "<!--K-->" + t;
    return t;
}

class PageText {
  public:
    void line(std::string_view text) {
        bytes_ += text;
        bytes_ += "\r\n";
    }
    void raw(std::string_view text) { bytes_ += text; }
    std::string take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// One cell of the table straight into the page: a big series is tens of thousands of cells.
void appendCell(PageText& page, const SeriesState& s, int c, int r, const std::string& linkPrefix) {
    if (c == 0 && r > 0) {
        page.raw("<TD><P ALIGN=LEFT>");
        page.raw(std::to_string(r));
        page.line(".</P></TD>");
        return;
    }
    const std::string_view raw = s.sg5.cell(c, r);
    std::string t = escapePageText(raw);
    if (c > 0 && c == s.seriesColPlayer && r > 0 && s.kind == kKindLiiga && !linkPrefix.empty())
        t = "<a href=\"" + attributeText(linkPrefix) + encodeLinkName(raw) + "\">" + t + "</a>";
    if (t.empty() || t == " ")
        t = "<BR>";
    if (r == 0)
        t = markHeader(s, c, std::move(t));
    if (r > 0 && isLegColumn(s, c) && t.find('*') != std::string::npos) {
        page.raw("<TD BGCOLOR=\"#CCCCCC\"><P ALIGN=LEFT>");
        page.raw(replaceAll(t, "*", ""));
    } else {
        page.raw("<TD><P ALIGN=LEFT>");
        page.raw(t);
    }
    page.line("</P></TD>");
}

void writeTable(PageText& page, const SeriesState& s, const std::string& linkPrefix) {
    const StringGrid& g = s.sg5;
    page.line("<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>");
    for (int r = 0; r < g.rowCount(); ++r) {
        page.line("<TR>");
        // The last column is the hidden parking column and never part of the page.
        for (int c = 0; c + 1 < g.colCount(); ++c)
            if (g.colWidth(c) > 0)
                appendCell(page, s, c, r, linkPrefix);
        page.line("</TR>");
    }
    page.line("</TABLE>");
}

void writeLegsAndFooter(PageText& page, const SeriesState& s) {
    for (std::size_t n = 1; n < s.legPages.size(); ++n) {
        if (s.legPages[n].empty())
            continue;
        page.line("<!--Osakilpailu0" + std::to_string(n) + "-->");
        page.raw(s.legPages[n]);
        page.line("<!--Loppu-->");
    }
    page.line("<!--Footer-->");
    // Line by line, so that the end marker stands on a line of its own (or the reader would
    // drop the footer's last line with it) and the footer reads back byte for byte.
    forEachLine(s.footer, [&](std::string_view line) { page.line(line); });
    page.line("<!--Loppu-->");
}

} // namespace

std::string encodeLinkName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (isLinkByteKept(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

bool isSeriesBlockLine(std::string_view line) {
    const auto marks = seriesBlockMarkers().find(line);
    return marks.has(kLegMark) || marks.has(kFooterMark) || marks.has(kBlockEndMark);
}

std::optional<std::string> firstSeriesBlockLine(std::string_view text) {
    LineCursor lines(text);
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (isSeriesBlockLine(line))
            return std::string(line);
    }
    return std::nullopt;
}

std::optional<std::string> footerRefusal(std::string_view footer) {
    const auto line = firstSeriesBlockLine(footer);
    if (!line)
        return std::nullopt;
    return "Alatekstiss\xE4 on rivi, jota kokonaiskilpailun sivu k\xE4ytt\xE4\xE4 osiensa "
           "rajana: \"" +
           *line + "\". Muuta tai poista rivi ennen tallennusta.";
}

std::string writeSeriesPage(const SeriesState& s, const std::string& linkPrefix) {
    if (auto why = footerRefusal(s.footer))
        throw Error(*why);
    PageText page;
    const std::string title = escapePageText(s.title);
    page.line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    page.line("<HTML>");
    page.line("<HEAD>");
    page.line("<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">");
    page.line("<TITLE>" + title + "</TITLE>");
    page.line("</HEAD>");
    page.line(s.kind == kKindLiiga ? "<BODY><!--TAYSIKIERROS-->" : "<BODY><!--VAJAAKIERROS-->");
    page.line("<P><U><FONT SIZE=5><B><!--title-->" + title + "<!--/title--></B></U></FONT></P>");
    writeTable(page, s, linkPrefix);
    writeLegsAndFooter(page, s);
    page.line("</BODY></HTML>");
    return page.take();
}

} // namespace tk
