// "Tallenna html": the results table with its title, date and rounds written as a page, and
// the evening's crosstable page beside it.
#pragma once

#include <string>

namespace tk {

class RecentPagesUi;
struct MainWindowState;
struct PageControls;

class SavePage {
  public:
    // `controls`, `state` and `recent` outlive this object.
    SavePage(const PageControls& controls, MainWindowState& state, RecentPagesUi& recent);

    // True when the page was written.
    bool saveTournamentPage();

  private:
    std::string crosstablePageBytes(const std::string& title, const std::string& date) const;

    const PageControls& controls_;
    MainWindowState& state_;
    RecentPagesUi& recent_;
};

} // namespace tk
