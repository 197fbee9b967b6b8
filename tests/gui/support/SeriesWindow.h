// Helpers of the series window tests: the window opened from the main window as the director
// opens it, tournament pages made by the program's own page writer from the main window's
// results table, and the clicks and answers of the series commands.
#pragma once

#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "page/TournamentPage.h"
#include "series/ui/Unit5.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace tk {

// The series window as "Siirry kokonaiskilpailuun" shows it.
inline std::unique_ptr<TForm5> openSeriesWindow(TForm1& form1) {
    auto w = std::make_unique<TForm5>(form1.calls());
    form1.setSeriesWindow(w.get());
    QTest::mouseClick(form1.XiButton2, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("series window not exposed");
    return w;
}

// One row of a tournament's results table, as "Laske pelot" leaves it.
struct LegPlayer {
    const char* name;
    const char* club;
    const char* points;
    const char* place;
    const char* oldPelo;
    const char* newPelo;
};

// The tournament page of `players` as the main window saves it: the rows go into the main
// window's results table and the program's page writer writes that table.
inline std::string tournamentPage(TForm1& form1, const std::string& title, const std::string& date,
                                  const std::vector<LegPlayer>& players,
                                  bool partialRounds = false) {
    // The page is built in the window's table, which gets its own cells back afterwards.
    StringGrid& g = form1.state().sg2Data;
    StringGrid before = g;
    before.setObserver(nullptr);
    g.setRowCount(static_cast<int>(players.size()) + 1);
    for (int r = 1; r < g.rowCount(); ++r) {
        g.clearRow(r);
        const LegPlayer& p = players[static_cast<std::size_t>(r - 1)];
        g.setCell(form1.state().cols.colPlayer, r, p.name);
        g.setCell(form1.state().cols.colClub, r, p.club);
        g.setCell(form1.state().cols.colPoints, r, p.points);
        g.setCell(form1.state().cols.colPlace, r, p.place);
        g.setCell(form1.state().cols.colOldPelo, r, p.oldPelo);
        g.setCell(form1.state().cols.colNewPelo, r, p.newPelo);
    }
    const RoundControls rounds{partialRounds ? 1 : 0, "1", "5"};
    std::string page = writeTournamentPage(title, date, rounds, g);
    g.adoptContents(std::move(before));
    return page;
}

inline void click(XiButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types any text, one key a character: the test library's own typing knows only ASCII.
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void typeInto(QLineEdit* e, const QString& text) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// "Luo uusi kokonaiskilpailu", the two numbers typed into the panel, "OK".
inline void createInPanel(TForm5& w, const QString& legs, const QString& counted) {
    click(w.XiButton1);
    typeInto(w.Edit1, legs);
    typeInto(w.Edit2, counted);
    click(w.XiButton6);
}

// "Lisää osakilpailu" answered with the leg number and the page's path.
inline void addLeg(TForm5& w, ScriptedDialogs& dialogs, ScriptedFileDialogs& files,
                   const std::string& leg, const std::string& path) {
    dialogs.answerInput(leg);
    files.choose(path);
    click(w.XiButton4);
}

// A press on a cell of the series table, on the grid's viewport as the mouse gives it.
inline void pressCell(TForm5& w, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w.sg5->viewport(), button, {}, w.sg5->cellRect(col, row).center());
    QTest::mouseRelease(w.sg5->viewport(), button, {}, w.sg5->cellRect(col, row).center());
}

inline std::string cell(const TForm5& w, int col, int row) {
    return std::string(w.series.sg5.cell(col, row));
}

// The cells the window shows (every row, the columns with a width), row by row.
inline std::vector<std::vector<std::string>> visibleTable(const TForm5& w) {
    const StringGrid& g = w.series.sg5;
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < g.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < g.colCount(); ++c)
            if (g.colWidth(c) > 0)
                row.emplace_back(g.cell(c, r));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace tk
