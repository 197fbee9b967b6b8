/*
 * Turns names, titles and paths into text for the site's pages and addresses. A title passes
 * through escapeHtml on its way into a page head, while path bytes go through a table of kept
 * characters and come out as they are or as percent codes. decodePercent is the way back from an
 * address to the bytes. The functions keep no state, so they can be called in any order.
 */
#include "site/SiteText.h"

#include "page/PageEscapes.h"

#include <algorithm>

namespace tk {

namespace {

// "/" and "%" are not kept: a slash inside a segment must not split the path, and a bare percent
// sign would be read as the start of a code.
bool isKeptInPath(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~!$'()*+,;=@").find(static_cast<char>(c)) != std::string_view::npos;
}

// Takes both letter cases, since an address may carry "%e4" as well as "%E4". Anything else gives
// -1, which decodePercent reads as a failure.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Small enough to stand in every page, so a page needs no other file. Tables scroll sideways
// inside their box on a narrow screen instead of widening the page.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:0 auto;padding:0 12px 24px;max-width:960px;"
    "line-height:1.4;color:#222;background:#fff}\r\n"
    "h1{font-size:1.5em;margin:16px 0 8px}h2{font-size:1.2em;margin:24px 0 8px}\r\n"
    "a{color:#0b5394}nav{margin:12px 0;font-size:.95em}\r\n"
    ".table{overflow-x:auto}table{border-collapse:collapse;min-width:60%}\r\n"
    "th,td{text-align:left;padding:6px 10px;border-bottom:1px solid #ddd;vertical-align:top}\r\n"
    "th{background:#eef3f8}td.n{text-align:right;white-space:nowrap}\r\n"
    "ul.players{columns:14em;padding-left:18px}ul.players li{break-inside:avoid}\r\n"
    "svg{width:100%;height:auto;max-width:720px}p.note{color:#555}\r\n";

} // namespace

std::string escapeHtml(std::string_view text) {
    return escapeMarkup(text, true);
}

std::string encodePathSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : segment) {
        // A plain char may be signed; byte 0xE4 would then be negative, and its shifted value
        // would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (isKeptInPath(c)) {
            out += ch;
        } else {
            out += '%';
            // The high half comes first: 0xE4 gives 14 and 4, so "%E4".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// The slashes are added between the segments, after encoding, so they stay slashes: "pelot" and "X
// Y" give "pelot/X%20Y".
std::string encodePath(const std::vector<std::string>& segments) {
    std::string out;
    for (const auto& s : segments)
        out += (out.empty() ? "" : "/") + encodePathSegment(s);
    return out;
}

// On false, out holds what was decoded before the bad code, so a caller must not use it.
bool decodePercent(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%E4" has size 3 and passes at i = 0, while "%E"
        // fails.
        const int hi = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int lo = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::string sitePageStart(std::string_view title) {
    return "<!DOCTYPE html>\r\n<html lang=\"fi\">\r\n<head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
           "<title>" +
           escapeHtml(title) + "</title>\r\n<style>\r\n" + kStyle +
           "</style>\r\n</head>\r\n<body>\r\n";
}

// Counts slashes only, so the path must be relative to the root without a leading slash.
// "index.html" gives "".
std::string upToRoot(std::string_view pagePath) {
    std::string out;
    for (std::size_t n =
             static_cast<std::size_t>(std::count(pagePath.begin(), pagePath.end(), '/'));
         n > 0; --n)
        out += "../";
    return out;
}

} // namespace tk
