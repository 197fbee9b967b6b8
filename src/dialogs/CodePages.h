// The Windows code pages of the dialog captions' languages, decoded to UTF-8 for display.
// Texts of the program itself are windows-1252 (common/Text.h); the caption table also holds
// Russian, Greek, Turkish and Central European texts in their own code pages.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// True for the code pages decoded here: 1250, 1251, 1252, 1253, 1254.
bool isKnownCodePage(int codePage);

// The bytes of `text` read in the given code page, as UTF-8. Bytes a code page leaves
// undefined stand for the C1 control of the same value, so nothing is lost.
// Throws std::invalid_argument for a code page outside the list above.
std::string codePageToUtf8(int codePage, std::string_view text);

} // namespace tk
