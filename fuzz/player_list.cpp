// The player list file: any bytes load without harm (or are refused whole), and saving what was
// loaded, loading that and saving again gives the same bytes.
#include "common/Errors.h"
#include "common/TextLimits.h"
#include "register/PlayerList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tk::StringGrid sg1 = tk::makePlayerList();
    tk::StringGrid sg3 = tk::makePlayerList();
    try {
        tk::loadPlayerListBytes(bytes, sg1, sg3);
    } catch (const tk::TooLongError&) {
        return 0; // refused whole, naming the line
    } catch (const tk::NoPlayersError&) {
        return 0; // lines, but not one player's
    }
    const std::string saved = tk::playerListBytes(sg1, sg3);
    tk::StringGrid again1 = tk::makePlayerList();
    tk::StringGrid again3 = tk::makePlayerList();
    tk::loadPlayerListBytes(saved, again1, again3);
    if (tk::playerListBytes(again1, again3) != saved)
        std::abort();
    return 0;
}
