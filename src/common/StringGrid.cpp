#include "common/StringGrid.h"

#include "common/HugePages.h"
#include "common/ScratchSpace.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace tk {

StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount), rowCount_(rowCount), fixedCols_(fixedCols), fixedRows_(fixedRows),
      col_(fixedCols), row_(fixedRows) {}

void StringGrid::setColCount(int n) {
    // At least one column remains, so colCount_ - 1 is a valid place for the cursor here and a
    // valid upper bound for std::clamp in setCurrent.
    colCount_ = std::max(n, 1);
    col_ = std::min(col_, colCount_ - 1);
    ++layoutVersion_;
    changed();
}

void StringGrid::setRowCount(int n) {
    if (std::max(n, 1) != rowCount_)
        reordered();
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

void StringGrid::widen(int width) {
    if (width <= width_)
        return;
    std::vector<CellText> wider;
    const std::size_t cells =
        static_cast<std::size_t>(storedRows_) * static_cast<std::size_t>(width);
    reserveOnHugePages(wider, cells);
    wider.resize(cells);
    for (int r = 0; r < storedRows_; ++r)
        for (int c = 0; c < width_; ++c)
            wider[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(c)] = std::move(at(c, r));
    cells_ = std::move(wider);
    width_ = width;
}

void StringGrid::store(int col, int row) {
    if (col >= width_)
        widen(std::max(col + 1, colCount_));
    if (row >= storedRows_) {
        storedRows_ = row + 1;
        const std::size_t cells =
            static_cast<std::size_t>(storedRows_) * static_cast<std::size_t>(width_);
        if (cells > cells_.capacity())
            makeRoom(std::max(cells, 2 * cells_.capacity()));
        cells_.resize(cells);
    }
}

void StringGrid::makeRoom(std::size_t cells) {
    if (cells <= cells_.capacity())
        return;
    // A federation's register makes a store of tens of megabytes that its sort and searches
    // reach at random: on huge pages, each reach spares a walk of the page tables.
    std::vector<CellText> roomier;
    reserveOnHugePages(roomier, cells);
    roomier.insert(roomier.end(), std::make_move_iterator(cells_.begin()),
                   std::make_move_iterator(cells_.end()));
    cells_ = std::move(roomier);
}

void StringGrid::setCell(int col, int row, std::string_view text) {
    if (col < 0 || row < 0)
        throw std::out_of_range("grid cell index");
    if (text.empty() && cell(col, row).empty())
        return;
    // The text may be a view of one of this grid's cells, which the store's growth moves:
    // it is taken before the store grows.
    CellText taken(text);
    if (col == 0)
        reordered();
    store(col, row);
    at(col, row) = std::move(taken);
    changed();
}

void StringGrid::clearRow(int row) {
    if (row < 0 || row >= storedRows_)
        return;
    for (int c = 0; c < colCount_ && c < width_; ++c)
        at(c, row).clear();
    reordered();
    changed();
}

void StringGrid::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0)
        return;
    if (width_ > 0) {
        store(0, std::max(from, to));
        const auto rowAt = [this](int r) {
            return cells_.begin() + static_cast<std::ptrdiff_t>(r) * width_;
        };
        // The moving row is held aside and the rows between shift by one move per cell, which
        // costs a third of what a rotation's swaps cost.
        std::vector<CellText> held(std::make_move_iterator(rowAt(from)),
                                   std::make_move_iterator(rowAt(from + 1)));
        if (from < to)
            std::move(rowAt(from + 1), rowAt(to + 1), rowAt(from));
        else
            std::move_backward(rowAt(to), rowAt(from), rowAt(from + 1));
        std::move(held.begin(), held.end(), rowAt(to));
    }
    reordered();
    changed();
}

void StringGrid::removeRow(int row) {
    if (row < 0 || row >= rowCount_)
        return;
    const int last = rowCount_ - 1;
    // Only the columns up to ColCount move up; the cells beyond stay in their rows.
    const int cols = std::min(colCount_, width_);
    const int end = std::min(last, storedRows_ - 1);
    for (int r = row; r < end; ++r)
        for (int c = 0; c < cols; ++c)
            at(c, r) = std::move(at(c, r + 1));
    if (row <= end)
        for (int c = 0; c < cols; ++c)
            at(c, end).clear();
    rowCount_ = std::max(last, 1);
    row_ = std::min(row_, rowCount_ - 1);
    reordered();
    changed();
}

void StringGrid::reorderRows(int first, const std::vector<int>& order) {
    ScratchSpace space;
    reorderRowCells(first, order, 0, width_, space);
}

namespace {

// Rows are gathered in an order of their own, far apart in a long list: each is asked for
// this many rows ahead, both ends of it, as a row of cells may cross a line of the cache, so
// that the waits for memory overlap.
constexpr std::size_t kAhead = 32;

void prefetchSpan(const CellText* from, int cells) {
    __builtin_prefetch(from);
    __builtin_prefetch(reinterpret_cast<const char*>(from + cells) - 1);
}

} // namespace

void StringGrid::reorderRowCells(int first, const std::vector<int>& order, int fromCol, int toCol) {
    ScratchSpace space;
    reorderRowCells(first, order, fromCol, toCol, space);
}

void StringGrid::reorderRows(int first, const std::vector<int>& order, ScratchSpace& space) {
    reorderRowCells(first, order, 0, width_, space);
}

void StringGrid::reorderRowCells(int first, const std::vector<int>& order, int fromCol, int toCol,
                                 ScratchSpace& space) {
    if (order.empty())
        return;
    if (fromCol < toCol) {
        store(toCol - 1, first + static_cast<int>(order.size()) - 1);
        // The cells go out into the scratch in their new order, then back.
        const std::size_t width = static_cast<std::size_t>(toCol - fromCol);
        CellText* const moved =
            reinterpret_cast<CellText*>(space.take(order.size() * width * sizeof(CellText)));
        CellText* next = moved;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i + kAhead < order.size())
                prefetchSpan(&at(fromCol, first + order[i + kAhead]), toCol - fromCol);
            for (int c = fromCol; c < toCol; ++c)
                new (next++) CellText(std::move(at(c, first + order[i])));
        }
        // Every cell left in the scratch is moved from, holding nothing: none needs its
        // destructor.
        next = moved;
        for (int r = 0; r < static_cast<int>(order.size()); ++r)
            for (int c = fromCol; c < toCol; ++c)
                at(c, first + r) = std::move(*next++);
    }
    if (fromCol == 0)
        reordered();
    changed();
}

void StringGrid::takeRows(int first, std::vector<CellText> cells, int width, TextBlocks texts) {
    if (cells.empty() || width <= 0)
        return;
    const int rows = static_cast<int>(cells.size() / static_cast<std::size_t>(width));
    const int last = first + rows - 1;
    if (first == 0 && width >= width_ && last + 1 >= storedRows_) {
        // Nothing stored survives: the cells become the store as they are.
        cells_ = std::move(cells);
        texts_ = std::move(texts); // the cells before are gone, and with them their borrowing
        width_ = width;
        storedRows_ = rows;
        reordered();
        changed();
        return;
    }
    texts_.take(std::move(texts));
    widen(width);
    if (last >= storedRows_) {
        makeRoom(static_cast<std::size_t>(last + 1) * static_cast<std::size_t>(width_));
        store(0, last);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < width_; ++c)
            at(c, first + r) =
                c < width ? std::move(cells[static_cast<std::size_t>(r) * width + c]) : CellText();
    reordered();
    changed();
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || static_cast<std::size_t>(col) >= widths_.size())
        return kDefaultColWidth;
    return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0)
        throw std::out_of_range("grid column index");
    if (static_cast<std::size_t>(col) >= widths_.size())
        widths_.resize(static_cast<std::size_t>(col) + 1, kDefaultColWidth);
    widths_[static_cast<std::size_t>(col)] = width;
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
    // The observer is handed to the other grid first, or the assignment would replace it with that
    // grid's own.
    other.observer_ = std::move(observer_);
    *this = std::move(other);
    layoutVersion_ = version;
    changed();
}

void StringGrid::swapRows(StringGrid& other) {
    const bool ordered = rowsOrdered(), otherOrdered = other.rowsOrdered();
    std::swap(cells_, other.cells_);
    std::swap(texts_, other.texts_);
    std::swap(width_, other.width_);
    std::swap(storedRows_, other.storedRows_);
    std::swap(rowCount_, other.rowCount_);
    for (auto [grid, marked] : {std::pair{this, otherOrdered}, std::pair{&other, ordered}}) {
        grid->reordered();
        if (marked)
            grid->markRowsOrdered();
        grid->row_ = std::min(grid->row_, grid->rowCount_ - 1);
        grid->changed();
    }
}

void StringGrid::changed() {
    if (observer_)
        observer_();
}

} // namespace tk
