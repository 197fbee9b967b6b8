// The main window's two page buttons, "Avaa html" and "Tallenna html".
#include "page/ui/PageUi.h"
#include "dialogs/ErrorReport.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/XiButton.h"

#include <QAction>

namespace tk {

PageUi::PageUi(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls)
    : PageControls(controls), state_(state), calls_(calls) {
    connectControls();
}

void PageUi::connectControls() {
    // An exception must not leave a slot into Qt's event loop, so the handlers run inside guarded;
    // with this as the context, the connections end when this object is destroyed.
    connect(XiButton8, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton8Click(); }); });
    connect(XiButton9, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton9Click(); }); });
    // The index is captured by value, because the loop variable is gone by the time an action
    // fires.
    for (std::size_t i = 0; i < recentPageActions.size(); ++i)
        connect(recentPageActions[i], &QAction::triggered, this,
                [this, i] { guarded([this, i] { openRecentPage(i); }); });
    showRecentPages();
}

} // namespace tk
