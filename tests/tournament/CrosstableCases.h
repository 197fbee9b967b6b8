// Small crosstables for the tests: Berger evenings with their results given round by round,
// board by board, and paired evenings given game by game.
#pragma once

#include "tournament/Crosstable.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tk::testing {

inline std::vector<std::string> namesOf(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("Pelaaja " + std::to_string(i));
    return names;
}

// `results` in the schedule's game order, as resultText writes them ("" for none).
inline Crosstable bergerWithResults(int players, int cycles,
                                    const std::vector<std::string>& results) {
    Crosstable ct = bergerCrosstable(namesOf(players), cycles);
    if (results.size() != ct.games.size())
        throw std::logic_error("one result a game");
    for (std::size_t i = 0; i < results.size(); ++i)
        ct.games[i].result = *resultOfText(results[i]);
    return ct;
}

struct PairedGame {
    int round, white, black;
    std::string result;
};

inline Crosstable pairedWithResults(int players, int rounds, const std::vector<PairedGame>& games) {
    Crosstable ct = pairedCrosstable(namesOf(players), rounds);
    for (const PairedGame& g : games) {
        if (!addPairing(ct, g.round, g.white, g.black))
            throw std::logic_error("pairing refused");
        for (Game& added : ct.games)
            if (added.round == g.round && added.white == g.white)
                added.result = *resultOfText(g.result);
    }
    return ct;
}

} // namespace tk::testing
