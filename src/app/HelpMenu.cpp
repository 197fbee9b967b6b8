// "Ohje" > "Käyttöohje": the user guide, a page of its own, in the desktop's web browser.
#include "app/Unit1.h"

#include "common/FileIO.h"
#include "common/UserGuide.h"
#include "dialogs/MessDlgs.h"
#include "tournament/ui/MainWindowCalls.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace tk {

namespace {

bool openInBrowser(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pathText(path)));
}

std::string shownPath(const std::string& path) {
    return fromQ(QDir::toNativeSeparators(QDir::cleanPath(pathText(path))));
}

} // namespace

void TForm1::Kayttoohje1Click() {
    if (programFolder_.empty())
        programFolder_ = pathBytes(QCoreApplication::applicationDirPath()) + "/";
    if (!openGuide_)
        openGuide_ = openInBrowser;
    const std::string guide = findUserGuide(programFolder_, fileExists);
    if (guide.empty()) {
        MsgDialog("K\xE4ytt\xF6ohjetta ei l\xF6ydy. Sen pit\xE4isi olla tiedostossa " +
                      shownPath(userGuidePlaces(programFolder_).front()) + ".",
                  mtWarning, mbOKOnly, 0);
        return;
    }
    const std::string clean = pathBytes(QDir::cleanPath(pathText(guide)));
    if (!openGuide_(clean)) {
        MsgDialog("K\xE4ytt\xF6ohjetta ei voitu avata selaimessa: " + shownPath(clean), mtWarning,
                  mbOKOnly, 0);
        return;
    }
    // The browser starts on its own; whether it shows the page is not told back.
    calls().showStatus("K\xE4ytt\xF6ohje avataan selaimessa: " + shownPath(clean));
}

} // namespace tk
