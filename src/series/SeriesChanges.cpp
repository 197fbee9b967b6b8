#include "series/SeriesChanges.h"

#include "common/Text.h"

namespace tk {

namespace {

// Length-prefixed, so that no text can pass for the boundary of another.
void put(std::string& out, std::string_view piece) {
    out += std::to_string(piece.size());
    out += ':';
    out += piece;
}

} // namespace

std::string seriesContent(const SeriesState& s) {
    std::string out;
    put(out, s.title);
    put(out, std::to_string(s.kind));
    put(out, std::to_string(s.legCount));
    put(out, std::to_string(s.countedLegs));
    // The memo gives back CR LF whatever line ends the page had.
    put(out, replaceAll(replaceAll(s.footer, "\r\n", "\n"), "\r", "\n"));
    for (std::size_t n = 1; n < s.legPages.size(); ++n)
        if (!s.legPages[n].empty()) {
            put(out, std::to_string(n));
            put(out, s.legPages[n]);
        }
    const StringGrid& g = s.sg5;
    put(out, std::to_string(g.colCount()) + "x" + std::to_string(g.rowCount()));
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            put(out, g.cell(c, r));
    return out;
}

void markSeriesSaved(SeriesState& s) {
    s.savedContent = seriesContent(s);
}

bool seriesChanged(const SeriesState& s) {
    return s.savedContent && *s.savedContent != seriesContent(s);
}

} // namespace tk
