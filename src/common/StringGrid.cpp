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

void StringGrid::removeRow(int row) {
    if (row < 0 || row >= rowCount_)
        return;
    const int last = rowCount_ - 1;
    if (row < static_cast<int>(rows_.size())) {
        if (static_cast<int>(rows_.size()) <= last)
            rows_.resize(last + 1);
        const auto first = rows_.begin() + row, end = rows_.begin() + last + 1;
        std::rotate(first, first + 1, end);
        keepCellsBeyondColCount(row, last);
        auto& freed = rows_[last];
        for (int c = 0; c < colCount_ && c < static_cast<int>(freed.size()); ++c)
            freed[c].clear();
    }
    rowCount_ = std::max(last, 1);
    row_ = std::min(row_, rowCount_ - 1);
    changed();
}

// After the rows row+1 .. last moved up by one, puts their cells beyond ColCount back in the
// rows they were in: only the visible columns take part in a removal.
void StringGrid::keepCellsBeyondColCount(int row, int last) {
    const auto width = static_cast<std::size_t>(colCount_);
    bool wide = false;
    for (int r = row; r <= last && !wide; ++r)
        wide = rows_[r].size() > width;
    if (!wide)
        return;
    std::vector<std::vector<std::string>> beyond;
    for (int r = row; r <= last; ++r) {
        auto& cells = rows_[r];
        beyond.emplace_back(std::make_move_iterator(cells.begin() + std::min(width, cells.size())),
                            std::make_move_iterator(cells.end()));
        cells.resize(std::min(width, cells.size()));
    }
    // beyond[i] came from the row now at row+i, which was row+i+1 before the move; the row now
    // at `last` was `row`.
    std::rotate(beyond.begin(), beyond.end() - 1, beyond.end());
    for (int r = row; r <= last; ++r) {
        auto& tail = beyond[static_cast<std::size_t>(r - row)];
        if (tail.empty())
            continue;
        auto& cells = rows_[r];
        cells.resize(width);
        cells.insert(cells.end(), std::make_move_iterator(tail.begin()),
                     std::make_move_iterator(tail.end()));
    }
}

void StringGrid::reorderRows(int first, const std::vector<int>& order) {
    if (order.empty())
        return;
    const int needed = first + static_cast<int>(order.size());
    if (static_cast<int>(rows_.size()) < needed)
        rows_.resize(needed);
    std::vector<std::vector<std::string>> moved;
    moved.reserve(order.size());
    for (const int from : order)
        moved.push_back(std::move(rows_[first + from]));
    std::move(moved.begin(), moved.end(), rows_.begin() + first);
    changed();
}

void StringGrid::takeRows(int first, std::vector<std::vector<std::string>> rows) {
    if (rows.empty())
        return;
    const int needed = first + static_cast<int>(rows.size());
    if (static_cast<int>(rows_.size()) < needed)
        rows_.resize(needed);
    std::move(rows.begin(), rows.end(), rows_.begin() + first);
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

void StringGrid::adoptContents(StringGrid other) {
    // A view keeps its column positions while the layout version stands; the adopted grid's
    // own count may equal the one the view last saw, so the new one is past both.
    const unsigned version = std::max(layoutVersion_, other.layoutVersion_) + 1;
    other.observer_ = std::move(observer_);
    *this = std::move(other);
    layoutVersion_ = version;
    changed();
}

void StringGrid::changed() {
    if (observer_)
        observer_();
}

} // namespace tk
