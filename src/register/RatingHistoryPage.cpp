/*
 * Draws players' rating points as SVG text and wraps the chart in an HTML page with a table for
 * each player. One frame is computed from the points of all players together, and the axes and
 * lines are both placed through it, so the players share one scale. A player's place in the vector
 * decides both the colour and the legend line. The rating step found with the frame must also be
 * the one the axes are drawn with, because the frame's rating bounds are multiples of it.
 */
#include "register/RatingHistoryPage.h"

#include "common/Text.h"
#include "page/PageEscapes.h"

#include <algorithm>
#include <climits>

namespace tk {

namespace {

// Pixels kept free beside and below the plot for the rating and date labels; the space above
// depends on the number of legend lines.
constexpr int kLeft = 56, kRight = 16, kBottom = 44, kLegendLine = 16;

// hi must stay above lo, as Frame divides by their difference.
struct Range {
    int lo = 0, hi = 1;
};

struct Frame {
    Range days, ratings;
    int left = 0, top = 0, width = 1, height = 1;

    int x(int day) const {
        // Multiplied as long long, since a long span of days times a wide chart can pass the range
        // of int. With days 0 to 10, left 56 and width 648, day 5 lands on 56 + 5 * 648 / 10 =
        // 380.
        return left + static_cast<int>(static_cast<long long>(day - days.lo) * width /
                                       (days.hi - days.lo));
    }
    int y(int rating) const {
        // SVG's y grows downwards, so the height is taken off the bottom edge. With ratings 1400
        // to 1600, top 28 and height 288, rating 1500 lands on 316 - 144 = 172.
        return top + height -
               static_cast<int>(static_cast<long long>(rating - ratings.lo) * height /
                                (ratings.hi - ratings.lo));
    }
};

Frame frameFor(const std::vector<HistoryLine>& players, int width, int height, int& step) {
    int minDay = INT_MAX, maxDay = INT_MIN, minRating = INT_MAX, maxRating = INT_MIN;
    for (const auto& player : players)
        for (const auto& p : player.points) {
            minDay = std::min(minDay, p.day);
            maxDay = std::max(maxDay, p.day);
            minRating = std::min(minRating, p.rating);
            maxRating = std::max(maxRating, p.rating);
        }
    // The bounds are still crossed here; zeros give a small valid frame instead of overflowing the
    // subtraction below.
    if (minDay > maxDay) // no points at all
        minDay = maxDay = minRating = maxRating = 0;
    Frame f;
    // At least one day wide, so that a single tournament day does not make x() divide by zero.
    f.days = {minDay, std::max(maxDay, minDay + 1)};
    step = niceStep(maxRating - minRating, 5);
    // One step of room on both sides, which also keeps the bounds apart when all ratings are
    // equal. Ratings 1480 to 1560 give step 20 and bounds 1460 and 1580.
    f.ratings = {(minRating / step) * step - step, (maxRating / step) * step + step};
    // The legend stands above the plot, one line per player, so more players leave the plot less
    // height.
    const int top = 12 + kLegendLine * static_cast<int>(players.size());
    f.left = kLeft;
    f.top = top;
    // A chart smaller than its margins still gets a plot of one pixel.
    f.width = std::max(1, width - kLeft - kRight);
    f.height = std::max(1, height - top - kBottom);
    return f;
}

void drawAxes(std::string& svg, const Frame& f, int step) {
    const int bottom = f.top + f.height;
    // Both bounds are multiples of the step, so the first line falls on the bottom edge and the
    // last on the top edge.
    for (int r = f.ratings.lo; r <= f.ratings.hi; r += step) {
        const int y = f.y(r);
        svg += "<line x1=\"" + std::to_string(f.left) + "\" y1=\"" + std::to_string(y) +
               "\" x2=\"" + std::to_string(f.left + f.width) + "\" y2=\"" + std::to_string(y) +
               "\" stroke=\"#dddddd\"/>\r\n";
        svg += "<text x=\"" + std::to_string(f.left - 6) + "\" y=\"" + std::to_string(y + 4) +
               "\" text-anchor=\"end\">" + std::to_string(r) + "</text>\r\n";
    }
    // At most five intervals, and no more than there are days, so no date is written twice. The
    // frame spans at least one day, so this is never zero. Days 0 to 12 get ticks at 0, 2, 4, 7, 9
    // and 12.
    const int ticks = std::min(5, f.days.hi - f.days.lo);
    for (int i = 0; i <= ticks; ++i) {
        const int day =
            f.days.lo + static_cast<int>(static_cast<long long>(f.days.hi - f.days.lo) * i / ticks);
        const int x = f.x(day);
        svg += "<line x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(bottom) +
               "\" x2=\"" + std::to_string(x) + "\" y2=\"" + std::to_string(bottom + 5) +
               "\" stroke=\"#000000\"/>\r\n";
        svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(bottom + 20) +
               "\" text-anchor=\"middle\">" + historyDateText(day) + "</text>\r\n";
    }
    svg += "<rect x=\"" + std::to_string(f.left) + "\" y=\"" + std::to_string(f.top) +
           "\" width=\"" + std::to_string(f.width) + "\" height=\"" + std::to_string(f.height) +
           "\" fill=\"none\" stroke=\"#000000\"/>\r\n";
}

void drawPlayer(std::string& svg, const Frame& f, const HistoryLine& player, std::size_t index) {
    const std::string colour = historyColour(index);
    // Baseline of the legend text: 12 for the first player, 28 for the second. The colour square
    // starts 9 higher to stand beside the letters.
    const int legendY = 12 + kLegendLine * static_cast<int>(index);
    svg += "<rect x=\"" + std::to_string(f.left) + "\" y=\"" + std::to_string(legendY - 9) +
           "\" width=\"10\" height=\"10\" fill=\"" + colour + "\"/>\r\n";
    svg += "<text x=\"" + std::to_string(f.left + 16) + "\" y=\"" + std::to_string(legendY) +
           "\">" + escapeMarkup(player.name) + "</text>\r\n";
    // A player without points keeps the legend entry but gets no line.
    if (player.points.empty())
        return;
    svg += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"";
    for (const auto& p : player.points)
        svg += std::to_string(f.x(p.day)) + "," + std::to_string(f.y(p.rating)) + " ";
    svg += "\"/>\r\n";
    // Drawn after the line so that the circles lie on top of it; they also show a history of one
    // point, for which a polyline draws nothing.
    for (const auto& p : player.points)
        svg += "<circle cx=\"" + std::to_string(f.x(p.day)) + "\" cy=\"" +
               std::to_string(f.y(p.rating)) + "\" r=\"4\" fill=\"" + colour + "\"><title>" +
               escapeMarkup(player.name) + " " + historyDateText(p.day) + ": " +
               std::to_string(p.rating) + "</title></circle>\r\n";
}

void addTable(std::vector<std::string>& lines, const HistoryLine& player) {
    lines.push_back("<P><B>" + escapeMarkup(player.name) + "</B></P>");
    if (player.points.empty()) {
        lines.push_back("<P>Pelaajalla " + escapeMarkup(player.name) +
                        " ei ole pelohistoriaa.</P>");
        return;
    }
    lines.emplace_back("<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>");
    lines.emplace_back("<TR><TD><P ALIGN=LEFT>P\xE4iv\xE4m\xE4\xE4r\xE4</P></TD><TD><P "
                       "ALIGN=LEFT>Pelo</P></TD><TD><P ALIGN=LEFT>Muutos</P></TD></TR>");
    for (std::size_t i = 0; i < player.points.size(); ++i) {
        const RatingPoint& p = player.points[i];
        // The first point has nothing before it to compare with, so its cell holds only a line
        // break. Ratings 1500 and then 1516 give "+16" in the second row.
        const std::string change =
            i == 0 ? "<BR>" : ratingChangeText(p.rating - player.points[i - 1].rating);
        lines.push_back("<TR><TD><P ALIGN=LEFT>" + historyDateText(p.day) +
                        "</P></TD><TD><P ALIGN=LEFT>" + std::to_string(p.rating) +
                        "</P></TD><TD><P ALIGN=LEFT>" + change + "</P></TD></TR>");
    }
    lines.emplace_back("</TABLE>");
}

} // namespace

std::string ratingChangeText(int change) {
    // std::to_string writes the minus itself, so only the plus has to be added.
    return (change >= 0 ? "+" : "") + std::to_string(change);
}

std::string historyColour(std::size_t index) {
    static const char* const kColours[] = {"#1f5fa8", "#c0392b", "#2e8b3a", "#8e44ad",
                                           "#d68910", "#117a8b", "#7f6000", "#d63384"};
    // The colours start over after the eighth, so index 8 gets the same one as index 0.
    return kColours[index % std::size(kColours)];
}

int niceStep(int range, int wanted) {
    const int parts = std::max(1, wanted);
    // Rounded up, so that `wanted` steps cover the range, and at least 1, so that a range of 0
    // still gives a usable step. Range 430 with 5 wanted gives 86.
    const long long raw =
        std::max<long long>(1, (static_cast<long long>(range) + parts - 1) / parts);
    long long magnitude = 1;
    while (magnitude * 10 <= raw)
        magnitude *= 10;
    // Takes the first rounded step not below raw: for 86 the magnitude is 10, and 10, 20 and 50
    // are too small, so the step is 100.
    for (const int m : {1, 2, 5, 10})
        if (m * magnitude >= raw)
            return static_cast<int>(m * magnitude);
    return static_cast<int>(10 * magnitude);
}

std::string ratingHistorySvg(const std::vector<HistoryLine>& players, int width, int height) {
    int step = 1;
    const Frame f = frameFor(players, width, height, step);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\r\n";
    // SVG paints in document order, so the grid has to come before the players' lines to lie under
    // them.
    drawAxes(svg, f, step);
    for (std::size_t i = 0; i < players.size(); ++i)
        drawPlayer(svg, f, players[i], i);
    svg += "</svg>";
    return svg;
}

std::string ratingHistoryPage(const std::vector<HistoryLine>& players) {
    std::string names;
    // Escaped once here, as the joined names go into both the title and the heading.
    for (const auto& player : players)
        names += (names.empty() ? "" : ", ") + escapeMarkup(player.name);
    std::vector<std::string> lines = {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
        "<HTML>",
        "<HEAD>",
        "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">",
        "<TITLE>Pelohistoria: " + names + "</TITLE>",
        "</HEAD>",
        "<BODY>",
        "<P><U><FONT SIZE=4><B>Pelohistoria: " + names + "</B></U></FONT></P>",
    };
    // With no points the chart would show only made-up axes, so it is left out; the loop below
    // still lists each player.
    const bool anyPoints = std::any_of(players.begin(), players.end(),
                                       [](const HistoryLine& p) { return !p.points.empty(); });
    if (anyPoints)
        lines.push_back(ratingHistorySvg(players, 720, 360));
    for (const auto& player : players)
        addTable(lines, player);
    lines.emplace_back("</BODY></HTML>");
    return joinLinesCrLf(lines);
}

} // namespace tk
