// The all-play-all schedule by the Berger tables, and the draw numbers that put the players
// into it: in the results table's order, by rating, or by lot from a seed that the window
// shows, so that the same lot can be drawn again on any machine.
#pragma once

#include <cstdint>
#include <vector>

namespace tk {

// One board of a round: white and black by draw number, counted from 1.
struct Pairing {
    int white = 0;
    int black = 0;
    bool operator==(const Pairing&) const = default;
};

struct ScheduledRound {
    std::vector<Pairing> boards; // in the table's order
    int bye = 0;                 // the draw number that sits the round out, 0 when nobody does
};

// The published table of an even field (2 or more, even): size-1 rounds, each with its boards
// in the table's order. Throws std::invalid_argument for any other size.
std::vector<std::vector<Pairing>> bergerTable(int evenSize);

// The schedule of `players` (2 or more) for `cycles` full rounds (1 or 2). An odd field plays
// by the table of the next even size, whose highest number is the bye. With two cycles the
// last two rounds of the first cycle change places and the second cycle repeats the table with
// the colours reversed, so no player has three games in a row with one colour at the joint.
// Throws std::invalid_argument for fewer than 2 players or a cycle count other than 1 or 2.
std::vector<ScheduledRound> bergerSchedule(int players, int cycles);

// The draw numbers: the result holds, for draw number k+1, the index of the player in the
// list the numbers were drawn for.

// The list's own order: number 1 for its first player.
std::vector<int> drawInTableOrder(int players);
// The highest rating gets number 1; equal ratings keep the list's order, and a player without
// a rating (a negative value) comes after every rated one.
std::vector<int> drawByRating(const std::vector<int>& ratings);
// A lot: the same seed gives the same numbers with every compiler and standard library.
std::vector<int> drawByLot(int players, std::uint64_t seed);

// The generator of the lot (SplitMix64), with its own bounded draw instead of the standard
// library's distributions, whose output differs between libraries.
class LotGenerator {
  public:
    explicit LotGenerator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in 0 .. bound-1 (bound > 0), without the bias of a plain remainder.
    std::uint64_t below(std::uint64_t bound);

  private:
    std::uint64_t state_;
};

} // namespace tk
