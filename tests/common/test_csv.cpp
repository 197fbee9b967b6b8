/*
 * Checks CSV files in both directions: cells in windows-1252 become a UTF-8 file, and files in
 * several encodings and layouts become records again. Tables of cases first pin down each step
 * alone: quoting a field, building the document, reading records, and detecting encoding and
 * separator. Random texts then run the steps together, once out to a file and back, and once in
 * small blocks against a reading of the whole text. The random generators have fixed seeds, so a
 * failure comes back on the next run.
 */
#include "common/Csv.h"
#include "common/TextLimits.h"
#include "common/TextViews.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;

namespace {

using Fields = std::vector<std::string>;
// The UTF-8 byte order mark. It stands at the start of every document written, even one without
// rows.
const std::string kMark = "\xEF\xBB\xBF";

// Writes line breaks as \r and \n, so that a failed case prints on one line and shows which ending
// it had.
std::string shown(const std::string& bytes) {
    std::string out;
    for (const char c : bytes)
        out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

} // namespace

TEST(CsvField, QuotedWhereASpreadsheetNeedsItGuardedWhereItWouldCalculate) {
    // A leading =, @, + or - gets an apostrophe unless the cell is a number: "+x" is guarded,
    // "+12" is not. A cell that already reads '=x gets a second apostrophe, since the reader takes
    // one off, while 'a cannot be mistaken for a guarded cell and stays. The guard goes on before
    // the quotes: =a;b becomes "'=a;b".
    const std::pair<std::string, std::string> cases[] = {
        {"Aino Esimerkki", "Aino Esimerkki"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"sanoi \"moi\"", "\"sanoi \"\"moi\"\"\""},
        {"rivi\r\nrivi", "\"rivi\r\nrivi\""},
        {"a\nb", "\"a\nb\""},
        {" alussa", "\" alussa\""},
        {"lopussa\t", "\"lopussa\t\""},
        {"a,b", "a,b"},
        {"\xC4rr\xE4", "\xC3\x84rr\xC3\xA4"},
        {"\x80", "\xE2\x82\xAC"},
        {"=SUMMA(A1:A3)", "'=SUMMA(A1:A3)"},
        {"@x", "'@x"},
        {"-", "'-"},
        {"+x", "'+x"},
        {"'=x", "''=x"},
        {"'a", "'a"},
        {"+12", "+12"},
        {"-7", "-7"},
        {"-0.5", "-0.5"},
        {"=a;b", "\"'=a;b\""},
    };
    for (const auto& [cell, field] : cases)
        EXPECT_EQ(csvField(cell), field) << shown(cell);
}

TEST(CsvDocument, MarkSemicolonsAndCrLf) {
    EXPECT_EQ(csvDocument({{"Pelaaja", "Pelo"}, {"Aino", "1525"}, {"x;y", ""}}),
              kMark + "Pelaaja;Pelo\r\nAino;1525\r\n\"x;y\";\r\n");
    EXPECT_EQ(csvDocument({}), kMark);
}

TEST(CsvRecords, FieldsLinesAndQuotes) {
    struct Case {
        const char* what;
        std::string text;
        char sep;
        std::vector<CsvRecord> records;
    };
    const auto rec = [](std::size_t line, Fields f, bool unclosed = false) {
        return CsvRecord{line, std::move(f), unclosed};
    };
    // CR LF is one ending, and an ending at the very end of the text starts no further record. An
    // empty line between others is a record with one empty field, but an empty text has no records
    // at all.
    const std::vector<Case> cases = {
        {"nothing", "", ';', {}},
        {"one line without an ending", "a;b;c", ';', {rec(1, {"a", "b", "c"})}},
        {"every line ending",
         "a\r\nb\nc\rd\r\n",
         ';',
         {rec(1, {"a"}), rec(2, {"b"}), rec(3, {"c"}), rec(4, {"d"})}},
        {"empty fields and an empty line",
         ";;\r\n\r\nx",
         ';',
         {rec(1, {"", "", ""}), rec(2, {""}), rec(3, {"x"})}},
        {"blanks around fields go, inside quotes they stay",
         "  a b ;\t\" c \" ;d",
         ';',
         {rec(1, {"a b", " c ", "d"})}},
        {"quoted separator, quote and line breaks",
         "\"a;b\";\"x\"\"y\";\"1\r\n2\nz\"\r\nnext",
         ';',
         {rec(1, {"a;b", "x\"y", "1\r\n2\nz"}), rec(4, {"next"})}},
        {"text after a closing quote is kept", "\"ab\"cd;e", ';', {rec(1, {"abcd", "e"})}},
        {"an unclosed quote runs to the end",
         "a\r\n\"b;c\r\nd",
         ';',
         {rec(1, {"a"}), rec(2, {"b;c\r\nd"}, true)}},
        {"tab separator keeps its empty fields", "a\t\tb\t", '\t', {rec(1, {"a", "", "b", ""})}},
        {"comma separator",
         "Virtanen,\"Aino, Esim\",1500",
         ',',
         {rec(1, {"Virtanen", "Aino, Esim", "1500"})}},
        {"the formula guard comes off",
         "'=x;''=y;'a;\"'@z\";'+12",
         ';',
         {rec(1, {"=x", "'=y", "'a", "@z", "+12"})}},
    };
    for (const auto& c : cases) {
        const auto records = readCsvRecords(c.text, c.sep);
        // Stops the test on a wrong count, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(records.size(), c.records.size()) << c.what;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.records[i].line) << c.what << " #" << i;
            EXPECT_EQ(records[i].fields, c.records[i].fields) << c.what << " #" << i;
            EXPECT_EQ(records[i].unclosedQuote, c.records[i].unclosedQuote) << c.what << " #" << i;
        }
    }
}

TEST(CsvEncoding, MarkValidUtf8OrWindows1252) {
    // The mark settles it before the bytes are looked at, so even a stray \xE4 after it counts as
    // UTF-8. Without a mark a single invalid sequence makes the text windows-1252; plain ASCII and
    // the empty text are valid UTF-8. \xF5 would start a character beyond U+10FFFF.
    const std::pair<std::string, CsvEncoding> cases[] = {
        {kMark + "a;b", CsvEncoding::Utf8WithMark},
        {kMark + "\xE4", CsvEncoding::Utf8WithMark},
        {"a;b", CsvEncoding::Utf8},
        {"", CsvEncoding::Utf8},
        {"\xC3\xA4;\xE2\x82\xAC;\xF0\x9F\x98\x80", CsvEncoding::Utf8},
        {"\xE4ij\xE4", CsvEncoding::Windows1252},
        {"\xC0\xAE", CsvEncoding::Windows1252},     // overlong
        {"\xED\xA0\x80", CsvEncoding::Windows1252}, // surrogate
        {"\xC3", CsvEncoding::Windows1252},         // cut short
        {"\xF5\x80\x80\x80", CsvEncoding::Windows1252},
    };
    for (const auto& [bytes, encoding] : cases)
        EXPECT_EQ(detectCsvEncoding(bytes), encoding) << shown(bytes);
    EXPECT_EQ(withoutByteOrderMark(kMark + "x"), "x");
    EXPECT_EQ(withoutByteOrderMark("x"), "x");
}

TEST(CsvSeparator, SemicolonThenTabThenCommaOutsideQuotes) {
    // Rank decides, not position or number: "a,b;c" gives the semicolon although the comma comes
    // first. Later lines count as well, as in "a,b\r\nc;d", and a text with no separator gives a
    // comma.
    const std::pair<std::string, char> cases[] = {
        {"nimi;seura;pelo", ';'}, {"a,b;c", ';'},      {"a\tb,c", '\t'},
        {"a\tb;c", ';'},          {"a,b,c", ','},      {"abc", ','},
        {"\"a;b\",c", ','},       {"a,b\r\nc;d", ';'}, {"\"x\r\n;\",y\r\n", ','},
        {"\"a\"\"b;\";c", ';'},
    };
    for (const auto& [text, sep] : cases)
        EXPECT_EQ(detectCsvSeparator(text), sep) << shown(text);
}

TEST(CsvText, Windows1252OrTheFirstCharacterItCannotHold) {
    const auto utf8 = csvFieldToCp1252("\xC3\x84rr\xC3\xA4 \xE2\x82\xAC", CsvEncoding::Utf8);
    EXPECT_TRUE(utf8.ok);
    EXPECT_EQ(utf8.text, "\xC4rr\xE4 \x80");
    // Two characters here have no windows-1252 byte, and the first of them is the one reported.
    const auto polish = csvFieldToCp1252("\xC5\x81"
                                         "od\xC5\xBA",
                                         CsvEncoding::Utf8WithMark);
    EXPECT_FALSE(polish.ok);
    EXPECT_EQ(polish.badChar, U'\u0141');
    // Bytes that are not valid UTF-8 also fail, but with badChar 0, as there is no character to
    // name.
    const auto broken = csvFieldToCp1252("a\xE4", CsvEncoding::Utf8WithMark);
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.badChar, 0u);
    const auto ansi = csvFieldToCp1252("\xE4\x80", CsvEncoding::Windows1252);
    EXPECT_TRUE(ansi.ok);
    EXPECT_EQ(ansi.text, "\xE4\x80");
}

// Any windows-1252 cells written as a file come back unchanged from the reader.
TEST(CsvDocument, RoundTripsThroughTheReader) {
    std::mt19937 rng(1252);
    // Holds all that quoting and the guard react to, and \x81, a byte windows-1252 assigns no
    // character, which must survive the trip too.
    const std::string alphabet = "ab ;\"\r\n\t=+-@',.0123\xE4\xD6\x80\x81\x9F\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::vector<Fields> rows(1 + rng() % 4);
        for (auto& row : rows) {
            // Two columns or more put a semicolon outside quotes on every row. With one column a
            // file could have none, and the separator would then be detected as a comma.
            row.resize(2 + rng() % 4); // the files written always have several columns
            for (auto& cell : row)
                for (int k = static_cast<int>(rng() % 7); k > 0; --k)
                    cell += alphabet[rng() % alphabet.size()];
        }
        const std::string file = csvDocument(rows);
        ASSERT_EQ(detectCsvEncoding(file), CsvEncoding::Utf8WithMark);
        const auto text = withoutByteOrderMark(file);
        ASSERT_EQ(detectCsvSeparator(text), ';') << shown(file);
        const auto records = readCsvRecords(text, ';');
        ASSERT_EQ(records.size(), rows.size()) << shown(file);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The reader leaves the fields in the file's UTF-8, so they are converted before they
            // are compared with the windows-1252 cells.
            Fields back;
            for (const auto& field : records[r].fields)
                back.push_back(csvFieldToCp1252(field, CsvEncoding::Utf8WithMark).text);
            ASSERT_EQ(back, rows[r]) << shown(file);
        }
    }
}

// A text read a block of whole lines at a time finds the layout and the records that the
// whole text gives, whatever the blocks: quoted line breaks across blocks, CR LF, a mark.
TEST(CsvBlocks, AnyCutIntoBlocksReadsAsTheWholeText) {
    std::mt19937 rng(2024);
    // Drawn a byte at a time, \xC3 and \xA4 sometimes meet as a valid ä and sometimes stand alone,
    // so both valid and broken UTF-8 turn up. Quotes and line breaks are listed twice to come up
    // more often.
    const std::string alphabet = "ab ;,\t\"\"\r\n\n\r'\xC3\xA4\xE4";
    for (int round = 0; round < 3000; ++round) {
        std::string text = rng() % 4 == 0 ? kMark : "";
        for (int k = static_cast<int>(rng() % 40); k > 0; --k)
            text += alphabet[rng() % alphabet.size()];
        const std::string_view body = withoutByteOrderMark(text);
        const char sep = detectCsvSeparator(body);
        const auto whole = readCsvRecords(body, sep);
        const std::size_t blockSize = 1 + rng() % 12;

        CsvLayoutScan layout;
        std::vector<CsvRecord> read;
        CsvBlockRecords records(sep, [&](CsvRecord&& r) { read.push_back(std::move(r)); });
        // The blocks are cut from the text with its mark, while the whole reading got the body
        // without it; the records must agree all the same.
        forEachBlockOfText(text, blockSize, [&](std::string_view block) {
            layout.take(block);
            records.take(block);
        });
        // Only the end of the text shows that an open quote is never closed, so this call has to
        // come before the comparisons.
        records.finish();
        ASSERT_EQ(layout.encoding(), detectCsvEncoding(text)) << shown(text);
        ASSERT_EQ(layout.separator(), sep) << shown(text);
        ASSERT_EQ(read.size(), whole.size()) << shown(text) << " in blocks of " << blockSize;
        for (std::size_t i = 0; i < read.size(); ++i) {
            ASSERT_EQ(read[i].line, whole[i].line) << shown(text) << " #" << i;
            ASSERT_EQ(read[i].fields, whole[i].fields) << shown(text) << " #" << i;
            ASSERT_EQ(read[i].unclosedQuote, whole[i].unclosedQuote) << shown(text) << " #" << i;
        }
    }
}

// A quote left open gathers the blocks after it only up to the longest line: the record is
// refused at its own line, as the whole text refuses it.
TEST(CsvBlocks, AnOpenQuotePastTheLongestLineIsRefusedAtItsLine) {
    std::string text = "a;b\r\nc;\"open\r\n";
    for (int i = 0; i < 2000; ++i)
        text += std::string(60, 'x') + "\r\n";
    std::size_t taken = 0;
    CsvBlockRecords records(';', [&](CsvRecord&&) { ++taken; });
    // Covers both calls, since the refusal may come while blocks are taken or at the end.
    try {
        forEachBlockOfText(text, 4096, [&](std::string_view block) { records.take(block); });
        records.finish();
        FAIL() << "not refused";
    } catch (const TooLongError& e) {
        // The line where the quote opened, not the one where the limit was passed.
        EXPECT_EQ(e.line(), 2u);
    }
    // The complete first record was handed on before the refusal; the refused one never was.
    EXPECT_EQ(taken, 1u);
    EXPECT_THROW(readCsvRecords(text, ';'), TooLongError);
}
