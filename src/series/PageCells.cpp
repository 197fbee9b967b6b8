#include "series/PageCells.h"

#include "common/Text.h"

namespace tk {

namespace {

constexpr std::string_view kCellMark = "<P ALIGN=LEFT>";

std::string removeFirstNoCase(std::string text, std::string_view what) {
    const auto pos = findNoCase(text, what);
    if (pos != std::string::npos)
        text.erase(pos, what.size());
    return text;
}

} // namespace

std::optional<std::string> pageCellText(std::string_view line) {
    const auto mark = findNoCase(line, kCellMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    std::string rest(line.substr(mark + kCellMark.size()));
    if (containsNoCase(rest, "<a href")) {
        const auto close = rest.find('>');
        if (close != std::string::npos)
            rest.erase(0, close + 1);
        rest = removeFirstNoCase(std::move(rest), "</a>");
    }
    const auto end = findNoCase(rest, "</P>");
    if (end == std::string::npos)
        return std::string();
    rest.resize(end);
    return removeFirstNoCase(std::move(rest), "<BR>");
}

void PageScratch::readLine(std::string_view line) {
    if (line.find('<') == std::string_view::npos)
        return;
    if (auto text = pageCellText(line)) {
        if (table_.colCount() <= col_)
            table_.setColCount(col_ + 1);
        if (table_.rowCount() <= row_)
            table_.setRowCount(row_ + 1);
        table_.setCell(col_, row_, std::move(*text));
        ++col_;
    }
    if (containsNoCase(line, "</TR>")) {
        col_ = 0;
        ++row_;
    }
}

} // namespace tk
