// The upper group "A" and the lower group "B" by old rating.
#include "tournament/Groups.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tk {

namespace {

// Nearest distances are counted from this start, so a gap of 2000 or more is as good as none.
constexpr long long kNoNeighbour = 2000;

// Ratings in both forms: the text decides the rank (so 950 ranks above 1200, as the
// texts compare), the integer the distance to the nearest neighbour.
struct Field {
    std::vector<std::string> texts; // sorted by bytes
    std::vector<long long> ratings; // sorted
};

Field fieldOf(const StringGrid& sg2, const ColumnMap& map) {
    Field field;
    for (int row = 1; row < sg2.rowCount(); ++row) {
        field.texts.emplace_back(sg2.cell(map.colOldPelo, row));
        field.ratings.push_back(strToInt(sg2.cell(map.colOldPelo, row)));
    }
    std::sort(field.texts.begin(), field.texts.end(),
              [](const std::string& a, const std::string& b) { return compareBytes(a, b) < 0; });
    std::sort(field.ratings.begin(), field.ratings.end());
    return field;
}

// Other players whose rating text is not greater than this one's.
long long notHigherCount(const Field& field, const std::string& text) {
    const auto end = std::upper_bound(
        field.texts.begin(), field.texts.end(), text,
        [](const std::string& a, const std::string& b) { return compareBytes(a, b) < 0; });
    return (end - field.texts.begin()) - 1;
}

// Distance to the nearest other player rated the same or lower.
long long gapBelow(const Field& field, long long rating) {
    const auto first = std::lower_bound(field.ratings.begin(), field.ratings.end(), rating);
    const auto last = std::upper_bound(field.ratings.begin(), field.ratings.end(), rating);
    if (last - first > 1)
        return 0;
    if (first == field.ratings.begin())
        return kNoNeighbour;
    return std::min(kNoNeighbour, rating - *(first - 1));
}

// Distance to the nearest player rated higher.
long long gapAbove(const Field& field, long long rating) {
    const auto last = std::upper_bound(field.ratings.begin(), field.ratings.end(), rating);
    if (last == field.ratings.end())
        return kNoNeighbour;
    return std::min(kNoNeighbour, *last - rating);
}

const char* groupOf(const Field& field, const std::string& text, long long rating) {
    const long long players = static_cast<long long>(field.ratings.size());
    // Compared with half of the others, (N - 1) / 2, kept in integers by doubling.
    const long long doubled = 2 * notHigherCount(field, text);
    if (doubled > players - 1)
        return "A";
    if (doubled < players - 1)
        return "B";
    return gapAbove(field, rating) > gapBelow(field, rating) ? "B" : "A";
}

} // namespace

void assignGroups(StringGrid& sg2, const ColumnMap& map) {
    if (sg2.rowCount() - 1 < 6) {
        for (int row = 1; row < sg2.rowCount(); ++row)
            sg2.setCell(map.colGroup, row, "A");
        return;
    }
    const Field field = fieldOf(sg2, map);
    for (int row = 1; row < sg2.rowCount(); ++row) {
        const std::string text(sg2.cell(map.colOldPelo, row));
        sg2.setCell(map.colGroup, row, groupOf(field, text, strToInt(text)));
    }
}

} // namespace tk
