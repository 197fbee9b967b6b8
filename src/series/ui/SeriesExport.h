// The series standings out of the program: "Tulosta...", "Tallenna PDF..." and "Vie CSV..."
// of the series window.
#pragma once

#include "series/SeriesState.h"
#include "widgets/TablePrinter.h"

#include <string>

class QWidget;

namespace tk {

// The visible columns with the leg dates as titles; a leg that does not count is printed grey
// in brackets, so that the mark survives a black-and-white printer.
PrintTable seriesPrintTable(const SeriesState& s);

void printSeries(QWidget* parent, const SeriesState& s);
// Save dialog, then the file. True when written.
bool saveSeriesPdf(const std::string& startFolder, const SeriesState& s);
bool exportSeriesCsv(const std::string& startFolder, const SeriesState& s);

} // namespace tk
