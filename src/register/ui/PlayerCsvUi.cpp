#include "register/ui/PlayerCsvUi.h"

#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveAs.h"
#include "dialogs/SaveNotice.h"
#include "register/ImportQuestionMarks.h"
#include "register/PlayerListCsv.h"
#include "register/ui/PlayerImportDialog.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <functional>

namespace tk {

namespace {

// A sheet is judged row by row against the lists, which takes longer than a read: beside the
// window from a smaller size than other files.
constexpr std::size_t kBigSheetBytes = 64u << 10;

// Runs `work` beside the window with the progress dialog when the sheet is big; false when
// the user cancelled. The work is told its progress over `total` bytes.
bool besideWindowIfBig(const std::string& path, std::size_t total,
                       const std::function<void(const ReadProgress&)>& work) {
    if (fileSizeOf(path) < kBigSheetBytes) {
        work({});
        return true;
    }
    return runWithProgress("Luetaan " + path, total, work);
}

// The file read and judged, a block at a time: the import keeps only its packed rows, never
// the file's text. Nullopt when the user cancelled; a line or field too long refuses the
// file, naming it. The dialog counts the file twice over: once for its layout, once for the
// rows. Read again for another rating column, the file is read anew, so its text is held at
// no time of the preview.
std::optional<PlayerImport> readImport(const std::string& path, const StringGrid& sg1,
                                       const StringGrid& sg3, int ratingColumn) {
    PlayerImport import;
    if (!besideWindowIfBig(path, 2 * fileSizeOf(path), [&](const ReadProgress& progress) {
            import = readPlayerImportFile(path, sg1, sg3, ratingColumn, progress);
        }))
        return std::nullopt;
    return import;
}

} // namespace

bool importPlayers(QWidget* parent, const std::string& startFolder, StringGrid& sg1,
                   const StringGrid& sg3) {
    FileDialogRequest request;
    request.caption = "Tuo pelaajia";
    request.startFolder = startFolder;
    request.rememberAs = kImportFolder;
    request.filter = "CSV- ja tekstitiedostot|*.csv;*.txt|Kaikki tiedostot|*";
    const auto path = runFileDialog(request);
    if (!path)
        return false;
    std::optional<PlayerImport> read;
    if (!guarded([&] { read = readImport(*path, sg1, sg3, -1); }) || !read)
        return false;
    PlayerImport& import = *read;
    if (!import.error.empty()) {
        MsgDialog(import.error, mtError, mbOKOnly, 0);
        return false;
    }
    bool refuseMarked = false;
    if (const auto marked = questionMarkRows(import); !marked.empty()) {
        const int answer =
            MsgDialog(questionMarkQuestion(import, marked), mtConfirmation, mbYesNoCancel, 0);
        if (answer != mrYes && answer != mrNo)
            return false;
        refuseMarked = answer == mrNo;
        if (refuseMarked)
            refuseQuestionMarkRows(import, marked);
    }
    const QString fileName = QFileInfo(pathText(*path)).fileName();
    PlayerImportDialog preview(import, fileName, parent, [&](int ratingColumn) {
        // A cancel, or a file that can no longer be read, leaves the preview as it was.
        PlayerImport again;
        again.error = "Peruutettu";
        if (!guarded([&] {
                if (auto reread = readImport(*path, sg1, sg3, ratingColumn))
                    again = std::move(*reread);
            }))
            again.error = "Tiedostoa ei voitu lukea uudelleen";
        if (refuseMarked)
            refuseQuestionMarkRows(again, questionMarkRows(again));
        return again;
    });
    if (preview.exec() != QDialog::Accepted)
        return false;
    const ImportResult result = applyPlayerImport(import, sg1);
    if (QLabel* line = statusLineOf(parent))
        line->setText(importOutcome(fileName, import, result));
    return result.changed();
}

QString importOutcome(const QString& fileName, const PlayerImport& import,
                      const ImportResult& result) {
    QString text = toQ("Tuotu ") + fileName +
                   toQ(": lis\xE4tty %1, p\xE4ivitetty %2").arg(result.added).arg(result.updated);
    QStringList refused;
    for (const ImportRow& row : import.rows)
        if (row.kind == ImportKind::Refused)
            refused << PlayerImportDialog::rowName(row) + toQ(" (rivi %1)").arg(row.line);
    if (refused.isEmpty())
        return text;
    constexpr int kNamed = 5;
    const qsizetype count = refused.size();
    if (count > kNamed) {
        refused = refused.mid(0, kNamed);
        refused << toQ("%1 muuta").arg(count - kNamed);
    }
    return text + toQ("; hyl\xE4tty %1: ").arg(count) + refused.join(", ");
}

bool exportPlayerList(const std::string& startFolder, const StringGrid& list, bool active) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Vie CSV";
    request.startFolder = startFolder;
    request.rememberAs = kCsvFolder;
    request.proposedName = active ? "aktiiviset.csv" : "passiiviset.csv";
    request.filter = "CSV-tiedosto|*.csv";
    request.defaultExt = "csv";
    return saveAsFile(request, [&] { return playerListCsv(list); });
}

} // namespace tk
