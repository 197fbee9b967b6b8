/*
 * Reads the bytes of tournament and series pages into the short summaries the site is built from.
 * Each reader gives nullopt when the bytes yield no usable page. A player's name keeps its blanks,
 * because it is the key that joins the pages, while the other cells are trimmed. Tournament
 * columns are found by their titles, so a page may lack some of them, and the choice of winners
 * depends on which are there.
 */
#include "site/SitePages.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "page/TournamentPageReader.h"
#include "series/SeriesPage.h"

#include <chrono>

namespace tk {

namespace {

// Only blanks at the ends go; tabs, line breaks and inner blanks stay.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The page's column of a title, -1 when it has none.
int columnTitled(const StringGrid& scratch, std::string_view title) {
    // The titles stand in row 0 and must match exactly; of two equal titles the leftmost counts.
    for (int c = 0; c < scratch.colCount(); ++c)
        if (scratch.cell(c, 0) == title)
            return c;
    return -1;
}

std::string cellOr(const StringGrid& g, int col, int row) {
    return col < 0 ? std::string() : trimmed(g.cell(col, row));
}

// "1.", "1-2." and "1" all put a player first.
bool isFirstPlace(std::string_view place) {
    // "10." and "11" are not first places: after the "1" only a dot, a dash with more text, or the
    // end will do.
    return place == "1" || place == "1." || (place.size() > 2 && place.substr(0, 2) == "1-");
}

std::vector<std::string> winnersOf(const std::vector<TournamentRow>& rows, bool hasPlace,
                                   bool hasPoints) {
    std::vector<std::string> winners;
    // A place column decides alone: when no row has a first place the list stays empty, and the
    // points are not asked.
    if (hasPlace) {
        for (const auto& r : rows)
            if (isFirstPlace(r.place))
                winners.push_back(r.name);
        return winners;
    }
    if (hasPoints) {
        std::optional<long double> best;
        // A higher score empties the list and an equal one joins it: points 3, 4 and 4 leave the
        // two players with 4. Rows whose points cannot be read are passed over.
        for (const auto& r : rows) {
            const auto points = parseDecimal(r.points);
            if (!points)
                continue;
            if (!best || *points > *best) {
                best = points;
                winners.clear();
            }
            if (*points == *best)
                winners.push_back(r.name);
        }
        return winners;
    }
    // With neither column, the page's own order decides and the first row wins.
    if (!rows.empty())
        winners.push_back(rows.front().name);
    return winners;
}

} // namespace

std::optional<int> siteDay(std::string_view date) {
    const std::string d = trimmed(date);
    // Two digits for day and month are required: "05.03.2024" is read, "5.3.2024" is not.
    if (d.size() != 10 || d[2] != '.' || d[5] != '.')
        return std::nullopt;
    const auto day = parseInteger(d.substr(0, 2));
    const auto month = parseInteger(d.substr(3, 2));
    const auto year = parseInteger(d.substr(6, 4));
    if (!day || !month || !year)
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(*year),
                                          std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
    // Without this test "31.02.2024" would count on into March instead of being refused.
    if (!ymd.ok())
        return std::nullopt;
    // Days since 1 January 1970, so "02.01.1970" gives 1 and a later date a larger number.
    return static_cast<int>(std::chrono::sys_days(ymd).time_since_epoch().count());
}

bool isSeriesPageBytes(std::string_view bytes) {
    // The mark is sought in a lower-case copy, so its letters may have any case on the page.
    return lowerCase(bytes).find("<!--best-->") != std::string::npos;
}

std::optional<TournamentSummary> readTournamentSummary(std::string_view fileName,
                                                       std::string_view bytes) {
    const TournamentPageData page = readTournamentPage(bytes);
    const StringGrid& g = page.scratch;
    const int player = columnTitled(g, "Pelaaja");
    TournamentSummary t;
    t.fileName = fileName;
    t.title = trimmed(page.title.value_or(""));
    t.date = trimmed(page.date.value_or(""));
    const int club = columnTitled(g, "Seura"), place = columnTitled(g, "Sija"),
              points = columnTitled(g, "Pisteet"), oldPelo = columnTitled(g, "Vanha pelo"),
              newPelo = columnTitled(g, "Uusi pelo"), change = columnTitled(g, "Muutos");
    // Row 0 holds the titles. Without a "Pelaaja" column no row is read at all.
    for (int r = 1; player >= 0 && r < g.rowCount(); ++r) {
        // Names as they stand, spaces and all: so the history log and the series links name
        // a player.
        TournamentRow row{std::string(g.cell(player, r)),
                          cellOr(g, club, r),
                          cellOr(g, place, r),
                          cellOr(g, points, r),
                          cellOr(g, oldPelo, r),
                          cellOr(g, newPelo, r),
                          cellOr(g, change, r)};
        // The test uses a trimmed copy, so a name of blanks alone is dropped while a kept name
        // holds its blanks.
        if (!trimmed(row.name).empty())
            t.rows.push_back(std::move(row));
    }
    // A title or a date is enough to accept a page without players; only a page with none of the
    // three is refused.
    if (!page.title && !page.date && t.rows.empty())
        return std::nullopt;
    // What counts is that the columns exist, not that their cells are filled.
    t.winners = winnersOf(t.rows, place >= 0, points >= 0);
    return t;
}

std::optional<SeriesSummary> readSeriesSummary(std::string_view fileName, std::string_view bytes) {
    SeriesState s;
    if (!isSeriesPageBytes(bytes))
        return std::nullopt;
    try {
        // The layout is tested before the rows are read, since the loop below takes its columns
        // from the opened state.
        if (openSeriesPage(s, bytes) || !s.laidOut())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt; // a hand-edited page that cannot be read is no series for the site
    }
    SeriesSummary summary;
    summary.fileName = fileName;
    summary.title = trimmed(s.title);
    for (int r = 1; r < s.sg5.rowCount(); ++r) {
        SeriesRow row{std::string(s.sg5.cell(s.seriesColPlayer, r)),
                      trimmed(s.sg5.cell(s.seriesColPlace, r)),
                      trimmed(s.sg5.cell(s.seriesColBest, r))};
        if (!trimmed(row.name).empty())
            summary.rows.push_back(std::move(row));
    }
    return summary;
}

} // namespace tk
