// The leg import: any page is taken in (or refused with a message) without harm, and the
// series that results is saved, read and saved again to the same bytes.
#include "common/Errors.h"
#include "series/LegImport.h"
#include "series/SeriesPage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int leg = 1 + data[0] % 8;
    const std::string_view page(reinterpret_cast<const char*>(data) + 1, size - 1);
    tk::SeriesState s;
    s.kind = data[0] & 0x80 ? tk::kKindKetju : tk::kKindLiiga;
    tk::createSeries(s); // 8 legs, 4 count
    try {
        tk::importLeg(s, page, leg);
    } catch (const tk::ConvertError&) {
        return 0; // a points text that is no number: the standard conversion report
    } catch (const tk::Error&) {
        return 0; // refused with a message
    }
    const std::string prefix = "../pelot/pelo.php?nimi=";
    const std::string saved = tk::writeSeriesPage(s, prefix);
    tk::SeriesState back;
    if (tk::openSeriesPage(back, saved))
        std::abort();
    if (tk::writeSeriesPage(back, prefix) != saved)
        std::abort();
    return 0;
}
