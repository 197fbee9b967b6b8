/*
 * Shows the rating histories of one or more players as a chart, with a table of the selected
 * player's points, and saves the picture or an html page. openFor reads the log into history_ and
 * starts the player list afresh; adding and removing players edit players_, and showPlayers then
 * rebuilds the chart, the list, the axes and the notes from those two members. A player's position
 * in players_ ties everything together: it is the list row, picks the line's colour and tells a
 * hover which player is meant. The table model only views points owned by history_, so it has to
 * be emptied before that history is replaced or destroyed.
 */
#include "register/ui/RatingHistoryWindow.h"

#include "common/FileIO.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveNotice.h"
#include "dialogs/WindowPlace.h"
#include "register/RatingHistoryPage.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QAbstractTableModel>
#include <QBuffer>
#include <QCompleter>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStringListModel>
#ifdef TK_HAVE_QT_SVG
#include <QSvgGenerator>
#endif
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// A point's day at noon: whatever the machine's time zone, the axis shows that very day.
qreal chartX(std::int32_t day) {
    // The day is widened before the multiplication, as milliseconds overflow 32 bits after 24
    // days. Day 1 gives 86400000 + 43200000 = 129600000.
    return static_cast<qreal>(static_cast<qint64>(day) * 86400000 + 43200000);
}

// Series drawn with a marker per point until the markers would hide the line.
constexpr std::size_t kMarkedPoints = 400;

} // namespace

// The table of one player's points: date, rating, change from the point before.
class HistoryTableModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Stores a view of the points, not a copy. The reset makes the table drop what it knew of the
    // old rows, whose number may differ.
    void setPoints(std::span<const RatingPoint> points) {
        beginResetModel();
        points_ = points;
        endResetModel();
    }

    // The table is flat: no cell has children, so a valid parent has no rows or columns.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(points_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        // The two number columns are aligned right; the date keeps the default alignment.
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const RatingPoint& p = points_[row];
        switch (index.column()) {
        case 0:
            return toQ(historyDateText(p.day));
        case 1:
            return p.rating;
        default:
            // The first point has nothing before it, so its change is blank. Ratings 1500 and 1520
            // in rows 0 and 1 put a change of 20 in row 1. This relies on the points being in the
            // order they are to be compared.
            return row == 0 ? QString() : toQ(ratingChangeText(p.rating - points_[row - 1].rating));
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        // One title for each column: the array must match columnCount and the cases in data, as
        // `section` indexes it unchecked.
        static const char* const kTitles[] = {"P\xE4iv\xE4m\xE4\xE4r\xE4", "Pelo", "Muutos"};
        return toQ(kTitles[section]);
    }

  private:
    std::span<const RatingPoint> points_;
};

// Starts with an empty history instead of a null pointer, so the methods can use history_ before
// openFor has read a log.
RatingHistoryWindow::RatingHistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), history_(std::make_shared<RatingHistory>()) {
    setObjectName("RatingHistoryWindow");
    setWindowTitle("Pelohistoria");
    buildControls();
    resize(920, 540);
    keepWindowPlace(this, "pelohistoria");
    // Esc closes it as the dialogs close, wherever the focus is inside.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName("historyEscape");
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

RatingHistoryWindow::~RatingHistoryWindow() {
    // The table's model points into the history, which goes with the members before the
    // widgets go (and the table asks the model once more on its way out).
    model_->setPoints({});
}

// Called once from the constructor. It creates the controls, lays them out and connects them last,
// so no slot can run while a control it uses is still missing.
void RatingHistoryWindow::buildControls() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    xAxis_ = new QDateTimeAxis;
    xAxis_->setFormat("dd.MM.yyyy");
    xAxis_->setTitleText(toQ("P\xE4iv\xE4m\xE4\xE4r\xE4"));
    yAxis_ = new QValueAxis;
    yAxis_->setLabelFormat("%d");
    yAxis_->setTitleText("Pelo");
    // Dynamic ticks follow an anchor and an interval, which showPlayers sets so that the labels
    // fall on round ratings.
    yAxis_->setTickType(QValueAxis::TicksDynamic);
    // The axes belong to the chart from here on and stay there for the window's life. showPlayers
    // removes only the series and attaches the new ones to these same axes.
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    chartView_ = new QChartView(chart_);
    chartView_->setObjectName("historyChart");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(480, 320);

    empty_ = new QLabel;
    empty_->setObjectName("historyEmpty");
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setAutoFillBackground(true);
    empty_->setBackgroundRole(QPalette::Base);
    empty_->setFrameShape(QFrame::StyledPanel);
    QFont big = empty_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    empty_->setFont(big);

    // Holds the chart and the text page in one place, so the layout stays still when showPlayers
    // switches between them.
    stack_ = new QStackedWidget;
    stack_->setObjectName("historyStack");
    stack_->addWidget(chartView_);
    stack_->addWidget(empty_);

    list_ = new QListWidget;
    list_->setObjectName("historyPlayers");
    list_->setMaximumHeight(110);
    name_ = new QLineEdit;
    name_->setObjectName("historyName");
    name_->setPlaceholderText(toQ("Pelaajan nimi"));
    guardCp1252(name_);
    // The completer starts with an empty string list. openFor fills it and casts its model back to
    // QStringListModel, so the model type here and the cast there must change together.
    auto* completer = new QCompleter(new QStringListModel(this), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    name_->setCompleter(completer);
    add_ = new XiButton(toQ("Lis\xE4\xE4 vertailuun"), this, Scheme::Sky);
    add_->setObjectName("historyAdd");
    remove_ = new XiButton(toQ("Poista vertailusta"), this, Scheme::Sky);
    remove_->setObjectName("historyRemove");

    model_ = new HistoryTableModel(this);
    table_ = new QTableView;
    table_->setObjectName("historyTable");
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    note_ = new QLabel;
    note_->setObjectName("historyNote");
    note_->setWordWrap(true);
    point_ = new QLabel;
    point_->setObjectName("historyPoint");
    point_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    saveImage_ = new XiButton(toQ("Tallenna kuva\x85"), this, Scheme::Desert);
    saveImage_->setObjectName("historySaveImage");
    saveHtml_ = new XiButton(toQ("Tallenna html\x85"), this, Scheme::Desert);
    saveHtml_->setObjectName("historySaveHtml");
    close_ = new XiButton(toQ("Sulje"), this, Scheme::Desert);
    close_->setObjectName("historyClose");

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(toQ("Kaaviossa:")));
    side->addWidget(list_);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(name_, 1);
    addRow->addWidget(add_);
    side->addLayout(addRow);
    side->addWidget(remove_, 0, Qt::AlignLeft);
    side->addWidget(table_, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(stack_, 3);
    top->addLayout(side, 2);

    auto* info = new QHBoxLayout;
    info->addWidget(note_, 1);
    info->addWidget(point_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveImage_);
    buttons->addWidget(saveHtml_);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(info);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, [this] {
        // The text is taken before the field is cleared. An empty field does nothing, while a name
        // the log lacks is still added and gets a note.
        const std::string name = fromQ(name_->text());
        if (!name.empty()) {
            addPlayer(name);
            name_->clear();
        }
    });
    // Return clicks the button, so both ways of adding run the same code.
    connect(name_, &QLineEdit::returnPressed, add_, &QPushButton::click);
    connect(remove_, &QPushButton::clicked, this, [this] { removeSelectedPlayer(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { showTableOf(row); });
    connect(saveImage_, &QPushButton::clicked, this, [this] { saveImageClick(); });
    connect(saveHtml_, &QPushButton::clicked, this, [this] { saveHtmlClick(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Reads the log and shows the given player, or an empty list when `name` is empty. Returns false
// only on cancel. An error in the reading leaves as an exception before any member has changed, so
// the window then keeps its old contents too.
bool RatingHistoryWindow::openFor(const std::string& logPath, const std::string& name) {
    // Only a log that is not there at all means no history; a folder in its place is an error.
    // A federation's log is read off the window's thread with the progress dialog.
    const bool present = QFileInfo::exists(pathText(logPath));
    // The optional starts with an empty history, which stands for a log that does not exist. Only
    // a cancelled read can leave it without a value.
    std::optional<RatingHistory> read = RatingHistory();
    if (present)
        read = readInBackground<RatingHistory>(
            logPath, [](std::string&& bytes) { return readRatingHistory(bytes); });
    if (!read)
        return false; // cancelled: the window stays as it was
    // Built completely before the old history is let go, so the members change only after the
    // reading has succeeded.
    auto history = std::make_shared<RatingHistory>(std::move(*read));
    model_->setPoints({}); // it points into the history about to go
    history_ = std::move(history);
    logPath_ = logPath;
    players_.clear();
    if (!name.empty())
        players_.push_back(name);
    QStringList names;
    names.reserve(static_cast<qsizetype>(history_->names().size()));
    for (const std::string* n : namesInListOrder(*history_))
        names.push_back(toQ(*n));
    static_cast<QStringListModel*>(name_->completer()->model())->setStringList(names);
    showPlayers();
    return true;
}

// A name already in the chart is not added twice; its row is only selected, which brings its
// points into the table. Names are compared exactly, so a different case makes another entry.
void RatingHistoryWindow::addPlayer(const std::string& name) {
    const auto at = std::find(players_.begin(), players_.end(), name);
    if (at == players_.end()) {
        players_.push_back(name);
        showPlayers();
    }
    // Searched again because push_back may have moved the vector's storage and made `at` invalid.
    // The row is set after showPlayers, which itself selects the first one.
    list_->setCurrentRow(
        static_cast<int>(std::find(players_.begin(), players_.end(), name) - players_.begin()));
}

void RatingHistoryWindow::removeSelectedPlayer() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(players_.size()))
        return;
    players_.erase(players_.begin() + row);
    showPlayers();
    // Selects the player that moved into the freed row, or the new last one: removing row 2 of
    // three gives min(2, 1) = 1. When none are left it gives -1, no selection.
    list_->setCurrentRow(std::min(row, static_cast<int>(players_.size()) - 1));
}

// Rebuilds everything shown from players_ and history_. Colours go by position, so removing a
// player can change the colours of those after it.
void RatingHistoryWindow::showPlayers() {
    // Deletes the old series and with them their hover connections, whose captured positions may
    // no longer fit players_.
    chart_->removeAllSeries();
    // Without the block, clearing and refilling the list would call showTableOf for rows that are
    // only passing through.
    QSignalBlocker block(list_);
    list_->clear();
    model_->setPoints({});
    point_->clear();

    bool anyPoints = false;
    int minRating = 0, maxRating = 0;
    qreal minX = 0, maxX = 0;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const auto points = history_->points(players_[i]);
        const QColor colour(QString::fromStdString(historyColour(i)));
        auto* item = new QListWidgetItem(toQ(players_[i]), list_);
        item->setForeground(colour);
        // A player without points keeps the list row, so list rows and players_ stay aligned, but
        // gets no line or legend entry; showNote names such players.
        if (points.empty())
            continue;
        auto* series = new QLineSeries;
        series->setName(toQ(players_[i]));
        series->setColor(colour);
        series->setPointsVisible(points.size() <= kMarkedPoints);
        QList<QPointF> xy;
        xy.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& p : points) {
            xy.append(QPointF(chartX(p.day), p.rating));
            // The first point of all the players starts the limits. Starting from zero instead
            // would stretch the axes down to rating 0 and back to the year 1970.
            if (!anyPoints) {
                minRating = maxRating = p.rating;
                minX = maxX = xy.back().x();
                anyPoints = true;
            }
            minRating = std::min(minRating, p.rating);
            maxRating = std::max(maxRating, p.rating);
            minX = std::min(minX, xy.back().x());
            maxX = std::max(maxX, xy.back().x());
        }
        series->replace(xy);
        chart_->addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
        // The position is captured by value. It stays right because the series lives only until
        // the next rebuild.
        connect(series, &QXYSeries::hovered, this,
                [this, i](const QPointF& p, bool state) { pointHovered(i, p, state); });
    }
    if (anyPoints) {
        const int step = niceStep(maxRating - minRating, 5);
        // Rounds down and up to whole steps with one step to spare. With step 50 and ratings 1480
        // to 1630 the axis runs from 1450 - 50 = 1400 to 1600 + 50 = 1650. The spare step also
        // gives a single rating an axis with some height.
        yAxis_->setRange((minRating / step) * step - step, (maxRating / step) * step + step);
        // Anchored at zero, the ticks fall on multiples of the step.
        yAxis_->setTickAnchor(0);
        yAxis_->setTickInterval(step);
        // Adds 3 % of the time span at both ends, but at least three days, so a single point does
        // not get an axis of zero width. A span of 200 days gets 6 days on each side.
        const qreal pad = std::max<qreal>(86400000.0 * 3, (maxX - minX) * 0.03);
        xAxis_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(minX - pad)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(maxX + pad)));
        // From two to six labels by the days covered: one day gives 0 + 2 = 2, three days 5, and
        // from four days on 6.
        xAxis_->setTickCount(std::clamp(static_cast<int>((maxX - minX) / 86400000.0) + 2, 2, 6));
    }
    // Must come before showNote, which looks at the shown page to decide where its sentences go.
    stack_->setCurrentWidget(anyPoints ? static_cast<QWidget*>(chartView_) : empty_);
    remove_->setEnabled(!players_.empty());
    // A picture needs at least one drawn line, while the html page can be saved as soon as any
    // player is listed.
    saveImage_->setEnabled(anyPoints);
    saveHtml_->setEnabled(!players_.empty());
    showNote();
    block.unblock();
    // Selected only after the signals are let through again, so the list behaves normally from
    // here on.
    list_->setCurrentRow(players_.empty() ? -1 : 0);
    // Called directly as well, since the list emits nothing when the current row does not change,
    // as when it was empty and stays empty.
    showTableOf(list_->currentRow());
}

// An index outside the players, such as -1 for no selection, empties the table. Otherwise the
// table scrolls to its end, to the last points of the player.
void RatingHistoryWindow::showTableOf(int index) {
    if (index < 0 || index >= static_cast<int>(players_.size())) {
        model_->setPoints({});
        return;
    }
    const auto points = history_->points(players_[static_cast<std::size_t>(index)]);
    model_->setPoints(points);
    if (!points.empty())
        table_->scrollToBottom();
}

// Names the players without history and the log lines that were skipped. The empty page's text is
// set even while the chart is showing, so it is ready whenever the page is.
void RatingHistoryWindow::showNote() {
    QStringList sentences;
    for (const auto& name : players_)
        if (history_->points(name).empty())
            sentences << toQ("Pelaajalla " + name + " ei ole pelohistoriaa.");
    if (players_.empty())
        empty_->setText(toQ("Kaaviossa ei ole pelaajia. Lis\xE4\xE4 pelaaja nimell\xE4."));
    else
        empty_->setText(sentences.join("\n"));
    // The sentences stand on the empty page when there is no chart; below the chart otherwise.
    QStringList note;
    // Skipped lines concern the whole log, so they are noted below with or without a chart.
    if (history_->skippedCount() > 0)
        note << toQ(skippedLinesText(history_->skippedCount()));
    if (stack_->currentWidget() != empty_)
        note << sentences;
    note_->setText(note.join("  "));
    note_->setToolTip(skippedLinesTip());
}

QString RatingHistoryWindow::skippedLinesTip() const {
    if (history_->skippedCount() == 0)
        return {};
    QStringList lines;
    for (const auto line : history_->skippedLines())
        lines << QString::number(line);
    QString tip = toQ("Lokitiedoston rivit, joita ei voitu lukea: ") + lines.join(", ");
    // The history may list fewer line numbers than it counted; the mark at the end then tells that
    // the list goes on.
    if (history_->skippedCount() > history_->skippedLines().size())
        tip += toQ(" \x85");
    return tip;
}

// Shows the date and rating of the point under the mouse, both beside the note and as a tooltip.
// `state` is false when the mouse leaves the line, and the text is then cleared.
void RatingHistoryWindow::pointHovered(std::size_t player, const QPointF& at, bool state) {
    if (!state || player >= players_.size()) {
        point_->clear();
        return;
    }
    const auto points = history_->points(players_[player]);
    if (points.empty())
        return;
    // The hovered position lies on the line; the nearest point of the series is the one meant.
    const auto scale = [&](const RatingPoint& p) {
        // Distance with one day weighing as much as one rating point: a point 3 days and 4 rating
        // points away is at distance 5. Dividing by the day's length matters, as raw milliseconds
        // would drown the rating.
        return std::hypot((chartX(p.day) - at.x()) / 86400000.0, p.rating - at.y());
    };
    // The points are known not to be empty here, so the result can be dereferenced. Of equally
    // near points the first is taken.
    const auto nearest =
        std::min_element(points.begin(), points.end(),
                         [&](const auto& a, const auto& b) { return scale(a) < scale(b); });
    const QString text = toQ(players_[player] + " " + historyDateText(nearest->day) + ": " +
                             std::to_string(nearest->rating));
    point_->setText(text);
    QToolTip::showText(QCursor::pos(), text, chartView_);
}

namespace {

// Copies the points of each player in chart order for the drawing and the html page. Players
// without points are included with an empty line.
std::vector<HistoryLine> linesOf(const RatingHistory& history,
                                 const std::vector<std::string>& players) {
    std::vector<HistoryLine> lines;
    for (const auto& name : players) {
        const auto points = history.points(name);
        lines.push_back({name, {points.begin(), points.end()}});
    }
    return lines;
}

} // namespace

void RatingHistoryWindow::saveImageClick() {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Tallenna kuva";
    request.startFolder = folderOf(logPath_);
    request.rememberAs = kPictureFolder;
    request.proposedName = "pelohistoria.png";
    request.filter = "PNG-kuva|*.png|SVG-kuva|*.svg";
    request.defaultExt = "png";
    const auto path = runFileDialog(request);
    // No path means the dialog was cancelled, and nothing is written.
    if (!path)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The ending of the chosen name decides the format; a name with any ending but .svg gets PNG
    // data.
    if (QString::fromStdString(*path).endsWith(".svg", Qt::CaseInsensitive)) {
#ifndef TK_HAVE_QT_SVG
        // Without Qt Svg (the Windows build) the picture is the history page's own drawing.
        const std::string svg = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" +
                                ratingHistorySvg(linesOf(*history_, players_), chartView_->width(),
                                                 chartView_->height());
        // This drawing is text already and bypasses the buffer, so it is written here and the
        // method returns.
        if (guarded([&] { writeFileAtomic(*path, svg); }))
            noticeSaved(*path);
        return;
#else
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(chartView_->size());
        svg.setViewBox(chartView_->rect());
        svg.setTitle("Pelohistoria");
        // Declared after the generator, so it is destroyed first and ends the painting while the
        // generator still exists. Both are gone at the end of this block, and the buffer then
        // holds the finished picture before it is written below.
        QPainter painter(&svg);
        chartView_->render(&painter);
#endif
    } else {
        // Takes the chart as it looks in the window, so the picture has its current size.
        chartView_->grab().save(&buffer, "PNG");
    }
    // The saved notice follows only a write that succeeded; guarded catches a failure and returns
    // false.
    if (guarded([&] { writeFileAtomic(*path, bytes.toStdString()); }))
        noticeSaved(*path);
}

void RatingHistoryWindow::saveHtmlClick() {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Tallenna html";
    request.startFolder = folderOf(logPath_);
    request.rememberAs = kPageFolder;
    request.proposedName = "pelohistoria.html";
    request.filter = "html tiedosto|*.html";
    request.defaultExt = "html";
    const auto path = runFileDialog(request);
    if (!path)
        return;
    // The page is composed inside the guard too, so an error while building it is handled like a
    // failed write. It covers the players in the chart, not the whole log.
    if (guarded([&] { writeFileAtomic(*path, ratingHistoryPage(linesOf(*history_, players_))); }))
        noticeSaved(*path);
}

} // namespace tk
