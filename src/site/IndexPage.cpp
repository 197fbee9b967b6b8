/*
 * Composes the front page as one string: navigation first, then the tournaments, the series and
 * the players, each part appended in the order the model holds them. Titles, dates and names pass
 * through escapeHtml on their way in, so callers hand over plain text. Links are made relative to
 * the index page's own place.
 */
#include "site/IndexPage.h"

#include "site/SiteLayout.h"
#include "site/SiteText.h"

namespace tk {

namespace {

// An empty href gives the bare text, so a name without a link still shows.
std::string linked(const std::string& href, const std::string& text) {
    if (href.empty())
        return escapeHtml(text);
    return "<a href=\"" + escapeHtml(href) + "\">" + escapeHtml(text) + "</a>";
}

// Several winners are joined in one cell, two of them as "A, B"; a tournament without winners
// gives an empty cell.
std::string winnersCell(const SiteModel& m, const TournamentSummary& t) {
    std::string out;
    for (const auto& w : t.winners)
        out += (out.empty() ? "" : ", ") + linked(m.playerLink(w, kSiteIndex), w);
    return out;
}

// The heading is written even when there are no tournaments, because the navigation links to it
// unconditionally.
void tournamentsPart(std::string& page, const SiteModel& m) {
    page += "<h2 id=\"turnaukset\">Turnaukset</h2>\r\n";
    if (m.tournaments.empty()) {
        page += "<p class=\"note\">Sivustolla ei ole viel\xE4 turnauksia.</p>\r\n";
        return;
    }
    page += "<div class=\"table\"><table>\r\n"
            "<tr><th>P\xE4iv\xE4m\xE4\xE4r\xE4</th><th>Turnaus</th><th>Voittaja</th></tr>\r\n";
    for (const auto& t : m.tournaments) {
        // A page without a title is listed under its file name, so its link has something to
        // click.
        const std::string title = t.title.empty() ? t.fileName : t.title;
        page += "<tr><td class=\"n\">" + escapeHtml(t.date) + "</td><td>" +
                linked(sitePageLink(t.fileName, kSiteIndex), title) + "</td><td>" +
                winnersCell(m, t) + "</td></tr>\r\n";
    }
    page += "</table></div>\r\n";
}

void seriesPart(std::string& page, const SiteModel& m) {
    if (m.series.empty())
        return;
    page += "<h2 id=\"sarjat\">Kokonaiskilpailut</h2>\r\n<ul>\r\n";
    for (const auto& s : m.series) {
        const std::string title = s.title.empty() ? s.fileName : s.title;
        page += "<li>" + linked(sitePageLink(s.fileName, kSiteIndex), title) + " (" +
                std::to_string(s.rows.size()) + " pelaajaa)</li>\r\n";
    }
    page += "</ul>\r\n";
}

void playersPart(std::string& page, const SiteModel& m) {
    if (m.players.empty())
        return;
    page += "<h2 id=\"pelaajat\">Pelaajat</h2>\r\n<ul class=\"players\">\r\n";
    for (const auto& p : m.players)
        page += "<li>" + linked(m.playerLink(p.name, kSiteIndex), p.name) + "</li>\r\n";
    page += "</ul>\r\n";
}

} // namespace

std::string indexPage(const SiteModel& m, const std::string& siteTitle) {
    std::string page = sitePageStart(siteTitle);
    page += "<h1>" + escapeHtml(siteTitle) + "</h1>\r\n";
    page += "<nav><a href=\"#turnaukset\">Turnaukset</a>";
    // The same emptiness tests decide whether the series and player parts are written; keep them
    // in step, or a link would point at a missing id.
    if (!m.series.empty())
        page += " &middot; <a href=\"#sarjat\">Kokonaiskilpailut</a>";
    if (!m.players.empty())
        page += " &middot; <a href=\"#pelaajat\">Pelaajat</a>";
    page += "</nav>\r\n";
    tournamentsPart(page, m);
    seriesPart(page, m);
    playersPart(page, m);
    return page + kSitePageEnd;
}

} // namespace tk
