/*
 * Lays a table out once for the device and then paints it page by page. printTable first decides
 * whether the page must be turned, then layOut fixes the fonts, column widths and rows per page,
 * and drawHeader and drawRow paint from that Layout without changing it. Lengths are in device
 * units, so texts are measured with metrics made for the device itself.
 */
#include "widgets/TablePrinter.h"

#include "widgets/GridColours.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

constexpr qreal kCellPoints = 9.0;
constexpr qreal kSmallestPoints = 5.0;

// Numbers, changes and places line up on the right: "1525", "+12", "2.5", "3-5.", "(9)".
bool looksNumeric(const QString& text) {
    // At least one digit is required, so an empty cell or a lone "-" stays on the left. Being
    // static, the pattern is built once and not for each cell.
    static const QRegularExpression number(
        QStringLiteral(R"(^\(?[+-]?\d+([.,]\d+)?(-\d+)?\.?\)?$)"));
    return number.match(text).hasMatch();
}

QFont fontOf(qreal points, bool bold = false) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct Layout {
    QFont cell, head, title, sub;
    std::vector<qreal> widths;
    qreal pad = 0, rowHeight = 0, headerHeight = 0, footerHeight = 0;
    int rowsPerPage = 1;
};

std::vector<qreal> naturalWidths(const PrintTable& t, const QFont& cell, const QFont& head,
                                 QPaintDevice* device, qreal pad) {
    const QFontMetricsF cellMetrics(cell, device), headMetrics(head, device);
    std::vector<qreal> widths;
    for (int c = 0; c < t.columns.size(); ++c) {
        qreal w = headMetrics.horizontalAdvance(t.columns[c]);
        // A row may have fewer cells than there are columns; the missing ones add nothing to the
        // width.
        for (const auto& row : t.rows)
            if (static_cast<std::size_t>(c) < row.size())
                w = std::max(w,
                             cellMetrics.horizontalAdvance(row[static_cast<std::size_t>(c)].text));
        widths.push_back(std::ceil(w + 2 * pad));
    }
    return widths;
}

qreal sum(const std::vector<qreal>& v) {
    qreal s = 0;
    for (const qreal x : v)
        s += x;
    return s;
}

Layout layOut(const PrintTable& t, QPagedPaintDevice& device) {
    Layout l;
    const qreal mm = device.logicalDpiX() / 25.4;
    const qreal width = device.width();
    l.pad = 1.5 * mm;
    qreal points = kCellPoints;
    // The padding does not shrink with the font, so one scaling may not be enough and the widths
    // are measured again. Sizes go down in whole tenths of a point, which ends the loop at the
    // smallest size at the latest.
    for (;;) {
        l.cell = fontOf(points);
        l.head = fontOf(points, true);
        l.widths = naturalWidths(t, l.cell, l.head, &device, l.pad);
        const qreal total = sum(l.widths);
        if (total <= width || points <= kSmallestPoints)
            break;
        // With a total of 1100 on a width of 1000, 9 points become 8.18, rounded down to 8.1.
        // Rounding up could leave the table too wide again.
        points = std::max(kSmallestPoints, std::floor(points * width / total * 10) / 10);
    }
    // Still too wide at the smallest font: every column gives up the same share.
    if (const qreal total = sum(l.widths); total > width)
        for (auto& w : l.widths)
            w = w * width / total;
    l.title = fontOf(14, true);
    l.sub = fontOf(10);
    const QFontMetricsF cell(l.cell, &device), title(l.title, &device), sub(l.sub, &device);
    l.rowHeight = std::ceil(cell.height() * 1.45);
    // These factors repeat the steps drawHeader takes down the page, plus a gap of 3 mm. Change
    // both together, or the table will overlap the header or drift from it.
    l.headerHeight = title.height() * 1.3 + t.subtitle.size() * sub.height() * 1.2 + 3 * mm;
    l.footerHeight = sub.height() * 2;
    // The last row height taken off is for the column titles, which stand above the data on each
    // page.
    const qreal room = device.height() - l.headerHeight - l.footerHeight - l.rowHeight;
    // At least one row, even where the header and footer leave no room: printTable divides by this
    // number.
    l.rowsPerPage = std::max(1, static_cast<int>(room / l.rowHeight));
    return l;
}

void drawHeader(QPainter& p, const PrintTable& t, const Layout& l, qreal width) {
    qreal y = 0;
    p.setPen(Qt::black);
    p.setFont(l.title);
    const QFontMetricsF title(l.title, p.device());
    p.drawText(QRectF(0, y, width, title.height()), Qt::AlignLeft | Qt::AlignVCenter, t.title);
    y += title.height() * 1.3;
    p.setFont(l.sub);
    const QFontMetricsF sub(l.sub, p.device());
    for (const QString& line : t.subtitle) {
        p.drawText(QRectF(0, y, width, sub.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += sub.height() * 1.2;
    }
}

void drawRow(QPainter& p, const Layout& l, qreal y, const QColor& background,
             const std::vector<PrintCell>& cells, bool head) {
    qreal x = 0;
    p.setFont(head ? l.head : l.cell);
    const QFontMetricsF metrics(p.font(), p.device());
    // The columns lead, not the cells: a short row still gets its empty boxes, and cells beyond
    // the last column are not drawn.
    for (std::size_t c = 0; c < l.widths.size(); ++c) {
        const QRectF box(x, y, l.widths[c], l.rowHeight);
        p.fillRect(box, background);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(box);
        if (c < cells.size()) {
            const PrintCell& cell = cells[c];
            p.setPen(cell.grey ? QColor(128, 128, 128) : QColor(Qt::black));
            const QRectF inner = box.adjusted(l.pad, 0, -l.pad, 0);
            // Column titles stay on the left even when they are numbers, such as the leg numbers
            // of a series.
            const Qt::Alignment align =
                (!head && looksNumeric(cell.text) ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter;
            // Cutting with an ellipsis matters when layOut had to squeeze the columns below their
            // natural widths.
            p.drawText(inner, align, metrics.elidedText(cell.text, Qt::ElideRight, inner.width()));
        }
        x += l.widths[c];
    }
}

} // namespace

std::vector<std::vector<PrintCell>> printRows(const std::vector<std::vector<QString>>& rows) {
    std::vector<std::vector<PrintCell>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<PrintCell> cells;
        for (const auto& text : row)
            cells.push_back({text, false});
        out.push_back(std::move(cells));
    }
    return out;
}

int printTable(QPagedPaintDevice& device, const PrintTable& t) {
    // A table too wide for an upright page (a series of many legs) is printed on its side.
    if (device.pageLayout().orientation() == QPageLayout::Portrait) {
        // The same padding and starting font as in layOut, so the page is turned exactly when the
        // first measurement there would not fit. This comes before the painter begins, so that the
        // first page already has its final orientation.
        const qreal pad = 1.5 * device.logicalDpiX() / 25.4;
        const auto widths =
            naturalWidths(t, fontOf(kCellPoints), fontOf(kCellPoints, true), &device, pad);
        if (sum(widths) > device.width())
            device.setPageOrientation(QPageLayout::Landscape);
    }
    QPainter p;
    // Zero tells the caller that nothing could be drawn; a table that was drawn counts at least
    // one page.
    if (!p.begin(&device))
        return 0;
    const Layout l = layOut(t, device);
    const qreal width = device.width();
    const int rows = static_cast<int>(t.rows.size());
    // Rounded up: 50 rows at 20 a page give 69 / 20 = 3 pages. An empty table still gets one page,
    // with its header and column titles.
    const int pages = std::max(1, (rows + l.rowsPerPage - 1) / l.rowsPerPage);
    std::vector<PrintCell> titles;
    for (const QString& title : t.columns)
        titles.push_back({title, false});
    for (int page = 0; page < pages; ++page) {
        // The painter starts on the first page, so a new one is asked for only from the second on.
        if (page > 0)
            device.newPage();
        drawHeader(p, t, l, width);
        qreal y = l.headerHeight;
        drawRow(p, l, y, kTitleRowColour, titles, true);
        const int first = page * l.rowsPerPage;
        for (int r = first; r < std::min(rows, first + l.rowsPerPage); ++r) {
            y += l.rowHeight;
            const int dataRow = r + 1; // the grid's own row number picks the shade
            drawRow(p, l, y, dataRow % 2 ? kOddRowColour : kEvenRowColour,
                    t.rows[static_cast<std::size_t>(r)], false);
        }
        p.setFont(l.sub);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, device.height() - l.footerHeight, width, l.footerHeight),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Sivu %1 / %2").arg(page + 1).arg(pages));
    }
    p.end();
    return pages;
}

} // namespace tk
