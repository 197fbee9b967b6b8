/*
 * Copies the window's controls into its own base, hands that copy to the recent list, the opener
 * and the saver, and connects the buttons and menu entries to them, with clicks running inside
 * guarded.
 */
#include "page/ui/PageUi.h"

#include "dialogs/ErrorReport.h"
#include "tournament/ui/MainWindowCalls.h"
#include "widgets/XiButton.h"

#include <QAction>

namespace tk {

// The opener given to recent_ uses opening_, which is built after it, so it must not run until
// construction is over.
PageUi::PageUi(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls)
    : PageControls(controls),
      recent_(*this, calls, [this](const std::string& path) { opening_.openTournamentPage(path); }),
      opening_(*this, state, calls, recent_), saving_(*this, state, recent_) {
    connectControls();
}

void PageUi::connectControls() {
    connect(XiButton8, &QPushButton::clicked, this,
            [this] { guarded([this] { saving_.saveTournamentPage(); }); });
    connect(XiButton9, &QPushButton::clicked, this,
            [this] { guarded([this] { opening_.openChosenPage(); }); });
    for (std::size_t i = 0; i < recentPageActions.size(); ++i)
        connect(recentPageActions[i], &QAction::triggered, this,
                [this, i] { guarded([this, i] { recent_.openRecentPage(i); }); });
    recent_.showRecentPages();
}

} // namespace tk
