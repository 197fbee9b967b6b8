// The rating history window: a chart and a table of each player's ratings from the history
// log, players added and removed for comparison, hovering a point, saving the chart and page.
#include "common/Errors.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "register/ui/RatingHistoryWindow.h"
#include "support/WindowFixture.h"
#include "widgets/XiButton.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace tk;

namespace {

// Opens RatingHistoryWindow on a log and reads the result back from its child widgets, found by
// object name: the points from the chart's series, the rows from the table's model. Changes are
// made as a user would make them, with keys and clicks through addByName and selectListRow, so the
// signals between the widgets are tested too. openFor comes before everything else, because it
// loads the log and names the first player. Series lists are snapshots and are fetched again after
// a player is added or removed.
std::string fixture(const std::string& name) {
    return std::string(TK_FIXTURES) + "/register_ui/" + name;
}

// Ends the whole run when the name or the type does not match, so callers can use the result
// without a null check.
template <class T> T* control(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QChart* chartOf(QWidget* w) {
    return control<QChartView>(w, "historyChart")->chart();
}

QList<QLineSeries*> seriesOf(QWidget* w) {
    QList<QLineSeries*> out;
    // A series of another kind would enter the list as null.
    for (auto* s : chartOf(w)->series())
        out << qobject_cast<QLineSeries*>(s);
    return out;
}

// Each point as "dd.MM.yyyy rating", read from the chart itself.
QStringList pointsOf(QLineSeries* series) {
    QStringList out;
    // The x value is milliseconds since the epoch, shown here as a date in local time; y is the
    // rating.
    for (const QPointF& p : series->points())
        out << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x())).toString("dd.MM.yyyy") +
                   " " + QString::number(p.y());
    return out;
}

QStringList tableOf(QWidget* w) {
    auto* view = control<QTableView>(w, "historyTable");
    // Reading the model gives all its rows, including those scrolled out of view.
    auto* model = view->model();
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        out << cells.join(" | ");
    }
    return out;
}

void addByName(QWidget* w, const QString& name) {
    auto* edit = control<QLineEdit>(w, "historyName");
    edit->setFocus();
    // Keys add to what the field already holds, so it has to be empty for the name to come out
    // right.
    QTest::keyClicks(edit, name);
    QTest::mouseClick(control<XiButton>(w, "historyAdd"), Qt::LeftButton);
}

void selectListRow(QWidget* w, int row) {
    auto* list = control<QListWidget>(w, "historyPlayers");
    // The rectangle is in viewport coordinates, so the row must be scrolled into view for the
    // click to hit it.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestRatingHistory : public QObject {
    Q_OBJECT
  private slots:
    void chartAndTableOfTwoPlayers();
    void hoveringAPointShowsItsValue();
    void playerWithoutHistoryGetsASentence();
    void missingLogAndUnreadableLog();
    void savesPictureAndPage();
};

void TestRatingHistory::chartAndTableOfTwoPlayers() {
    RatingHistoryWindow w;
    w.openFor(fixture("history_two.log"), "Aino Esimerkki");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto series = seriesOf(&w);
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0]->name(), QString("Aino Esimerkki"));
    // The first day gives two points, the rating before and after: 1525 and then 1541. That makes
    // four points from three dates.
    QCOMPARE(pointsOf(series[0]), (QStringList{"15.01.2010 1525", "15.01.2010 1541",
                                               "15.02.2010 1553", "15.03.2010 1547"}));
    // Each change is the difference from the row above: 1541 - 1525 = +16, 1553 - 1541 = +12, 1547
    // - 1553 = -6. The first row has nothing to compare with and stays blank.
    QCOMPARE(tableOf(&w), (QStringList{"15.01.2010 | 1525 | ", "15.01.2010 | 1541 | +16",
                                       "15.02.2010 | 1553 | +12", "15.03.2010 | 1547 | -6"}));
    // The damaged line of the fixture is counted, and named on request.
    auto* note = control<QLabel>(&w, "historyNote");
    QCOMPARE(note->text(), QString::fromUtf8("1 rivi ohitettiin"));
    // 8 is the number of the damaged line in the log.
    QVERIFY(note->toolTip().contains("8"));

    addByName(&w, "Bertta Esimerkki");
    series = seriesOf(&w);
    QCOMPARE(series.size(), 2);
    // The new player's series comes after the first one and has its own dates; the two need not
    // share any.
    QCOMPARE(pointsOf(series[1]), (QStringList{"15.01.2010 1600", "15.01.2010 1590",
                                               "15.03.2010 1611", "15.04.2010 1630"}));
    QVERIFY(series[0]->color() != series[1]->color());
    QCOMPARE(control<QListWidget>(&w, "historyPlayers")->count(), 2);
    // The player just added is the one whose table shows.
    QCOMPARE(tableOf(&w).last(), QString("15.04.2010 | 1630 | +19"));
    // Selecting a player switches the table only; both series stay in the chart.
    selectListRow(&w, 0);
    QCOMPARE(tableOf(&w).size(), 4);
    QCOMPARE(tableOf(&w).last(), QString("15.03.2010 | 1547 | -6"));
    // The x axis shows Finnish dates.
    auto* axis = qobject_cast<QDateTimeAxis*>(chartOf(&w)->axes(Qt::Horizontal).value(0));
    // value(0) gives null when there is no horizontal axis, so this check comes before the axis is
    // used.
    QVERIFY(axis);
    QCOMPARE(axis->format(), QString("dd.MM.yyyy"));
    saveShot(&w, "rating_history_two_players");

    // Adding a shown player again changes nothing; removing takes the selected one off.
    addByName(&w, "Bertta Esimerkki");
    QCOMPARE(seriesOf(&w).size(), 2);
    // The row is selected again because the remove button acts on the selection, and adding a name
    // may have moved it.
    selectListRow(&w, 0);
    QTest::mouseClick(control<XiButton>(&w, "historyRemove"), Qt::LeftButton);
    QCOMPARE(w.players(), std::vector<std::string>{"Bertta Esimerkki"});
    QCOMPARE(seriesOf(&w).size(), 1);
    QCOMPARE(seriesOf(&w)[0]->name(), QString("Bertta Esimerkki"));
}

void TestRatingHistory::hoveringAPointShowsItsValue() {
    RatingHistoryWindow w;
    w.openFor(fixture("history_two.log"), "Aino Esimerkki");
    w.show();
    // Positions in the chart are only meaningful once the window is laid out, so the mapping below
    // has to wait for this.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* view = control<QChartView>(&w, "historyChart");
    auto* series = seriesOf(&w).value(0);
    QVERIFY(series);
    const QPointF third = series->points().at(2); // 15.02.2010, 1553
    // Turns the rating point into a position in the chart and then into pixels of the viewport,
    // where mouse events are sent.
    const QPoint at = view->mapFromScene(view->chart()->mapToPosition(third, series));
    // Stopping 8 pixels below first makes the next move a real one that enters the point, even if
    // the pointer was already there.
    QTest::mouseMove(view->viewport(), at + QPoint(0, 8));
    QTest::mouseMove(view->viewport(), at);
    // The hover is handled through the event loop, so the text is polled for and not compared at
    // once.
    QTRY_COMPARE(control<QLabel>(&w, "historyPoint")->text(),
                 QString("Aino Esimerkki 15.02.2010: 1553"));
}

void TestRatingHistory::playerWithoutHistoryGetsASentence() {
    RatingHistoryWindow w;
    w.openFor(fixture("history_two.log"), "Cecilia Uusi");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* stack = control<QStackedWidget>(&w, "historyStack");
    auto* empty = control<QLabel>(&w, "historyEmpty");
    // The stack swaps the chart for the sentence when no chosen player has any history.
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(empty));
    QCOMPARE(empty->text(), QString("Pelaajalla Cecilia Uusi ei ole pelohistoriaa."));
    // With no chart there is no picture to save.
    QVERIFY(!control<XiButton>(&w, "historySaveImage")->isEnabled());
    // Below, only what the page does not say already.
    QCOMPARE(control<QLabel>(&w, "historyNote")->text(), QString("1 rivi ohitettiin"));
    QCOMPARE(tableOf(&w).size(), 0);
    saveShot(&w, "rating_history_no_history");

    // With a player who has a history beside, the chart shows and the sentence moves below.
    addByName(&w, "Aino Esimerkki");
    QCOMPARE(stack->currentWidget(),
             static_cast<QWidget*>(control<QChartView>(&w, "historyChart")));
    QVERIFY(control<QLabel>(&w, "historyNote")
                ->text()
                .contains("Pelaajalla Cecilia Uusi ei ole pelohistoriaa."));
}

void TestRatingHistory::missingLogAndUnreadableLog() {
    TempDataDir data;
    RatingHistoryWindow w;
    // The file does not exist. That counts as an empty history and throws nothing, unlike a log
    // that is there but cannot be read.
    w.openFor(data.file("pikapeli.log"), "Aino Esimerkki");
    QCOMPARE(w.history().names().size(), std::size_t{0});
    QCOMPARE(control<QLabel>(&w, "historyEmpty")->text(),
             QString("Pelaajalla Aino Esimerkki ei ole pelohistoriaa."));

    // A log that cannot be read is an error for the caller; the window keeps what it showed.
    w.openFor(fixture("history_two.log"), "Aino Esimerkki");
    // A folder with the log's name exists but cannot be read as a file, which makes the failure
    // certain without changing access rights.
    QVERIFY(QDir().mkdir(QString::fromStdString(data.file("muukilpailu.log"))));
    QVERIFY_THROWS_EXCEPTION(FileError, w.openFor(data.file("muukilpailu.log"), "Bertta"));
    // The failed call must leave no trace: "Bertta" is not added and the earlier series remains.
    // openFor therefore has to finish reading before it replaces what the window holds.
    QCOMPARE(seriesOf(&w).size(), 1);
    QCOMPARE(w.players(), std::vector<std::string>{"Aino Esimerkki"});
}

void TestRatingHistory::savesPictureAndPage() {
    TempDataDir data;
    RatingHistoryWindow w;
    w.openFor(fixture("history_two.log"), "Aino Esimerkki");
    addByName(&w, "Bertta Esimerkki");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    // The first two answers go to the same button; the chosen extension decides between PNG and
    // SVG. The third is for the page.
    files.choose(data.file("kuva.png")).choose(data.file("kuva.svg")).choose(data.file("h.html"));
    QTest::mouseClick(control<XiButton>(&w, "historySaveImage"), Qt::LeftButton);
    QTest::mouseClick(control<XiButton>(&w, "historySaveImage"), Qt::LeftButton);
    QTest::mouseClick(control<XiButton>(&w, "historySaveHtml"), Qt::LeftButton);
    // All three choices were used, so each click opened its dialog.
    QCOMPARE(files.pending(), std::size_t{0});
    QCOMPARE(files.requests()[0].filter, std::string("PNG-kuva|*.png|SVG-kuva|*.svg"));
    QVERIFY(files.requests()[0].save);

    const std::string png = data.read("kuva.png");
    QVERIFY(png.starts_with("\x89PNG"));
    QImage picture;
    // Decoding the data shows that the picture is complete, which the first four bytes alone would
    // not.
    QVERIFY(picture.loadFromData(QByteArray::fromStdString(png), "PNG"));
    QVERIFY(picture.width() > 300);
    const std::string svg = data.read("kuva.svg");
    QVERIFY(svg.find("<svg") != std::string::npos);
    // The name must be present as text in the SVG, not only as drawn outlines.
    QVERIFY(svg.find("Aino Esimerkki") != std::string::npos);
    const std::string page = data.read("h.html");
    QVERIFY(page.find("charset=windows-1252") != std::string::npos);
    QVERIFY(page.find("<svg") != std::string::npos);
    QVERIFY(page.find("Pelohistoria: Aino Esimerkki, Bertta Esimerkki") != std::string::npos);
    // The page declares windows-1252, so each "ä" is the single byte \xE4 and a UTF-8 page would
    // fail here.
    QVERIFY(page.find("P\xE4iv\xE4m\xE4\xE4r\xE4") != std::string::npos);
    // Successful saves show no message.
    QVERIFY(dialogs.requests().empty());
}

QTEST_MAIN(TestRatingHistory)
#include "tst_rating_history.moc"
