#include "widgets/GridView.h"

#include "widgets/QtText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace tk {

namespace {
constexpr int kLine = 1; // grid line width
}

GridView::GridView(StringGrid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName("InplaceEdit");
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    guardCp1252(editor_);
    connect(editor_, &QLineEdit::textEdited, this, &GridView::editorTextEdited);
    grid_.setObserver([this] { onGridChanged(); });
    verticalScrollBar()->setSingleStep(1);
    updateScrollBar();
}

GridView::~GridView() {
    grid_.setObserver(nullptr);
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
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refresh();
    });
}

void GridView::refresh() {
    refreshPending_ = false;
    updateScrollBar();
    if (isEditing()) {
        const QString text = toQ(grid_.cell(grid_.col(), grid_.row()));
        if (editor_->text() != text)
            editor_->setText(text);
        placeEditor();
    }
    viewport()->update();
}

int GridView::colSpan(int col) const {
    const int w = grid_.colWidth(col);
    return w > 0 ? w + (gridLines_ ? kLine : 0) : 0;
}

int GridView::colLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += colSpan(c);
    return x;
}

QRect GridView::cellRect(int col, int row) const {
    const int w = grid_.colWidth(col);
    if (w <= 0 || row < 0 || row >= grid_.rowCount())
        return {};
    const int pitch = rowHeight_ + (gridLines_ ? kLine : 0);
    int y;
    if (row < grid_.fixedRows()) {
        y = row * pitch;
    } else {
        if (row < topRow_)
            return {};
        y = grid_.fixedRows() * pitch + (row - topRow_) * pitch;
    }
    return QRect(colLeft(col), y, w, rowHeight_);
}

int GridView::visibleDataRows() const {
    const int pitch = rowHeight_ + (gridLines_ ? kLine : 0);
    const int avail = viewport()->height() - grid_.fixedRows() * pitch;
    return std::max(1, avail / pitch);
}

bool GridView::cellAt(const QPoint& pos, int& col, int& row) const {
    const int pitch = rowHeight_ + (gridLines_ ? kLine : 0);
    const int fixedH = grid_.fixedRows() * pitch;
    if (pos.y() < 0 || pos.x() < 0)
        return false;
    row = pos.y() < fixedH ? pos.y() / pitch : topRow_ + (pos.y() - fixedH) / pitch;
    if (row >= grid_.rowCount())
        return false;
    int x = 0;
    for (int c = 0; c < grid_.colCount(); ++c) {
        const int span = colSpan(c);
        if (span > 0 && pos.x() >= x && pos.x() < x + span) {
            col = c;
            return true;
        }
        x += span;
    }
    return false;
}

void GridView::updateScrollBar() {
    const int dataRows = grid_.rowCount() - grid_.fixedRows();
    const int maxTop = std::max(0, dataRows - visibleDataRows());
    QScrollBar* bar = verticalScrollBar();
    bar->blockSignals(true);
    bar->setRange(0, maxTop);
    bar->setPageStep(visibleDataRows());
    topRow_ = std::clamp(topRow_, grid_.fixedRows(), grid_.fixedRows() + maxTop);
    bar->setValue(topRow_ - grid_.fixedRows());
    bar->blockSignals(false);
}

void GridView::scrollContentsBy(int, int) {
    topRow_ = grid_.fixedRows() + verticalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void GridView::scrollToRow(int row) {
    ensureVisible(row);
}

void GridView::ensureVisible(int row) {
    if (row < grid_.fixedRows())
        return;
    const int visible = visibleDataRows();
    if (row < topRow_)
        topRow_ = row;
    else if (row >= topRow_ + visible)
        topRow_ = row - visible + 1;
    updateScrollBar();
    viewport()->update();
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(255, 255, 255));
    const int pitch = rowHeight_ + (gridLines_ ? kLine : 0);
    const int lastRow = std::min(grid_.rowCount() - 1, topRow_ + visibleDataRows());
    auto paintRow = [&](int row) {
        for (int c = 0; c < grid_.colCount(); ++c) {
            const QRect r = cellRect(c, row);
            if (r.isEmpty() || r.left() > viewport()->width())
                continue;
            const bool current = row == grid_.row() && c == grid_.col();
            p.save();
            p.setClipRect(r);
            if (draw_)
                draw_(p, c, row, r, current);
            else
                drawCellText(p, r, current ? QColor(166, 202, 240) : QColor(255, 255, 255),
                             grid_.cell(c, row));
            p.restore();
        }
    };
    for (int r = 0; r < grid_.fixedRows() && r < grid_.rowCount(); ++r)
        paintRow(r);
    for (int r = topRow_; r <= lastRow; ++r)
        paintRow(r);
    if (!gridLines_)
        return;
    // Grid lines, as the old grids drew them: a grey line after each cell.
    p.setPen(QColor(192, 192, 192));
    const int rowsDrawn = grid_.fixedRows() + std::max(0, lastRow - topRow_ + 1);
    const int bottom = std::min(viewport()->height(), rowsDrawn * pitch);
    const int right = colLeft(grid_.colCount());
    for (int c = 0, x = 0; c < grid_.colCount(); ++c) {
        const int span = colSpan(c);
        if (span > 0) {
            x += span;
            p.drawLine(x - 1, 0, x - 1, bottom - 1);
        }
    }
    for (int k = 1; k <= rowsDrawn; ++k)
        p.drawLine(0, k * pitch - 1, right - 1, k * pitch - 1);
}

void GridView::drawCellText(QPainter& p, const QRect& rect, const QColor& background,
                            const std::string& text) {
    p.fillRect(rect, background);
    p.setPen(Qt::black);
    p.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               toQ(text));
}

void GridView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBar();
    placeEditor();
}

QSize GridView::sizeHint() const {
    return {colLeft(grid_.colCount()) + 20, 200};
}

bool GridView::selectCell(int col, int row) {
    if (col < 0 || row < 0 || col >= grid_.colCount() || row >= grid_.rowCount())
        return false;
    if (rowSelect_)
        col = grid_.fixedCols();
    if (col == grid_.col() && row == grid_.row())
        return true;
    finishEditing();
    if (select_ && !select_(col, row))
        return false;
    grid_.setCurrent(col, row);
    ensureVisible(row);
    viewport()->update();
    return true;
}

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
    row = std::clamp(row + dRow, grid_.fixedRows(), grid_.rowCount() - 1);
    if (col < 0)
        return false;
    return selectCell(col, row);
}

void GridView::mousePressEvent(QMouseEvent* e) {
    int col = 0, row = 0;
    if (!cellAt(e->pos(), col, row)) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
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
        const bool alreadyHere = col == grid_.col() && row == grid_.row();
        selectCell(col, row);
        if (alreadyHere && editingEnabled_ && !isEditing())
            startEditing();
    }
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    if (dragFrom_ >= 0)
        viewport()->setCursor(Qt::SizeVerCursor);
    QAbstractScrollArea::mouseMoveEvent(e);
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    if (dragFrom_ >= 0) {
        viewport()->unsetCursor();
        int col = 0, row = 0;
        const int from = dragFrom_;
        dragFrom_ = -1;
        if (cellAt(e->pos(), col, row) && row >= grid_.fixedRows() && row != from) {
            finishEditing();
            grid_.moveRow(from, row);
            emit rowMoved(from, row);
        }
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    int col = 0, row = 0;
    if (cellAt(e->pos(), col, row) && row >= grid_.fixedRows()) {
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
        return;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier)
            moveCursor(0, grid_.rowCount());
        return;
    case Qt::Key_F2:
        if (editingEnabled_)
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
        if (editingEnabled_ && grid_.col() >= grid_.fixedCols() && grid_.colWidth(grid_.col()) > 0)
            startEditing(&text);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void GridView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    noticeFocusLeaving();
}

// Focus that moves into the cell editor, or back from it, stays inside the grid; anything
// else is leaving the grid. The check waits until the focus has settled.
void GridView::noticeFocusLeaving() {
    QTimer::singleShot(0, this, [this] {
        QWidget* f = QApplication::focusWidget();
        if (f == this || f == editor_)
            return;
        finishEditing();
        emit exited();
    });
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
    if (!editingEnabled_ || row < grid_.fixedRows() || col < grid_.fixedCols())
        return;
    editOriginal_ = grid_.cell(col, row);
    if (firstChar) {
        if (!fitsCp1252(*firstChar))
            return;
        grid_.setCell(col, row, fromQ(*firstChar));
    }
    editor_->setText(toQ(grid_.cell(col, row)));
    ensureVisible(row);
    placeEditor();
    editor_->show();
    editor_->setFocus();
    if (firstChar)
        editor_->end(false);
    else
        editor_->selectAll();
}

void GridView::finishEditing() {
    if (!isEditing())
        return;
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
        setFocus();
    viewport()->update();
}

void GridView::placeEditor() {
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
    if (watched == editor_ && event->type() == QEvent::FocusOut)
        noticeFocusLeaving();
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
    case Qt::Key_Escape:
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
        finishEditing();
        keyPressEvent(k);
        return true;
    default:
        return false;
    }
}

} // namespace tk
