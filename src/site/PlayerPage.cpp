/*
 * Composes one player's page: facts, rating chart, then tables of tournaments and series. The
 * player holds pairs of indexes into the model, so the model passed in must be the one the player
 * came from. The rating points are chosen once and shared by the facts and the chart, which keeps
 * the two in agreement.
 */
#include "site/PlayerPage.h"

#include "common/Numbers.h"
#include "register/RatingHistoryPage.h"
#include "site/SiteText.h"

#include <algorithm>

namespace tk {

namespace {

constexpr int kChartWidth = 720, kChartHeight = 360;

// Without a log of the player, the chart is drawn from the tournaments the site holds: the
// rating before the first one, then the rating after each.
std::vector<RatingPoint> pointsFromPages(const SiteModel& m, const SitePlayer& p) {
    // The list is walked from its end so that the points run from the oldest tournament to the
    // newest.
    std::vector<RatingPoint> points;
    for (auto it = p.tournaments.rbegin(); it != p.tournaments.rend(); ++it) {
        const TournamentSummary& t = m.tournaments[it->first];
        const TournamentRow& row = t.rows[it->second];
        const auto day = siteDay(t.date);
        const auto before = parseInteger(row.oldPelo), after = parseInteger(row.newPelo);
        // A row without a readable date or new rating gives no point; the line passes over it.
        if (!day || !after)
            continue;
        // The rating before play is added just once, ahead of the first usable row and on that
        // row's day. Rows 1500 to 1520 and then 1520 to 1510 give the points 1500, 1520, 1510. An
        // unreadable old rating simply lets the line start at the new one.
        if (points.empty() && before)
            points.push_back({*day, *before});
        points.push_back({*day, *after});
    }
    return points;
}

std::string cell(const std::string& text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + escapeHtml(text) + "</td>";
}

std::string linkCell(const std::string& href, const std::string& text) {
    return "<td><a href=\"" + escapeHtml(href) + "\">" + escapeHtml(text) + "</a></td>";
}

void factsPart(std::string& page, const SiteModel& m, const SitePlayer& p,
               const std::vector<RatingPoint>& points) {
    // The first non-empty value wins, so a tournament that lacks a club or rating is filled in
    // from a later entry of the list.
    std::string club, rating;
    for (const auto& [t, r] : p.tournaments) {
        const TournamentRow& row = m.tournaments[t].rows[r];
        if (club.empty())
            club = row.club;
        if (rating.empty())
            rating = row.newPelo;
    }
    // The chart's last point overrides the rating found in the rows, so the text matches where the
    // line ends.
    if (!points.empty())
        rating = std::to_string(points.back().rating);
    std::string facts;
    if (!club.empty())
        facts += "Seura: " + escapeHtml(club);
    // The conditional yields a plain char pointer, and two of those cannot be added, hence the
    // std::string. A club X and rating 1520 come out as "Seura: X &middot; Pelo: 1520"; without a
    // club the separator is dropped.
    if (!rating.empty())
        facts += (facts.empty() ? "" : " &middot; ") + std::string("Pelo: ") + escapeHtml(rating);
    if (!facts.empty())
        page += "<p>" + facts + "</p>\r\n";
}

void chartPart(std::string& page, const SitePlayer& p, const std::vector<RatingPoint>& points) {
    page += "<h2>Pelohistoria</h2>\r\n";
    if (points.empty()) {
        page += "<p class=\"note\">Pelaajalla ei ole viel\xE4 pelohistoriaa.</p>\r\n";
        return;
    }
    page += ratingHistorySvg({HistoryLine{p.name, points}}, kChartWidth, kChartHeight) + "\r\n";
}

// The path is this page's own address, from which the relative links to the tournament pages are
// worked out.
void tournamentsPart(std::string& page, const SiteModel& m, const SitePlayer& p,
                     const std::string& path) {
    if (p.tournaments.empty())
        return;
    page += "<h2>Turnaukset</h2>\r\n<div class=\"table\"><table>\r\n"
            "<tr><th>P\xE4iv\xE4m\xE4\xE4r\xE4</th><th>Turnaus</th><th>Sija</th><th>Pisteet</th>"
            "<th>Pelo</th><th>Muutos</th></tr>\r\n";
    for (const auto& [t, r] : p.tournaments) {
        const TournamentSummary& tour = m.tournaments[t];
        const TournamentRow& row = tour.rows[r];
        page += "<tr>" + cell(tour.date, true) +
                linkCell(sitePageLink(tour.fileName, path),
                         tour.title.empty() ? tour.fileName : tour.title) +
                cell(row.place, true) + cell(row.points, true) + cell(row.newPelo, true) +
                cell(row.change, true) + "</tr>\r\n";
    }
    page += "</table></div>\r\n";
}

void seriesPart(std::string& page, const SiteModel& m, const SitePlayer& p,
                const std::string& path) {
    if (p.series.empty())
        return;
    page += "<h2>Kokonaiskilpailut</h2>\r\n<div class=\"table\"><table>\r\n"
            "<tr><th>Kilpailu</th><th>Sija</th><th>Pisteet</th></tr>\r\n";
    for (const auto& [s, r] : p.series) {
        const SeriesSummary& series = m.series[s];
        const SeriesRow& row = series.rows[r];
        page += "<tr>" +
                linkCell(sitePageLink(series.fileName, path),
                         series.title.empty() ? series.fileName : series.title) +
                cell(row.place, true) + cell(row.total, true) + "</tr>\r\n";
    }
    page += "</table></div>\r\n";
}

} // namespace

std::string playerPage(const SiteModel& m, const SitePlayer& p, const RatingHistory& history) {
    const std::string path = p.address.path();
    // The two sources are not mixed: a single logged point is enough to leave the tournament pages
    // out of the chart.
    const auto logged = history.points(p.name);
    const std::vector<RatingPoint> points =
        logged.empty() ? pointsFromPages(m, p)
                       : std::vector<RatingPoint>(logged.begin(), logged.end());
    std::string page = sitePageStart(p.name);
    // The player's page may lie in a folder below the root, so the way back up is computed from
    // its path.
    page += "<nav><a href=\"" + escapeHtml(upToRoot(path) + kSiteIndex) +
            "\">&larr; Etusivu</a></nav>\r\n";
    page += "<h1>" + escapeHtml(p.name) + "</h1>\r\n";
    factsPart(page, m, p, points);
    chartPart(page, p, points);
    tournamentsPart(page, m, p, path);
    seriesPart(page, m, p, path);
    return page + kSitePageEnd;
}

} // namespace tk
