// The Berger schedule against the published tables, the double round robin's properties and
// the draw numbers.
#include "tournament/RoundRobin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tk;

namespace {

// The tables as the handbook prints them: white-black by draw number, boards in order.
const std::vector<std::pair<int, std::vector<std::string>>> kPublished = {
    {4,
     {
         "1-4, 2-3",
         "4-3, 1-2",
         "2-4, 3-1",
     }},
    {6,
     {
         "1-6, 2-5, 3-4",
         "6-4, 5-3, 1-2",
         "2-6, 3-1, 4-5",
         "6-5, 1-4, 2-3",
         "3-6, 4-2, 5-1",
     }},
    {8,
     {
         "1-8, 2-7, 3-6, 4-5",
         "8-5, 6-4, 7-3, 1-2",
         "2-8, 3-1, 4-7, 5-6",
         "8-6, 7-5, 1-4, 2-3",
         "3-8, 4-2, 5-1, 6-7",
         "8-7, 1-6, 2-5, 3-4",
         "4-8, 5-3, 6-2, 7-1",
     }},
    {10,
     {
         "1-10, 2-9, 3-8, 4-7, 5-6",
         "10-6, 7-5, 8-4, 9-3, 1-2",
         "2-10, 3-1, 4-9, 5-8, 6-7",
         "10-7, 8-6, 9-5, 1-4, 2-3",
         "3-10, 4-2, 5-1, 6-9, 7-8",
         "10-8, 9-7, 1-6, 2-5, 3-4",
         "4-10, 5-3, 6-2, 7-1, 8-9",
         "10-9, 1-8, 2-7, 3-6, 4-5",
         "5-10, 6-4, 7-3, 8-2, 9-1",
     }},
    {12,
     {
         "1-12, 2-11, 3-10, 4-9, 5-8, 6-7",
         "12-7, 8-6, 9-5, 10-4, 11-3, 1-2",
         "2-12, 3-1, 4-11, 5-10, 6-9, 7-8",
         "12-8, 9-7, 10-6, 11-5, 1-4, 2-3",
         "3-12, 4-2, 5-1, 6-11, 7-10, 8-9",
         "12-9, 10-8, 11-7, 1-6, 2-5, 3-4",
         "4-12, 5-3, 6-2, 7-1, 8-11, 9-10",
         "12-10, 11-9, 1-8, 2-7, 3-6, 4-5",
         "5-12, 6-4, 7-3, 8-2, 9-1, 10-11",
         "12-11, 1-10, 2-9, 3-8, 4-7, 5-6",
         "6-12, 7-5, 8-4, 9-3, 10-2, 11-1",
     }},
    {14,
     {
         "1-14, 2-13, 3-12, 4-11, 5-10, 6-9, 7-8",
         "14-8, 9-7, 10-6, 11-5, 12-4, 13-3, 1-2",
         "2-14, 3-1, 4-13, 5-12, 6-11, 7-10, 8-9",
         "14-9, 10-8, 11-7, 12-6, 13-5, 1-4, 2-3",
         "3-14, 4-2, 5-1, 6-13, 7-12, 8-11, 9-10",
         "14-10, 11-9, 12-8, 13-7, 1-6, 2-5, 3-4",
         "4-14, 5-3, 6-2, 7-1, 8-13, 9-12, 10-11",
         "14-11, 12-10, 13-9, 1-8, 2-7, 3-6, 4-5",
         "5-14, 6-4, 7-3, 8-2, 9-1, 10-13, 11-12",
         "14-12, 13-11, 1-10, 2-9, 3-8, 4-7, 5-6",
         "6-14, 7-5, 8-4, 9-3, 10-2, 11-1, 12-13",
         "14-13, 1-12, 2-11, 3-10, 4-9, 5-8, 6-7",
         "7-14, 8-6, 9-5, 10-4, 11-3, 12-2, 13-1",
     }},
    {16,
     {
         "1-16, 2-15, 3-14, 4-13, 5-12, 6-11, 7-10, 8-9",
         "16-9, 10-8, 11-7, 12-6, 13-5, 14-4, 15-3, 1-2",
         "2-16, 3-1, 4-15, 5-14, 6-13, 7-12, 8-11, 9-10",
         "16-10, 11-9, 12-8, 13-7, 14-6, 15-5, 1-4, 2-3",
         "3-16, 4-2, 5-1, 6-15, 7-14, 8-13, 9-12, 10-11",
         "16-11, 12-10, 13-9, 14-8, 15-7, 1-6, 2-5, 3-4",
         "4-16, 5-3, 6-2, 7-1, 8-15, 9-14, 10-13, 11-12",
         "16-12, 13-11, 14-10, 15-9, 1-8, 2-7, 3-6, 4-5",
         "5-16, 6-4, 7-3, 8-2, 9-1, 10-15, 11-14, 12-13",
         "16-13, 14-12, 15-11, 1-10, 2-9, 3-8, 4-7, 5-6",
         "6-16, 7-5, 8-4, 9-3, 10-2, 11-1, 12-15, 13-14",
         "16-14, 15-13, 1-12, 2-11, 3-10, 4-9, 5-8, 6-7",
         "7-16, 8-6, 9-5, 10-4, 11-3, 12-2, 13-1, 14-15",
         "16-15, 1-14, 2-13, 3-12, 4-11, 5-10, 6-9, 7-8",
         "8-16, 9-7, 10-6, 11-5, 12-4, 13-3, 14-2, 15-1",
     }},
};

// Splits at commas, then at the dash. Entries after the first begin with a space, which std::stoi
// skips: " 2-3" splits into " 2" and "3" and gives {2, 3}.
std::vector<Pairing> parseRound(const std::string& text) {
    std::vector<Pairing> boards;
    std::istringstream in(text);
    std::string pair;
    while (std::getline(in, pair, ',')) {
        const auto dash = pair.find('-');
        boards.push_back({std::stoi(pair.substr(0, dash)), std::stoi(pair.substr(dash + 1))});
    }
    return boards;
}

// Writes boards in the form of the tables above. Comparing two such texts checks pairs, colours
// and board order in one go, and a failed test prints both rounds readably.
std::string show(const std::vector<Pairing>& boards) {
    std::string s;
    for (const Pairing& p : boards)
        s += (s.empty() ? "" : ", ") + std::to_string(p.white) + "-" + std::to_string(p.black);
    return s;
}

// Each player's colours round by round: 'W', 'B', or '-' for a round sat out.
std::map<int, std::string> coloursOf(const std::vector<ScheduledRound>& schedule) {
    std::map<int, std::string> colours;
    for (const ScheduledRound& round : schedule) {
        std::set<int> seen;
        for (const Pairing& p : round.boards) {
            colours[p.white] += 'W';
            colours[p.black] += 'B';
            seen.insert(p.white);
            seen.insert(p.black);
        }
        // A bye of 0 means that nobody sits out. The dash keeps each string at one character per
        // round, so that an index into it is also a round index; the test of the joint relies on
        // that.
        if (round.bye != 0)
            colours[round.bye] += '-';
    }
    return colours;
}

} // namespace

// The expected text goes through parseRound and show as well, so the spacing in kPublished does
// not matter, while swapped colours or boards in another order fail.
TEST(BergerTable, EveryPublishedTable) {
    for (const auto& [size, rounds] : kPublished) {
        const auto table = bergerTable(size);
        // An assertion that ends the test here, since the loop below indexes table by the
        // published number of rounds.
        ASSERT_EQ(table.size(), rounds.size()) << size;
        for (std::size_t r = 0; r < rounds.size(); ++r)
            EXPECT_EQ(show(table[r]), show(parseRound(rounds[r])))
                << size << " players, round " << r + 1;
    }
}

// An odd field uses the table for one player more, and whoever meets the added highest number has
// the bye. For 3 players and the table of 4, "1-4, 2-3" becomes the board 2-3 with bye 1, and
// "4-3, 1-2" becomes 1-2 with bye 3.
TEST(BergerSchedule, OddFieldsSitOutAgainstTheHighestNumber) {
    for (const auto& [size, rounds] : kPublished) {
        const int players = size - 1;
        const auto schedule = bergerSchedule(players, 1);
        ASSERT_EQ(schedule.size(), rounds.size()) << players;
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            std::vector<Pairing> expected;
            int bye = 0;
            for (const Pairing& p : parseRound(rounds[r])) {
                // The highest number has White in some rounds and Black in others, so both sides
                // must be looked at. The boards that remain keep their published order.
                if (p.white == size)
                    bye = p.black;
                else if (p.black == size)
                    bye = p.white;
                else
                    expected.push_back(p);
            }
            EXPECT_EQ(show(schedule[r].boards), show(expected)) << players << ", round " << r + 1;
            EXPECT_EQ(schedule[r].bye, bye) << players << ", round " << r + 1;
        }
    }
}

// With an even field and one cycle the schedule must equal the table round by round, and the bye
// stays 0 throughout.
TEST(BergerSchedule, EvenFieldsOneCycleIsTheTable) {
    for (const auto& [size, rounds] : kPublished) {
        const auto schedule = bergerSchedule(size, 1);
        ASSERT_EQ(schedule.size(), rounds.size());
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            EXPECT_EQ(show(schedule[r].boards), show(parseRound(rounds[r]))) << size;
            EXPECT_EQ(schedule[r].bye, 0);
        }
    }
}

// Pairs are counted with their colours, so "twice with colours swapped" means that a-b and b-a
// each occur exactly once. The fields from 2 to 16 cover odd and even sizes.
TEST(BergerSchedule, TwoCyclesEveryPairTwiceWithColoursSwapped) {
    for (int players = 2; players <= 16; ++players) {
        const auto schedule = bergerSchedule(players, 2);
        // Rounds in one cycle: one fewer than the players for an even field, as many as the
        // players for an odd one because of the byes. 6 players give 5 + 0 = 5, and 5 players give
        // 4 + 1 = 5.
        const int perCycle = players - 1 + players % 2;
        ASSERT_EQ(static_cast<int>(schedule.size()), 2 * perCycle) << players;
        std::map<std::pair<int, int>, int> games; // (white, black) -> times
        for (const ScheduledRound& round : schedule)
            for (const Pairing& p : round.boards)
                ++games[{p.white, p.black}];
        for (int a = 1; a <= players; ++a)
            for (int b = 1; b <= players; ++b)
                if (a != b) {
                    // operator[] adds a pair that never met with the count 0, so a missing game
                    // fails the check just as a repeated one does.
                    const int times = games[{a, b}];
                    EXPECT_EQ(times, 1) << players << ": " << a << " white against " << b;
                }
        // Every player plays once a round, or sits out.
        for (const ScheduledRound& round : schedule) {
            // insert reports false for a number already in the set, which catches a player on two
            // boards or on a board and in the bye. With the size check below, nobody can be left
            // out either: 5 players make two boards and one bye, 2 * 2 + 1 = 5.
            std::set<int> seen;
            for (const Pairing& p : round.boards) {
                EXPECT_TRUE(seen.insert(p.white).second);
                EXPECT_TRUE(seen.insert(p.black).second);
            }
            if (round.bye != 0) {
                EXPECT_TRUE(seen.insert(round.bye).second);
            }
            EXPECT_EQ(static_cast<int>(seen.size()), players);
        }
    }
}

TEST(BergerSchedule, TwoCyclesNoThreeGamesInARowWithOneColourAtTheJoint) {
    for (int players = 3; players <= 16; ++players) {
        const auto schedule = bergerSchedule(players, 2);
        // Index of the first round of the second cycle: 6 players have 10 rounds, so the joint is
        // 5.
        const std::size_t joint = schedule.size() / 2;
        for (const auto& [player, colours] : coloursOf(schedule)) {
            // The games played around the joint: two before it and two after, a bye skipped.
            std::string played;
            for (std::size_t r = 0; r < colours.size(); ++r) {
                // Keeps the indices from joint - 3 to joint + 2, three rounds on each side; for 6
                // players these are rounds 3 to 8. A player has at most one bye in a cycle, so at
                // least two games remain on either side. Adding 3 to r, not subtracting it from
                // joint, keeps the unsigned arithmetic from going below zero.
                if (r + 3 < joint || r > joint + 2)
                    continue;
                // Leaving the dash out makes the games before and after a bye neighbours: "W-WW"
                // is searched as "WWW" and fails.
                if (colours[r] != '-')
                    played += colours[r];
            }
            EXPECT_EQ(played.find("WWW"), std::string::npos)
                << players << " players, number " << player << ": " << colours;
            EXPECT_EQ(played.find("BBB"), std::string::npos)
                << players << " players, number " << player << ": " << colours;
        }
    }
}

// Shows why the exchange is needed. In the table of 6, number 4 has White in round 5 (4-2) and
// again in round 1 reversed (4-3), and round 2 reversed would give a third White (4-6). With
// rounds 4 and 5 exchanged, 1-4 comes last in the first cycle and gives number 4 Black before the
// joint.
TEST(BergerSchedule, TwoCyclesExchangeTheLastTwoRoundsOfTheFirst) {
    const auto table = bergerTable(6);
    const auto schedule = bergerSchedule(6, 2);
    EXPECT_EQ(show(schedule[3].boards), show(table[4]));
    EXPECT_EQ(show(schedule[4].boards), show(table[3]));
    EXPECT_EQ(show(schedule[5].boards), "6-1, 5-2, 4-3"); // round 1 reversed
}

// The limits of the input: at least two players, one or two cycles, and an even size for the bare
// table. Two players are the smallest field and meet in a single round.
TEST(BergerSchedule, RefusesWhatNoTableHolds) {
    EXPECT_THROW(bergerSchedule(1, 1), std::invalid_argument);
    EXPECT_THROW(bergerSchedule(4, 0), std::invalid_argument);
    EXPECT_THROW(bergerSchedule(4, 3), std::invalid_argument);
    EXPECT_THROW(bergerTable(5), std::invalid_argument);
    EXPECT_EQ(bergerSchedule(2, 1).size(), 1u);
}

// The result lists row indices in order of draw number: {1, 3, 4, 0, 2} gives number 1 to index 1
// and number 2 to index 3. Both are rated 1700, and the earlier one comes first. The rating -1
// marks an unrated player, and several of those keep their order too.
TEST(DrawNumbers, ByRatingHighestFirstEqualKeepOrderUnratedLast) {
    EXPECT_EQ(drawByRating({1500, 1700, -1, 1700, 1600}), (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_EQ(drawByRating({-1, -1}), (std::vector<int>{0, 1}));
    EXPECT_EQ(drawInTableOrder(3), (std::vector<int>{0, 1, 2}));
}

// The same seed must repeat the draw, and here the neighbouring seed must give another one.
TEST(DrawNumbers, LotIsAPermutationRepeatableBySeed) {
    const auto a = drawByLot(12, 20261214);
    EXPECT_EQ(a, drawByLot(12, 20261214));
    EXPECT_NE(a, drawByLot(12, 20261215));
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the draw must be 0 to 11 without gaps or repeats, which proves that each player got
    // exactly one number.
    EXPECT_EQ(sorted, drawInTableOrder(12));
    // Fixed values: the lot must come out the same on every machine and library.
    LotGenerator g(0);
    // Pins the generator's own first value for seed 0. A change to the generator would make stored
    // seeds give other draws.
    EXPECT_EQ(g.next(), 0xE220A8397B1DCDAFULL);
}

TEST(DrawNumbers, LotSpreadsEveryPlayerOverEveryNumber) {
    // Over many seeds each player should hold number 1 about equally often.
    std::vector<int> firsts(5);
    // Entry 0 of a draw is the index of the player who holds number 1. 5000 draws over 5 players
    // make 1000 each on average, and the limits allow 15 % either way. The seeds are fixed, so the
    // counts are the same in every run.
    for (std::uint64_t seed = 0; seed < 5000; ++seed)
        ++firsts[static_cast<std::size_t>(drawByLot(5, seed)[0])];
    for (int count : firsts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}
