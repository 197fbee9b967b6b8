/*
 * Makes the input for the benchmarks from fixed seeds, so repeated runs work on the same data.
 * Files go into one temporary folder that is created on first use; the register and log builders
 * remember each path by its parameters and write a file only once. playerName depends on its index
 * alone, which lets a table refer to players of a log or register made elsewhere. The series
 * builders chain the program's own calculation, page writing and leg import. removeBenchFolder
 * belongs at the very end, since the remembered paths are kept after the folder is gone.
 */
#include "BenchData.h"

#include "common/FileIO.h"
#include "page/TournamentPage.h"
#include "register/PlayerList.h"
#include "series/LegImport.h"
#include "series/SeriesPage.h"
#include "tournament/ColumnMap.h"
#include "tournament/LaskePelot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace tkbench {

namespace {

const tk::ColumnMap kCols;

// Shared by benchFolder and removeBenchFolder; an empty string means that no folder exists yet.
std::string& folderPath() {
    static std::string path;
    return path;
}

// The results table as the window lays it out for "Pikapeli": titles and widths.
tk::StringGrid resultsTable(int rows) {
    // `rows` counts the title row too, so callers pass the number of players plus one.
    tk::StringGrid sg2(tk::kResultsColumns, rows, 1, 1);
    const std::vector<std::pair<const char*, int>> columns{
        {"Nr", 20},       {"Pelaaja", 110},   {"Seura", -1},     {"Ryhm\xE4", 40},
        {"Pisteet", 40},  {"Vanha pelo", 60}, {"Uusi pelo", 60}, {"Muutos", 45},
        {"Vertailu", -1}, {"Sija", 35},       {"", -1}};
    // The loop runs to kResultsColumns, so the list above needs at least that many entries.
    for (int col = 0; col < tk::kResultsColumns; ++col) {
        sg2.setCell(col, 0, columns[static_cast<std::size_t>(col)].first);
        sg2.setColWidth(col, columns[static_cast<std::size_t>(col)].second);
    }
    return sg2;
}

// Takes half points, which keeps the arithmetic in integers: 7 gives "3.5" and 8 gives "4".
std::string pointsText(int halves) {
    return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

std::string writeOnce(const std::string& name, const std::string& bytes) {
    const std::string path = benchFolder() + name;
    tk::writeFileAtomic(path, bytes);
    return path;
}

} // namespace

std::string benchFolder() {
    std::string& path = folderPath();
    if (path.empty()) {
        // mkdtemp replaces the X's in place, so the template must be a writable string and
        // afterwards holds the real name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tk-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr)
            std::abort();
        path = tmpl + "/";
    }
    return path;
}

void removeBenchFolder() {
    if (!folderPath().empty())
        std::filesystem::remove_all(folderPath());
    // Clearing the path makes a later benchFolder call create a new folder.
    folderPath().clear();
}

std::string thousands(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 100000 that is at i =
        // 3. The test on i keeps one from leading the number. A minus sign would count as a digit,
        // so n must not be negative.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string playerName(int i) {
    // The literal with \xC5 is split because "be" would otherwise be read as more hex digits of
    // the escape.
    static const char* surnames[] = {"Virtanen",
                                     "korhonen",
                                     "M\xE4kinen",
                                     "Nieminen",
                                     "\xC4yr\xE4s",
                                     "Hein\xE4nen",
                                     "\xD6hman",
                                     "lahtinen",
                                     "Salo",
                                     "\xC5"
                                     "berg",
                                     "Koskinen",
                                     "j\xE4rvinen"};
    static const char* firstNames[] = {"Aino", "Eino", "Matti", "P\xE4ivi", "Olli", "S\xF6ren"};
    // Seeding from i gives a player the same name in whatever order names are asked for. The index
    // at the end keeps two names from being equal.
    std::mt19937 rng(static_cast<unsigned>(i) * 2654435761u);
    return std::string(surnames[rng() % 12]) + std::to_string(rng() % 1000) + " " +
           firstNames[rng() % 6] + " " + std::to_string(i);
}

std::string federationListBytes(int players) {
    std::string bytes =
        "Id;Sukunimi;Etunimi;Seura;Selo;Selopelej\xE4;Ik\xE4ryhm\xE4;Maa;Lisenssi\r\n";
    std::mt19937 rng(11);
    for (int i = 0; i < players; ++i) {
        const std::string name = playerName(i);
        // The first blank follows the surname and its digits, so the first-name field also carries
        // the index.
        const auto blank = name.find(' ');
        bytes += std::to_string(10000 + i) + ";" + name.substr(0, blank) + ";" +
                 name.substr(blank + 1) + ";SK" + std::to_string(rng() % 300) + ";" +
                 std::to_string(1000 + rng() % 1600) + ";" + std::to_string(rng() % 500) +
                 ";;FIN;2027\r\n";
    }
    return bytes;
}

// Ratings run from 1000 to 2599. The fixed seed means a baseline calling this gets the same
// ratings that calculatedField puts in its table for the same number of players.
std::vector<int> fieldRatings(int players) {
    std::mt19937 rng(7);
    std::vector<int> ratings(static_cast<std::size_t>(players));
    for (int& r : ratings)
        r = 1000 + static_cast<int>(rng() % 1600);
    return ratings;
}

tk::StringGrid calculatedField(int players) {
    tk::StringGrid sg2 = resultsTable(players + 1);
    const std::vector<int> ratings = fieldRatings(players);
    std::mt19937 rng(8);
    for (int r = 1; r <= players; ++r) {
        sg2.setCell(kCols.colPlayer, r, playerName(r));
        sg2.setCell(kCols.colOldPelo, r, std::to_string(ratings[static_cast<std::size_t>(r - 1)]));
        // Draws 0 to 2 * players - 2 half points, at most one point per opponent: 2000 players
        // give up to 1999 points.
        sg2.setCell(kCols.colPoints, r,
                    pointsText(static_cast<int>(rng() % static_cast<unsigned>(2 * players - 1))));
    }
    return sg2;
}

tk::StringGrid unsortedList(int players) {
    tk::StringGrid list = tk::makePlayerList();
    list.setRowCount(players + 1);
    for (int r = 1; r <= players; ++r) {
        list.setCell(tk::kListName, r, playerName(r));
        list.setCell(tk::kListClub, r, "QSK");
        list.setCell(tk::kListRating, r, std::to_string(1000 + r % 1600));
    }
    return list;
}

std::string registerFile(int players, bool saved, int passiveOneIn) {
    static std::map<std::tuple<int, bool, int>, std::string> made;
    // References into a std::map stay valid, so filling in `path` below records the file for later
    // calls. An empty entry means it has not been made yet.
    auto& path = made[{players, saved, passiveOneIn}];
    if (!path.empty())
        return path;
    std::string bytes;
    // Every passiveOneIn-th player is passive: with 5, numbers 5, 10, 15 and so on get "P:". It
    // must not be zero, as it is a divisor.
    for (int i = 1; i <= players; ++i)
        bytes += (i % passiveOneIn ? "A:" : "P:") + playerName(i) + ",QSK," +
                 std::to_string(1000 + i % 1600) + "\r\n";
    // All three parameters go into the name, so different kinds never overwrite each other.
    const std::string name = "register-" + std::to_string(players) + "-" +
                             std::to_string(passiveOneIn) + (saved ? "-saved" : "");
    path = writeOnce(name + ".dat", bytes);
    if (saved) {
        // Loading and saving through the program's own code gives the file the form and row order
        // the program itself produces.
        tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
        tk::lataa_pelaajalista(path, sg1, sg3);
        tk::savePlayerList(path, sg1, sg3);
    }
    return path;
}

std::string logFile(int lines) {
    static std::map<int, std::string> made;
    auto& path = made[lines];
    if (!path.empty())
        return path;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(lines) * 26);
    // Whole blocks only: the line count is rounded down to a multiple of 20.
    for (int p = 0; p < lines / 20; ++p) {
        bytes += "*" + playerName(p) + ":[" + kStamp + ", 1500]\r\n";
        for (int k = 0; k < 18; ++k)
            bytes += ",[" + kStamp + ", " + std::to_string(1500 + k) + "]\r\n";
        bytes += "\r\n";
    }
    path = writeOnce("history-" + std::to_string(lines) + ".log", bytes);
    return path;
}

tk::StringGrid logTournament(int lines) {
    const int blocks = lines / 20;
    tk::StringGrid sg2 = resultsTable(41);
    for (int r = 1; r <= 40; ++r) {
        // Row 1 is the last block's player, rows 2 to 36 are scattered by the multiplier, and rows
        // 37 to 40 get indexes past the last block, so the log lacks them. With 100,000 lines
        // there are 5000 blocks and row 4 becomes 5524 % 5000 = 524. At least 20 lines are needed,
        // or the remainder divides by zero.
        const int p = r == 1 ? blocks - 1 : r <= 36 ? (r * 1381) % blocks : blocks + r;
        sg2.setCell(kCols.colPlayer, r, playerName(p));
        sg2.setCell(kCols.colOldPelo, r, "1500");
        sg2.setCell(kCols.colNewPelo, r, "1512");
    }
    return sg2;
}

// atol skips the blanks after the label and stops at the unit. The result is -1 where the status
// file or its line is absent.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

std::string fileMadeByChild(const std::function<std::string()>& make) {
    benchFolder(); // made before the child, so that both see the same folder
    int fds[2];
    if (pipe(fds) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // Whatever `make` remembers in static maps stays in the child; the parent learns only the
        // path sent through the pipe.
        const std::string path = make();
        if (write(fds[1], path.data(), path.size()) != static_cast<ssize_t>(path.size()))
            _exit(1);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent.
        _exit(0);
    }
    // The parent must close its own write end, or the read loop below would never see the end of
    // the data.
    close(fds[1]);
    std::string path;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A failed fork ends here as well, because the path then stays empty.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || path.empty())
        std::abort();
    return path;
}

SeriesOfLegs seriesOfLegs(int players, int legs) {
    SeriesOfLegs out;
    out.state.kind = tk::kKindLiiga;
    out.state.edit1Text = std::to_string(legs);
    out.state.edit2Text = std::to_string(legs / 2);
    tk::createSeries(out.state);
    // One extra element lets pages[n] be leg n; pages[0] stays empty.
    out.pages.resize(static_cast<std::size_t>(legs) + 1);
    for (int n = 1; n <= legs; ++n) {
        // Names and ratings are the same for each leg. Only the points are redrawn, from a seed
        // equal to the leg number, which changes the order between legs.
        tk::StringGrid sg2 = calculatedField(players);
        std::mt19937 rng(static_cast<unsigned>(n));
        for (int r = 1; r <= players; ++r)
            sg2.setCell(kCols.colPoints, r,
                        pointsText(static_cast<int>(rng() % static_cast<unsigned>(players))));
        // The ratings have to be calculated before the page is written, since the page is made
        // from this table.
        tk::laskePelot(sg2, kCols, 0);
        out.pages[static_cast<std::size_t>(n)] = tk::writeTournamentPage(
            "Liiga " + std::to_string(n), "15.01.2010", tk::RoundControls{0, "1", "5"}, sg2);
    }
    return out;
}

std::string seriesPage(int players, int legs) {
    SeriesOfLegs series = seriesOfLegs(players, legs);
    // Legs go in by ascending number, into a state that seriesOfLegs returns with none imported.
    for (int n = 1; n <= legs; ++n)
        tk::importLeg(series.state, series.pages[static_cast<std::size_t>(n)], n);
    return tk::writeSeriesPage(series.state, "../pelot/pelo.php?nimi=");
}

} // namespace tkbench
