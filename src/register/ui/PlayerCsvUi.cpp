#include "register/ui/PlayerCsvUi.h"

#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/SaveAs.h"
#include "register/PlayerListCsv.h"
#include "register/ui/PlayerImportDialog.h"
#include "widgets/PathText.h"

#include <QFile>
#include <QFileInfo>

namespace tk {

bool importPlayers(QWidget* parent, const std::string& startFolder, StringGrid& sg1,
                   const StringGrid& sg3) {
    FileDialogRequest request;
    request.caption = "Tuo pelaajia";
    request.startFolder = startFolder;
    request.filter = "CSV- ja tekstitiedostot|*.csv;*.txt|Kaikki tiedostot|*";
    const auto path = runFileDialog(request);
    if (!path)
        return false;
    std::string bytes;
    if (!guarded([&] { bytes = readFileWhole(*path); }))
        return false;
    PlayerImport import = readPlayerImport(bytes, sg1, sg3);
    if (!import.error.empty()) {
        MsgDialog(import.error, mtError, mbOKOnly, 0);
        return false;
    }
    PlayerImportDialog preview(
        import, QFileInfo(pathText(*path)).fileName(), parent,
        [&](int ratingColumn) { return readPlayerImport(bytes, sg1, sg3, ratingColumn); });
    if (preview.exec() != QDialog::Accepted)
        return false;
    return applyPlayerImport(import, sg1).changed();
}

bool exportPlayerList(const std::string& startFolder, const StringGrid& list, bool active) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Vie CSV";
    request.startFolder = startFolder;
    request.proposedName = active ? "aktiiviset.csv" : "passiiviset.csv";
    request.filter = "CSV-tiedosto|*.csv";
    request.defaultExt = "csv";
    return saveAsFile(request, [&] { return playerListCsv(list); });
}

} // namespace tk
