/*
 * Turns the series state into a printout, a PDF or a CSV file. Printing and PDF share
 * seriesPrintTable, which builds the table from the shown part of the grid, and both hand over a
 * callback that draws it on a given device; the CSV text comes from seriesTableCsv. Both saves
 * build their dialog with saveRequest and differ there only in caption, filter, extension and
 * kind.
 */
#include "series/ui/SeriesExport.h"

#include "common/GridRows.h"
#include "common/Text.h"
#include "dialogs/PrintDialogs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveAs.h"
#include "series/SeriesCellLook.h"
#include "series/SeriesCsv.h"
#include "widgets/QtText.h"

namespace tk {

namespace {

std::string documentName(const SeriesState& s) {
    return s.title.empty() ? std::string("Kokonaiskilpailu") : s.title;
}

// The mark is looked for in the raw cell, ahead of the column 0 case. Column 0 otherwise prints
// the row number instead of its cell: row 3 gives "3.".
PrintCell printCell(const StringGrid& g, int col, int row) {
    const SeriesCellLook look = seriesCellLook(g, col, row);
    if (g.cell(col, row).find('*') != std::string::npos)
        return {toQ("(" + look.text + ")"), true};
    return {toQ(col == 0 ? std::to_string(row) + "." : look.text), false};
}

FileDialogRequest saveRequest(const std::string& startFolder, const SeriesState& s,
                              const char* caption, const char* filter, const char* ext,
                              const char* kind) {
    FileDialogRequest request;
    request.rememberAs = kind;
    request.save = true;
    request.caption = caption;
    request.startFolder = startFolder;
    // Dots are replaced before the extension is added, so its own dot stays: title "Liiga 1.2" is
    // passed on as "Liiga 1_2.pdf".
    request.proposedName =
        proposedFileName(replaceAll(documentName(s), ".", "_") + "." + std::string(ext));
    request.filter = filter;
    request.defaultExt = ext;
    return request;
}

} // namespace

PrintTable seriesPrintTable(const SeriesState& s) {
    PrintTable t;
    t.title = toQ(documentName(s));
    // N and K are still 0 before the first layout, so the subtitle is left out then.
    if (s.laidOut())
        t.subtitle << toQ("Osakilpailuja " + std::to_string(s.legCount) + ", niist\xE4 " +
                          std::to_string(s.countedLegs) + " parasta lasketaan");
    const StringGrid& g = s.sg5;
    const ShownPart part = shownPart(g);
    for (const int col : part.columns)
        t.columns << toQ(g.cell(col, 0));
    for (const int row : part.rows) {
        std::vector<PrintCell> cells;
        for (const int col : part.columns)
            cells.push_back(printCell(g, col, row));
        t.rows.push_back(std::move(cells));
    }
    return t;
}

void printSeries(QWidget* parent, const SeriesState& s) {
    const PrintTable table = seriesPrintTable(s);
    // The callback holds the table by reference, so it may be used only until printSeries returns.
    runPrintPreview(parent, documentName(s),
                    [&](QPagedPaintDevice& device) { return printTable(device, table); });
}

bool saveSeriesPdf(const std::string& startFolder, const SeriesState& s) {
    return saveAsFile(
        saveRequest(startFolder, s, "Tallenna PDF", "PDF-tiedosto|*.pdf", "pdf", kPdfFolder), [&] {
            const PrintTable table = seriesPrintTable(s);
            return pdfBytes(documentName(s),
                            [&](QPagedPaintDevice& device) { return printTable(device, table); });
        });
}

bool exportSeriesCsv(const std::string& startFolder, const SeriesState& s) {
    return saveAsFile(
        saveRequest(startFolder, s, "Vie CSV", "CSV-tiedosto|*.csv", "csv", kCsvFolder),
        [&] { return seriesTableCsv(s); });
}

} // namespace tk
