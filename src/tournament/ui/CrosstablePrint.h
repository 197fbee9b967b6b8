// The round-robin evening on paper, for the wall and for the players: the empty crosstable
// (numbers, names, the shaded diagonal, cells large enough to write in), the pairing sheet
// of one round or of all rounds, and the filled crosstable with points, tie-breaks,
// performance and places. Printed with the preview dialog or saved as PDF.
#pragma once

#include "tournament/Crosstable.h"
#include "tournament/TieBreaks.h"
#include "tournament/ui/ResultsExport.h"

#include <string>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace tk {

enum class EveningPaper : unsigned char { EmptyCrosstable, RoundPairings, AllPairings, Crosstable };

struct EveningPrint {
    EveningPaper paper = EveningPaper::EmptyCrosstable;
    TournamentHeading heading;
    const Crosstable* crosstable = nullptr;
    std::vector<TieBreak> order;
    std::vector<int> ratings; // by draw number, for the performance ratings
    int round = 1;            // the round of RoundPairings
};

// The document's name: "Pikapeli 15.01.2027 ristitaulukko", "... 3. kierros" and the like.
std::string eveningDocumentName(const EveningPrint& print);

// Draws the paper on the device's pages; returns the number of pages.
int paintEvening(QPagedPaintDevice& device, const EveningPrint& print);

// The preview dialog, and printing from it. True when printed.
bool printEvening(QWidget* parent, const EveningPrint& print);
// Save dialog, then the PDF file. True when written.
bool saveEveningPdf(const std::string& startFolder, const EveningPrint& print);

} // namespace tk
