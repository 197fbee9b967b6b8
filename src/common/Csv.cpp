/*
 * Turns rows of windows-1252 cells into spreadsheet text and reads such text back. Writing runs
 * from csvDocument through csvField for each cell. Reading takes the encoding and separator first,
 * from the whole text or through CsvLayoutScan, then splits records with CsvRecordReader, which
 * readCsvRecords drives over a whole text and CsvBlockRecords over successive blocks. Fields keep
 * the file's own bytes until csvFieldToCp1252 converts them. The formula guard ties both
 * directions together: csvField adds one apostrophe and readField takes one away, so the two must
 * agree on startsLikeGuardedFormula.
 */
#include "common/Csv.h"

#include "common/Text.h"
#include "common/TextLimits.h"

#include <utility>

namespace tk {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whole text: optional sign, digits, optional "." or "," and digits.
bool isNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    if (i == digits)
        return false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        const std::size_t fraction = ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    return i == s.size();
}

// A spreadsheet also takes a formula after a leading tab or line break, which it drops.
bool isFormulaStart(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r' || c == '\n';
}

// Apostrophes, then a formula character: the text a guard was put in front of.
bool startsLikeGuardedFormula(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == '\'')
        ++i;
    return i < s.size() && isFormulaStart(s[i]);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// One strict UTF-8 sequence at `i` (no overlong forms, no surrogates, at most U+10FFFF).
bool decodeUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        cp = b0 & 0x1F;
        extra = 1;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        cp = b0 & 0x07;
        extra = 3;
        min = 0x10000;
    } else {
        return false;
    }
    // The sequence takes extra + 1 bytes, so one cut off by the end of the text fails here before
    // its missing bytes are read.
    if (s.size() - i <= static_cast<std::size_t>(extra))
        return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` catches a value written in more bytes than it needs: E0 80 80 decodes to 0, below
    // 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < s.size())
        if (!decodeUtf8(s, i, cp))
            return false;
    return true;
}

} // namespace

std::string csvField(std::string_view cell) {
    std::string text;
    // A cell that already reads "'=x" is written as "''=x"; otherwise the reader would take its
    // own apostrophe for the guard. Numbers such as "-5" go out bare.
    if (startsLikeGuardedFormula(cell) && !isNumber(cell))
        text = "'";
    text += cp1252ToUtf8(cell);
    // Blanks at the ends need quotes because readField drops them outside quotes. The cell ` a"b`
    // becomes `" a""b"`.
    const bool quote = text.find_first_of(";\"\r\n") != std::string::npos ||
                       (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
    if (!quote)
        return text;
    return "\"" + replaceAll(text, "\"", "\"\"") + "\"";
}

std::string decimalCommaForSpreadsheet(const std::string& cell) {
    const std::size_t point = cell.find('.');
    if (point == std::string::npos || !isNumber(cell))
        return cell;
    std::string out = cell;
    out[point] = ',';
    return out;
}

std::string csvDocument(const std::vector<std::vector<std::string>>& rows) {
    std::string out(kMark);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ';';
            out += csvField(row[i]);
        }
        out += "\r\n";
    }
    return out;
}

CsvEncoding detectCsvEncoding(std::string_view bytes) {
    if (bytes.starts_with(kMark))
        return CsvEncoding::Utf8WithMark;
    return isValidUtf8(bytes) ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
}

// CsvRecordReader does not look for the mark itself: left on, it would join the first field, and a
// quote right after it would not open a quoted field.
std::string_view withoutByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kMark) ? bytes.substr(kMark.size()) : bytes;
}

char detectCsvSeparator(std::string_view text) {
    bool inQuotes = false;
    bool tab = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it as it was.
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c == ';')
            return ';';
        else if (!inQuotes && c == '\t')
            tab = true;
    }
    return tab ? '\t' : ',';
}

CsvRecordReader::CsvRecordReader(std::string_view text, char separator, std::size_t firstLine)
    : s_(text), sep_(separator), line_(firstLine), recordLine_(firstLine) {}

// Call only while atEnd() is false: then at least one byte is consumed, while at the end it would
// give one empty field and never advance. An empty line is a record of one empty field, and "a;"
// gives "a" and an empty field.
CsvRecord CsvRecordReader::next() {
    CsvRecord record;
    record.line = line_;
    recordStart_ = pos_;
    recordLine_ = line_;
    for (;;) {
        record.fields.push_back(readField(record.unclosedQuote));
        if (pos_ < s_.size() && s_[pos_] == sep_) {
            ++pos_;
            continue;
        }
        endLine();
        return record;
    }
}

// A separator that is itself a blank (the tab) is never skipped as one.
bool CsvRecordReader::skippable(char c) const {
    return isBlank(c) && c != sep_;
}

bool CsvRecordReader::atLineEnd() const {
    return pos_ >= s_.size() || s_[pos_] == '\r' || s_[pos_] == '\n';
}

void CsvRecordReader::endLine() {
    if (pos_ >= s_.size())
        return;
    if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++line_;
}

// Leaves pos_ at a separator, a line end or the end of the text, which next() relies on. The field
// `"a " x ` comes out as `a x`: the blank inside the quotes stays, those outside go.
std::string CsvRecordReader::readField(bool& unclosed) {
    while (pos_ < s_.size() && skippable(s_[pos_]))
        ++pos_;
    std::string field;
    if (pos_ < s_.size() && s_[pos_] == '"') {
        readQuoted(field, unclosed);
        while (pos_ < s_.size() && skippable(s_[pos_]))
            ++pos_;
    }
    // Plain text, or whatever stands between a closing quote and the next separator.
    const std::size_t start = pos_;
    while (!atLineEnd() && s_[pos_] != sep_) {
        ++pos_;
        checkRecordLength();
    }
    std::string_view rest = s_.substr(start, pos_ - start);
    while (!rest.empty() && skippable(rest.back()))
        rest.remove_suffix(1);
    field += rest;
    // The first test keeps "=x" whole, since the second is true for it too. "''=x" loses one
    // apostrophe; "'abc" keeps its own.
    if (field.starts_with('\'') && startsLikeGuardedFormula(field))
        field.erase(0, 1);
    return field;
}

// Starts on the opening quote and stops just after the closing one, or at the end of the text with
// `unclosed` set.
void CsvRecordReader::readQuoted(std::string& field, bool& unclosed) {
    ++pos_;
    while (pos_ < s_.size()) {
        const char c = s_[pos_];
        if (c == '"') {
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {
                field += '"';
                pos_ += 2;
                continue;
            }
            ++pos_;
            return;
        }
        // CR LF is counted at its LF, so a CR counts only when no LF follows.
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= s_.size() || s_[pos_ + 1] != '\n')))
            ++line_;
        field += c;
        ++pos_;
        checkRecordLength();
    }
    unclosed = true;
}

// A record is one line unless quotes hold line breaks; either way it is refused past the
// longest line, before a huge field is gathered.
void CsvRecordReader::checkRecordLength() const {
    // Counts raw bytes from the record's start, quotes and separators included; exactly
    // kLongestLine still passes.
    if (pos_ - recordStart_ > kLongestLine)
        throw TooLongError(TextKind::Line, recordLine_);
}

std::vector<CsvRecord> readCsvRecords(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    CsvRecordReader reader(text, separator);
    while (!reader.atEnd())
        records.push_back(reader.next());
    return records;
}

void CsvLayoutScan::take(std::string_view block) {
    if (first_) {
        first_ = false;
        mark_ = block.starts_with(kMark);
        block = withoutByteOrderMark(block);
    }
    // One invalid block settles the answer for good, and with a mark the check has no effect on
    // it.
    if (!mark_ && utf8_)
        utf8_ = isValidUtf8(block);
    // The quote state carries over from block to block. The first ";" outside quotes decides the
    // separator, so later blocks are no longer searched for one.
    for (std::size_t i = 0; i < block.size() && !semicolon_; ++i) {
        const char c = block[i];
        if (c == '"')
            inQuotes_ = !inQuotes_;
        else if (!inQuotes_ && c == ';')
            semicolon_ = true;
        else if (!inQuotes_ && c == '\t')
            tab_ = true;
    }
}

CsvEncoding CsvLayoutScan::encoding() const {
    if (mark_)
        return CsvEncoding::Utf8WithMark;
    return utf8_ ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
}

char CsvLayoutScan::separator() const {
    return semicolon_ ? ';' : tab_ ? '\t' : ',';
}

CsvBlockRecords::CsvBlockRecords(char separator, Take take)
    : sep_(separator), take_(std::move(take)) {}

void CsvBlockRecords::take(std::string_view block) {
    if (first_) {
        first_ = false;
        block = withoutByteOrderMark(block);
    }
    std::string joined;
    std::string_view text = block;
    if (!pending_.empty()) {
        joined = pending_;
        joined += block;
        text = joined;
    }
    CsvRecordReader reader(text, sep_, line_);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        // Taken before next(), which moves the reader's line on past breaks inside the quotes; the
        // retry must number the record from its beginning.
        const std::size_t line = reader.line();
        CsvRecord record = reader.next();
        if (record.unclosedQuote) {
            // Its quote may close in the next block; the reader refuses it once too long.
            pending_.assign(text.substr(start));
            line_ = line;
            return;
        }
        take_(std::move(record));
    }
    pending_.clear();
    line_ = reader.line();
}

// Reads the pending bytes again from the record's start, this time passing the record on with
// unclosedQuote set. With nothing pending, as on a second call, it does nothing.
void CsvBlockRecords::finish() {
    if (pending_.empty())
        return;
    const std::string text = std::move(pending_);
    pending_.clear();
    CsvRecordReader reader(text, sep_, line_);
    while (!reader.atEnd())
        take_(reader.next());
}

CsvText csvFieldToCp1252(std::string_view field, CsvEncoding encoding) {
    CsvText out;
    if (encoding == CsvEncoding::Windows1252) {
        out.text = field;
        return out;
    }
    std::size_t i = 0;
    while (i < field.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(field, i, cp)) {
            // badChar stays 0 here, which tells broken UTF-8 from a character without a
            // windows-1252 byte. In both cases `text` holds only what came before the failure.
            out.ok = false;
            return out;
        }
        const int byte = unicodeToCp1252(cp);
        if (byte < 0) {
            out.ok = false;
            out.badChar = cp;
            return out;
        }
        out.text += static_cast<char>(byte);
    }
    return out;
}

} // namespace tk
