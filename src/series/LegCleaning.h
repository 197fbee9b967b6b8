// A leg's kept page goes onto the published series page as it stands, so what it may hold is
// the markup the program's own pages use and nothing that runs: a page taken from another
// club can carry scripts, event attributes and addresses that run code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct CleanedLegBody {
    std::string text;
    // What was taken out, each once, in the order first met: "<script>", "onerror=",
    // "javascript:", "<style>", "<object>", "<img>" and the like.
    std::vector<std::string> removed;
};

// The body reduced to the tags and attributes of the program's own pages: P (ALIGN), U,
// FONT (SIZE), B, I, BR, TABLE (BORDER, CELLPADDING, CELLSPACING), TR, TD (BGCOLOR), A (HREF
// with an http:, https: or relative address) and comments. Script, style, object and the
// like go with their content; any other tag goes and its text stays; a "<" that opens no tag
// is written "&lt;". A tag that needs nothing taken out stays byte for byte, so the program's
// own pages come out unchanged.
CleanedLegBody cleanLegBody(std::string_view body);

// "Osakilpailun sivulta poistettiin: <script>, onerror=." for the list.
std::string legCleaningNote(const std::vector<std::string>& removed);

// True for an address a link may carry on a published page: http:, https: or one without a
// scheme (relative). Blanks and control characters before or inside the scheme do not hide one.
bool isSafeLinkAddress(std::string_view address);

} // namespace tk
