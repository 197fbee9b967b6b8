/*
 * Shows a StringGrid in a scrolling view and turns mouse and keyboard input into cursor moves,
 * in-place edits, column resizing and row drags. The grid owns the texts, the cursor cell and the
 * column widths; the view keeps only its scroll position, the drag in progress and the editor.
 * Input changes the grid, the grid's observer queues a refresh, and painting reads the grid again.
 * Cell geometry and hit testing share the same row pitch and column positions, so they must change
 * together. One flag, exitDue_, tracks whether leaving the grid still has to be reported through
 * exited.
 */
#include "widgets/GridView.h"

#include "widgets/PendingExits.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace tk {

namespace {
constexpr int kLine = 1; // grid line width
}

GridView::GridView(StringGrid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true); // the resize cursor over a header border
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName("InplaceEdit");
    editor_->setFrame(false);
    editor_->hide();
    // Key presses and focus changes of the editor reach eventFilter through this; without it
    // Escape, Enter and the arrows would stay inside the line edit.
    editor_->installEventFilter(this);
    guardCp1252(editor_);
    connect(editor_, &QLineEdit::textEdited, this, &GridView::editorTextEdited);
    // The observer captures this, so it has to be taken off the grid before the view is gone; the
    // destructor or releaseGrid does that.
    grid_.setObserver([this] { onGridChanged(); });
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    PendingExits::installOnce();
    updateScrollBars();
}

GridView::~GridView() {
    if (!gridReleased_)
        grid_.setObserver(nullptr);
}

// Cuts the tie to the grid ahead of the destructor, which then leaves grid_ alone. Needed when the
// grid is destroyed before the view. A second call does nothing.
void GridView::releaseGrid() {
    if (gridReleased_)
        return;
    grid_.setObserver(nullptr);
    gridReleased_ = true;
}

void GridView::setDefaultRowHeight(int h) {
    rowHeight_ = h;
    refresh();
}

// Grid changes come in bursts (a load writes thousands of cells); one repaint per burst.
void GridView::onGridChanged() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // The timer is bound to this view, so a view destroyed before the next turn of the event loop
    // gets no late call.
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refresh();
    });
}

void GridView::refresh() {
    refreshPending_ = false;
    updateScrollBars();
    if (isEditing()) {
        const QString text = toQ(grid_.cell(grid_.col(), grid_.row()));
        // Typing comes back here too: the editor writes the cell, the cell's change queues a
        // refresh. Setting an equal text again would throw the caret to the end in the middle of a
        // word, so only a different text is set.
        if (editor_->text() != text)
            editor_->setText(text);
        placeEditor();
    }
    viewport()->update();
}

int GridView::lineWidth() const {
    return gridLines_ ? kLine : 0;
}

int GridView::rowPitch() const {
    return rowHeight_ + lineWidth();
}

// Rebuilt only when a width, the column count or the fixed columns have changed since.
const ColumnPositions& GridView::positions() const {
    if (!positionsValid_ || positionsVersion_ != grid_.layoutVersion()) {
        positions_.rebuild(grid_, lineWidth());
        positionsVersion_ = grid_.layoutVersion();
        positionsValid_ = true;
    }
    return positions_;
}

// Place of a column's left edge in the viewport. Fixed columns ignore the scroll offset: with
// xOffset_ 20, a scrolling column that starts at 131 is drawn at 111, a fixed one at 0 stays at 0.
int GridView::viewX(int col) const {
    const int x = positions().left(col);
    return col < grid_.fixedCols() ? x : x - xOffset_;
}

// The cell's rectangle without its grid lines; empty for a hidden column, an index out of range or
// a row scrolled off above. A column partly scrolled under the fixed ones still gets its full
// rectangle, so painting has to clip it.
QRect GridView::cellRect(int col, int row) const {
    const int w = grid_.colWidth(col);
    if (w <= 0 || col < 0 || col >= grid_.colCount() || row < 0 || row >= grid_.rowCount())
        return {};
    const int pitch = rowPitch();
    int y;
    if (row < grid_.fixedRows()) {
        y = row * pitch;
    } else {
        if (row < topRow_)
            return {};
        // With a pitch of 18, one fixed row and topRow_ 5, row 7 starts at 18 + 2 * 18 = 54.
        y = grid_.fixedRows() * pitch + (row - topRow_) * pitch;
    }
    return QRect(viewX(col), y, w, rowHeight_);
}

// Counts whole rows only: a viewport 200 high with a pitch of 18 and one fixed row gives 182 / 18
// = 10. The minimum of 1 keeps Page Up and Page Down moving in a very low window.
int GridView::visibleDataRows() const {
    const int pitch = rowPitch();
    const int avail = viewport()->height() - grid_.fixedRows() * pitch;
    return std::max(1, avail / pitch);
}

// The inverse of cellRect: with a pitch of 18, one fixed row and topRow_ 5, y = 60 gives 5 + 42 /
// 18 = row 7. The row may already be written when false is returned, so callers may use col and
// row only after true.
bool GridView::cellAt(const QPoint& pos, int& col, int& row) const {
    const int pitch = rowPitch();
    const int fixedH = grid_.fixedRows() * pitch;
    if (pos.y() < 0 || pos.x() < 0)
        return false;
    row = pos.y() < fixedH ? pos.y() / pitch : topRow_ + (pos.y() - fixedH) / pitch;
    if (row >= grid_.rowCount())
        return false;
    const ColumnPositions& at = positions();
    const bool inFixed = pos.x() < at.fixedWidth();
    const int c = at.colAt(inFixed ? pos.x() : pos.x() + xOffset_);
    if (c < 0 || (!inFixed && c < grid_.fixedCols()))
        return false;
    col = c;
    return true;
}

// The ranges are set with signals on, so that the scroll area shows or hides each bar as it
// is needed; the values follow the view's own position without calling back.
void GridView::updateScrollBars() {
    const int dataRows = grid_.rowCount() - grid_.fixedRows();
    // With 30 rows, one of them fixed, and 10 visible, maxTop is 29 - 10 = 19, so topRow_ may run
    // from 1 to 20 and the last page shows rows 20 to 29.
    const int maxTop = std::max(0, dataRows - visibleDataRows());
    const int top = std::clamp(topRow_, grid_.fixedRows(), grid_.fixedRows() + maxTop);
    const ColumnPositions& at = positions();
    const int width = viewport()->width();
    const int maxX = std::max(0, at.total() - width);
    const int x = std::clamp(xOffset_, 0, maxX);

    QScrollBar* bar = verticalScrollBar();
    QScrollBar* hbar = horizontalScrollBar();
    bar->setRange(0, maxTop);
    bar->setPageStep(visibleDataRows());
    hbar->setRange(0, maxX);
    hbar->setPageStep(std::max(1, width - at.fixedWidth()));
    // Setting a range can move a bar's value and so run scrollContentsBy, which overwrites topRow_
    // and xOffset_. The positions clamped before the ranges were touched are therefore stored only
    // now.
    topRow_ = top;
    xOffset_ = x;
    bar->blockSignals(true);
    bar->setValue(topRow_ - grid_.fixedRows());
    bar->blockSignals(false);
    hbar->blockSignals(true);
    hbar->setValue(xOffset_);
    hbar->blockSignals(false);
}

// The vertical bar counts data rows from 0 while topRow_ is a grid row, hence the fixed rows
// added; the horizontal bar counts pixels. The deltas are not needed, as the view is repainted
// whole.
void GridView::scrollContentsBy(int, int) {
    topRow_ = grid_.fixedRows() + verticalScrollBar()->value();
    xOffset_ = horizontalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void GridView::scrollToRow(int row) {
    ensureVisible(row);
}

void GridView::scrollToCell(int col, int row) {
    ensureVisible(row);
    ensureColVisible(col);
}

// Scrolls as little as needed to show the row whole. With rows 5 to 14 in view, row 20 makes
// topRow_ 20 - 10 + 1 = 11, and row 3 makes it 3. Fixed rows are in view anyway.
void GridView::ensureVisible(int row) {
    if (row < grid_.fixedRows())
        return;
    const int visible = visibleDataRows();
    if (row < topRow_)
        topRow_ = row;
    else if (row >= topRow_ + visible)
        topRow_ = row - visible + 1;
    updateScrollBars();
    viewport()->update();
}

// The columns right of the fixed ones scroll; a column wider than the room shows its start.
void GridView::ensureColVisible(int col) {
    if (col < grid_.fixedCols() || col >= grid_.colCount() || grid_.colWidth(col) <= 0)
        return;
    const ColumnPositions& at = positions();
    const int room = viewport()->width() - at.fixedWidth();
    const int left = at.left(col) - at.fixedWidth(); // offset that puts it first
    const int right = left + grid_.colWidth(col);
    // The right edge is tested first so that the left one has the last word. With room for 200
    // pixels, a column at 150 that is 100 wide gives offset 50; one 300 wide first gives 250, then
    // falls back to 150 and shows its start.
    if (right - xOffset_ > room)
        xOffset_ = right - room;
    if (left < xOffset_)
        xOffset_ = left;
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

// Paints the fixed rows and the rows in view, and in each only the columns in view: the
// fixed ones at the left, then the scrolling ones that the view shows.
void GridView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect view = viewport()->rect();
    p.fillRect(view, QColor(255, 255, 255));
    const ColumnPositions& at = positions();
    const int pitch = rowPitch();
    const int fixedCols = std::min(grid_.fixedCols(), grid_.colCount());
    const QRect scrollArea(at.fixedWidth(), 0, std::max(0, view.width() - at.fixedWidth()),
                           view.height());
    // Nothing scrolls into view when the fixed columns fill it or the row ends before it.
    int firstCol = scrollArea.isEmpty() ? -1 : at.colAt(xOffset_ + at.fixedWidth());
    int lastCol = at.colAt(xOffset_ + view.width() - 1);
    // A first column past the end makes the loops over the scrolling columns run zero times.
    if (firstCol < 0)
        firstCol = grid_.colCount();
    if (lastCol < 0)
        lastCol = grid_.colCount() - 1;
    // One row more than fits whole, so that the row cut by the bottom edge is painted too.
    const int lastRow = std::min(grid_.rowCount() - 1, topRow_ + visibleDataRows());
    auto paintCell = [&](int c, int row, const QRect& clip) {
        const QRect r = cellRect(c, row);
        if (r.isEmpty())
            return;
        const bool current = row == grid_.row() && c == grid_.col();
        p.save();
        // The clip keeps a half-scrolled column from painting over the fixed ones, and save and
        // restore keep a drawing hook's pen or font from reaching the next cell.
        p.setClipRect(r.intersected(clip));
        if (draw_)
            draw_(p, c, row, r, current);
        else
            drawCellText(p, r, current ? QColor(166, 202, 240) : QColor(255, 255, 255),
                         grid_.cell(c, row));
        p.restore();
    };
    auto paintRow = [&](int row) {
        for (int c = 0; c < fixedCols; ++c)
            paintCell(c, row, view);
        for (int c = firstCol; c <= lastCol; ++c)
            paintCell(c, row, scrollArea);
    };
    for (int r = 0; r < grid_.fixedRows() && r < grid_.rowCount(); ++r)
        paintRow(r);
    for (int r = topRow_; r <= lastRow; ++r)
        paintRow(r);
    paintEmptyHint(p);
    if (!gridLines_)
        return;
    // Grid lines, as the old grids drew them: a grey line after each cell.
    p.setPen(QColor(192, 192, 192));
    const int rowsDrawn = grid_.fixedRows() + std::max(0, lastRow - topRow_ + 1);
    const int bottom = std::min(view.height(), rowsDrawn * pitch);
    auto lineAfter = [&](int c) {
        if (at.span(c) > 0) {
            // The line takes the last pixel of the column's span, the one that cellRect leaves out
            // of the cell.
            const int x = viewX(c) + at.span(c) - 1;
            p.drawLine(x, 0, x, bottom - 1);
        }
    };
    for (int c = 0; c < fixedCols; ++c)
        lineAfter(c);
    p.setClipRect(scrollArea);
    for (int c = firstCol; c <= lastCol; ++c)
        lineAfter(c);
    // The horizontal lines cross the fixed columns as well, so the clip to the scrolling part has
    // to go first.
    p.setClipping(false);
    const int right = std::min(view.width(), at.total() - xOffset_);
    for (int k = 1; k <= rowsDrawn; ++k)
        p.drawLine(0, k * pitch - 1, right - 1, k * pitch - 1);
}

// Fixed columns count as well, so a row with only a number in its fixed column already holds data.
// The search stops at the first text found.
bool GridView::holdsNoData() const {
    for (int r = grid_.fixedRows(); r < grid_.rowCount(); ++r)
        for (int c = 0; c < grid_.colCount(); ++c)
            if (!grid_.cell(c, r).empty())
                return false;
    return true;
}

// Below the rows, so that the blank row an empty table keeps still shows where typing goes.
void GridView::paintEmptyHint(QPainter& p) const {
    if (emptyHint_.isEmpty() || !holdsNoData())
        return;
    constexpr int kMargin = 8;
    // The hint starts under the fixed rows and one data row: with one fixed row and a pitch of 18
    // that is 2 * 18 + 8 = 44.
    const int top = std::min(grid_.rowCount(), grid_.fixedRows() + 1) * rowPitch() + kMargin;
    const QRect room = viewport()->rect().adjusted(kMargin, top, -kMargin, -kMargin);
    p.setPen(QColor(96, 96, 96));
    p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, emptyHint_);
}

void GridView::drawCellText(QPainter& p, const QRect& rect, const QColor& background,
                            std::string_view text) {
    p.fillRect(rect, background);
    p.setPen(Qt::black);
    p.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               toQ(text));
}

void GridView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    placeEditor();
}

QSize GridView::sizeHint() const {
    return {positions().total() + 20, 200};
}

// Moves the cursor unless the select_ hook refuses. Choosing the current cell again succeeds
// without asking the hook. In row select mode the column given is replaced by the first one after
// the fixed columns.
bool GridView::selectCell(int col, int row) {
    if (col < 0 || row < 0 || col >= grid_.colCount() || row >= grid_.rowCount())
        return false;
    if (rowSelect_)
        col = grid_.fixedCols();
    if (col == grid_.col() && row == grid_.row())
        return true;
    // The edit is closed while the cursor is still on the old cell, since the editor and the
    // receivers of editFinished work on the grid's current cell.
    finishEditing();
    if (select_ && !select_(col, row))
        return false;
    grid_.setCurrent(col, row);
    // A move made with the focus here makes an exit due again, even if one has already been
    // reported since the focus came in.
    exitDue_ = exitDue_ || hasFocus();
    scrollToCell(col, row);
    return true;
}

// Next shown, scrolling column in the direction of step, or -1. Starting one place outside finds
// the ends: fixedCols() - 1 with step 1 gives the first such column, colCount() with step -1 the
// last.
int GridView::nextVisibleCol(int from, int step) const {
    for (int c = from + step; c >= grid_.fixedCols() && c < grid_.colCount(); c += step)
        if (grid_.colWidth(c) > 0)
            return c;
    return -1;
}

bool GridView::moveCursor(int dCol, int dRow) {
    int col = grid_.col();
    int row = grid_.row();
    if (dCol != 0) {
        const int c = nextVisibleCol(col, dCol);
        if (c < 0)
            return false;
        col = c;
    }
    if (grid_.colWidth(col) <= 0) // the cursor is parked in a hidden column
        col = nextVisibleCol(grid_.fixedCols() - 1, 1);
    // Clamping lets callers overshoot: Ctrl+End asks for rowCount() rows down and lands on the
    // last one, and a page up near the top stops at the first data row.
    row = std::clamp(row + dRow, grid_.fixedRows(), grid_.rowCount() - 1);
    if (col < 0)
        return false;
    return selectCell(col, row);
}

// The header border under a point: within a few pixels of a shown column's right edge, in
// the fixed rows. -1 when there is none or resizing is off.
int GridView::borderAt(const QPoint& pos) const {
    constexpr int kGrip = 3;
    if (!colResizing_ || pos.y() < 0 || pos.y() >= grid_.fixedRows() * rowPitch())
        return -1;
    // Two points are tried because a pointer just right of a border is already over the next
    // column. With an edge at 100 and the pointer at 102, the point 105 finds the next column,
    // whose own edge is far off, and the point 100 finds the right one.
    for (const int x : {pos.x() + kGrip, pos.x() - kGrip + 1}) {
        const ColumnPositions& at = positions();
        const bool inFixed = x < at.fixedWidth();
        const int c = at.colAt(inFixed ? x : x + xOffset_);
        if (c < 0 || (!inFixed && c < grid_.fixedCols()))
            continue;
        const int right = viewX(c) + grid_.colWidth(c); // the grid line after it
        if (pos.x() >= right - kGrip && pos.x() <= right + kGrip)
            return c;
    }
    return -1;
}

void GridView::mousePressEvent(QMouseEvent* e) {
    const int border = e->button() == Qt::LeftButton ? borderAt(e->pos()) : -1;
    if (border >= 0) {
        resizeCol_ = border;
        resizeFromX_ = e->pos().x();
        resizeFromWidth_ = grid_.colWidth(border);
        return;
    }
    int col = 0, row = 0;
    if (!cellAt(e->pos(), col, row)) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    // Sent before the focus and the cursor move, so a receiver still finds the old cursor cell in
    // the grid.
    emit mousePressed(col, row, e->button());
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    if (row >= grid_.fixedRows() && col < grid_.fixedCols()) {
        if (rowMoving_)
            dragFrom_ = row;
        return;
    }
    if (row >= grid_.fixedRows() && col >= grid_.fixedCols()) {
        // Must be read before selectCell, which would make it true for every cell clicked. Thus
        // the first click selects a cell and a click on the selected one opens the editor.
        const bool alreadyHere = col == grid_.col() && row == grid_.row();
        selectCell(col, row);
        if (alreadyHere && editingEnabled_ && !isEditing())
            startEditing();
    }
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    constexpr int kNarrowest = 8;
    if (resizeCol_ >= 0) {
        // Measured from the press and not from the last move, so the border stays under the
        // pointer. A column 80 wide pressed at 200 becomes 30 at 150, and at 100 the result of -20
        // is raised to 8.
        const int width = std::max(kNarrowest, resizeFromWidth_ + e->pos().x() - resizeFromX_);
        if (width != grid_.colWidth(resizeCol_)) {
            grid_.setColWidth(resizeCol_, width);
            refresh();
        }
        return;
    }
    if (dragFrom_ >= 0)
        viewport()->setCursor(Qt::SizeVerCursor);
    else if (borderAt(e->pos()) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QAbstractScrollArea::mouseMoveEvent(e);
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    if (resizeCol_ >= 0) {
        const int col = resizeCol_;
        resizeCol_ = -1;
        viewport()->unsetCursor();
        emit colResized(col, grid_.colWidth(col));
        return;
    }
    if (dragFrom_ >= 0) {
        viewport()->unsetCursor();
        int col = 0, row = 0;
        const int from = dragFrom_;
        dragFrom_ = -1;
        if (cellAt(e->pos(), col, row) && row >= grid_.fixedRows() && row != from) {
            // The open editor belongs to the cursor's cell, so it is closed before rows change
            // places under it.
            finishEditing();
            grid_.moveRow(from, row);
            emit rowMoved(from, row);
        }
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

// The text that widths and tooltips are measured by: the shownText_ hook's when one is set, since
// a cell may be drawn with other text than it stores.
std::string GridView::shownText(int col, int row) const {
    if (shownText_)
        return shownText_(col, row);
    return std::string(grid_.cell(col, row));
}

namespace {

// drawCellText leaves 2 pixels before the text, and the grid line takes the cell's last one.
constexpr int kTextInset = 2;
constexpr int kTextRoom = kTextInset + 1;

} // namespace

// The title rows are measured too. A widest text of 40 gives 40 + 3 + 3 = 46; a column without
// text gives 6, raised to 8.
int GridView::fittingWidth(int col) const {
    constexpr int kBreathing = 3; // so that the text does not touch the grid line
    constexpr int kNarrowest = 8;
    const QFontMetrics metrics(viewport()->font());
    int widest = 0;
    for (int row = 0; row < grid_.rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(toQ(shownText(col, row))));
    return std::max(kNarrowest, widest + kTextRoom + kBreathing);
}

bool GridView::isTextCut(int col, int row) const {
    const int width = grid_.colWidth(col);
    if (width <= 0)
        return false;
    const QString text = toQ(shownText(col, row));
    // A text 40 wide needs 43: it counts as cut in a column of 42 and as whole in one of 43.
    return !text.isEmpty() &&
           QFontMetrics(viewport()->font()).horizontalAdvance(text) + kTextRoom > width;
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    int col = 0, row = 0;
    if (cellAt(help->pos(), col, row) && isTextCut(col, row))
        QToolTip::showText(help->globalPos(), toQ(shownText(col, row)), viewport(),
                           cellRect(col, row));
    else
        QToolTip::hideText();
    return true;
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (const int border = borderAt(e->pos()); border >= 0) {
        resizeCol_ = -1; // the press of this click started no drag worth keeping
        const int width = fittingWidth(border);
        if (width != grid_.colWidth(border)) {
            grid_.setColWidth(border, width);
            refresh();
        }
        emit colResized(border, width);
        return;
    }
    int col = 0, row = 0;
    if (cellAt(e->pos(), col, row) && row >= grid_.fixedRows()) {
        // Where editing is on, a double click on a data cell opens the editor instead of sending
        // doubleClicked; the signal is left for fixed columns, grids without editing and an editor
        // already open.
        if (editingEnabled_ && col >= grid_.fixedCols() && !isEditing()) {
            startEditing();
            return;
        }
        emit doubleClicked();
    }
}

void GridView::contextMenuEvent(QContextMenuEvent* e) {
    // A right click opens the popup without moving the cursor.
    if (popup_)
        popup_->exec(e->globalPos());
}

void GridView::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    // Receivers see the key first and can claim it. They have to be connected directly, because
    // handled is a local variable read right after the signal.
    emit keyPressed(e, &handled);
    if (handled)
        return;
    switch (e->key()) {
    case Qt::Key_Up:
        moveCursor(0, -1);
        return;
    case Qt::Key_Down:
        moveCursor(0, 1);
        return;
    case Qt::Key_Left:
        if (!rowSelect_)
            moveCursor(-1, 0);
        return;
    case Qt::Key_Right:
        if (!rowSelect_)
            moveCursor(1, 0);
        return;
    case Qt::Key_PageUp:
        moveCursor(0, -visibleDataRows());
        return;
    case Qt::Key_PageDown:
        moveCursor(0, visibleDataRows());
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier)
            moveCursor(0, -grid_.rowCount());
        else if (!rowSelect_)
            selectCell(nextVisibleCol(grid_.fixedCols() - 1, 1), grid_.row());
        return;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier)
            moveCursor(0, grid_.rowCount());
        else if (!rowSelect_)
            selectCell(nextVisibleCol(grid_.colCount(), -1), grid_.row());
        return;
    case Qt::Key_F2:
        startEditing();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit charTyped(QChar(13));
        if (editingEnabled_ && !isEditing())
            startEditing();
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        emit charTyped(text.at(0));
        // The typed character replaces the cell's text; startEditing itself turns the key down
        // where the cell cannot be edited.
        startEditing(&text);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void GridView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    exitDue_ = true;
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        emit tabbedInto();
}

void GridView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    focusLeft(e->reason());
}

// Focus that moves into the cell editor, or back from it, stays inside the grid; so does
// focus that goes to a popup or to another window and comes back. Anything else is leaving
// the grid, and its exit runs now, inside the focus change: a click that moved the focus
// reaches its control only after the exit, however soon its release follows.
void GridView::focusLeft(Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    QWidget* f = QApplication::focusWidget();
    if (f == this || f == editor_)
        return;
    runPendingExit();
}

void GridView::runPendingExit() {
    if (!exitDue_)
        return;
    // Cleared first, so that a focus change caused by closing the editor cannot send exited a
    // second time from within.
    exitDue_ = false;
    finishEditing(); // may hand the focus back to the grid, which makes the exit due again
    exitDue_ = false;
    emit exited();
}

void GridView::setEditingEnabled(bool on) {
    editingEnabled_ = on;
    if (!on)
        finishEditing();
}

bool GridView::isEditing() const {
    return editor_->isVisible();
}

void GridView::startEditing(const QString* firstChar) {
    const int col = grid_.col();
    const int row = grid_.row();
    // A hidden column (the parking column) never edits: nothing typed there would show.
    if (!editingEnabled_ || row < grid_.fixedRows() || col < grid_.fixedCols() ||
        col >= grid_.colCount() || grid_.colWidth(col) <= 0)
        return;
    // Kept before the typed character overwrites the cell, so Escape can bring the whole text
    // back: typing 5 over "12" stores "5", and Escape restores "12".
    editOriginal_ = grid_.cell(col, row);
    if (firstChar) {
        // A character outside code page 1252 neither changes the cell nor opens the editor.
        if (!fitsCp1252(*firstChar))
            return;
        grid_.setCell(col, row, fromQ(*firstChar));
    }
    editor_->setText(toQ(grid_.cell(col, row)));
    exitDue_ = true;
    // Scrolling comes before the placing, because cellRect is empty for a row above the view.
    scrollToCell(col, row);
    editor_->setGeometry(cellRect(col, row));
    editor_->show();
    editor_->setFocus();
    // After a typed character the caret goes behind it so that the next key continues the text;
    // otherwise all is selected and the next key replaces it.
    if (firstChar)
        editor_->end(false);
    else
        editor_->selectAll();
}

// Closes the editor without storing anything, as each change is already in the cell. Escape ends
// here as well, so editFinished does not tell a kept edit from a cancelled one.
void GridView::finishEditing() {
    if (!isEditing())
        return;
    // The grid takes the focus first: hiding a focused editor would pass the focus on to the
    // next control, which is leaving the grid.
    if (editor_->hasFocus())
        setFocus();
    editor_->hide();
    viewport()->update();
    emit editFinished();
}

void GridView::placeEditor() {
    // isVisible is also false while a parent is hidden; the second test still lets an editor that
    // was left open be placed then.
    if (!isEditing() && !editor_->isVisibleTo(viewport()))
        return;
    const QRect r = cellRect(grid_.col(), grid_.row());
    if (r.isEmpty())
        editor_->hide();
    else
        editor_->setGeometry(r);
}

// The editor writes its text into the cell at every change, as the grid always did.
void GridView::editorTextEdited(const QString& text) {
    grid_.setCell(grid_.col(), grid_.row(), fromQ(text));
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // Only noted here; the event goes on to the editor, which needs it to stop its caret.
    if (watched == editor_ && event->type() == QEvent::FocusOut)
        focusLeft(static_cast<QFocusEvent*>(event)->reason());
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
    case Qt::Key_Escape:
        // The old text goes back before the edit is finished, so receivers of editFinished already
        // read the restored cell.
        grid_.setCell(grid_.col(), grid_.row(), editOriginal_);
        finishEditing();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishEditing();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // These keys end the edit and then act as if pressed in the grid. Left, Right, Home and
        // End stay with the editor and move its caret.
        finishEditing();
        keyPressEvent(k);
        return true;
    default:
        return false;
    }
}

} // namespace tk
