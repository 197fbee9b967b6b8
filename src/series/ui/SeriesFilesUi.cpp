#include "series/ui/SeriesFilesUi.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/MsgInput.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveNotice.h"
#include "page/PageNames.h"
#include "series/LegCleaning.h"
#include "series/LegImport.h"
#include "series/SeriesChanges.h"
#include "series/SeriesPageReader.h"
#include "series/SeriesPageWriter.h"
#include "series/Standings.h"
#include "series/ui/Unit5.h"
#include "tournament/ui/MainWindowCalls.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QFile>
#include <QLineEdit>

namespace tk {

namespace {

// The leg and series dialogs complete a typed name without a suffix as an .html file.
constexpr const char* kHtmlExt = ".html";

std::optional<std::string> askFile(const char* kind, const char* filter, bool save = false,
                                   const std::string& startFolder = {},
                                   const std::string& proposedName = {}) {
    FileDialogRequest request;
    request.rememberAs = kind;
    request.save = save;
    request.filter = filter;
    request.defaultExt = kHtmlExt;
    request.startFolder = startFolder;
    request.proposedName = proposedName;
    return runFileDialog(request);
}

// A series page read beside the window: the series it gives, or why it was refused, and what
// its kept leg pages were cleaned of.
struct OpenedSeries {
    SeriesState state;
    std::optional<std::string> refusal;
    std::vector<std::string> removed;
};

// A leg read and taken in beside the window, into a copy of the series that no view watches.
struct ImportedLeg {
    SeriesState state;
    int sameAs = 0; // another leg with the same kept page
    std::vector<std::string> removed;
};

SeriesState unwatchedCopy(const SeriesState& series) {
    SeriesState copy = series;
    copy.sg5.setObserver(nullptr);
    return copy;
}

} // namespace

SeriesFilesUi::SeriesFilesUi(TForm5& window, MainWindowCalls& mainWindow)
    : window_(window), mainWindow_(mainWindow) {}

void SeriesFilesUi::takeSeries(SeriesState&& read) {
    SeriesState& series = window_.series;
    // The table's grid stays the object the view watches: it only takes the read cells.
    StringGrid grid = std::move(read.sg5);
    read.sg5 = std::move(series.sg5);
    series = std::move(read);
    series.sg5.adoptContents(std::move(grid));
}

void SeriesFilesUi::addLeg() {
    SeriesState& series = window_.series;
    std::string answer;
    MsgInputQuery(kAddLegCaption, legNumberPrompt(series.legCount), "", answer);
    int leg = 0;
    switch (checkLegNumber(series, answer, leg)) {
    case LegNumberCheck::Cancel:
        return;
    case LegNumberCheck::Refused:
        MsgShow(kOpenOrCreateFirst);
        return;
    case LegNumberCheck::Ok:
        break;
    }
    const std::optional<std::string> path = askFile(kLegFolder, "html osakilpailu|*.html;*.htm");
    if (!path)
        return;
    // Read and taken in whole before anything changes: a page that cannot be read, is
    // refused or whose reading is cancelled leaves the series as it was.
    SeriesState scratch = unwatchedCopy(series);
    std::optional<ImportedLeg> imported =
        readInBackground<ImportedLeg>(*path, [&](std::string&& bytes) {
            return readNamingFile(*path, [&] {
                ImportedLeg in{std::move(scratch), legWithSameBody(series, bytes, leg), {}};
                in.removed = importLeg(in.state, bytes, leg);
                return in;
            });
        });
    if (!imported)
        return;
    // The same page as another leg would count its points twice.
    if (imported->sameAs > 0 &&
        MsgDialog(sameLegQuestion(imported->sameAs), mtConfirmation, mbYesNo, 0) != mrYes)
        return;
    takeSeries(std::move(imported->state));
    if (!imported->removed.empty())
        MsgShow(legCleaningNote(imported->removed));
}

void SeriesFilesUi::saveSeries() {
    saveSeriesPage();
}

bool SeriesFilesUi::saveSeriesPage() {
    SeriesState& series = window_.series;
    // A footer the page could not carry whole is refused before a file is asked for.
    if (const std::optional<std::string> why = footerRefusal(series.footer))
        throw Error(*why);
    // The series' own file once it has one; a new series is named by its title and date.
    const std::string proposed = lastSaveName_.empty()
                                     ? pathBytes(toQ(bareFileName(proposedSeriesName(series))))
                                     : lastSaveName_;
    const std::optional<std::string> path =
        askFile(kSeriesFolder, "html-tiedosto|*.html;*.htm", true, mainWindow_.dataDir(), proposed);
    if (!path)
        return false;
    if (fileExists(*path) &&
        MsgDialog(overwriteQuestion(fromQ(pathText(*path))), mtConfirmation, mbYesNo, 0) != mrYes)
        return false;
    lastSaveName_ = path->substr(folderOf(*path).size());
    series.seriesFile = *path;
    writeFileAtomic(*path, writeSeriesPage(series, mainWindow_.linkPrefix()));
    markSeriesSaved(series);
    noticeSaved(*path);
    return true;
}

bool SeriesFilesUi::seriesMayBeDropped() {
    SeriesState& series = window_.series;
    window_.readControls();
    if (!seriesChanged(series))
        return true;
    const int answer = MsgDialog(kSeriesQuestion, mtConfirmation, mbYesNoCancel, 0);
    if (answer == mrNo)
        return true;
    if (answer != mrYes)
        return false;
    bool saved = false;
    guarded([&] { saved = saveSeriesPage(); });
    window_.showSeries();
    return saved;
}

void SeriesFilesUi::openSeries() {
    SeriesState& series = window_.series;
    if (!seriesMayBeDropped())
        return;
    const std::optional<std::string> path = askFile(kSeriesFolder, "htm taulukko|*.html;*.htm");
    if (!path)
        return;
    // A big page is read and taken apart beside the window, into a copy of the series that
    // no view watches; the window takes the copy only when the page was accepted.
    SeriesState scratch = unwatchedCopy(series);
    std::optional<OpenedSeries> opened =
        readInBackground<OpenedSeries>(*path, [&](std::string&& bytes) {
            return readNamingFile(*path, [&] {
                OpenedSeries o{std::move(scratch), std::nullopt, {}};
                o.refusal = readSeriesPage(o.state, bytes, &o.removed);
                return o;
            });
        });
    if (!opened)
        return;
    // A refused page changes nothing, not even the file the window calls its own.
    if (opened->refusal) {
        MsgShow(*opened->refusal);
        return;
    }
    takeSeries(std::move(opened->state));
    // The page is the window's now, even if a bad cell stops the standings below.
    series.seriesFile = *path;
    lastSaveName_ = path->substr(folderOf(*path).size());
    markSeriesSaved(series);
    recomputeStandings(series);
    markSeriesSaved(series);
    if (!opened->removed.empty())
        MsgShow(legCleaningNote(opened->removed));
}

void SeriesFilesUi::showInBrowser() {
    SeriesState& series = window_.series;
    if (fileExists(series.seriesFile))
        window_.openInShell(series.seriesFile);
}

} // namespace tk
