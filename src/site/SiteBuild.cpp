/*
 * Turns the saved pages into the full list of the site's files, in memory. Each page is read as a
 * tournament or a series and copied along; the summaries then become one model, from which the
 * index and the player pages are written. A page that cannot be used does not stop the build: it
 * is left out and a note says so.
 */
#include "site/SiteBuild.h"

#include "site/IndexPage.h"
#include "site/PlayerPage.h"
#include "site/SiteLayout.h"
#include "site/SiteModel.h"

#include <algorithm>
#include <set>
#include <string>

namespace tk {

namespace {

std::string notAPageNote(const std::string& fileName) {
    return "\"" + fileName +
           "\" ei ole turnaus- eik\xE4 kokonaiskilpailusivu, joten se j\xE4i pois.";
}

// A link prefix of the director's own can put a player's folder where a copied page or the
// index stands ("./" and a page named like the player), or the other way round.
bool clashes(const std::vector<SiteFile>& files, const std::string& path) {
    // The added slash makes whole folder names count: a file "a" clashes with "a/b", since one
    // name cannot be both file and folder, but not with "ab".
    return std::any_of(files.begin(), files.end(), [&](const SiteFile& f) {
        return f.path == path || path.starts_with(f.path + "/") || f.path.starts_with(path + "/");
    });
}

} // namespace

SiteBuild buildSite(const SiteInput& input) {
    SiteBuild build;
    std::vector<TournamentSummary> tournaments;
    std::vector<SeriesSummary> series;
    std::set<std::string> taken;
    for (const SiteSource& source : input.pages) {
        const auto path = sitePagePath(source.fileName);
        if (!path) {
            build.notes.push_back("Sivun nimi \"" + source.fileName +
                                  "\" ei k\xE4y sivuston tiedostoksi, joten se j\xE4i pois.");
            continue;
        }
        // Duplicates are judged by the path on the site, not by the name as given.
        if (!taken.insert(*path).second) {
            build.notes.push_back("Kaksi sivua nimelt\xE4 \"" + source.fileName +
                                  "\": vain ensimm\xE4inen otettiin.");
            continue;
        }
        if (isSeriesPageBytes(source.bytes)) {
            auto s = readSeriesSummary(source.fileName, source.bytes);
            if (!s) {
                build.notes.push_back(notAPageNote(source.fileName));
                continue;
            }
            series.push_back(std::move(*s));
        } else {
            auto t = readTournamentSummary(source.fileName, source.bytes);
            if (!t) {
                build.notes.push_back(notAPageNote(source.fileName));
                continue;
            }
            tournaments.push_back(std::move(*t));
        }
        // Reached only when a summary was read, so the copied pages and the model cover the same
        // set. The bytes go in unchanged.
        build.files.push_back({*path, source.bytes});
    }

    SiteModel model = gatherSite(std::move(tournaments), std::move(series), input.linkPrefix);
    build.notes.insert(build.notes.end(), model.notes.begin(), model.notes.end());
    const RatingHistory history = readRatingHistory(input.historyLog);
    const std::string title = input.siteTitle.empty() ? kDefaultSiteTitle : input.siteTitle;
    // The index goes in before the player pages so that the clash test below sees it as well.
    build.files.push_back({kSiteIndex, indexPage(model, title)});
    for (const SitePlayer& p : model.players) {
        const std::string path = p.address.path();
        // Player pages already added are in the list too, so of two players whose paths collide
        // the first keeps the place.
        if (clashes(build.files, path)) {
            build.notes.push_back("Pelaajan \"" + p.name +
                                  "\" sivu osuisi toisen tiedoston "
                                  "paikalle, joten sit\xE4 ei tehty.");
            continue;
        }
        build.files.push_back({path, playerPage(model, p, history)});
    }
    // Sorting by path makes the file order independent of the order the pages came in.
    std::sort(build.files.begin(), build.files.end(),
              [](const SiteFile& a, const SiteFile& b) { return a.path < b.path; });
    return build;
}

} // namespace tk
