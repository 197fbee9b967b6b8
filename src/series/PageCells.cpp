#include "series/PageCells.h"

#include "common/Text.h"
#include "common/TextLimits.h"
#include "page/TournamentPageReader.h"

namespace tk {

namespace {

// `text` without the first `what` in it.
std::string withoutFirstNoCase(std::string_view text, std::string_view what) {
    const auto pos = findNoCase(text, what);
    if (pos == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() - what.size());
    out.append(text.substr(0, pos));
    out.append(text.substr(pos + what.size()));
    return out;
}

} // namespace

std::optional<std::string> pageCellText(std::string_view line) {
    const auto mark = findNoCase(line, kCellMarker);
    if (mark == std::string_view::npos)
        return std::nullopt;
    return pageCellTextAt(line, mark);
}

std::string pageCellTextAt(std::string_view line, std::size_t cellAt) {
    std::string_view rest = line.substr(cellAt + kCellMarker.size());
    // A link keeps its text: cut up to the first ">" and take out the first "</a>". The
    // searches after it look at the text as cut, where a new marker may have formed.
    std::string unlinked;
    if (containsNoCase(rest, "<a href")) {
        const auto close = rest.find('>');
        if (close != std::string_view::npos)
            rest.remove_prefix(close + 1);
        unlinked = withoutFirstNoCase(rest, "</a>");
        rest = unlinked;
    }
    const auto end = findNoCase(rest, "</P>");
    if (end == std::string_view::npos)
        return std::string();
    return withoutFirstNoCase(rest.substr(0, end), "<BR>");
}

void PageScratch::readLine(std::string_view line, std::size_t cellAt, bool rowEnds) {
    ++lines_;
    if (cellAt != std::string_view::npos) {
        std::string text = pageCellTextAt(line, cellAt);
        checkLength(TextKind::Cell, text, lines_);
        if (table_.colCount() <= col_)
            table_.setColCount(col_ + 1);
        if (table_.rowCount() <= row_)
            table_.setRowCount(row_ + 1);
        table_.setCell(col_, row_, std::move(text));
        ++col_;
    }
    if (rowEnds) {
        col_ = 0;
        ++row_;
    }
}

bool PageScratch::hasPlayerRows() const {
    return tk::hasPlayerRows(table_);
}

const LineMarkers& seriesBlockMarkers() {
    static const LineMarkers markers{"<!--osakilpailu", "<!--footer", "<!--loppu-->"};
    return markers;
}

} // namespace tk
