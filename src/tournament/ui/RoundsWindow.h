// The window "Kierrokset" of a round-robin evening: the rounds with their boards on the left,
// the crosstable on the right, a result typed in either of them. The draw numbers, the
// tie-break order, the pairs of a "Vajaakierros" evening and the papers for the wall are set
// at its top. The crosstable is the results table's own (MainWindowState), so it is saved,
// asked about and read back with the table; each result entered flows into "Pisteet".
#pragma once

#include "common/StringGrid.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/CrosstableViews.h"
#include "tournament/ui/CrosstablePrint.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;

namespace tk {

class GridView;
class MainWindowCalls;
class XiButton;
class XiPanel;
struct MainWindowState;

class RoundsWindow : public QWidget {
    Q_OBJECT
  public:
    struct Parts {
        // How the main window's round controls say the evening is played.
        std::function<RoundMode()> roundMode;
        // The title, date and game type, for the papers.
        std::function<TournamentHeading()> heading;
    };

    RoundsWindow(MainWindowState& state, MainWindowCalls& calls, Parts parts,
                 QWidget* parent = nullptr);
    ~RoundsWindow() override;

    // The top bar.
    QComboBox* numerointi = nullptr;       // the draw: table order, by rating, by lot
    QLineEdit* siemen = nullptr;           // the lot's seed
    XiButton* numeroi = nullptr;           // "Numeroi": the numbers drawn anew
    QLabel* tapa = nullptr;                // how the evening is played
    std::array<QComboBox*, 4> ratkaisut{}; // the tie-breaks, first to last
    XiButton* tulosta = nullptr;           // "Tulosta…", its menu of papers
    XiButton* tallennaPdf = nullptr;       // "Tallenna PDF…", the same menu
    QMenu* tulostaMenu = nullptr;
    QMenu* pdfMenu = nullptr;
    // The pairs of a "Vajaakierros" evening.
    QWidget* parit = nullptr;
    QComboBox *pariKierros = nullptr, *pariValkea = nullptr, *pariMusta = nullptr;
    XiButton *lisaaPari = nullptr, *poistaPari = nullptr;
    // The two views and the line under them.
    GridView* kierrokset = nullptr; // the round list
    GridView* risti = nullptr;      // the crosstable
    QLabel* viesti = nullptr;

    // Brings the window in line with the results table: the crosstable drawn for its players
    // and round controls when there is none or it no longer fits them (asked first when
    // results would be lost), then both views shown.
    void syncWithTable();
    // Both views again from the crosstable.
    void showEvening();
    // A result typed into the round list (white's view) or the grid (the row player's view);
    // nothing for Delete. Returns false when the cursor is on no game.
    bool enterInRoundList(std::optional<Score> score);
    bool enterInGrid(std::optional<Score> score);
    // "Numeroi": the numbers drawn anew in the chosen way; asked first when results exist.
    void numeroiClick();
    void lisaaPariClick();
    void poistaPariClick();
    // The paper printed or saved as PDF; the pairings of one round are those of the round
    // the round list's cursor stands in.
    void printPaper(EveningPaper paper);
    void savePaperPdf(EveningPaper paper);
    const StringGrid& roundRows() const { return roundsData_; }
    const StringGrid& gridRows() const { return gridData_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void buildTopBar(XiPanel* bar);
    void buildPairBar();
    void buildViews();
    void connectControls();
    void drawEvening(DrawOrder order, std::uint64_t seed);
    DrawOrder chosenOrder() const;
    std::uint64_t chosenSeed() const;
    void showControls();
    void showRoundList();
    void showGrid();
    void fillPairChoices();
    void tieBreakChosen(std::size_t position);
    void roundsKey(QKeyEvent* key, bool* handled);
    void gridKey(QKeyEvent* key, bool* handled);
    void resultEntered(std::size_t game);
    int currentRound() const;
    EveningPrint paperOf(EveningPaper paper) const;
    void drawRoundCell(QPainter& p, int col, int row, const QRect& rect, bool current);
    void drawGridCell(QPainter& p, int col, int row, const QRect& rect, bool current);

    MainWindowState& state_;
    MainWindowCalls& calls_;
    Parts parts_;
    StringGrid roundsData_{4, 2, 1, 1};
    StringGrid gridData_{2, 2, 1, 1};
    std::vector<RoundListRow> rows_;
    GridColumns cols_;
    // The table's players and rounds that the director chose to keep an old crosstable for.
    std::vector<std::string> keptFor_;
    std::optional<RoundMode> keptMode_;
    bool syncing_ = false;
};

} // namespace tk
