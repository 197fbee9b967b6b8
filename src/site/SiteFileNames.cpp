#include "site/SiteFileNames.h"

#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tk {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// Characters no Windows file name may hold; "%" too, as it starts the escape, so that the
// local names stay apart ("100%" and a name that spells "%25" literally).
bool refusedByWindows(unsigned char c) {
    return c < 0x20 ||
           std::string_view("<>:\"|?*\\%").find(static_cast<char>(c)) != std::string_view::npos;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices, with any extension and in any case.
bool isDeviceName(std::string_view segment) {
    std::string base(segment.substr(0, segment.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end())
        return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

// One folder or file name in its Windows form.
std::string windowsSegment(std::string_view segment) {
    std::string out;
    out.reserve(segment.size() + segment.size() / 4);
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const auto c = static_cast<unsigned char>(segment[i]);
        // Windows drops a name's last dots and blanks; a device name's first letter is
        // escaped, so the name is a file's and not the device's.
        const bool last = i + 1 == segment.size();
        if (refusedByWindows(c) || (last && (c == '.' || c == ' ')) ||
            (i == 0 && isDeviceName(segment)))
            appendEscaped(out, c);
        else
            appendUtf8(out, cp1252ToUnicode(c));
    }
    return out;
}

} // namespace

std::string localSiteName(std::string_view sitePath, LocalNaming naming) {
    if (naming == LocalNaming::Bytes)
        return std::string(sitePath);
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t slash = sitePath.find('/', at);
        out += windowsSegment(sitePath.substr(at, slash - at));
        if (slash == std::string_view::npos)
            return out;
        out += '/';
        at = slash + 1;
    }
}

std::string remoteSiteName(std::string_view sitePath) {
    return std::string(sitePath);
}

std::string localSiteFile(const std::string& siteFolder, std::string_view sitePath,
                          LocalNaming naming) {
    const std::string name = localSiteName(sitePath, naming);
    if (siteFolder.empty() || siteFolder.back() == '/' || siteFolder.back() == '\\')
        return siteFolder + name;
    return siteFolder + "/" + name;
}

} // namespace tk
