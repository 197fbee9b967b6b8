// The number and date parsers: any text is parsed without harm, a number written in the
// program's form reads back as itself, and the history stamp of an accepted date is digits.
#include "common/Numbers.h"
#include "common/Errors.h"
#include "register/History.h"
#include "tournament/TournamentDate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto i = tk::parseInteger(text)) {
        if (tk::parseInteger(std::to_string(*i)) != *i || tk::kokonaisluvuksi(text) != *i)
            std::abort();
    }
    if (const auto d = tk::parseDecimal(text); d && std::isfinite(*d)) {
        const std::string written = tk::formatNumber(*d);
        const auto back = tk::parseDecimal(written);
        if (!back || tk::formatNumber(*back) != written)
            std::abort();
    }
    (void)tk::desimaaliluvuksi(text);
    try {
        (void)tk::strToFloat(text);
    } catch (const tk::ConvertError&) {
    }
    if (tk::dateIsValid(text)) {
        try {
            const std::string stamp = tk::historyStampOfDate(text);
            if (stamp.empty() || stamp.find_first_not_of("0123456789") != std::string::npos)
                std::abort();
        } catch (const tk::ConvertError&) {
            // 31.02.2010 passes the date check but is not in the calendar.
        }
    }
    return 0;
}
