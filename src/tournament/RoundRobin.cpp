#include "tournament/RoundRobin.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace tk {

namespace {

// The numbers other than the highest turn around a circle of size-1 places; the highest
// plays at the first board, white in the even rounds, and the others pair off around the one
// who meets it, white ahead of him on the circle.
int onCircle(int number, int circle) {
    const int wrapped = ((number - 1) % circle + circle) % circle;
    return wrapped + 1;
}

std::vector<Pairing> bergerRound(int evenSize, int round) {
    const int circle = evenSize - 1;
    const int half = evenSize / 2;
    const int facing = ((round - 1) * half) % circle + 1; // the one who meets the highest
    std::vector<Pairing> boards;
    boards.reserve(static_cast<std::size_t>(half));
    if (round % 2 == 1)
        boards.push_back({facing, evenSize});
    else
        boards.push_back({evenSize, facing});
    for (int k = 1; k < half; ++k)
        boards.push_back({onCircle(facing + k, circle), onCircle(facing - k, circle)});
    return boards;
}

ScheduledRound withBye(std::vector<Pairing> boards, int players) {
    ScheduledRound round;
    for (const Pairing& p : boards) {
        if (p.white > players)
            round.bye = p.black;
        else if (p.black > players)
            round.bye = p.white;
        else
            round.boards.push_back(p);
    }
    return round;
}

} // namespace

std::vector<std::vector<Pairing>> bergerTable(int evenSize) {
    if (evenSize < 2 || evenSize % 2 != 0)
        throw std::invalid_argument("Berger table of an odd or too small field");
    std::vector<std::vector<Pairing>> rounds;
    for (int r = 1; r < evenSize; ++r)
        rounds.push_back(bergerRound(evenSize, r));
    return rounds;
}

std::vector<ScheduledRound> bergerSchedule(int players, int cycles) {
    if (players < 2 || (cycles != 1 && cycles != 2))
        throw std::invalid_argument("round robin of fewer than two players or cycles not 1 or 2");
    const int evenSize = players + players % 2;
    std::vector<std::vector<Pairing>> table = bergerTable(evenSize);
    std::vector<std::vector<Pairing>> first = table;
    // Without the exchange the last round of the first cycle and the first of the second
    // would give the same players the same colour twice more.
    if (cycles == 2 && first.size() >= 2)
        std::swap(first[first.size() - 1], first[first.size() - 2]);
    std::vector<ScheduledRound> schedule;
    for (auto& boards : first)
        schedule.push_back(withBye(std::move(boards), players));
    if (cycles == 2) {
        for (const auto& boards : table) {
            std::vector<Pairing> reversed;
            for (const Pairing& p : boards)
                reversed.push_back({p.black, p.white});
            schedule.push_back(withBye(std::move(reversed), players));
        }
    }
    return schedule;
}

std::vector<int> drawInTableOrder(int players) {
    std::vector<int> order(static_cast<std::size_t>(std::max(players, 0)));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::vector<int> drawByRating(const std::vector<int>& ratings) {
    std::vector<int> order = drawInTableOrder(static_cast<int>(ratings.size()));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int ra = ratings[static_cast<std::size_t>(a)];
        const int rb = ratings[static_cast<std::size_t>(b)];
        if ((ra < 0) != (rb < 0))
            return rb < 0;
        return ra > rb;
    });
    return order;
}

std::vector<int> drawByLot(int players, std::uint64_t seed) {
    std::vector<int> order = drawInTableOrder(players);
    LotGenerator lot(seed);
    // Fisher-Yates from the end: every order equally likely.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(lot.below(i))]);
    return order;
}

std::uint64_t LotGenerator::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t LotGenerator::below(std::uint64_t bound) {
    // Values past the last whole multiple of `bound` are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x = next();
    while (x >= limit)
        x = next();
    return x % bound;
}

} // namespace tk
