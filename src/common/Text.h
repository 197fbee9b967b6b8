// Texts are std::string of windows-1252 bytes, one byte a character, as in the files.
// This file holds the code page tables, the fixed case tables and small text helpers.
#pragma once

#include "common/TextViews.h"

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// windows-1252 byte -> Unicode code point. Bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte
// round-trips.
char32_t cp1252ToUnicode(unsigned char byte);
// Unicode code point -> windows-1252 byte, or -1 when the code page cannot hold it.
int unicodeToCp1252(char32_t cp);

// Appends one code point of the Basic Multilingual Plane as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// windows-1252 text <-> UTF-8 (used at the widget boundary only).
std::string cp1252ToUtf8(std::string_view text);
// False when some character has no windows-1252 byte; `out` then holds nothing useful.
bool utf8ToCp1252(std::string_view utf8, std::string& out);

// Fixed case tables: A-Z, À-Þ except ×, Š Œ Ž Ÿ. The same result on every machine.
unsigned char lowerChar(unsigned char c);
unsigned char upperChar(unsigned char c);
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

// Byte-wise comparison (a prefix is the smaller): <0, 0, >0.
int compareBytes(std::string_view a, std::string_view b);

// Position of `needle` in `hay` ignoring case by the tables above, or npos.
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);
bool containsNoCase(std::string_view hay, std::string_view needle);

// Replaces the first occurrence of `from` (if any) by `to`.
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
// Replaces every occurrence of `from` by `to`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splits file bytes into lines. CR LF, LF and a lone CR all end a line; a final line
// without an ending still counts, and a final ending adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// The lines of file bytes one after the other, as views into the bytes (no copies), with
// the line ends of splitLines.
class LineCursor {
  public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    // The next line; past the end an empty one.
    std::string_view next();
    // The next line without moving on; past the end an empty one.
    std::string_view peek() const;

  private:
    std::size_t lineEnd(std::size_t& after) const;
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Joins lines, each followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

} // namespace tk
