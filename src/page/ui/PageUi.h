// The main window's tournament pages: "Avaa html" reads a saved page back into the results
// table, the top bar and the game type; "Tallenna html" writes the table as a page; the last
// five pages opened or saved stand in "Tiedosto" to be opened again.
#pragma once

#include "page/CrosstablePage.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace tk {

class GridView;
class MainWindowCalls;
class XiButton;
struct MainWindowState;
struct TournamentPageData;

// The controls the page buttons read and fill, built by the main window.
struct PageControls {
    XiButton* XiButton8 = nullptr; // "Tallenna html"
    XiButton* XiButton9 = nullptr; // "Avaa html"
    GridView* sg2 = nullptr;
    QLineEdit* otsikko = nullptr;
    QLineEdit* paivays = nullptr;
    QComboBox* Pelityyppi = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* taysikierroksia = nullptr;
    QComboBox* vajaakierroksia = nullptr;
    QAction* Kumoapoisto1 = nullptr; // off once a page replaces the table
    // "Tiedosto" and its entries of the recent pages, hidden while unused.
    QMenu* Tiedosto1 = nullptr;
    std::array<QAction*, 5> recentPageActions{};
};

class PageUi : public QObject, private PageControls {
  public:
    // Connects the buttons and the recent pages; `state` and `calls` outlive this object.
    PageUi(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls);

    // True when the page was written (page/ui/SavePage.cpp).
    bool XiButton8Click();
    // page/ui/OpenPage.cpp
    void XiButton9Click();
    // False when the reading was cancelled (nothing changed then). Throws FileError when the
    // file cannot be read; the table is then as it was.
    bool readTournamentPage(const std::string& path);
    // What "Avaa html" does with the chosen file: read it, and list it among the recent pages.
    void openTournamentPage(const std::string& path);
    // The recent pages of "Tiedosto", from the settings file (page/ui/RecentPagesUi.cpp).
    void showRecentPages();
    void noteRecentPage(const std::string& path);
    // Opens entry `index` as "Avaa html" does; a missing file is taken off the list.
    void openRecentPage(std::size_t index);

  private:
    void connectControls();
    void selectRoundCounts(const TournamentPageData& page);
    // The crosstable page beside a tournament page, when there is one; `refusal` tells why a
    // page there was not taken.
    struct BesidePage {
        std::optional<CrosstablePageData> evening;
        std::string refusal;
    };
    BesidePage readCrosstableBeside(const std::string& pagePath) const;
    void applyTournamentPage(const TournamentPageData& page, BesidePage beside);
    void takeCrosstable(BesidePage& beside);
    std::string crosstablePageBytes(const std::string& title, const std::string& date) const;
    void switchGameType(int type);
    void showPageRounds(const TournamentPageData& page);

    MainWindowState& state_;
    MainWindowCalls& calls_;
};

} // namespace tk
