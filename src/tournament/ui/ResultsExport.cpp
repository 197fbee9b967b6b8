/*
 * Turns the results table and its heading into a printed page, a PDF or a CSV file. The print
 * preview and the PDF both draw the PrintTable that resultsPrintTable builds, so a change there
 * shows in both, while the CSV is made from the grid by resultsTableCsv without the heading. In
 * both files the heading gives the proposed name through documentName, which the print preview
 * gets too.
 */
#include "tournament/ui/ResultsExport.h"

#include "common/Text.h"
#include "dialogs/PrintDialogs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveAs.h"
#include "tournament/ResultsCsv.h"
#include "widgets/QtText.h"

namespace tk {

namespace {

// "Pikapeli 15.01.2010" when the title is empty, so that no page comes out nameless.
std::string documentName(const TournamentHeading& h) {
    // Title "Kevät" and date "15.01.2010" give "Kevät 15.01.2010"; a date alone stands without a
    // leading space, and three empty texts give "Tulokset".
    std::string name = h.title.empty() ? h.gameType : h.title;
    if (!h.date.empty())
        name += (name.empty() ? "" : " ") + h.date;
    return name.empty() ? std::string("Tulokset") : name;
}

} // namespace

PrintTable resultsPrintTable(const StringGrid& sg2, const TournamentHeading& heading) {
    PrintTable t;
    t.title = toQ(heading.title.empty() ? std::string("Tulokset") : heading.title);
    if (!heading.date.empty())
        t.subtitle << toQ(heading.date);
    if (!heading.gameType.empty())
        t.subtitle << toQ(heading.gameType);
    // Row 0 holds the column titles and the players start at row 1. front() is read without a
    // test, so resultsTableRows has to give at least the title row.
    const auto rows = resultsTableRows(sg2);
    for (const auto& title : rows.front())
        t.columns << toQ(title);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<PrintCell> cells;
        for (const auto& cell : rows[r])
            cells.push_back({toQ(cell), false});
        t.rows.push_back(std::move(cells));
    }
    return t;
}

void printResults(QWidget* parent, const StringGrid& sg2, const TournamentHeading& heading) {
    const PrintTable table = resultsPrintTable(sg2, heading);
    runPrintPreview(parent, documentName(heading),
                    [&](QPagedPaintDevice& device) { return printTable(device, table); });
}

bool saveResultsPdf(const std::string& startFolder, const StringGrid& sg2,
                    const TournamentHeading& heading) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Tallenna PDF";
    request.startFolder = startFolder;
    request.rememberAs = kPdfFolder;
    // The dots of the date become underscores before the extension is added: "Pikapeli 15.01.2010"
    // is passed on as "Pikapeli 15_01_2010.pdf", with the extension's dot as the last and only
    // one.
    request.proposedName = proposedFileName(replaceAll(documentName(heading), ".", "_") + ".pdf");
    request.filter = "PDF-tiedosto|*.pdf";
    request.defaultExt = "pdf";
    return saveAsFile(request, [&] {
        const PrintTable table = resultsPrintTable(sg2, heading);
        return pdfBytes(documentName(heading),
                        [&](QPagedPaintDevice& device) { return printTable(device, table); });
    });
}

bool exportResultsCsv(const std::string& startFolder, const StringGrid& sg2,
                      const TournamentHeading& heading) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Vie CSV";
    request.startFolder = startFolder;
    request.rememberAs = kCsvFolder;
    request.proposedName = proposedFileName(replaceAll(documentName(heading), ".", "_") + ".csv");
    request.filter = "CSV-tiedosto|*.csv";
    request.defaultExt = "csv";
    return saveAsFile(request, [&] { return resultsTableCsv(sg2); });
}

} // namespace tk
