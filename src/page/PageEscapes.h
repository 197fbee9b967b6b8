// The tournament page is published on the web, so the texts of the window that go into it
// (title, date, round count, cells) travel with "&", "<" and ">" written as entities.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; every other byte unchanged.
std::string escapePageText(std::string_view text);

// Text for the markup of a page the program builds from files anyone may have edited (the
// rating history page, the club's site): "&", "<", ">" and "\"" as entities, and "'" too
// when `apostrophe`, so that the text is safe in a quoted attribute; control bytes as blanks.
std::string escapeMarkup(std::string_view text, bool apostrophe = false);

// "&amp;", "&lt;", "&gt;" and "&quot;" back to their characters, in one pass from the left
// (so "&amp;lt;" gives "&lt;"); any other "&" stays as it is.
std::string unescapePageText(std::string_view text);

} // namespace tk
