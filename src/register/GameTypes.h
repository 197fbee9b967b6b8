// The three game types and what each presets: register file, default title, round
// settings, the column check boxes, the link prefix and the rating buttons.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tk {

constexpr int kPikapeli = 0;
constexpr int kKetjukilpailu = 1;
constexpr int kMuuKilpailu = 2;
constexpr int kGameTypeCount = 3;

struct CheckBoxPreset {
    const char* box; // the check box's object name
    bool checked;
};

// An empty optional leaves that control as it stands.
struct GameTypePreset {
    const char* item;         // the text of the type in `Pelityyppi`
    const char* registerFile; // beside the program file
    const char* defaultTitle;
    std::optional<int> roundMode; // item of `ComboBox2`: 0 "Täysikierros", 1 "Vajaakierros"
    bool roundModeEnabled;
    std::optional<bool> fullCountShown;       // `taysikierroksia`
    std::optional<bool> partialCountShown;    // `vajaakierroksia`
    bool partialCountReset;                   // `vajaakierroksia` back to its first item "5"
    std::array<CheckBoxPreset, 8> checkBoxes; // applied in this order
    const char* linkPrefix;                   // `pelopolku`
    bool ratingButtonsShown;                  // "Laske pelot" and "Päivitä pelot"
};

// The preset of a type, or nullptr when the index is none of the three (text typed into
// the box): then nothing is preset and the register path stays.
const GameTypePreset* gameTypePreset(int type);

// The title after a switch to `newType`: a title that equals, case ignored, the default
// title of one of the two other types becomes the new type's default; any other title stays.
std::string titleAfterSwitch(const std::string& title, int newType);

// The register file of a type in the given folder ("" for none of the three).
std::string registerPathFor(const std::string& folder, int type);

} // namespace tk
