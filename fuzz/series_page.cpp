// The series page: any bytes are read without harm, into a fresh window and into one that
// shows a series; a page the window takes is saved, read and saved again to the same bytes.
#include "common/Errors.h"
#include "common/TextLimits.h"
#include "series/SeriesPage.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

const std::string kPrefix = "../pelot/pelo.php?nimi=";

// The round trip of a series as the window saves it: the page read back into a fresh
// window saves to the same bytes. It hangs on the page alone, so a page already checked
// (the same series taken into both windows) is not read back again.
void roundTrip(const tk::SeriesState& s, std::optional<std::string>& checked) {
    std::string page;
    try {
        page = tk::writeSeriesPage(s, kPrefix);
    } catch (const tk::Error&) {
        return; // a footer the window refuses to save
    }
    if (page == checked)
        return;
    tk::SeriesState back;
    if (tk::openSeriesPage(back, page))
        std::abort(); // the program's own page refused
    if (tk::writeSeriesPage(back, kPrefix) != page)
        std::abort();
    checked = std::move(page);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> checked;
    for (const bool shown : {false, true}) {
        tk::SeriesState s;
        if (shown) {
            s.edit1Text = "6";
            s.edit2Text = "3";
            tk::createSeries(s);
        }
        try {
            if (tk::openSeriesPage(s, bytes))
                continue; // refused with a message, nothing changed
        } catch (const tk::ConvertError&) {
            continue; // the standard conversion report
        } catch (const tk::NoPlayersError&) {
            continue; // no standings table: refused, nothing changed
        } catch (const tk::TooLongError&) {
            continue; // a line or field past its bound: refused whole
        }
        if (s.laidOut())
            roundTrip(s, checked);
    }
    return 0;
}
