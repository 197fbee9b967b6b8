/*
 * Checks the export of the results table in two stages: the visible, filled rows are first
 * collected as plain texts, then written as semicolon-separated text with a byte order mark and
 * decimal commas. Column widths decide what is exported, so the tests set them before asking for
 * rows. The last test sends the text back through the CSV reader to show that separators, quotes
 * and non-ASCII letters survive.
 */
#include "tournament/ResultsCsv.h"

#include "ResultsTable.h"
#include "common/Csv.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::resultsTable;

namespace {

const ColumnMap kMap;
using Rows = std::vector<std::vector<std::string>>;

// The table as the window has it: titles, the creation widths, the parking column hidden.
StringGrid titledTable(const std::vector<tk::testing::Entry>& entries) {
    StringGrid grid = resultsTable(entries);
    const std::pair<int, const char*> titles[] = {{0, "Nr"},
                                                  {kMap.colPlayer, "Pelaaja"},
                                                  {kMap.colClub, "Seura"},
                                                  {kMap.colGroup, "Ryhm\xE4"},
                                                  {kMap.colPoints, "Pisteet"},
                                                  {kMap.colOldPelo, "Vanha pelo"},
                                                  {kMap.colNewPelo, "Uusi pelo"},
                                                  {kMap.colChange, "Muutos"},
                                                  {kMap.colComparison, "Vertailu"},
                                                  {kMap.colPlace, "Sija"}};
    for (const auto& [col, title] : titles)
        grid.setCell(col, 0, title);
    // A negative width hides the column, which keeps it out of the export.
    grid.setColWidth(kMap.colParking, -1);
    return grid;
}

} // namespace

TEST(ResultsCsv, VisibleColumnsInOrderWithRunningNumbers) {
    StringGrid grid = titledTable({{"Aino", "2.5", "1525"}, {"Bertta", "0.5", "1600"}});
    grid.setCell(kMap.colChange, 1, "+12");
    grid.setCell(kMap.colChange, 2, "-7");
    grid.setCell(kMap.colPlace, 1, "1.");
    grid.setCell(kMap.colComparison, 2, "=1+1");
    grid.setCell(kMap.colParking, 1, "never");
    grid.setColWidth(kMap.colClub, -1);
    // Width 0 hides a column just as -1 does.
    grid.setColWidth(kMap.colGroup, 0);
    // The numbers under "Nr" are produced by the export, as column 0 holds no text below its
    // title.
    EXPECT_EQ(resultsTableRows(grid), (Rows{{"Nr", "Pelaaja", "Pisteet", "Vanha pelo", "Uusi pelo",
                                             "Muutos", "Vertailu", "Sija"},
                                            {"1", "Aino", "2.5", "1525", "", "+12", "", "1."},
                                            {"2", "Bertta", "0.5", "1600", "", "-7", "=1+1", ""}}));
    // The apostrophe keeps a spreadsheet from running "=1+1" as a formula; "+12" and "-7" are
    // plain numbers and go without it. The collected rows above still hold the raw text.
    EXPECT_EQ(resultsTableCsv(grid),
              "\xEF\xBB\xBFNr;Pelaaja;Pisteet;Vanha pelo;Uusi pelo;Muutos;Vertailu;Sija\r\n"
              "1;Aino;2,5;1525;;+12;;1.\r\n"
              "2;Bertta;0,5;1600;;-7;'=1+1;\r\n");
}

// The point changes only between digits, so a place such as "1." keeps it.
TEST(ResultsCsv, OnlyWholeDecimalNumbersTakeTheComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2,5"}, {"-0.25", "-0,25"}, {"+1.5", "+1,5"},   {"10", "10"},   {"1.", "1."},
        {".5", ".5"},   {"3-5.", "3-5."},   {"1.2.3", "1.2.3"}, {"a.5", "a.5"}, {"", ""},
    };
    for (const auto& [cell, field] : cases)
        EXPECT_EQ(decimalCommaForSpreadsheet(cell), field) << cell;
}

TEST(ResultsCsv, EmptyTableGivesTheTitlesOnlyAndBlankRowsAreLeftOut) {
    EXPECT_EQ(resultsTableRows(titledTable({})).size(), 1u);
    // The blank middle row is dropped but still uses up number 2, so Bertta keeps the number of
    // her table row.
    StringGrid grid = titledTable({{"Aino", "1", "1525"}, {"", "", ""}, {"Bertta", "0", "1600"}});
    const Rows rows = resultsTableRows(grid);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[2][1], "Bertta");
}

// What the file holds reads back cell for cell, with the decimal comma.
TEST(ResultsCsv, ReadsBackThroughTheRecordReader) {
    // The name holds the separator and quotes, which forces quoting, and the second name's leading
    // blank must not be trimmed.
    StringGrid grid =
        titledTable({{"\xC4ij\xE4; \"Pikku\"", "1.5", "1525"}, {" Bertta", "0", "1600"}});
    Rows rows = resultsTableRows(grid);
    ASSERT_EQ(rows[1][4], "1.5");
    // The file has the decimal comma where the collected rows have the point; the other points
    // cell, "0", needs no change.
    rows[1][4] = "1,5";
    const std::string file = resultsTableCsv(grid);
    const auto text = withoutByteOrderMark(file);
    const auto records = readCsvRecords(text, detectCsvSeparator(text));
    // A fatal check, because the loop indexes the records by row.
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> back;
        for (const auto& f : records[r].fields)
            back.push_back(csvFieldToCp1252(f, CsvEncoding::Utf8WithMark).text);
        EXPECT_EQ(back, rows[r]);
    }
}
