// The points check over the results table.
#include "tournament/PointsCheck.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "tournament/Rating.h"

namespace tk {

// Turns a typed total into a form the number readers take, or into an empty string when it is
// refused, so an empty cell and a refused one look alike to the caller. "2\xBD" becomes "2.5"; a
// lone "\xBD" or ",5" becomes ".5" and then "0.5".
std::string normalisePoints(std::string cell) {
    cell = replaceFirst(cell, ",", ".");
    cell = replaceFirst(cell, "\xBD", ".5");
    if (cell == ".5")
        cell = "0.5";
    const std::int32_t whole = kokonaisluvuksi(cell);
    const long double value = desimaaliluvuksi(cell);
    // Written as a negation so that a value that is not a number is cleared along with the
    // negative ones.
    if (!(value >= 0))
        cell.clear();
    // A fraction other than a half (2.0, 1e3) is not a chess score; 2.50 and 2.55 hold ".5".
    if (whole < 0 && cell.find(".5") == std::string::npos)
        cell.clear();
    return cell;
}

namespace {

// Points that a round robin of n players played `rounds` times distributes.
long long fullRoundTotal(long long players, int rounds) {
    // One point per game: 5 players playing 2 rounds share 2 * 4 * 5 / 2 = 20. The division comes
    // last and is exact, as one of two neighbouring numbers is even.
    return rounds * (players - 1) * players / 2;
}

// A partial round robin; per round, half the players rounded up, so five players count three
// points a round.
long long partialRoundTotal(long long players, int partialRoundsIndex) {
    // Index 0 means five rounds: 5 players then share 3 * 5 = 15 points.
    return static_cast<long long>(truncRound(players / 2.0L)) * (partialRoundsIndex + 5);
}

} // namespace

PointsCheck pointsCheckOf(const StringGrid& sg2, const ColumnMap& map,
                          const RoundSettings& rounds) {
    bool missing = false;
    // Halves are exact in binary, so a sum of whole and half points can be compared with a total
    // by equality.
    long double sum = 0;
    for (int row = 1; row < sg2.rowCount(); ++row) {
        // Works on a copy, leaving the cell as typed; only tarkista writes the cleaned text back.
        const std::string points = normalisePoints(std::string(sg2.cell(map.colPoints, row)));
        if (points.empty())
            missing = true;
        else
            sum += strToFloat(points);
    }
    const long long players = sg2.rowCount() - 1;
    const long long full = fullRoundTotal(players, rounds.fullRoundsIndex + 1);
    const long long expected =
        rounds.roundModeIndex != 0 ? partialRoundTotal(players, rounds.partialRoundsIndex) : full;
    PointsCheck check;
    check.label = formatNumber(sum) + "(" + std::to_string(expected) + ")";
    check.labelRed = sum != static_cast<long double>(full);
    // Needs usable points in every row and at least two players, row 0 not being counted.
    check.laskeEnabled = !missing && sg2.rowCount() >= 3;
    check.sum = sum;
    check.fullTotal = full;
    return check;
}

PointsCheck tarkista(StringGrid& sg2, const ColumnMap& map, const RoundSettings& rounds) {
    int refusedRow = -1;
    std::string refusedText;
    for (int row = 1; row < sg2.rowCount(); ++row) {
        const std::string typed(sg2.cell(map.colPoints, row));
        const std::string cleaned = normalisePoints(typed);
        // Only the first refused row is kept, and its text is saved here because the cell is
        // emptied just below. A cell that was empty from the start is not a refusal; with none,
        // refusedRow stays -1.
        if (cleaned.empty() && !typed.empty() && refusedRow < 0) {
            refusedRow = row;
            refusedText = typed;
        }
        sg2.setCell(map.colPoints, row, cleaned);
    }
    PointsCheck check = pointsCheckOf(sg2, map, rounds);
    // pointsCheckOf sees only the cleaned cells, so what was refused has to be added afterwards.
    check.refusedRow = refusedRow;
    check.refusedText = refusedText;
    return check;
}

std::string pointsRefusal(const std::string& typed) {
    return typed + " ei kelpaa: anna kokonaisluku tai puolikas, esim. 2 tai 2.5";
}

std::string pointsSumQuestion(const PointsCheck& check, int gameType) {
    // An empty text means there is nothing to ask: the sum matches the full total, or the game
    // type is not 0.
    if (gameType != 0 || check.sum == static_cast<long double>(check.fullTotal))
        return {};
    return "Pisteiden summa on " + formatNumber(check.sum) + ", mutta kierrokset jakavat " +
           std::to_string(check.fullTotal) + " pistett\xE4.\r\rLasketaanko silti?";
}

} // namespace tk
