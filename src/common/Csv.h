// Spreadsheet text: fields between separators, in double quotes where they hold a separator,
// a quote or a line break. Files go out as UTF-8 with a byte order mark and ";" between
// fields, as spreadsheet programs with Finnish settings read them; files come in as UTF-8
// (with or without the mark) or windows-1252, with ";", a tab or "," between fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// ---- Writing ----

// A windows-1252 cell as a field, UTF-8: quoted ("" for a quote) when it holds ";", a quote,
// a line break or blanks at either end. A text that a spreadsheet would take for a formula
// (it begins with "=", "+", "-", "@", a tab, CR or LF and is not a number) gets a "'" in front,
// which the reader takes away again.
std::string csvField(std::string_view cell);
// "2.5" -> "2,5" for a whole decimal number (sign, digits, ".", digits); any other text as
// it is. A spreadsheet with Finnish settings would read "2.5" as a date.
std::string decimalCommaForSpreadsheet(const std::string& cell);

// The whole file: byte order mark, then each row's fields joined by ";", each row ended by
// CR LF.
std::string csvDocument(const std::vector<std::vector<std::string>>& rows);

// ---- Reading ----

enum class CsvEncoding { Utf8WithMark, Utf8, Windows1252 };

// The file's encoding: the mark says UTF-8; otherwise bytes that are valid UTF-8 are read
// as UTF-8 (plain ASCII included) and anything else as windows-1252.
CsvEncoding detectCsvEncoding(std::string_view bytes);
// The bytes after the byte order mark, if any.
std::string_view withoutByteOrderMark(std::string_view bytes);

// The separator, looked for outside quotes: ";" when the text holds one, else a tab when it
// holds one, else ",". A file of one column has none.
char detectCsvSeparator(std::string_view text);

struct CsvRecord {
    std::size_t line = 0; // 1-based line of the file where the record begins
    std::vector<std::string> fields;
    bool unclosedQuote = false; // a quoted field ran to the end of the file
};

// Splits the text into records. Lines end with CR LF, LF or CR; a quoted field may hold
// line breaks and "" for a quote. Blanks around a field are dropped, inside quotes kept.
// Fields are returned in the file's own bytes, with the formula guard of csvField taken away.
// A record longer than kLongestLine throws TooLongError with the line where it begins.
std::vector<CsvRecord> readCsvRecords(std::string_view text, char separator);

// The same one record at a time, so that a long sheet is never held as records all at once.
class CsvRecordReader {
  public:
    // `firstLine`: the file's line where the text begins.
    CsvRecordReader(std::string_view text, char separator, std::size_t firstLine = 1);
    bool atEnd() const { return pos_ >= s_.size(); }
    CsvRecord next();
    // Bytes of the text read so far.
    std::size_t position() const { return pos_; }
    // The file's line where the next record begins.
    std::size_t line() const { return line_; }

  private:
    bool skippable(char c) const;
    bool atLineEnd() const;
    void endLine();
    std::string readField(bool& unclosed);
    void readQuoted(std::string& field, bool& unclosed);
    void checkRecordLength() const;

    std::string_view s_;
    char sep_;
    std::size_t pos_ = 0; // the next unread byte
    std::size_t line_ = 1;
    std::size_t recordStart_ = 0;
    std::size_t recordLine_ = 1;
};

// A long file a block of whole lines at a time (forEachBlockOfLines): the blocks in order,
// the first one with the byte order mark if the file has one.

// The encoding and separator that detectCsvEncoding and detectCsvSeparator find in the whole
// text, found block by block: a UTF-8 sequence never holds a line end, so whole lines judge
// the text as the whole does.
class CsvLayoutScan {
  public:
    void take(std::string_view block);
    CsvEncoding encoding() const;
    char separator() const;

  private:
    bool first_ = true;
    bool mark_ = false;
    bool utf8_ = true;
    bool inQuotes_ = false;
    bool semicolon_ = false;
    bool tab_ = false;
};

// The records of the blocks, each given to the callback once it is whole. A record whose
// quoted field goes on past its block waits for the next one; finish() gives the last one,
// an unclosed quote and all. A record longer than kLongestLine throws TooLongError.
class CsvBlockRecords {
  public:
    using Take = std::function<void(CsvRecord&&)>;
    CsvBlockRecords(char separator, Take take);
    void take(std::string_view block);
    void finish();

  private:
    char sep_;
    Take take_;
    bool first_ = true;
    std::string pending_; // the unfinished record's bytes
    std::size_t line_ = 1;
};

// A field's bytes in windows-1252. On failure `badChar` is the first character that
// windows-1252 cannot hold, or 0 when the UTF-8 itself is broken.
struct CsvText {
    bool ok = true;
    std::string text;
    char32_t badChar = 0;
};
CsvText csvFieldToCp1252(std::string_view field, CsvEncoding encoding);

} // namespace tk
