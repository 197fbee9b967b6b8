#include "common/StringGrid.h"

#include <algorithm>
#include <stdexcept>

namespace tk {

namespace {
const std::string kEmpty;
}

StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount), rowCount_(rowCount), fixedCols_(fixedCols), fixedRows_(fixedRows),
      col_(fixedCols), row_(fixedRows) {}

void StringGrid::setColCount(int n) {
    colCount_ = std::max(n, 1);
    col_ = std::min(col_, colCount_ - 1);
    ++layoutVersion_;
    changed();
}

void StringGrid::setRowCount(int n) {
    rowCount_ = std::max(n, 1);
    row_ = std::min(row_, rowCount_ - 1);
    changed();
}

void StringGrid::setFixedCols(int n) {
    fixedCols_ = n;
    ++layoutVersion_;
    changed();
}

void StringGrid::setFixedRows(int n) {
    fixedRows_ = n;
    changed();
}

const std::string& StringGrid::cell(int col, int row) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(rows_.size()))
        return kEmpty;
    const auto& r = rows_[row];
    if (col >= static_cast<int>(r.size()))
        return kEmpty;
    return r[col];
}

std::vector<std::string>& StringGrid::rowStore(int row) {
    if (row >= static_cast<int>(rows_.size()))
        rows_.resize(row + 1);
    return rows_[row];
}

void StringGrid::setCell(int col, int row, std::string text) {
    if (col < 0 || row < 0)
        throw std::out_of_range("grid cell index");
    if (text.empty() && cell(col, row).empty())
        return;
    auto& r = rowStore(row);
    if (col >= static_cast<int>(r.size()))
        r.resize(col + 1);
    r[col] = std::move(text);
    changed();
}

void StringGrid::clearRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    auto& r = rows_[row];
    for (int c = 0; c < colCount_ && c < static_cast<int>(r.size()); ++c)
        r[c].clear();
    changed();
}

void StringGrid::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0)
        return;
    const int needed = std::max(from, to) + 1;
    if (static_cast<int>(rows_.size()) < needed)
        rows_.resize(needed);
    if (from < to)
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    else
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    changed();
}

int StringGrid::colWidth(int col) const {
    const auto it = widths_.find(col);
    return it == widths_.end() ? kDefaultColWidth : it->second;
}

void StringGrid::setColWidth(int col, int width) {
    widths_[col] = width;
    ++layoutVersion_;
    changed();
}

void StringGrid::setCurrent(int col, int row) {
    col_ = std::clamp(col, 0, colCount_ - 1);
    row_ = std::clamp(row, 0, rowCount_ - 1);
    changed();
}

void StringGrid::changed() {
    if (observer_)
        observer_();
}

} // namespace tk
