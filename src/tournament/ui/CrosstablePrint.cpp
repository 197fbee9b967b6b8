/*
 * Puts one evening's paper on a paged device, which may be a printer behind the preview or a PDF.
 * The two pairing papers become a table that the shared table printer draws, while the two
 * crosstables are turned into texts and shading first, then measured against the page, then
 * painted cell by cell. The preview and the PDF save both draw through paintEvening, so they give
 * the same paper. Everything but the document name reads the crosstable through its pointer, which
 * has to be set before painting.
 */
#include "tournament/ui/CrosstablePrint.h"

#include "common/Text.h"
#include "dialogs/PrintDialogs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveAs.h"
#include "tournament/CrosstableViews.h"
#include "widgets/GridColours.h"
#include "widgets/QtText.h"
#include "widgets/TablePrinter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

QFont fontOf(qreal points, bool bold = false) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The title wins over the game type, and the date follows after a space if there is one. No title,
// game type "Pikapeli" and date "15.01.2027" give "Pikapeli 15.01.2027". The result is never
// empty, which the document and file names built on it rely on.
std::string headingText(const TournamentHeading& h) {
    std::string text = h.title.empty() ? h.gameType : h.title;
    if (!h.date.empty())
        text += (text.empty() ? "" : " ") + h.date;
    return text.empty() ? std::string("Ristitaulukko") : text;
}

// The lines under the title: the date and game type, and how the evening is played.
QStringList subtitleOf(const EveningPrint& print, const std::string& what) {
    QStringList lines;
    lines << toQ(what);
    const Crosstable& ct = *print.crosstable;
    // A positive cycle count marks a round robin, and only 2 is worded as double. With zero the
    // line gives just the players and the rounds.
    if (ct.cycles > 0)
        lines << toQ(std::to_string(ct.players.size()) + " pelaajaa, " +
                     (ct.cycles == 2 ? "kaksinkertainen" : "yksinkertainen") +
                     " kierroskilpailu, " + std::to_string(ct.roundCount) + " kierrosta");
    else
        lines << toQ(std::to_string(ct.players.size()) + " pelaajaa, " +
                     std::to_string(ct.roundCount) + " kierrosta");
    return lines;
}

// ---- the pairing sheets, as a printed table ----

PrintTable pairingTable(const EveningPrint& print) {
    // One builder serves both pairing papers: it walks the rows of all rounds and, for a single
    // round, drops the others.
    const Crosstable& ct = *print.crosstable;
    const bool one = print.paper == EveningPaper::RoundPairings;
    PrintTable t;
    t.title = toQ(headingText(print.heading));
    t.subtitle = subtitleOf(print, one ? std::to_string(print.round) + ". kierroksen parit"
                                       : std::string("Kaikkien kierrosten parit"));
    t.columns << toQ("P\xF6yt\xE4") << "Valkea"
              << "Tulos"
              << "Musta";
    for (const RoundListRow& row : roundListRows(ct)) {
        if (one && row.round != print.round)
            continue;
        std::vector<QString> cells;
        switch (row.kind) {
        case RoundListRow::Kind::Round:
            // This continue goes on with the row loop, not the switch, so no row is added. The
            // subtitle already names the round when only one is printed.
            if (one)
                continue;
            cells = {QString(), toQ(std::to_string(row.round) + ". kierros"), QString(), QString()};
            break;
        case RoundListRow::Kind::Board: {
            const Game& g = ct.games[row.game];
            cells = {QString::number(row.board), toQ(numberedName(ct, g.white)),
                     toQ(resultText(g.result)), toQ(numberedName(ct, g.black))};
            break;
        }
        case RoundListRow::Kind::Bye:
            cells = {QString(), toQ("Vapaa: " + numberedName(ct, row.player)), QString(),
                     QString()};
            break;
        }
        // printRows takes a list of rows, so the single row is wrapped in one and its converted
        // form taken back out.
        t.rows.push_back(printRows({cells}).front());
    }
    return t;
}

// ---- the crosstable, drawn as a grid of square cells ----

struct GridPaper {
    QStringList titles;                 // one a column
    std::vector<QStringList> rows;      // one a player
    std::vector<std::vector<bool>> own; // the diagonal cells, shaded
    int gameColumns = 0;                // the square cells after the name column
};

// Settles the contents before anything is measured. Column 0 holds the name, the game cells
// follow, and the points column comes after them.
GridPaper gridPaper(const EveningPrint& print) {
    const Crosstable& ct = *print.crosstable;
    const bool filled = print.paper == EveningPaper::Crosstable;
    // The empty paper passes no tie-breaks, so its column layout has none and its cell texts ask
    // for none.
    const std::vector<TieBreak> order = filled ? print.order : std::vector<TieBreak>{};
    const GridColumns cols = gridColumns(ct, order.size());
    const std::vector<PlayerStanding> standings = computeStandings(ct, print.order, print.ratings);
    GridPaper paper;
    // Game cells fill columns 1 to pointsCol() - 1: with the points in column 9 there are 8 of
    // them.
    paper.gameColumns = cols.pointsCol() - 1;
    // The empty paper ends with "Pisteet" and "Sija", to be written in by hand.
    const int lastCol = filled ? cols.count() : cols.pointsCol() + 2;
    for (int c = 0; c < lastCol; ++c)
        paper.titles << toQ(c == cols.pointsCol() + 1 && !filled ? std::string("Sija")
                                                                 : gridTitle(cols, order, c));
    // Players are counted from 1 here, as draw numbers, while paper.rows counts from 0.
    for (int p = 1; p <= cols.players; ++p) {
        QStringList row;
        std::vector<bool> own;
        for (int c = 0; c < lastCol; ++c) {
            // Pushed for every column, so that the shading can be read by the same index as the
            // texts.
            own.push_back(cols.opponentAt(c) == p);
            row << (filled || c == 0 ? toQ(gridCellText(ct, cols, standings, order, p, c))
                                     : QString());
        }
        paper.rows.push_back(row);
        paper.own.push_back(own);
    }
    return paper;
}

struct GridLayout {
    QFont font, head;
    qreal cell = 0;            // a game cell's side
    std::vector<qreal> widths; // by column
};

// Large cells to write in, as large as the page allows: at most 14 mm, and rows as tall.
GridLayout layOutGrid(const GridPaper& paper, const QPagedPaintDevice& device, qreal height,
                      bool filled) {
    // Device units in a millimetre: at 300 dots an inch, about 11.8.
    const qreal mm = device.logicalDpiX() / 25.4;
    const int players = static_cast<int>(paper.rows.size());
    GridLayout l;
    // Tries 11 points first and goes down one at a time until a cell is at least 1.3 text lines
    // high. Smaller text also narrows the name and points columns, which leaves more width to the
    // cells. The stop at 5 points ends the loop on a crowded page.
    for (qreal points = 11;; points -= 1) {
        l.font = fontOf(points);
        l.head = fontOf(points, true);
        // Measured for the device, since the widths are used in its units and not the screen's.
        const QFontMetricsF m(l.font, &device), hm(l.head, &device);
        l.widths.assign(static_cast<std::size_t>(paper.titles.size()), 0);
        qreal fixed = 0;
        for (int c = 0; c < paper.titles.size(); ++c) {
            if (c >= 1 && c <= paper.gameColumns)
                continue;
            qreal w = hm.horizontalAdvance(paper.titles[c]);
            for (const QStringList& row : paper.rows)
                w = std::max(w, m.horizontalAdvance(row[c]));
            // The empty paper leaves room to write the points and the place by hand.
            l.widths[static_cast<std::size_t>(c)] =
                std::ceil(w + 3 * mm) + (filled || c == 0 ? 0 : 10 * mm);
            fixed += l.widths[static_cast<std::size_t>(c)];
        }
        // The max avoids a division by zero without game columns. If 120 mm remain for 10 columns,
        // across is 12 mm.
        const qreal across = (device.width() - fixed) / std::max(1, paper.gameColumns);
        // The extra row is the title row: 10 players on 220 mm get 20 mm each. With 12 mm across,
        // the smallest of 14, 12 and 20 makes the cell 12 mm.
        const qreal down = height / (players + 1);
        l.cell = std::max<qreal>(1, std::min({14 * mm, across, down}));
        if (l.cell >= m.height() * 1.3 || points <= 5)
            break;
    }
    // The loop skipped these columns, so their widths are still 0 until the chosen side is filled
    // in.
    for (int c = 1; c <= paper.gameColumns; ++c)
        l.widths[static_cast<std::size_t>(c)] = l.cell;
    return l;
}

// Moves y past what it draws, so the caller goes on from there.
void drawHeading(QPainter& p, const QString& title, const QStringList& lines, qreal width,
                 qreal& y) {
    const QFont titleFont = fontOf(14, true), subFont = fontOf(10);
    const QFontMetricsF tm(titleFont, p.device()), sm(subFont, p.device());
    p.setPen(Qt::black);
    p.setFont(titleFont);
    p.drawText(QRectF(0, y, width, tm.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += tm.height() * 1.3;
    p.setFont(subFont);
    for (const QString& line : lines) {
        p.drawText(QRectF(0, y, width, sm.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += sm.height() * 1.2;
    }
}

// Draws a single page and returns 1, or 0 if painting cannot start on the device.
int paintGrid(QPagedPaintDevice& device, const EveningPrint& print) {
    const GridPaper paper = gridPaper(print);
    const bool filled = print.paper == EveningPaper::Crosstable;
    // A wide field is printed on its side, so that the cells stay large.
    if (paper.gameColumns > 12 && device.pageLayout().orientation() == QPageLayout::Portrait)
        device.setPageOrientation(QPageLayout::Landscape);
    // Painting begins only after the page may have been turned, so the width and height read below
    // are those of the turned page. Thirteen game columns turn it, twelve do not.
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const qreal mm = device.logicalDpiX() / 25.4;
    qreal y = 0;
    drawHeading(
        p, toQ(headingText(print.heading)),
        subtitleOf(print, filled ? "Ristitaulukko" : "Ristitaulukko t\xE4ytett\xE4v\xE4ksi"),
        device.width(), y);
    y += 3 * mm;
    // Laid out after the heading because the cells share only the height left under it, less 4 mm.
    const GridLayout l = layOutGrid(paper, device, device.height() - y - 4 * mm, filled);
    const QPen line(QColor(90, 90, 90), std::max<qreal>(1, 0.25 * mm));
    // Draws one row at the current y and moves y down by a cell. The title row passes no shading.
    auto drawRowCells = [&](const QStringList& texts, const std::vector<bool>* own, bool head) {
        qreal x = 0;
        p.setFont(head ? l.head : l.font);
        for (int c = 0; c < texts.size(); ++c) {
            const qreal w = l.widths[static_cast<std::size_t>(c)];
            const QRectF box(x, y, w, l.cell);
            const bool shaded = own && (*own)[static_cast<std::size_t>(c)];
            // The order matters: the fill would cover a border or text drawn before it.
            p.fillRect(box, head     ? kTitleRowColour
                            : shaded ? QColor(150, 150, 150)
                                     : QColor(Qt::white));
            p.setPen(line);
            p.drawRect(box);
            p.setPen(Qt::black);
            const Qt::Alignment align =
                (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            p.drawText(box.adjusted(1.5 * mm, 0, -0.5 * mm, 0), align, texts[c]);
            x += w;
        }
        y += l.cell;
    };
    drawRowCells(paper.titles, nullptr, true);
    for (std::size_t r = 0; r < paper.rows.size(); ++r)
        drawRowCells(paper.rows[r], &paper.own[r], false);
    p.end();
    return 1;
}

} // namespace

std::string eveningDocumentName(const EveningPrint& print) {
    const std::string base = headingText(print.heading);
    switch (print.paper) {
    case EveningPaper::EmptyCrosstable:
    case EveningPaper::Crosstable:
        return base + " ristitaulukko";
    case EveningPaper::RoundPairings:
        return base + " " + std::to_string(print.round) + ". kierros";
    case EveningPaper::AllPairings:
        return base + " parit";
    }
    // Reached only by a value outside the enum, as each named paper returns above.
    return base;
}

int paintEvening(QPagedPaintDevice& device, const EveningPrint& print) {
    if (print.paper == EveningPaper::RoundPairings || print.paper == EveningPaper::AllPairings)
        return printTable(device, pairingTable(print));
    return paintGrid(device, print);
}

bool printEvening(QWidget* parent, const EveningPrint& print) {
    // The callback holds print by reference, so it can be used only while this call lasts.
    return runPrintPreview(parent, eveningDocumentName(print),
                           [&](QPagedPaintDevice& device) { return paintEvening(device, print); });
}

bool saveEveningPdf(const std::string& startFolder, const EveningPrint& print) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Tallenna PDF";
    request.startFolder = startFolder;
    request.rememberAs = kPdfFolder;
    // Dots become underscores before the ending is added, so only the ending keeps its dot:
    // "Pikapeli 15.01.2027 parit" goes in as "Pikapeli 15_01_2027 parit.pdf".
    request.proposedName =
        proposedFileName(replaceAll(eveningDocumentName(print), ".", "_") + ".pdf");
    request.filter = "PDF-tiedosto|*.pdf";
    request.defaultExt = "pdf";
    return saveAsFile(request, [&] {
        return pdfBytes(eveningDocumentName(print),
                        [&](QPagedPaintDevice& device) { return paintEvening(device, print); });
    });
}

} // namespace tk
