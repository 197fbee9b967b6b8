// Texts of the club's site pages: every name, title and club comes from a page or a log that
// anyone may have edited, so each goes into a page escaped, and every address is written so
// that a browser reads it as the file it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// "&", "<", ">", "\"" and "'" as entities; control bytes as blanks. Safe in text and in a
// quoted attribute.
std::string escapeHtml(std::string_view text);

// A path segment's bytes as an address: letters, digits and - . _ ~ ! $ ' ( ) * + , ; = @
// stay, every other byte is "%" and two upper-case hex digits.
std::string encodePathSegment(std::string_view segment);
// Segments joined by "/", each encoded.
std::string encodePath(const std::vector<std::string>& segments);

// "%E4" back to the byte, as a web server reads an address; false when a "%" is not followed
// by two hex digits.
bool decodePercent(std::string_view text, std::string& out);

// The start of a site page up to its <body>: windows-1252 like the program's other pages,
// scaled to the phone's width, with the site's small style sheet.
std::string sitePageStart(std::string_view title);
inline constexpr const char* kSitePageEnd = "</body>\r\n</html>\r\n";

// "../" for each folder the page stands below the site's root ("pelot/X/index.html": two).
std::string upToRoot(std::string_view pagePath);

} // namespace tk
