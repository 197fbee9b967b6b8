// The evening the window tests of "Kierrokset" play: four players picked into the results
// table by double clicks, the date typed, the window opened by its button.
#pragma once

#include "app/Unit1.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "tournament/CrosstableViews.h"
#include "tournament/ui/RoundsWindow.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tk::rounds {

using pageui::registerFile;

// Four players picked by double clicks in the list's order, the date typed, the window open.
// The Berger table of four: 1. 1-4, 2-3  2. 4-3, 1-2  3. 2-4, 3-1.
struct Evening {
    TempDataDir data;
    std::unique_ptr<TForm1> w;
    RoundsWindow* rw = nullptr;

    explicit Evening(int cycles = 1) {
        data.write("pikapeli.dat",
                   registerFile({"Aapo Esimerkki,ABC,1800", "Bertta Esimerkki,QSK,1700",
                                 "Cecilia Malli,,1600", "Daniel Malli,QSK,1500"}));
        w = openMainWindow(data);
        for (int row = 1; row <= 4; ++row)
            doubleClickListRow(w->sg1, row);
        retype(w->paivays, "02.01.2027");
        if (cycles == 2)
            w->taysikierroksia->setCurrentIndex(1);
        open();
    }

    void open() {
        QTest::mouseClick(w->XiButton12, Qt::LeftButton);
        rw = w->roundsWindow();
        QVERIFY(rw && rw->isVisible());
    }

    const Crosstable& ct() const { return *w->state().crosstable; }
    std::string round(int col, int row) const {
        return std::string(rw->roundRows().cell(col, row));
    }
    // The grid cell of `player`'s row against `opponent`, first meeting.
    std::string grid(int player, int opponent) const {
        const GridColumns cols = gridColumns(ct(), w->state().tieBreakOrder.size());
        return std::string(rw->gridRows().cell(cols.gameCol(opponent, 0), player));
    }
    int gridCol(int opponent) const {
        return gridColumns(ct(), w->state().tieBreakOrder.size()).gameCol(opponent, 0);
    }
    std::string points(const std::string& name) const {
        const StringGrid& g = w->state().sg2Data;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(w->state().cols.colPlayer, r) == name)
                return std::string(g.cell(w->state().cols.colPoints, r));
        return "(no row)";
    }
    // A key typed on a cell clicked in one of the views.
    void typeAt(GridView* view, int col, int row, const QString& key) {
        clickListRow(view, row); // selects the row's first cell...
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(col, row).center());
        typeText(view, key);
    }
    // All six games: 1-4 1-0, 2-3 ½, 4-3 0-1, 1-2 ½, 2-4 1-0, 3-1 0-1, typed in the round list.
    void enterAll() {
        const int boardRows[] = {2, 3, 5, 6, 8, 9};
        const char* keys[] = {"1", "5", "0", ",", "1", "0"};
        for (int i = 0; i < 6; ++i)
            typeAt(rw->kierrokset, 2, boardRows[i], keys[i]);
    }
};

} // namespace tk::rounds
