// The tournament page: any bytes are read without harm; a page read into the results
// table and saved reads back to the same table (the second save equals the first).
#include "common/TextLimits.h"
#include "page/TournamentPage.h"
#include "tournament/ColumnMap.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const char* const kTitles[] = {"Nr",       "Pelaaja",    "Seura",     "Ryhm\xE4",
                               "Pisteet",  "Vanha pelo", "Uusi pelo", "Muutos",
                               "Vertailu", "Sija",       ""};

tk::StringGrid resultsTable() {
    tk::StringGrid sg2(tk::kResultsColumns, 2, 1, 1);
    for (int c = 0; c < tk::kResultsColumns; ++c) {
        sg2.setCell(c, 0, kTitles[c]);
        sg2.setColWidth(c, c == tk::kResultsColumns - 1 ? -1 : 60);
    }
    return sg2;
}

std::string saveAfterReading(std::string_view bytes) {
    const tk::TournamentPageData page = tk::readTournamentPage(bytes);
    tk::StringGrid sg2 = resultsTable();
    tk::placePageColumns(page.scratch, sg2);
    tk::RoundControls rounds;
    rounds.roundModeIndex = page.partialMarkerSeen ? 1 : 0;
    return tk::writeTournamentPage(page.title.value_or(""), page.date.value_or(""), rounds, sg2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string saved;
    try {
        saved = saveAfterReading({reinterpret_cast<const char*>(data), size});
    } catch (const tk::TooLongError&) {
        return 0; // a line or field past its bound: refused whole
    }
    if (saveAfterReading(saved) != saved)
        std::abort();
    return 0;
}
