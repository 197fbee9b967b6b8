// "Avaa html": a saved page back into the results table, the top bar and the game type, with
// the evening's crosstable page beside it when there is one.
#pragma once

#include "page/CrosstablePage.h"

#include <optional>
#include <string>

namespace tk {

class MainWindowCalls;
class RecentPagesUi;
struct MainWindowState;
struct PageControls;
struct TournamentPageData;

class OpenPage {
  public:
    // `controls`, `state`, `calls` and `recent` outlive this object.
    OpenPage(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls,
             RecentPagesUi& recent);

    // "Avaa html": the questions, the file dialog, then the page.
    void openChosenPage();
    // What "Avaa html" does with the chosen file: read it, and list it among the recent pages.
    void openTournamentPage(const std::string& path);
    // False when the reading was cancelled (nothing changed then). Throws FileError when the
    // file cannot be read; the table is then as it was.
    bool readTournamentPage(const std::string& path);

  private:
    // The crosstable page beside a tournament page, when there is one; `refusal` tells why a
    // page there was not taken.
    struct BesidePage {
        std::optional<CrosstablePageData> evening;
        std::string refusal;
    };
    BesidePage readCrosstableBeside(const std::string& pagePath) const;
    void applyTournamentPage(const TournamentPageData& page, BesidePage beside);
    void takeCrosstable(BesidePage& beside);
    void selectRoundCounts(const TournamentPageData& page);
    void switchGameType(int type);
    void showPageRounds(const TournamentPageData& page);

    const PageControls& controls_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    RecentPagesUi& recent_;
};

} // namespace tk
