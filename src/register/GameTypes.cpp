/*
 * Holds the settings of the game types in one constant table and answers lookups on it by type
 * index. The title and path functions both go through gameTypePreset, whose range check is what
 * lets them take an index outside the table: the title then stays and the path is empty.
 */
#include "register/GameTypes.h"

#include "common/Text.h"

namespace tk {

namespace {

constexpr const char* kDefaultLinkPrefix = "../pelot/pelo.php?nimi=";

// The order must follow kPikapeli, kKetjukilpailu and kMuuKilpailu, as the type is used directly
// as the index. The last two share one register file, so switching between them keeps the register
// path.
const std::array<GameTypePreset, kGameTypeCount> kPresets{{
    {"Pikapeli",
     "pikapeli.dat",
     "Pikapeli",
     0,
     false,
     true,
     false,
     false,
     {{{"cbryhma", true},
       {"cbvanhapelo", true},
       {"cbmuutos", true},
       {"cbsija", true},
       {"cbseura", false},
       {"cbuusipelo", true},
       {"cbvertailu", false},
       {"cbnaytaseura", false}}},
     kDefaultLinkPrefix,
     true},
    {"Ketjukilpailu",
     "muukilpailu.dat",
     "Ketjukilpailu",
     1,
     false,
     false,
     true,
     true,
     {{{"cbryhma", false},
       {"cbvanhapelo", false},
       {"cbmuutos", false},
       {"cbsija", false},
       {"cbseura", true},
       {"cbuusipelo", false},
       {"cbvertailu", true},
       {"cbnaytaseura", true}}},
     "",
     false},
    {"Muu kilpailu",
     "muukilpailu.dat",
     "Muu",
     std::nullopt,
     true,
     std::nullopt,
     std::nullopt,
     false,
     {{{"cbryhma", false},
       {"cbvanhapelo", false},
       {"cbmuutos", false},
       {"cbsija", true},
       {"cbseura", true},
       {"cbuusipelo", false},
       {"cbvertailu", true},
       {"cbnaytaseura", true}}},
     "",
     false},
}};

} // namespace

const GameTypePreset* gameTypePreset(int type) {
    if (type < 0 || type >= kGameTypeCount)
        return nullptr;
    // Points into the constant table, so it stays valid and is not the caller's to free.
    return &kPresets[static_cast<std::size_t>(type)];
}

std::string titleAfterSwitch(const std::string& title, int newType) {
    const GameTypePreset* target = gameTypePreset(newType);
    if (!target)
        return title;
    const std::string lowered = lowerCase(title);
    for (int other = 0; other < kGameTypeCount; ++other) {
        // The new type's own default is not matched, so "muu" keeps its spelling on a switch to
        // type 2, while "PIKAPELI" becomes "Muu".
        if (other == newType)
            continue;
        if (lowered == lowerCase(kPresets[static_cast<std::size_t>(other)].defaultTitle))
            return target->defaultTitle;
    }
    return title;
}

std::string registerPathFor(const std::string& folder, int type) {
    const GameTypePreset* preset = gameTypePreset(type);
    // The folder is joined as it stands and must bring its own closing slash.
    return preset ? folder + preset->registerFile : std::string();
}

} // namespace tk
