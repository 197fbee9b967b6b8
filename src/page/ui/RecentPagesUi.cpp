/*
 * Keeps the recent-page entries of the menu in step with the stored list. A change is stored first
 * and the entries are then filled from the list read back, so entry i and index i mean the same
 * page. Opening an entry reads the list again, takes off a page whose file is gone, and otherwise
 * hands the path to the opener.
 */
#include "page/ui/RecentPagesUi.h"

#include "common/FileIO.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "page/RecentPages.h"
#include "page/ui/PageControls.h"
#include "tournament/ui/MainWindowCalls.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace tk {

RecentPagesUi::RecentPagesUi(const PageControls& controls, MainWindowCalls& calls,
                             PageOpener openPage)
    : controls_(controls), calls_(calls), openPage_(std::move(openPage)) {}

void RecentPagesUi::showRecentPages() {
    const std::vector<std::string> pages = recentPages();
#ifdef Q_OS_WIN
    // "~" means nothing to a Windows user: the menu shows the whole path there.
    const std::string home;
#else
    const std::string home = pathBytes(QDir::homePath());
#endif
    // With two pages stored, the first two entries show them as numbers 1 and 2 and the other
    // three are hidden.
    for (std::size_t i = 0; i < controls_.recentPageActions.size(); ++i) {
        QAction* action = controls_.recentPageActions[i];
        const bool used = i < pages.size();
        action->setVisible(used);
        if (!used)
            continue;
        action->setText(pathText(recentPageCaption(static_cast<int>(i + 1), pages[i], home)));
        action->setStatusTip(pathText(pages[i]));
    }
    // The separator is found by its object name; a menu without it is accepted.
    if (auto* separator = controls_.Tiedosto1->findChild<QAction*>("viimeisimmatErotin"))
        separator->setVisible(!pages.empty());
}

void RecentPagesUi::noteRecentPage(const std::string& path) {
    storeRecentPages(withRecentPage(recentPages(), path));
    showRecentPages();
}

void RecentPagesUi::openRecentPage(std::size_t index) {
    const std::vector<std::string> pages = recentPages();
    // The index is checked against the list as just read, which may be shorter than the menu.
    if (index >= pages.size())
        return;
    const std::string path = pages[index];
    if (!fileExists(path)) {
        storeRecentPages(withoutRecentPage(pages, path));
        showRecentPages();
        MsgShow("Tiedostoa ei l\xF6ydy:\r\n" + fromQ(pathText(path)) +
                "\r\n\r\nSe poistettiin viimeisten sivujen listalta.");
        return;
    }
    // As "Avaa html": an unsaved table is asked about before anything is read.
    if (!calls_.tableMayBeDropped(SaveFailure::Stops))
        return;
    openPage_(path);
}

} // namespace tk
