/*
 * Checks the rating history log: the time stamps made from dates, the log's path, the lines added
 * for each row of a results table, and the scan that finds the header lines. A player's block is a
 * header starting with '*' with the old rating, followed by point lines with new ratings.
 * lataahistoria changes a log string in place, while HistoryAddition offers the same result as
 * pieces, and both must agree. Small cases are compared with written lines or fixture files, and
 * random logs with a slow, plain version of the same rule.
 */
#include "RegisterTestSupport.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "register/History.h"
#include "register/LogScan.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using namespace tktest;

namespace {

// Stamps are milliseconds from the start of 1970 to midnight UTC. The next one is 31 days later:
// 31 * 86400000 = 2678400000 more.
const std::string kStamp1 = "1263513600000"; // 15.01.2010
const std::string kStamp2 = "1266192000000"; // 15.02.2010

// The rule applied line by line, one table row at a time, as the log is described.
void addRowsOneByOne(std::vector<std::string>& log, const StringGrid& sg2, const ColumnMap& cols,
                     const std::string& stamp) {
    for (int r = 1; r < sg2.rowCount(); ++r) {
        const std::string_view name = sg2.cell(cols.colPlayer, r);
        if (name.empty())
            continue;
        const std::string point =
            ",[" + stamp + ", " + std::string(sg2.cell(cols.colNewPelo, r)) + "]";
        // The ":[" belongs to the key, so "Aino" does not match the header of "Aino Esimerkki".
        const std::string key = "*" + std::string(name) + ":[";
        std::size_t header = 0;
        // The first matching header wins; a later one for the same name gets nothing.
        while (header < log.size() && !log[header].starts_with(key))
            ++header;
        // A new player gets a header with the old rating and a point with the new one, both under
        // the same stamp.
        if (header == log.size()) {
            log.push_back(key + stamp + ", " + std::string(sg2.cell(cols.colOldPelo, r)) + "]");
            log.push_back(point);
            continue;
        }
        // Any line starting with '*' ends the block, even one that is no proper header.
        std::size_t next = header + 1;
        while (next < log.size() && !log[next].starts_with('*'))
            ++next;
        if (next < log.size()) {
            log.insert(log.begin() + static_cast<std::ptrdiff_t>(next), point);
        } else {
            // The last block of the log gets an empty line before its point. "*A:[1, 1500]" alone
            // becomes that line, an empty one, and ",[5, 100]" for stamp 5 and rating 100.
            log.emplace_back();
            log.push_back(point);
        }
    }
}

std::string joined(const BytePieces& pieces) {
    std::string out;
    for (const std::string_view piece : pieces)
        out += piece;
    return out;
}

// The update on a log given as lines, the lines as they come out.
std::vector<std::string> updated(std::vector<std::string> lines, const StringGrid& sg2,
                                 const std::string& stamp) {
    // The lines go through CR LF text and back because lataahistoria works on the whole log as one
    // string.
    std::string log = joinLinesCrLf(lines);
    lataahistoria(log, sg2, ColumnMap{}, stamp);
    return splitLines(log);
}

} // namespace

TEST(HistoryStamp, CalendarDaysInMilliseconds) {
    struct Case {
        std::string ddmmyy, stamp;
    };
    // Years of two digits mean 20yy, so 311240 is in 2040. The case 200138 lies past 2147483647
    // seconds, where a signed 32-bit count would overflow, and 290212 is a leap day.
    for (const auto& c : {Case{"150110", "1263513600000"}, Case{"311240", "2240524800000"},
                          Case{"010100", "946684800000"}, Case{"200138", "2147558400000"},
                          Case{"290212", "1330473600000"}, Case{"150210", "1266192000000"}})
        EXPECT_EQ(historyStamp(c.ddmmyy), c.stamp) << c.ddmmyy;
}

TEST(HistoryStamp, NotACalendarDateIsAConversionError) {
    struct Case {
        std::string ddmmyy, message;
    };
    // The message shows the date with dots and the full year, but text of the wrong length is
    // quoted as it came.
    for (const auto& c : {Case{"310210", "'31.02.2010' is not a valid date"},
                          Case{"290213", "'29.02.2013' is not a valid date"},
                          Case{"000110", "'00.01.2010' is not a valid date"},
                          Case{"011310", "'01.13.2010' is not a valid date"},
                          Case{"ab0110", "'ab.01.2010' is not a valid date"},
                          Case{"0101", "'0101' is not a valid date"}}) {
        try {
            historyStamp(c.ddmmyy);
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.ddmmyy << " gave a stamp";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(HistoryStamp, FromTheDateFieldTakesDayMonthAndYearDigits) {
    EXPECT_EQ(historyStampOfDate("15.01.2010"), kStamp1);
    // The separators may be any characters, but a year of two digits is refused below.
    EXPECT_EQ(historyStampOfDate("15-02/2010"), kStamp2);
    EXPECT_EQ(historyStampOfDate("31.12.2040"), "2240524800000");
    EXPECT_THROW(historyStampOfDate("31.02.2010"), ConvertError);
    EXPECT_THROW(historyStampOfDate("15.01.10"), ConvertError);
    EXPECT_THROW(historyStampOfDate(""), ConvertError);
}

TEST(HistoryLog, PathBesideTheRegister) {
    EXPECT_EQ(historyLogPath("/opt/tk/pikapeli.dat"), "/opt/tk/pikapeli.log");
    EXPECT_EQ(historyLogPath("/opt/tk/muukilpailu.dat"), "/opt/tk/muukilpailu.log");
    EXPECT_EQ(historyLogPath("C:\\tk\\pikapeli.dat"), "C:\\tk\\pikapeli.log");
    // Only a dot in the last part of the path starts an extension, so the one in "tk.1" is left
    // alone and ".log" is appended.
    EXPECT_EQ(historyLogPath("/opt/tk.1/pikapeli"), "/opt/tk.1/pikapeli.log");
}

TEST(HistoryLog, FirstUpdateOneBlockPerPlayerInTableOrder) {
    const ColumnMap cols;
    // "Aino" is the beginning of the first name and must still get a block of its own.
    const StringGrid sg2 = tableOf({{"Aino Esimerkki", "", "1525", "1541"},
                                    {"Aapo Esimerkki", "", "1700", "1690"},
                                    {"Aino", "", "1500", "1510"}});
    std::string log;
    lataahistoria(log, sg2, cols, kStamp1);
    EXPECT_EQ(log, readBytes(fixture("history_first.log")));
}

TEST(HistoryLog, SecondUpdateLastBlockAfterAnEmptyLineOthersBeforeTheNextHeader) {
    const ColumnMap cols;
    // The rows stand in another order than the blocks. Aino's block is the last when its row is
    // handled, so its point follows an empty line, and the new player's block is then appended
    // after it.
    const StringGrid sg2 = tableOf({{"Aapo Esimerkki", "", "1690", "1700"},
                                    {"Aino", "", "1510", "1520"},
                                    {"Aino Esimerkki", "", "1541", "1553"},
                                    {"\xD6hman Pekka", "", "1600", "1610"}});
    std::string log = readBytes(fixture("history_first.log"));
    lataahistoria(log, sg2, cols, kStamp2);
    EXPECT_EQ(log, readBytes(fixture("history_second.log")));
}

TEST(HistoryLog, OnePlayerTwoTournaments) {
    const ColumnMap cols;
    std::string log;
    lataahistoria(log, tableOf({{"Aino Esimerkki", "", "1525", "1541"}}), cols, kStamp1);
    // The only block is also the last one, so the second tournament's point comes after an empty
    // line.
    lataahistoria(log, tableOf({{"Aino Esimerkki", "", "1541", "1553"}}), cols, kStamp2);
    EXPECT_EQ(log, readBytes(fixture("history_one_player.log")));
}

TEST(HistoryLog, PrefixNameGetsItsOwnBlockAndLeavesTheLongerOne) {
    const std::vector<std::string> log = {"*Aino Esimerkki:[1, 1500]", ",[1, 1510]",
                                          "*Bertta:[1, 1600]", ",[1, 1590]"};
    EXPECT_EQ(updated(log, tableOf({{"Aino", "", "1400", "1420"}}), kStamp1),
              (std::vector<std::string>{
                  "*Aino Esimerkki:[1, 1500]", ",[1, 1510]", "*Bertta:[1, 1600]", ",[1, 1590]",
                  "*Aino:[" + kStamp1 + ", 1400]", ",[" + kStamp1 + ", 1420]"}));
}

TEST(HistoryLog, NameTwiceInTheTableGetsAHeaderAndTwoPointLines) {
    // The nameless row is skipped. The third row finds the header made by the first, so its old
    // rating 1525 is not written again.
    EXPECT_EQ(
        updated({},
                tableOf({{"Aino Esimerkki", "", "1525", "1541"},
                         {"", "", "9", "9"},
                         {"Aino Esimerkki", "", "1525", "1530"}}),
                kStamp1),
        (std::vector<std::string>{"*Aino Esimerkki:[" + kStamp1 + ", 1525]",
                                  ",[" + kStamp1 + ", 1541]", "", ",[" + kStamp1 + ", 1530]"}));
}

TEST(HistoryLog, SameTableTwiceAddsTwoIdenticalPointLines) {
    const ColumnMap cols;
    const StringGrid sg2 =
        tableOf({{"Aino Esimerkki", "", "1525", "1541"}, {"Bertta", "", "1600", "1590"}});
    std::string log;
    lataahistoria(log, sg2, cols, kStamp1);
    lataahistoria(log, sg2, cols, kStamp2);
    // Repeated points are not recognised as such. Bertta's block is the last, so each of her added
    // points brings an empty line, while those of Aino Esimerkki go in before Bertta's header.
    lataahistoria(log, sg2, cols, kStamp2);
    const std::string p1 = ",[" + kStamp2 + ", 1541]", p2 = ",[" + kStamp2 + ", 1590]";
    EXPECT_EQ(splitLines(log),
              (std::vector<std::string>{
                  "*Aino Esimerkki:[" + kStamp1 + ", 1525]", ",[" + kStamp1 + ", 1541]", p1, p1,
                  "*Bertta:[" + kStamp1 + ", 1600]", ",[" + kStamp1 + ", 1590]", "", p2, "", p2}));
}

TEST(HistoryLog, LinesBeforeTheFirstHeaderAndOddLinesStay) {
    const ColumnMap cols;
    // "huomio" and the empty line count as part of Aino's block, and "*:[x]" ends it although it
    // names nobody.
    const std::vector<std::string> log = {"", "vapaa teksti", "*Aino:[1, 1500]", "huomio",
                                          "", "*:[x]"};
    EXPECT_EQ(updated(log, tableOf({{"Aino", "", "1500", "1510"}}), "7"),
              (std::vector<std::string>{"", "vapaa teksti", "*Aino:[1, 1500]", "huomio", "",
                                        ",[7, 1510]", "*:[x]"}));
    std::string empty;
    lataahistoria(empty, tableOf({}), cols, "7");
    EXPECT_TRUE(empty.empty());
}

// The planned update must give what the one-row-at-a-time rule gives on the log's lines
// written back with CR LF, on logs with prefix names, names holding ":[", odd lines, duplicate
// and empty names in the table, and lines ended by CR LF, LF or a lone CR or not at all.
TEST(HistoryLog, SameAsApplyingTheRuleRowByRow) {
    const ColumnMap cols;
    // The fixed seed gives the same logs on every run, so a failing round can be repeated.
    std::mt19937 rng(3);
    // A header for "A:[B" starts with "*A:[" and so matches the key of "A" too. Such names check
    // that both versions choose the same first match.
    const std::vector<std::string> names = {"A",    "Ab",   "A b", "A:[B", "A:[",
                                            "Aino", "aino", "*",   "B",    "A:[B:[C"};
    const auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    for (int round = 0; round < 4000; ++round) {
        // One round in five may have up to 59 lines, the others at most 9.
        std::vector<std::string> lines;
        // Some logs long enough to put headers and line ends across the scan's blocks.
        const int count = static_cast<int>(rng() % (round % 5 ? 10 : 60));
        for (int i = 0; i < count; ++i) {
            switch (rng() % 5) {
            case 0:
            case 1:
                lines.push_back("*" + pick(names) + ":[" + std::to_string(rng() % 9) + ", 1500]");
                break;
            case 2:
                lines.push_back(",[" + std::to_string(rng() % 9) + ", 1510]");
                break;
            case 3:
                lines.emplace_back();
                break;
            default:
                lines.push_back(pick({"*", "*A", "x:[", "*A:[B"}));
            }
        }
        // Two rounds in three use CR LF alone, and the third mixes the line ends, so logs that can
        // be used as they stand and logs that need rewriting are both met.
        std::string log;
        for (const auto& line : lines)
            log += line + (round % 3 ? "\r\n" : pick({"\r\n", "\r\n", "\n", "\r"}));
        if (round % 7 == 0 && log.ends_with("\r\n"))
            log.resize(log.size() - 2);
        std::vector<TableRow> rows;
        const int players = static_cast<int>(rng() % 6);
        for (int i = 0; i < players; ++i)
            rows.push_back(
                {rng() % 6 ? pick(names) : "", "", std::to_string(i), std::to_string(100 + i)});
        const StringGrid sg2 = tableOf(rows);
        // The expected lines come from the finished text, not from `lines`, so both sides start
        // from the same reading of odd line ends.
        std::vector<std::string> want = splitLines(log);
        addRowsOneByOne(want, sg2, cols, "5");
        // lataahistoria changes `log`, so the old text is kept for the second check and the
        // failure message.
        const std::string before = log;
        lataahistoria(log, sg2, cols, "5");
        ASSERT_EQ(log, joinLinesCrLf(want)) << "round " << round << " log " << before;
        const HistoryAddition addition(before, sg2, cols, "5");
        ASSERT_EQ(joined(addition.pieces()), joinLinesCrLf(want))
            << "round " << round << " log " << before;
    }
}

namespace {

// A table that adds to two blocks and appends a new one twice, and a CR LF log for it.
const StringGrid& growthTable() {
    // The first row for Uusi Pelaaja appends a block. Bertta's point then goes in before it, and
    // the last row adds an empty line and a point at the end of the log.
    static const StringGrid sg2 = tableOf({{"Aino Esimerkki", "", "1525", "1541"},
                                           {"Uusi Pelaaja", "", "1500", "1512"},
                                           {"Bertta", "", "1600", "1590"},
                                           {"Uusi Pelaaja", "", "1500", "1490"}});
    return sg2;
}

std::string growthLog() {
    return readBytes(fixture("history_first.log")) + "*Bertta:[1, 1600]\r\n,[1, 1590]\r\n";
}

} // namespace

// The pieces written for a CR LF log take its bytes where they stand: all of the log is in
// them, in order, and only the new lines lie elsewhere.
TEST(HistoryLog, PiecesTakeTheLogWhereItStands) {
    const StringGrid& sg2 = growthTable();
    const std::string log = growthLog();
    const HistoryAddition addition(log, sg2, ColumnMap{}, kStamp2);
    // `next` is where the following piece from the log must begin, so a gap, a repeat or a change
    // of order shows as a wrong address.
    const char* next = log.data();
    std::size_t outside = 0;
    for (const std::string_view piece : addition.pieces()) {
        // The address tells whether a piece is a view into the old log or text made for the
        // update.
        if (piece.data() >= log.data() && piece.data() < log.data() + log.size()) {
            EXPECT_EQ(piece.data(), next);
            next = piece.data() + piece.size();
        } else {
            outside += piece.size();
        }
    }
    // The pieces must reach the log's last byte, or its end would be lost.
    EXPECT_EQ(next, log.data() + log.size());
    std::string spliced = log;
    lataahistoria(spliced, sg2, ColumnMap{}, kStamp2);
    // The new text must be just as long as the growth, so no old byte has been copied elsewhere.
    EXPECT_EQ(outside, spliced.size() - log.size());
    EXPECT_EQ(joined(addition.pieces()), spliced);
}

// Room reserved for the growth is enough: the log is spliced in place, never copied whole.
TEST(HistoryLog, GrowsInsideTheReservedRoom) {
    const StringGrid& sg2 = growthTable();
    std::string log = growthLog();
    // reserve may move the string, so the buffer's address is taken only after it.
    log.reserve(log.size() + historyGrowthBound(sg2, ColumnMap{}, kStamp2));
    const char* const buffer = log.data();
    lataahistoria(log, sg2, ColumnMap{}, kStamp2);
    // An unchanged address shows that the bound was large enough and the string was not moved.
    EXPECT_EQ(log.data(), buffer);
    EXPECT_EQ(splitLines(log).back(), ",[" + kStamp2 + ", 1490]");
}

namespace {

// Every header the scan tells of, as it tells them.
struct HeadersTold final : LogHeaderSink {
    // Offsets are stored as they come, neither sorted nor freed of repeats, so a header told twice
    // or out of order fails the comparison.
    void header(std::size_t offset) override { offsets.push_back(offset); }
    std::vector<std::size_t> offsets;
};

} // namespace

// The block scan against the plain rule, on random bytes that are mostly line ends and stars,
// both with the wide compares and without.
TEST(HistoryLog, BlockScanFindsWhatALineByLineReadFinds) {
    std::mt19937 rng(11);
    const std::string alphabet = "\r\n*a:";
    for (int round = 0; round < 20000; ++round) {
        std::string log;
        // Lengths run from zero to 139 bytes, and in every fourth round up to 399.
        const std::size_t length = rng() % (round % 4 ? 140 : 400);
        for (std::size_t i = 0; i < length; ++i)
            log += round % 3 ? alphabet[rng() % alphabet.size()] : "\r\n*a"[rng() % 4];
        // Random bytes seldom end in CR LF, so every second log gets one; otherwise the true case
        // of `crLf` would hardly be met.
        if (round % 2)
            log += "\r\n";
        // An empty log counts as CR LF text, while any other must end with CR LF and hold no CR or
        // LF outside such a pair.
        bool crLf = log.empty() || log.ends_with("\r\n");
        std::vector<std::size_t> stars;
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] == '\n' && (i == 0 || log[i - 1] != '\r'))
                crLf = false;
            if (log[i] == '\r' && (i + 1 == log.size() || log[i + 1] != '\n'))
                crLf = false;
            // A line starts at the first byte or after LF, not after a lone CR. "*a\r\n*" has
            // stars at 0 and 4, and its missing last line end makes `crLf` false.
            if (log[i] == '*' && (i == 0 || log[i - 1] == '\n'))
                stars.push_back(i);
        }
        // Both versions of the scan must give the same answer, whichever one the machine would
        // use.
        for (const bool wide : {true, false}) {
            HeadersTold told;
            const LogScan scan = wide ? scanLog(log, &told) : scanLogPortably(log, &told);
            ASSERT_EQ(scan.crLfLines, crLf) << "round " << round;
            ASSERT_EQ(scan.starLines, stars) << "round " << round;
            ASSERT_EQ(told.offsets, stars) << "round " << round; // each once, in file order
        }
    }
}
