#include "register/ui/PlayerCsvUi.h"

#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/SaveAs.h"
#include "register/PlayerListCsv.h"
#include "register/ui/PlayerImportDialog.h"

#include <QFile>
#include <QFileInfo>

namespace tk {

namespace {

// A sheet is judged row by row against the lists, which takes longer than a read: beside the
// window from a smaller size than other files.
constexpr std::size_t kBigSheetBytes = 256u << 10;

// The file read and judged, beside the window with the progress dialog when it is big;
// nullopt when the user cancelled. A line or field too long refuses the file, naming it.
std::optional<PlayerImport> readImport(const std::string& path, const StringGrid& sg1,
                                       const StringGrid& sg3) {
    const std::size_t size = fileSizeOf(path);
    const auto read = [&](const ReadProgress& progress) {
        // The dialog counts the file twice over: once read, once judged.
        const ReadProgress reading = [&](std::size_t done, std::size_t) {
            return progress(done, 2 * size);
        };
        const ReadProgress judging = [&](std::size_t done, std::size_t) {
            return progress(size + done, 2 * size);
        };
        return readNamingFile(path, [&] {
            const std::string bytes = readFileWhole(path, progress ? reading : ReadProgress());
            return readPlayerImport(bytes, sg1, sg3, progress ? judging : ReadProgress());
        });
    };
    if (size < kBigSheetBytes)
        return read({});
    std::optional<PlayerImport> import;
    if (!runWithProgress("Luetaan " + path, 2 * size,
                         [&](const ReadProgress& progress) { import = read(progress); }))
        return std::nullopt;
    return import;
}

} // namespace

bool importPlayers(QWidget* parent, const std::string& startFolder, StringGrid& sg1,
                   const StringGrid& sg3) {
    FileDialogRequest request;
    request.caption = "Tuo pelaajia";
    request.startFolder = startFolder;
    request.filter = "CSV- ja tekstitiedostot|*.csv;*.txt|Kaikki tiedostot|*";
    const auto path = runFileDialog(request);
    if (!path)
        return false;
    std::optional<PlayerImport> read;
    if (!guarded([&] { read = readImport(*path, sg1, sg3); }) || !read)
        return false;
    PlayerImport& import = *read;
    if (!import.error.empty()) {
        MsgDialog(import.error, mtError, mbOKOnly, 0);
        return false;
    }
    PlayerImportDialog preview(import, QFileInfo(QFile::decodeName(path->c_str())).fileName(),
                               parent);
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
