// A table on A4 pages, for printing and PDF files: the title and the lines under it at the
// top of every page, the column titles repeated on every page, "Sivu n / m" at the foot.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace tk {

struct PrintCell {
    QString text;
    bool grey = false; // drawn in grey (a series leg that does not count)
};

struct PrintTable {
    QString title;
    QStringList subtitle; // date, game type and the like, one line each
    QStringList columns;
    std::vector<std::vector<PrintCell>> rows;
};

// Draws the table on the device's pages (its page size and margins as set); columns too wide
// for the page get a smaller font. Returns the number of pages.
int printTable(QPagedPaintDevice& device, const PrintTable& table);

// The rows of plain texts as print rows.
std::vector<std::vector<PrintCell>> printRows(const std::vector<std::vector<QString>>& rows);

} // namespace tk
