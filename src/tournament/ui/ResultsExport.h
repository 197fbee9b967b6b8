// The results table out of the program: "Tulosta...", "Tallenna PDF..." and the spreadsheet
// file of "Vie CSV...". Each takes the table and its heading as the window holds them.
#pragma once

#include "common/StringGrid.h"
#include "widgets/TablePrinter.h"

#include <string>

class QWidget;

namespace tk {

// windows-1252 texts of the window's top bar.
struct TournamentHeading {
    std::string title, date, gameType;
};

// The visible columns with their titles, a row per player; title, date and game type above.
PrintTable resultsPrintTable(const StringGrid& sg2, const TournamentHeading& heading);

// The preview dialog, and printing from it.
void printResults(QWidget* parent, const StringGrid& sg2, const TournamentHeading& heading);
// Save dialog, then the PDF file. True when written.
bool saveResultsPdf(const std::string& startFolder, const StringGrid& sg2,
                    const TournamentHeading& heading);
// Save dialog, then the spreadsheet file. True when written.
bool exportResultsCsv(const std::string& startFolder, const StringGrid& sg2,
                      const TournamentHeading& heading);

} // namespace tk
