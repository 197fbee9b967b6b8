/*
 * Checks the register's text format: how lines become rows of the active list (sg1) and the
 * passive list (sg3), and how the lists become file bytes again. parsePlayerLine splits one line,
 * lataa_pelaajalista puts a file's entries into the two grids, addPlayerRow adds a single player,
 * and the save functions write the named rows back. Fixed cases pin the rules; random ones compare
 * the bulk code with simple versions kept here, plainBytes and plainLines. Row 0 of a grid holds
 * the titles, so players start at row 1 and an empty list still has two rows, one of them blank.
 */
#include "RegisterTestSupport.h"

#include "common/Errors.h"
#include "register/PlayerList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using namespace tk;
using namespace tktest;

// The marker, A: or P:, must be the first two characters, in capitals. The name runs from there to
// the first comma, the club from the first comma to the second. The rating is at most four
// characters after the second comma, after the only comma, or, with no comma at all, from the
// start of the whole line: "A:Nimi" gives the rating "A:Ni" and no name.
TEST(PlayerLine, PositionRules) {
    struct Case {
        std::string line;
        bool marked, active;
        // Name, club and rating expected, in that order; left empty for unmarked lines, where it
        // is not compared.
        Row entry;
    };
    // Only the first two commas split: "A:Pekka,Q,S,K" leaves "S,K" as the rating, three
    // characters and so uncut, while "12345" loses its last digit. One space before the marker is
    // enough to make a line unmarked.
    const Case cases[] = {
        {"A:Aino Esimerkki,QSK,1525", true, true, {"Aino Esimerkki", "QSK", "1525"}},
        {"P:Bertta,QSK,1600", true, false, {"Bertta", "QSK", "1600"}},
        {"A:Pekka,QSK,12345", true, true, {"Pekka", "QSK", "1234"}},
        {"A:Pekka,,1525 extra", true, true, {"Pekka", "", "1525"}},
        {"A:Pekka,QSK", true, true, {"Pekka", "", "QSK"}},
        {"A:Pekka,", true, true, {"Pekka", "", ""}},
        {"A:,QSK,1500", true, true, {"", "QSK", "1500"}},
        {"A:Nimi", true, true, {"", "", "A:Ni"}},
        {"P:", true, false, {"", "", "P:"}},
        {"A:Pekka,Q,S,K", true, true, {"Pekka", "Q", "S,K"}},
        {"a:Nimi Esimerkki,QSK,1525", false, false, {}},
        {"p:Nimi Esimerkki,QSK,1525", false, false, {}},
        {" A:Nimi,QSK,1525", false, false, {}},
        {"", false, false, {}},
        {"A", false, false, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = parsePlayerLine(c.line);
        ASSERT_EQ(parsed.has_value(), c.marked) << c.line;
        // An unmarked line gives an empty optional, which must not be dereferenced below.
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->active, c.active) << c.line;
        // The parentheses around Row are needed: the preprocessor splits macro arguments at commas
        // inside braces. The vector literals further down have them for the same reason.
        EXPECT_EQ((Row{parsed->name, parsed->club, parsed->rating}), c.entry) << c.line;
    }
}

TEST(LoadPlayerList, ExampleSortsActiveIgnoringCaseAndKeepsEmptyClub) {
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    ASSERT_TRUE(lataa_pelaajalista(fixture("load_example.dat"), sg1, sg3));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aapo Esimerkki", "ABC", "1700"},
                                             {"aino esimerkki", "", "1525"}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Bertta Esimerkki", "QSK", "1600"}}));
    // Two active players and one passive one, with a title row on top of each list, make 3 and 2
    // rows.
    EXPECT_EQ(sg1.rowCount(), 3);
    EXPECT_EQ(sg3.rowCount(), 2);
    EXPECT_EQ(sg1.cell(kListName, 0), "Pelaaja");
    EXPECT_EQ(sg1.cell(kListRating, 0), "Pelo");
}

// The expected order follows byte values: Z (5A), Ä (C4), Å (C5), Ö (D6), where the Finnish
// alphabet would put Å before Ä. The passive list has Zäta ahead of Aapo, as it is not sorted.
TEST(LoadPlayerList, SkipsUnmarkedLinesAndCutsRatingsToFourCharacters) {
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    ASSERT_TRUE(lataa_pelaajalista(fixture("mixed.dat"), sg1, sg3));
    // The literal for Åberg is in two pieces because a hex escape takes in every hex digit that
    // follows it: in one piece, \xC5 would swallow the b and the e.
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Zetterberg Erik", "JyS", "1650"},
                                             {"\xC4rr\xE4 Olli", "QSK", "1700"},
                                             {"\xC5"
                                              "berg Anna",
                                              "", "1800"},
                                             {"\xD6hman Pekka", "QSK", "1234"}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Z\xE4ta Testi", "\xC4SK", "1490"},
                                             {"Aapo Passiivi", "QSK", "1400"}}));
}

// A missing file is reported by false, not by an exception, and both lists must come through with
// their rows intact. A file that exists but cannot be read is a separate case, which throws.
TEST(LoadPlayerList, MissingFileLeavesBothListsAsTheyWere) {
    TempFolder tmp;
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta Esimerkki", "", "1600"}});
    StringGrid sg3 = listOf({{"Cecilia Esimerkki", "ABC", "1400"}});
    EXPECT_FALSE(lataa_pelaajalista(tmp.file("pikapeli.dat"), sg1, sg3));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"},
                                             {"Bertta Esimerkki", "", "1600"}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Cecilia Esimerkki", "ABC", "1400"}}));
}

// sg1 goes from four players to two. A grid keeps the cells of rows cut off by a smaller row
// count, so lowering the count alone would not do: setRowCount(5) would bring Vanha Kolme and
// Vanha Neljä back in rows 3 and 4.
TEST(LoadPlayerList, ReplacesWhatTheListsHeldBefore) {
    StringGrid sg1 = listOf({{"Vanha Yksi", "", "1500"},
                             {"Vanha Kaksi", "", "1500"},
                             {"Vanha Kolme", "", "1500"},
                             {"Vanha Nelj\xE4", "", "1500"}});
    StringGrid sg3 = listOf({{"Vanha Passiivi", "", "1500"}, {"Toinen Passiivi", "", "1500"}});
    ASSERT_TRUE(lataa_pelaajalista(fixture("load_example.dat"), sg1, sg3));
    EXPECT_EQ(namesOf(sg1), (std::vector<std::string>{"Aapo Esimerkki", "aino esimerkki"}));
    EXPECT_EQ(namesOf(sg3), (std::vector<std::string>{"Bertta Esimerkki"}));
    // Growing the lists again shows blank rows, not the players of the old register.
    sg1.setRowCount(5);
    EXPECT_EQ(sg1.cell(kListName, 3), "");
    EXPECT_EQ(sg1.cell(kListName, 4), "");
}

// An empty file is a valid register with no players: the load returns true and clears both lists,
// unlike a missing file. What remains is the title row and one blank row, hence a count of 2 and
// one empty Row.
TEST(LoadPlayerList, EmptyFileGivesEmptyLists) {
    TempFolder tmp;
    writeBytes(tmp.file("pikapeli.dat"), "");
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg3 = listOf({{"Bertta Esimerkki", "QSK", "1600"}});
    ASSERT_TRUE(lataa_pelaajalista(tmp.file("pikapeli.dat"), sg1, sg3));
    EXPECT_EQ(sg1.rowCount(), 2);
    EXPECT_EQ(sg3.rowCount(), 2);
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"", "", ""}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"", "", ""}}));
}

TEST(LoadPlayerList, ReadErrorThrowsAndLeavesListsUntouched) {
    // Reading this regular file fails with an I/O error at its first byte.
    const std::string unreadable = "/proc/self/mem";
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg3 = makePlayerList();
    // The file exists, so false would be the wrong answer here. sg1 must keep its player, which
    // rules out replacing its rows before the reading has succeeded.
    EXPECT_THROW(lataa_pelaajalista(unreadable, sg1, sg3), FileError);
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
}

// "A:Rikki" parses to an empty name, an empty club and the rating "A:Ri". A row with no name
// counts as free, so Bertta is put in its place and the active list ends with two players.
// "P:Rikki" has no entry after it and stays.
TEST(LoadPlayerList, MarkedLineWithoutCommasIsAFreeRowTakenByTheNextEntry) {
    TempFolder tmp;
    writeBytes(tmp.file("a.dat"),
               "A:Aapo Esimerkki,QSK,1700\r\nA:Rikki\r\nA:Bertta Esimerkki,,1600\r\n"
               "P:Rikki\r\n");
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    ASSERT_TRUE(lataa_pelaajalista(tmp.file("a.dat"), sg1, sg3));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aapo Esimerkki", "QSK", "1700"},
                                             {"Bertta Esimerkki", "", "1600"}}));
    // The passive list keeps the free row (its rating holds the first characters of the line),
    // but nothing of it is written back.
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"", "", "P:Ri"}}));
    // Writing goes by the name alone: the passive row has a rating but no name, so no P: line
    // comes out.
    EXPECT_EQ(playerListBytes(sg1, sg3),
              "A:Aapo Esimerkki,QSK,1700\r\nA:Bertta Esimerkki,,1600\r\n");
    // Adding goes by the name as well: the leftover rating "P:Ri" does not keep the row from being
    // taken, and it is overwritten along with the rest.
    addPlayerRow(sg3, "Cecilia Esimerkki", "ABC", "1500");
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Cecilia Esimerkki", "ABC", "1500"}}));
}

// A short name is still a name. "Al" and "B" must hold their rows both while the file is loaded
// and when Daavid is added after it, and they are written back like the others.
TEST(LoadPlayerList, ShortHandEditedNamesKeepTheirRows) {
    TempFolder tmp;
    writeBytes(tmp.file("a.dat"), "P:Al,QSK,1500\r\nP:B,,1400\r\nP:Cecilia Esimerkki,QSK,1600\r\n");
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    ASSERT_TRUE(lataa_pelaajalista(tmp.file("a.dat"), sg1, sg3));
    EXPECT_EQ(namesOf(sg3), (std::vector<std::string>{"Al", "B", "Cecilia Esimerkki"}));
    addPlayerRow(sg3, "Daavid Esimerkki", "", "1500");
    EXPECT_EQ(namesOf(sg3),
              (std::vector<std::string>{"Al", "B", "Cecilia Esimerkki", "Daavid Esimerkki"}));
    EXPECT_EQ(playerListBytes(sg1, sg3), "P:Al,QSK,1500\r\nP:B,,1400\r\nP:Cecilia Esimerkki,QSK,"
                                         "1600\r\nP:Daavid Esimerkki,,1500\r\n");
}

// Loading puts the entries in place in one go; it must leave exactly what adding them one by
// one with addPlayerRow (and sorting the active list) leaves.
TEST(LoadPlayerList, SameAsAddingEveryEntryInTurn) {
    // The fixed seed gives every run the same files. Plain remainders of rng() keep them the same
    // on every standard library too, as the standard fixes the numbers of mt19937 but not those of
    // its distributions.
    std::mt19937 rng(7);
    // The pool mixes what could make loading in one go differ from adding in turn: names equal but
    // for case, entries with no name (with and without commas), short names, an unmarked line, a
    // blank line and a rating that has to be cut.
    const std::vector<std::string> lines = {"A:Aino Esimerkki,QSK,1525",
                                            "A:aino esimerkki,,1500",
                                            "P:Bertta,QSK,1600",
                                            "A:Nimet\xF6n",
                                            "P:Nimet\xF6n",
                                            "A:Al,QSK,1400",
                                            "P:B,,1300",
                                            "a:Pieni,QSK,1200",
                                            "",
                                            "A:,QSK,1000",
                                            "A:\xC4rr\xE4,QSK,1700",
                                            "P:Zeta,ABC,12345"};
    TempFolder tmp;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> file;
        // Nine rounds in ten have 0 to 8 lines, so that empty files and files without an entry can
        // come up; every tenth round has 0 to 39.
        const int count = static_cast<int>(rng() % (round % 10 ? 9 : 40));
        for (int i = 0; i < count; ++i)
            file.push_back(lines[rng() % lines.size()]);
        std::string bytes;
        for (const auto& l : file)
            bytes += l + "\r\n";
        writeBytes(tmp.file("r.dat"), bytes);

        // The old player tells the two outcomes apart: a refused file must leave it, an accepted
        // one must remove it.
        StringGrid sg1 = listOf({{"Vanha", "", "1"}}), sg3 = makePlayerList();
        // Lines without one entry among them are no register: refused, the lists as they were.
        const bool anyEntry = std::any_of(file.begin(), file.end(),
                                          [](const std::string& l) { return parsePlayerLine(l); });
        // Blank lines count as neither kind. A file of blank lines only is therefore accepted as
        // an empty register, while "a:Pieni" with no entry beside it gets the file refused.
        const bool anyOther = std::any_of(file.begin(), file.end(), [](const std::string& l) {
            return !l.empty() && !parsePlayerLine(l);
        });
        if (!anyEntry && anyOther) {
            EXPECT_THROW(lataa_pelaajalista(tmp.file("r.dat"), sg1, sg3), Error);
            EXPECT_EQ(sg1.cell(0, 1), "Vanha");
            continue;
        }
        ASSERT_TRUE(lataa_pelaajalista(tmp.file("r.dat"), sg1, sg3));

        StringGrid want1 = makePlayerList(), want3 = makePlayerList();
        for (const auto& l : file)
            if (auto e = parsePlayerLine(l))
                addPlayerRow(e->active ? want1 : want3, e->name, e->club, e->rating);
        // Only the active list is sorted. "Aino Esimerkki" and "aino esimerkki" are ties when case
        // is ignored, so exchangeSorted has to leave ties in the same order as the load does;
        // another sort in its place could fail here.
        EXPECT_EQ(rowsOf(sg1), exchangeSorted(rowsOf(want1))) << bytes;
        EXPECT_EQ(rowsOf(sg3), rowsOf(want3)) << bytes;
    }
}

// The saved file differs from the loaded one wherever loading changed something (active players
// sorted, ratings cut, unmarked lines gone), so the expected bytes are kept in fixtures of their
// own, named with _saved.
TEST(SavePlayerList, AfterLoadWritesSortedActiveThenPassiveInFileOrder) {
    TempFolder tmp;
    for (const std::string name : {"load_example", "mixed"}) {
        StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
        ASSERT_TRUE(lataa_pelaajalista(fixture(name + ".dat"), sg1, sg3));
        savePlayerList(tmp.file("out.dat"), sg1, sg3);
        EXPECT_EQ(readBytes(tmp.file("out.dat")), readBytes(fixture(name + "_saved.dat"))) << name;
    }
}

// The blank row of an empty list has no name and so gives no line; two empty lists give zero
// bytes.
TEST(SavePlayerList, EmptyListsWriteNothing) {
    TempFolder tmp;
    const StringGrid empty = makePlayerList();
    const StringGrid one = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    EXPECT_EQ(playerListBytes(empty, empty), "");
    EXPECT_EQ(playerListBytes(one, empty), "A:Aino Esimerkki,QSK,1525\r\n");
    EXPECT_EQ(playerListBytes(empty, one), "P:Aino Esimerkki,QSK,1525\r\n");
    writeBytes(tmp.file("pikapeli.dat"), "A:Vanha Pelaaja,QSK,1500\r\n");
    // Saving two empty lists still replaces the old file. The exists check tells a file of zero
    // bytes from one that was removed.
    savePlayerList(tmp.file("pikapeli.dat"), empty, empty);
    EXPECT_TRUE(std::filesystem::exists(tmp.file("pikapeli.dat")));
    EXPECT_EQ(readBytes(tmp.file("pikapeli.dat")), "");
}

// Two ways to fail: the folder for the file does not exist, or a directory stands where the file
// should go. Either must throw FileError, and the directory must still be there afterwards.
TEST(SavePlayerList, FailureThrowsAndLeavesNoTrace) {
    TempFolder tmp;
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    const StringGrid sg3 = makePlayerList();
    EXPECT_THROW(savePlayerList(tmp.file("no-such-folder/pikapeli.dat"), sg1, sg3), FileError);
    std::filesystem::create_directory(tmp.file("pikapeli.dat"));
    EXPECT_THROW(savePlayerList(tmp.file("pikapeli.dat"), sg1, sg3), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(tmp.file("pikapeli.dat")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.file("")),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}

// A new list has a blank row 1, which the first player takes, so the count stays 2. The second
// player finds no free row and the grid grows to 3.
TEST(AddPlayerRow, FillsTheBlankRowThenGrows) {
    StringGrid list = makePlayerList();
    addPlayerRow(list, "Aino Esimerkki", "QSK", "1525");
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(rowsOf(list), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
    addPlayerRow(list, "Bertta Esimerkki", "", "1600");
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(rowsOf(list), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"},
                                              {"Bertta Esimerkki", "", "1600"}}));
    EXPECT_EQ(list.cell(kListName, 0), "Pelaaja");
}

namespace {

// The register's bytes as one plain loop writes them.
std::string plainBytes(const StringGrid& sg1, const StringGrid& sg3) {
    std::string out;
    // Row 0 is passed over as the titles, and a row without a name is left out whatever its club
    // and rating hold.
    for (const auto& [list, marker] : {std::pair{&sg1, "A:"}, std::pair{&sg3, "P:"}})
        for (int r = 1; r < list->rowCount(); ++r)
            if (!list->cell(kListName, r).empty())
                out += std::string(marker) + std::string(list->cell(kListName, r)) + "," +
                       std::string(list->cell(kListClub, r)) + "," +
                       std::string(list->cell(kListRating, r)) + "\r\n";
    return out;
}

} // namespace

// Lists big enough to fill several of the save's stretches, texts of every length around the
// cell's inline limit, free rows among them, and one club longer than a whole stretch.
TEST(SavePlayerList, StretchesOfABigRegisterAreItsBytesAndTheirHash) {
    std::mt19937 rng(11);
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    for (StringGrid* list : {&sg1, &sg3}) {
        const int rows = list == &sg1 ? 60000 : 20000;
        list->setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            if (rng() % 50 == 0)
                continue; // a free row
            list->setCell(kListName, r,
                          std::string(3 + rng() % 30, static_cast<char>('a' + r % 26)));
            list->setCell(kListClub, r, std::string(rng() % 21, 'K'));
            list->setCell(kListRating, r, std::to_string(1000 + rng() % 2000));
        }
    }
    sg1.setCell(kListClub, 777, std::string(1500000, 'S'));
    const std::string want = plainBytes(sg1, sg3);
    // A named row takes 37.5 bytes on average (marker 2, name 17.5, club 10, rating 4, two commas,
    // CR LF), so some 78,400 of them make about 2.9 million. Only with the club of 1.5 million
    // letters does the total pass 4 MiB, or 4,194,304 bytes, so this check also shows that row 777
    // has a name and its club is written.
    ASSERT_GT(want.size(), 4u << 20);

    std::vector<std::size_t> stretches;
    std::string put;
    // The callback gets the register piece by piece. It copies each piece during the call, as a
    // string_view does not own its bytes, and notes the sizes to show that the text did not come
    // in one lump.
    putPlayerListBytes(sg1, sg3, [&](std::string_view s) {
        stretches.push_back(s.size());
        put += s;
    });
    EXPECT_EQ(put, want);
    EXPECT_GT(stretches.size(), 3u);
    EXPECT_EQ(playerListBytes(sg1, sg3), want);

    TempFolder tmp;
    writeBytes(tmp.file("pikapeli.dat"), "A:Vanha Pelaaja,QSK,1500\r\n");
    // The returned identity must be that of the new contents, not of the short old file put there
    // first.
    const FileIdentity saved = savePlayerList(tmp.file("pikapeli.dat"), sg1, sg3);
    EXPECT_EQ(readBytes(tmp.file("pikapeli.dat")), want);
    EXPECT_EQ(saved, identityOfFile(tmp.file("pikapeli.dat")));
}

namespace {

// Texts of every kind a list cell holds: empty, short, at and around the inline limit, long
// names, Latin-1 letters, and now and then a hand-set cell of a few kilobytes.
std::string randomText(std::mt19937& rng) {
    // The array ends in a terminating zero that sizeof counts, hence the minus one where a letter
    // is picked.
    static constexpr char kLetters[] = "abcdefghij KLMN\xC4\xD6-.";
    // Of eight draws, on average one gives an empty text, one 0 to 3 letters, one 4000 to 6999
    // letters, and the other five 0 to 39 mixed letters.
    switch (rng() % 8) {
    case 0:
        return "";
    case 1:
        return std::string(rng() % 4, '\xE4');
    case 2:
        return std::string(4000 + rng() % 3000, static_cast<char>('a' + rng() % 26));
    default: {
        std::string text(rng() % 40, 'x');
        for (char& c : text)
            c = kLetters[rng() % (sizeof kLetters - 1)];
        return text;
    }
    }
}

// Each line by the plain rule: a named row of the active list, then of the passive one, as
// "A:" or "P:", name, club, rating (the update's where it gives one), CR LF.
std::string plainLines(const StringGrid& sg1, const StringGrid& sg3,
                       const std::map<int, std::string>& ratings) {
    std::string out;
    for (int r = 1; r < sg1.rowCount(); ++r) {
        // The name is checked before the update is looked up, so a new rating for a row without a
        // name is dropped with the row.
        if (sg1.cell(kListName, r).empty())
            continue;
        const auto given = ratings.find(r);
        out += "A:" + std::string(sg1.cell(kListName, r)) + "," +
               std::string(sg1.cell(kListClub, r)) + "," +
               (given != ratings.end() ? given->second : std::string(sg1.cell(kListRating, r))) +
               "\r\n";
    }
    // Updates touch the active list only. With an empty active list, plainBytes adds just the P:
    // lines.
    return out + plainBytes(makePlayerList(), sg3);
}

} // namespace

// Random lists made in every way a list comes to be: read from a file (texts borrowed from its
// blocks), set by hand, with rows kept past RowCount, and a grid of only the name and club
// columns; with and without the ratings of an update. The save's bytes are the plain rule's.
TEST(SavePlayerList, RandomListsGiveThePlainLinesWithTheUpdatesRatings) {
    std::mt19937 rng(29);
    enum class Made { Read, ByHand, RowsPastCount, TwoColumns };
    for (int round = 0; round < 60; ++round) {
        // The way of making the lists repeats every four rounds and the update is left out every
        // third. As 3 and 4 have no common factor, each way meets rounds with and without an
        // update.
        const auto made = static_cast<Made>(round % 4);
        StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
        const int rows = 1 + static_cast<int>(rng() % 300);
        for (StringGrid* list : {&sg1, &sg3}) {
            if (made == Made::TwoColumns)
                *list = StringGrid(2, 1, 0, 1);
            list->setRowCount(rows + 1);
            for (int r = 1; r <= rows; ++r) {
                std::string name = randomText(rng), club = randomText(rng);
                if (made == Made::Read) { // a file holds no comma in a name, no long field
                    std::replace(name.begin(), name.end(), ',', ' ');
                    name.resize(std::min<std::size_t>(name.size(), 60));
                    club.resize(std::min<std::size_t>(club.size(), 60));
                }
                list->setCell(kListName, r, name);
                list->setCell(kListClub, r, club);
                if (made != Made::TwoColumns)
                    list->setCell(kListRating, r, randomText(rng).substr(0, rng() % 6));
            }
        }
        // Reading back changes the lists: rows with no name are not in the file, active players
        // come back sorted and ratings over four characters are cut. The row count can end up
        // below rows + 1, so the update further down goes by sg1.rowCount(). The lists are still
        // used after tmp is gone.
        if (made == Made::Read) {
            TempFolder tmp;
            writeBytes(tmp.file("pikapeli.dat"), plainBytes(sg1, sg3));
            ASSERT_TRUE(lataa_pelaajalista(tmp.file("pikapeli.dat"), sg1, sg3));
        }
        if (made == Made::RowsPastCount) {
            // With rows = 10, sg1 keeps players 1 to 5 and sg3 players 1 to 3. With rows = 1, both
            // are cut down to the title row alone.
            sg1.setRowCount(1 + rows / 2); // the rows below stay stored, not written
            sg3.setRowCount(1 + rows / 3);
        }
        std::map<int, std::string> given;
        // About a quarter of the active rows get a new rating, and about one in five of those is
        // twenty digits long: an update's rating is written whole, without the cut to four
        // characters that loading makes.
        if (round % 3 != 0)
            for (int r = 1; r < sg1.rowCount(); ++r)
                if (rng() % 4 == 0)
                    given[r] = rng() % 5 == 0 ? std::string(20, '9') : std::to_string(rng() % 3000);
        // std::map hands out its keys in rising order, so the ratings are sorted by row.
        std::vector<RowRating> ratings;
        for (const auto& [row, rating] : given)
            ratings.push_back({row, rating});
        const std::string want = plainLines(sg1, sg3, given);

        std::string put;
        putPlayerListBytes(
            sg1, sg3, [&](std::string_view s) { put += s; }, ratings);
        ASSERT_EQ(put, want) << round;
        ByteHash hash;
        ASSERT_EQ(playerListBytes(sg1, sg3, ratings, &hash), want) << round;
        EXPECT_EQ(hash.value(), hashOfBytes(want)) << round;
    }
}
