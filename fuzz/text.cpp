// The text conversions: windows-1252 <-> UTF-8 both ways, the page escapes, the case tables
// and the marker search, each against what it must keep.
#include "common/Text.h"
#include "page/PageEscapes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The plain search the fast one must agree with.
std::size_t slowFindNoCase(std::string_view hay, std::string_view needle) {
    const std::string h = tk::lowerCase(hay);
    const std::string n = tk::lowerCase(needle);
    return h.find(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string back;
    // Every windows-1252 text survives the trip through UTF-8.
    if (!tk::utf8ToCp1252(tk::cp1252ToUtf8(bytes), back) || back != bytes)
        std::abort();
    // UTF-8 that is accepted is the one encoding of its characters.
    if (tk::utf8ToCp1252(bytes, back) && tk::cp1252ToUtf8(back) != bytes)
        std::abort();
    if (tk::unescapePageText(tk::escapePageText(bytes)) != bytes)
        std::abort();
    if (tk::lowerCase(tk::upperCase(bytes)) != tk::lowerCase(bytes))
        std::abort();
    const std::size_t cut = size ? data[0] % (size + 1) : 0;
    const std::string_view needle = bytes.substr(0, std::min<std::size_t>(cut, 16));
    const std::string_view hay = bytes.substr(needle.size());
    if (tk::findNoCase(hay, needle) != slowFindNoCase(hay, needle))
        std::abort();
    std::string joined;
    tk::forEachLine(bytes, [&](std::string_view line) { joined += std::string(line) + "\n"; });
    if (tk::splitLines(joined) != tk::splitLines(bytes))
        std::abort();
    return 0;
}
