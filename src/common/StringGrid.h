// The program keeps its data as text in grids, as the windows show them. StringGrid is that
// store: cells of text, RowCount/ColCount, fixed rows and columns, column widths (-1 hides a
// column), the current cell. Cells outside the current size are kept and show again when the
// grid grows back, as the windows always did.
#pragma once

#include "common/CellText.h"
#include "common/TextBlocks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class ScratchSpace;

class StringGrid {
  public:
    static constexpr int kDefaultColWidth = 64;

    StringGrid(int colCount = 5, int rowCount = 5, int fixedCols = 1, int fixedRows = 1);

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    void setColCount(int n);
    void setRowCount(int n);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int n);
    void setFixedRows(int n);

    // Any position may be read; a cell never written reads empty.
    std::string_view cell(int col, int row) const {
        if (row < 0 || col < 0 || row >= storedRows_ || col >= width_)
            return {};
        return cells_[indexOf(col, row)].view();
    }
    // The same cell as stored, for a reader that copies millions of them (a register's save).
    const CellText& cellText(int col, int row) const {
        static const CellText none;
        if (row < 0 || col < 0 || row >= storedRows_ || col >= width_)
            return none;
        return cells_[indexOf(col, row)];
    }
    // The cells as stored, row after row, storedWidth() to a row, for storedRowCount() rows:
    // for a reader that walks millions of rows (a register's save) without a bounds check per
    // cell. Cells past these read empty.
    const CellText* storedCells() const { return cells_.data(); }
    int storedWidth() const { return width_; }
    int storedRowCount() const { return storedRows_; }
    void setCell(int col, int row, std::string_view text);
    // Blanks columns 0..colCount-1 of a row.
    void clearRow(int row);
    // Moves one row to another place; the rows between shift by one (a drag of a fixed cell).
    // Whole rows move, cells beyond ColCount included.
    void moveRow(int from, int to);
    // Removes a row below RowCount: the rows under it move up, RowCount falls by one, and the
    // last place is left blank so that growing the grid again shows an empty row. Cells beyond
    // ColCount and rows kept beyond RowCount stay where they were. Rows move whole, not cell
    // by cell, so removing from a long list costs no copies of its texts.
    void removeRow(int row);
    // Rows first .. first+order.size()-1 take the rows first+order[i], moved whole.
    // `order` must be a permutation of 0 .. order.size()-1.
    void reorderRows(int first, const std::vector<int>& order);
    // The same for the cells of columns fromCol .. toCol-1 alone; the other cells stay.
    void reorderRowCells(int first, const std::vector<int>& order, int fromCol, int toCol);
    // Both with the cells moved through `space`, which an earlier pass of the same job (the
    // name sort that made `order`) has already brought in.
    void reorderRows(int first, const std::vector<int>& order, ScratchSpace& space);
    void reorderRowCells(int first, const std::vector<int>& order, int fromCol, int toCol,
                         ScratchSpace& space);
    // Rows first, first+1, ... take the given cells, `width` to a row, moved in; the rows'
    // earlier cells, those beyond ColCount included, are dropped. RowCount is not changed.
    // Cells that borrow their texts from `texts` come with it: the grid keeps those blocks.
    void takeRows(int first, std::vector<CellText> cells, int width, TextBlocks texts = {});

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    bool colVisible(int col) const { return colWidth(col) > 0; }
    // Grows whenever a column width, the column count or the fixed columns change, so a view
    // can keep its column positions and rebuild them only when this moves.
    unsigned layoutVersion() const { return layoutVersion_; }

    // The current cell (the cursor). Setting it does not ask anyone; windows that react to
    // a selection go through their own select routine.
    int col() const { return col_; }
    int row() const { return row_; }
    void setCurrent(int col, int row);

    // A caller that has seen the rows in its order marks the grid; the mark holds until the
    // first column or the rows change (a cell of another column leaves it). The player lists
    // keep their name order this way, so that a change of one row is placed by a search.
    void markRowsOrdered() { orderedAt_ = orderVersion_; }
    bool rowsOrdered() const { return orderedAt_ == orderVersion_; }

    // Called after every change, so a view can repaint; the view coalesces a burst of
    // changes into one repaint.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    // Takes everything of another grid (cells, sizes, widths, cursor) but keeps its own
    // observer, which is then told: a grid filled elsewhere replaces the one a view shows.
    void adoptContents(StringGrid other);
    // Exchanges the rows (cells, RowCount, the order mark) with another grid; columns, widths
    // and observers stay. Both observers are told. A register kept aside comes back this way
    // without a copy of its cells.
    void swapRows(StringGrid& other);

  private:
    void changed();
    // A change of the first column or of the rows' places: the order mark goes.
    void reordered() { ++orderVersion_; }
    // Makes room for the cell: the stored rows grow to reach `row`, and every stored row to
    // reach `col`.
    void store(int col, int row);
    void widen(int width);
    // Room for this many cells in the store, the stored ones kept.
    void makeRoom(std::size_t cells);
    std::size_t indexOf(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(col);
    }
    CellText& at(int col, int row) { return cells_[indexOf(col, row)]; }

    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    int col_ = 0;
    int row_ = 0;
    // The cells row after row, width_ to a row, for rows 0 .. storedRows_-1: one block for the
    // whole grid rather than a block per row, as a register of a million players is a grid.
    std::vector<CellText> cells_;
    // The blocks that cells of the store borrow their texts from (a register read whole).
    TextBlocks texts_;
    int width_ = 0;
    int storedRows_ = 0;
    std::vector<int> widths_; // by column; columns past its end have the default width
    unsigned layoutVersion_ = 0;
    std::uint64_t orderVersion_ = 0;
    std::uint64_t orderedAt_ = UINT64_MAX;
    std::function<void()> observer_;
};

} // namespace tk
