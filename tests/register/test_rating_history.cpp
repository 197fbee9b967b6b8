/*
 * Tests the reader of the rating log, where a line starting with an asterisk opens a player's
 * block with a first point and lines starting with a comma add further points. Hand-written logs
 * fix what damage costs, and the same logs go through a slow, plain model of the format, which
 * then judges the reader on random logs. Another test lets lataahistoria write the log and expects
 * the same points back. The rest covers how dates, the count of skipped lines and the list of
 * names are shown.
 */
#include "RegisterTestSupport.h"

#include "common/Text.h"
#include "register/History.h"
#include "register/RatingHistory.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <regex>

using namespace tk;
using namespace tktest;

namespace {

using Points = std::vector<RatingPoint>;

// Copies the points into a vector so that they can be compared with a literal list. A name the log
// lacks gives an empty one.
Points pointsOf(const RatingHistory& h, std::string_view name) {
    const auto points = h.points(name);
    return {points.begin(), points.end()};
}

// Days counted from 01.01.1970. The log stores milliseconds, so this day appears there as 14624 *
// 86400000 = 1263513600000.
const std::int32_t kDay1 = 14624; // 15.01.2010
const std::int32_t kDay2 = 14655; // 15.02.2010

// The log read the plain way: whole lines, regular expressions and an ordered map.
struct Model {
    // Kept beside the map because the reader reports names in the order they first appear, while
    // the map sorts them.
    std::vector<std::string> names;
    std::map<std::string, Points> points;
    // Line numbers counted from 1, blank lines included in the counting but not reported.
    std::vector<std::size_t> skipped;
};

// The patterns let through at most 15 and 6 digits, so neither conversion can overflow. Division
// drops the time of day: 86399999 is still day 0. A stamp of fifteen nines gives day 11574074,
// past the last allowed day, and yields no point.
std::optional<RatingPoint> modelPoint(const std::string& stamp, const std::string& rating) {
    const long long day = std::stoll(stamp) / 86400000LL;
    if (day > kLastHistoryDay)
        return std::nullopt;
    return RatingPoint{static_cast<std::int32_t>(day), std::stoi(rating)};
}

// Goes through the log line by line, remembering whose block is open. A line that is not blank
// either adds one point to that block or is noted as skipped; a header can do both, opening its
// block while its own point is unreadable.
Model readModel(const std::string& bytes) {
    // Static, so the patterns are compiled once and not for each of the thousands of random logs.
    static const std::regex header(R"(\*(.+):\[(\d{1,15}), (\d{1,6})\])");
    static const std::regex point(R"(,\[(\d{1,15}), (\d{1,6})\])");
    Model m;
    // Empty until a header with a name has been met, and again after a header without one; comma
    // lines are then skipped, as they belong to nobody.
    std::optional<std::string> open;
    const auto lines = splitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Blank lines are passed over without being counted as damage. This also ensures that
        // line[0] exists below.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::smatch match;
        std::optional<RatingPoint> p;
        if (line[0] == '*') {
            // The last ":[" ends the name, so "*A:[B:[0, 1]" belongs to "A:[B". Position 2 is the
            // lowest that leaves a character for the name; "*:[0, 1]" has it at 1 and opens
            // nothing.
            const auto at = line.rfind(":[");
            // Closed before the new name is examined, so points after a nameless header are not
            // credited to the previous player.
            open.reset();
            if (at != std::string::npos && at >= 2) {
                open = line.substr(1, at - 1);
                // Must come before the next statement, which creates the map entry and would make
                // a new name look familiar. A name met again continues its earlier points and is
                // not listed twice.
                if (!m.points.count(*open))
                    m.names.push_back(*open);
                // Creates the entry even if the point turns out unreadable: "*A:[0, 1234567]"
                // leaves A known but without points.
                m.points[*open];
                if (std::regex_match(line, match, header) && match[1] == *open)
                    p = modelPoint(match[2], match[3]);
            }
        } else if (open && std::regex_match(line, match, point)) {
            p = modelPoint(match[1], match[2]);
        }
        if (p)
            m.points[*open].push_back(*p);
        else
            m.skipped.push_back(i + 1);
    }
    return m;
}

// A fatal check in here leaves only this function, not the test that called it, so callers running
// many rounds look at HasFailure themselves.
void expectSameAsModel(const RatingHistory& h, const Model& m, const std::string& what) {
    ASSERT_EQ(h.names(), m.names) << what;
    for (const auto& name : m.names)
        EXPECT_EQ(pointsOf(h, name), m.points.at(name)) << what << " / " << name;
    EXPECT_EQ(h.skippedCount(), m.skipped.size()) << what;
    // The reader names only the first kNamedSkips lines but counts all of them, so the model's
    // full list is cut to that length before the comparison.
    const std::size_t named = std::min(m.skipped.size(), RatingHistory::kNamedSkips);
    EXPECT_EQ(h.skippedLines(),
              std::vector<std::size_t>(m.skipped.begin(), m.skipped.begin() + named))
        << what;
}

// Spells out CR and LF, since the kind of line end often matters in these logs and would not be
// visible in a failure message.
std::string printable(const std::string& bytes) {
    std::string out;
    for (const char c : bytes)
        out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

} // namespace

TEST(RatingHistory, TheLogOfTwoTournamentsGivesBeforeAndAfterPoints) {
    const RatingHistory h = readRatingHistory(readBytes(fixture("history_second.log")));
    // The first tournament gives two points on one day, the rating before and after it; the second
    // adds only its result.
    EXPECT_EQ(pointsOf(h, "Aino Esimerkki"), (Points{{kDay1, 1525}, {kDay1, 1541}, {kDay2, 1553}}));
    EXPECT_EQ(pointsOf(h, "Aino"), (Points{{kDay1, 1500}, {kDay1, 1510}, {kDay2, 1520}}));
    EXPECT_EQ(pointsOf(h, "\xD6hman Pekka"), (Points{{kDay2, 1600}, {kDay2, 1610}}));
    EXPECT_EQ(h.names(), (std::vector<std::string>{"Aino Esimerkki", "Aapo Esimerkki", "Aino",
                                                   "\xD6hman Pekka"}));
    EXPECT_EQ(h.skippedCount(), 0u);
    // Lookup is exact: neither another case nor the beginning of a name finds the player.
    EXPECT_TRUE(h.points("aino").empty());
    EXPECT_FALSE(h.contains("Aino Esim"));
}

// Hand-edited logs: what each kind of damage costs, line by line.
TEST(RatingHistory, DamagedLinesAreCountedAndTheRestIsRead) {
    // The points map lists every name the reader should know, since its size is compared with the
    // number of names. A player left without points therefore needs an entry with an empty list.
    struct Case {
        const char* what;
        std::string log;
        std::map<std::string, Points> points;
        std::vector<std::size_t> skipped;
    };
    // A damaged line costs itself, and only a header whose name cannot be found also costs the
    // comma lines after it. In the second case the header lacks its bracket, so 1525 is lost but
    // 1541 still goes to Aino. The skipped numbers are physical lines, which is why cases with
    // blank lines are included.
    const std::vector<Case> cases = {
        {"point before any header", ",[0, 1500]\r\n*A:[0, 1400]\r\n", {{"A", {{0, 1400}}}}, {1}},
        {"header without its closing bracket still opens the block",
         "*Aino:[1263513600000, 1525\r\n,[1263513600000, 1541]\r\n",
         {{"Aino", {{kDay1, 1541}}}},
         {1}},
        {"header with no name part orphans its points",
         "*A:[0, 1]\r\n*Aino Esimerkki\r\n,[0, 2]\r\n,[0, 3]\r\n",
         {{"A", {{0, 1}}}},
         {2, 3, 4}},
        {"empty name", "*:[0, 1]\n,[0, 2]\n", {}, {1, 2}},
        {"letters in the rating, a missing space, a tab, a sign",
         "*A:[0, 1]\n,[0, 15x5]\n,[0,1500]\n,[0,\t1500]\n,[0, -1500]\n,[0, 1501]\n",
         {{"A", {{0, 1}, {0, 1501}}}},
         {2, 3, 4, 5}},
        {"blank and whitespace lines carry nothing",
         "\r\n*A:[0, 1]\r\n  \r\n\t\r\n,[0, 2]\r\n",
         {{"A", {{0, 1}, {0, 2}}}},
         {}},
        {"trailing or leading blanks make the line unreadable",
         "*A:[0, 1] \n ,[0, 2]\n,[0, 3]\n",
         {{"A", {{0, 3}}}},
         {1, 2}},
        {"a second block of a name continues the first",
         "*A:[0, 1]\n,[0, 2]\n*B:[0, 5]\n*A:[86400000, 3]\n,[86400000, 4]\n",
         {{"A", {{0, 1}, {0, 2}, {1, 3}, {1, 4}}}, {"B", {{0, 5}}}},
         {}},
        {"a prefix name is a name of its own",
         "*Ai:[0, 1]\n*Aino:[0, 2]\n,[0, 3]\n",
         {{"Ai", {{0, 1}}}, {"Aino", {{0, 2}, {0, 3}}}},
         {}},
        {"the name runs to the last :[", "*A:[B:[0, 1]\n", {{"A:[B", {{0, 1}}}}, {}},
        {"LF, CR and no final ending",
         "*A:[0, 1]\r,[0, 2]\n,[0, 3]",
         {{"A", {{0, 1}, {0, 2}, {0, 3}}}},
         {}},
        {"stamps: sixteen digits, past 9999, a stray time of day",
         "*A:[0, 1]\n,[1000000000000000, 2]\n,[999999999999999, 3]\n,[86399999, 4]\n"
         ",[253402214400000, 5]\n",
         {{"A", {{0, 1}, {0, 4}, {kLastHistoryDay, 5}}}},
         {2, 3}},
        {"seven-digit rating", "*A:[0, 1234567]\n", {{"A", {}}}, {1}},
        {"a header line inside a point position",
         "*A:[0, 1]\n,*B:[0, 2]\n",
         {{"A", {{0, 1}}}},
         {2}},
    };
    for (const auto& c : cases) {
        const RatingHistory h = readRatingHistory(c.log);
        for (const auto& [name, points] : c.points)
            EXPECT_EQ(pointsOf(h, name), points) << c.what << " / " << name;
        EXPECT_EQ(h.names().size(), c.points.size()) << c.what;
        EXPECT_EQ(h.skippedLines(), c.skipped) << c.what;
        EXPECT_EQ(h.skippedCount(), c.skipped.size()) << c.what;
        // Runs the model on the same logs, so its agreement with these worked answers backs its
        // use on random ones.
        expectSameAsModel(h, readModel(c.log), c.what);
    }
}

TEST(RatingHistory, OnlyTheFirstSkippedLinesAreNamedAllAreCounted) {
    std::string log = "*A:[0, 1]\n";
    for (int i = 0; i < 50; ++i)
        log += "rikki\n";
    const RatingHistory h = readRatingHistory(log);
    EXPECT_EQ(h.skippedCount(), 50u);
    ASSERT_EQ(h.skippedLines().size(), RatingHistory::kNamedSkips);
    EXPECT_EQ(h.skippedLines().front(), 2u);
    EXPECT_EQ(h.skippedLines().back(), RatingHistory::kNamedSkips + 1);
}

// Random logs built from valid lines, near-valid lines and cut or changed bytes, with
// every kind of line end: the reader must read exactly what the plain model reads.
TEST(RatingHistory, SameAsThePlainModelOverRandomLogs) {
    std::mt19937 rng(15);
    // Names likely to confuse a reader: a prefix of another, another case, outer blanks, and ones
    // holding the format's own characters.
    const std::vector<std::string> names = {"Aino Esimerkki", "Aino",     "aino", "A:[B", "x",
                                            " Vali ",         "\xD6hman", "*",    "Ai no"};
    // CRLF is repeated to make it the usual choice, three times in five, while still mixing
    // endings within one log.
    const std::vector<std::string> endings = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    // Mostly the format's own characters, so a changed byte tends to give an almost valid line, or
    // splits one in two when it is a line end.
    const std::string noise = "*,[]: 0123456789x\t\r\n-";
    const auto pick = [&](const auto& v) { return v[rng() % v.size()]; };
    // Half of the stamps are broken in three ways: past the last day, one digit too long, or
    // missing. The others are whole days that the format accepts.
    const auto stamp = [&] {
        switch (rng() % 6) {
        case 0:
            return std::string("999999999999999");
        case 1:
            return std::string("1000000000000000");
        case 2:
            return std::string();
        default:
            return std::to_string(static_cast<long long>(rng() % 30000) * 86400000LL);
        }
    };
    const auto rating = [&] {
        // One rating in eight has seven digits, one more than a point may have.
        return rng() % 8 == 0 ? std::string("1234567") : std::to_string(rng() % 4000);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string log;
        const int lines = static_cast<int>(rng() % 14);
        for (int i = 0; i < lines; ++i) {
            std::string line;
            // Of seven outcomes two give headers, two give points, one a blank line, and the
            // remaining two a line that may be cut or altered.
            switch (rng() % 7) {
            case 0:
            case 1:
                line = "*" + pick(names) + ":[" + stamp() + ", " + rating() + "]";
                break;
            case 2:
            case 3:
                line = ",[" + stamp() + ", " + rating() + "]";
                break;
            case 4:
                line = rng() % 2 ? "" : " \t ";
                break;
            default:
                line = rng() % 2 ? "*" + pick(names) + ":[0, 1500]" : ",[0, 1500]";
                // The new length is below the old one and may be 0, so the loop after it tests for
                // an empty line, where the modulo would divide by zero.
                if (!line.empty() && rng() % 2)
                    line.resize(rng() % line.size());
                for (int k = static_cast<int>(rng() % 3); k > 0 && !line.empty(); --k)
                    line[rng() % line.size()] = noise[rng() % noise.size()];
                break;
            }
            log += line;
            // The last line goes without an ending about half the time, as in a file cut off or
            // edited by hand.
            if (i + 1 < lines || rng() % 2)
                log += pick(endings);
        }
        expectSameAsModel(readRatingHistory(log), readModel(log), printable(log));
        // Stops at the first log that differs, so that one failure is printed and not thousands.
        if (HasFailure())
            break;
    }
}

// What the rating update writes, the reader gives back: every player's old rating, then
// one point per tournament, whatever the order of the rows.
TEST(RatingHistory, ReadsBackWhatTheRatingUpdateWrote) {
    const ColumnMap cols;
    std::mt19937 rng(7);
    // The last name is split into two literals because "b" and "e" are hexadecimal digits and
    // would otherwise be taken into the \xC5 escape.
    const std::vector<std::string> names = {"Aino Esimerkki", "Aino", "Aapo Esimerkki", "Bertta",
                                            "\xC5"
                                            "berg Ville"};
    for (int round = 0; round < 200; ++round) {
        std::string log;
        std::map<std::string, Points> expected;
        const int tournaments = 1 + static_cast<int>(rng() % 6);
        for (int t = 0; t < tournaments; ++t) {
            // The days rise by a week from one tournament to the next, so the points are expected
            // in the order written.
            const std::int32_t day = 10000 + t * 7;
            std::vector<TableRow> rows;
            for (const auto& name : names) {
                // About a third of the players miss a tournament, so their blocks grow unevenly
                // and some start late.
                if (rng() % 3 == 0)
                    continue;
                const int before = 1000 + static_cast<int>(rng() % 2500);
                const int after = before + static_cast<int>(rng() % 41) - 20;
                rows.push_back({name, "", std::to_string(before), std::to_string(after)});
                auto& points = expected[name];
                // Only a player's first tournament records the rating before it. With 1500 to 1510
                // and later 1700 to 1690, the expected ratings are 1500, 1510 and 1690; the 1700
                // is left out.
                if (points.empty())
                    points.push_back({day, before});
                points.push_back({day, after});
            }
            std::shuffle(rows.begin(), rows.end(), rng);
            // Passes the same log string each time, so later tournaments have to add to the blocks
            // already there.
            lataahistoria(log, tableOf(rows, cols), cols,
                          std::to_string(static_cast<long long>(day) * 86400000LL));
        }
        const RatingHistory h = readRatingHistory(log);
        EXPECT_EQ(h.skippedCount(), 0u);
        EXPECT_EQ(h.names().size(), expected.size());
        for (const auto& [name, points] : expected)
            EXPECT_EQ(pointsOf(h, name), points) << name;
        if (HasFailure())
            break;
    }
}

TEST(RatingHistory, DatesInFinnishForm) {
    // Covers both ends of the range, a leap day, and a day in 2040: 25932 * 86400 is 2240524800
    // seconds, more than a signed 32-bit number holds.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "01.01.1970"},     {kDay1, "15.01.2010"}, {kDay2, "15.02.2010"},
        {15399, "29.02.2012"}, {25932, "31.12.2040"}, {kLastHistoryDay, "31.12.9999"},
    };
    for (const auto& [day, text] : cases)
        EXPECT_EQ(historyDateText(day), text) << day;
}

TEST(RatingHistory, SkippedLinesSentence) {
    // No skipped lines means no sentence at all, and one line takes the singular.
    EXPECT_EQ(skippedLinesText(0), "");
    EXPECT_EQ(skippedLinesText(1), "1 rivi ohitettiin");
    EXPECT_EQ(skippedLinesText(3), "3 rivi\xE4 ohitettiin");
}

// The name box lists the names as the player lists sort them: case folded, equal names in
// log order, Finnish letters after z.
TEST(RatingHistoryNames, InTheOrderOfThePlayerLists) {
    // The log has "bertta" first and the two spellings of Aino apart, so neither log order nor
    // plain byte order gives the expected list.
    const RatingHistory h = readRatingHistory("*bertta:[1, 1500]\r\n*Aino:[1, 1500]\r\n"
                                              "*\xC4mm\xE4:[1, 1500]\r\n*aino:[1, 1500]\r\n"
                                              "*Cecilia:[1, 1500]\r\n");
    std::vector<std::string> names;
    // The function returns pointers, so the texts are copied out to compare contents and not
    // addresses.
    for (const std::string* name : namesInListOrder(h))
        names.push_back(*name);
    EXPECT_EQ(names, (std::vector<std::string>{"Aino", "aino", "bertta", "Cecilia", "\xC4mm\xE4"}));
}
