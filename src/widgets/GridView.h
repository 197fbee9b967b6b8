// A string-grid control over tk::StringGrid: the window's own drawing rule paints every cell,
// the cell cursor moves by mouse and keyboard and asks the window first, in-place editing is
// switched on and off by the window per column, data rows move by dragging their fixed cell
// and columns widen by dragging their header border. Rows scroll, and the columns right of
// the fixed ones scroll sideways when they are wider than the view; hidden columns
// (width <= 0) take no room. A double click on a header border fits the column to its texts,
// and a cell whose text is cut shows it whole as a tooltip. Leaving the grid runs its exit
// before another control acts.
#pragma once

#include "common/StringGrid.h"
#include "widgets/ColumnPositions.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>

class QLineEdit;
#include <QMenu>

namespace tk {

class GridView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Paints one cell; `current` is true for the cell under the cursor.
    using DrawCell = std::function<void(QPainter&, int col, int row, const QRect&, bool current)>;
    // Runs before the cursor moves to (col, row); false keeps the cursor where it is.
    using SelectCell = std::function<bool(int col, int row)>;
    // The text a cell shows, where the drawing rule shows something else than the grid holds.
    using ShownText = std::function<std::string(int col, int row)>;

    explicit GridView(StringGrid& grid, QWidget* parent = nullptr);
    ~GridView() override;
    // Lets go of the grid for good. A window whose member holds the grid calls it in its
    // destructor: the members die before the child widgets, and the view's own destructor
    // would then reach a grid that is gone.
    void releaseGrid();

    StringGrid& grid() { return grid_; }
    void setDrawCell(DrawCell draw) { draw_ = std::move(draw); }
    void setSelectCell(SelectCell select) { select_ = std::move(select); }
    void setShownText(ShownText text) { shownText_ = std::move(text); }
    std::string shownText(int col, int row) const;
    void setDefaultRowHeight(int h);
    int defaultRowHeight() const { return rowHeight_; }
    // Whole-row selection: the cursor column stays at the first column (player lists).
    void setRowSelect(bool on) { rowSelect_ = on; }
    void setRowMoving(bool on) { rowMoving_ = on; }
    void setGridLines(bool on) {
        gridLines_ = on;
        positionsValid_ = false;
    }
    void setPopupMenu(QMenu* menu) { popup_ = menu; }
    // Lets the user widen or narrow a column by dragging the right border of its header, or
    // fit it to its texts by a double click on that border.
    void setColResizing(bool on) { colResizing_ = on; }
    // The width that shows every text of a column whole, its header's included.
    int fittingWidth(int col) const;
    // Whether the cell's text is wider than the cell shows.
    bool isTextCut(int col, int row) const;

    // A word for a newcomer, shown under the header while no data row holds any text.
    void setEmptyHint(const QString& hint) {
        emptyHint_ = hint;
        viewport()->update();
    }
    const QString& emptyHint() const { return emptyHint_; }
    bool holdsNoData() const;

    // In-place editing, switched by the window's select routine.
    void setEditingEnabled(bool on);
    bool editingEnabled() const { return editingEnabled_; }
    bool isEditing() const;
    void startEditing(const QString* firstChar = nullptr);
    void finishEditing();
    QLineEdit* editor() const { return editor_; }

    // Moves the cursor the way a user does: the select routine runs first.
    bool selectCell(int col, int row);
    // The cell under a point of the viewport, or false when there is none.
    bool cellAt(const QPoint& viewportPos, int& col, int& row) const;
    QRect cellRect(int col, int row) const;
    int topRow() const { return topRow_; }
    void scrollToRow(int row);
    // How far the scrolling columns are moved left, in pixels.
    int scrolledBy() const { return xOffset_; }
    // Scrolls the least needed to show a cell whole (as far as the view is wide).
    void scrollToCell(int col, int row);
    void refresh();

    // The exit of the grid is due from the moment the user works in it until it has run.
    // Running it commits an open editor and emits exited(); the focus leaving the grid runs
    // it at once, and PendingExits runs it before a control acts without taking the focus.
    bool exitDue() const { return exitDue_; }
    void runPendingExit();

    // Paints with the default look (background, left-aligned text) for tests and simple grids.
    static void drawCellText(QPainter& p, const QRect& rect, const QColor& background,
                             std::string_view text);

  signals:
    void doubleClicked();
    void exited();     // the grid lost the input focus
    void tabbedInto(); // the focus came by Tab or Shift+Tab from another control
    void mousePressed(int col, int row, Qt::MouseButton); // any press, fixed cells included
    // A key before the grid handles it; set *handled to stop the grid's own handling.
    void keyPressed(QKeyEvent* event, bool* handled);
    // A typed character (after keyPressed), as the window's key-press handler sees it.
    void charTyped(QChar ch);
    void rowMoved(int from, int to);
    void editFinished();                 // the cell editor closed, its text in the grid
    void colResized(int col, int width); // the user dragged or double-clicked a header border

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QSize sizeHint() const override;

  private:
    const ColumnPositions& positions() const;
    int lineWidth() const;
    int rowPitch() const;
    // Left edge of a column in the viewport, scrolling applied to the columns that scroll.
    int viewX(int col) const;
    int visibleDataRows() const;
    void paintEmptyHint(QPainter& p) const;
    void updateScrollBars();
    void ensureVisible(int row);
    void ensureColVisible(int col);
    int borderAt(const QPoint& viewportPos) const;
    void focusLeft(Qt::FocusReason reason);
    bool moveCursor(int dCol, int dRow);
    int nextVisibleCol(int from, int step) const;
    void placeEditor();
    void editorTextEdited(const QString& text);
    void onGridChanged();

    StringGrid& grid_;
    bool gridReleased_ = false;
    DrawCell draw_;
    SelectCell select_;
    ShownText shownText_;
    QString emptyHint_;
    int rowHeight_ = 16;
    int topRow_ = 1;
    int xOffset_ = 0;
    mutable ColumnPositions positions_;
    mutable unsigned positionsVersion_ = 0;
    mutable bool positionsValid_ = false;
    bool rowSelect_ = false;
    bool rowMoving_ = false;
    bool gridLines_ = true;
    bool colResizing_ = false;
    bool exitDue_ = false;
    bool editingEnabled_ = false;
    bool refreshPending_ = false;
    QPointer<QMenu> popup_;
    QLineEdit* editor_ = nullptr;
    std::string editOriginal_;
    int dragFrom_ = -1;
    int resizeCol_ = -1; // the column whose header border is being dragged
    int resizeFromX_ = 0;
    int resizeFromWidth_ = 0;
};

} // namespace tk
