/*
 * Checks the CSV import and export of the player list. readPlayerImport turns file bytes into rows
 * judged against the active and passive lists, or into one error for the whole file.
 * applyPlayerImport then puts the additions and the chosen updates into the active list; between
 * the two calls, setUpdate can switch a single update off. playerListCsv goes the other way, and
 * one test feeds its output back to the reader. Files may be UTF-8 or windows-1252, but grids and
 * import rows hold windows-1252 bytes, so expected texts spell Ä as the single byte \xC4.
 */
#include "RegisterTestSupport.h"

#include "common/Text.h"
#include "register/PlayerListCsv.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace tk;
using namespace tktest;

namespace {

// The UTF-8 byte order mark. The reader must not take it as part of the first title or name, and
// playerListCsv puts it in front of its output.
const std::string kMark = "\xEF\xBB\xBF";

// Aino and Bertta are the names that an imported row can match, giving an update where the rating
// differs and Unchanged where it is the same.
StringGrid registerActive() {
    return listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta Esimerkki", "ABC", "1600"}});
}
StringGrid registerPassive() {
    return listOf({{"Cecilia Passiivi", "QSK", "1400"}});
}

const char* kindName(ImportKind kind) {
    switch (kind) {
    case ImportKind::Add:
        return "Add";
    case ImportKind::Update:
        return "Update";
    case ImportKind::Unchanged:
        return "Unchanged";
    case ImportKind::Refused:
        return "Refused";
    }
    // Reached only for a value that is none of the four kinds.
    return "?";
}

} // namespace

// One file with a row of every kind; each row is judged as the new-player panel would.
TEST(PlayerImport, EachRowJudgedByThePanelRules) {
    struct Case {
        std::string line; // UTF-8, as a spreadsheet writes it
        ImportKind kind;
        std::string name, club, rating, reason;
    };
    // The longest name allowed is 50 characters and the longest club 20, so the cases try 50 and
    // 51 for names and 21 for clubs.
    const std::string long51(51, 'n');
    const std::string long50(50, 'n');
    const std::vector<Case> cases = {
        {"Aapo Uusi;QSK;1700", ImportKind::Add, "Aapo Uusi", "QSK", "1700", ""},
        {"aino esimerkki;QSK;1541", ImportKind::Update, "aino esimerkki", "QSK", "1541", ""},
        {"Bertta Esimerkki;XYZ;1600", ImportKind::Unchanged, "Bertta Esimerkki", "XYZ", "1600", ""},
        {"Cecilia Passiivi;;1500", ImportKind::Refused, "Cecilia Passiivi", "", "1500",
         "Pelaaja on jo passiivisten listassa!"},
        {"Eero;QSK;1500", ImportKind::Refused, "Eero", "QSK", "1500",
         "Virheellinen pelaajan nimi!"},
        {"Fanni Esimerkki;QSK;999", ImportKind::Refused, "Fanni Esimerkki", "QSK", "999",
         "Virheellinen peloluku!"},
        {"Gunnar Esimerkki;QSK;3501", ImportKind::Refused, "Gunnar Esimerkki", "QSK", "3501",
         "Virheellinen peloluku!"},
        {"Hanna Esimerkki;QSK;1500.5", ImportKind::Refused, "Hanna Esimerkki", "QSK", "1500.5",
         "Virheellinen peloluku!"},
        {"Iida Esimerkki;QSK;", ImportKind::Refused, "Iida Esimerkki", "QSK", "",
         "Virheellinen peloluku!"},
        {"AAPO UUSI;QSK;1800", ImportKind::Refused, "AAPO UUSI", "QSK", "1800",
         "Nimi on jo rivill\xE4 2"},
        {"\xC5\x81ukasz Nowak;QSK;1500", ImportKind::Refused, "", "", "",
         "Merkki\xE4 ei voi tallentaa"},
        {"\"Virtanen, Ville\";\"Q,SK\";2000", ImportKind::Add, "Virtanen. Ville", "Q.SK", "2000",
         ""},
        {long51 + ";QSK;1500", ImportKind::Refused, long51, "QSK", "1500",
         "Nimi on yli 50 merkki\xE4"},
        {long50 + ";QSK;1500", ImportKind::Add, long50, "QSK", "1500", ""},
        {"Jussi Esimerkki;" + std::string(21, 'c') + ";1500", ImportKind::Refused,
         "Jussi Esimerkki", std::string(21, 'c'), "1500", "Seura on yli 20 merkki\xE4"},
        {" Kalle Esimerkki ; QSK ; 1000 ", ImportKind::Add, "Kalle Esimerkki", "QSK", "1000", ""},
        {"Lauri Esimerkki;QSK;3500;ylim\xC3\xA4\xC3\xA4r\xC3\xA4inen", ImportKind::Add,
         "Lauri Esimerkki", "QSK", "3500", ""},
        {"\"Mona\nEsimerkki\";QSK;1500", ImportKind::Refused, "Mona\nEsimerkki", "QSK", "1500",
         "Rivinvaihto tai ohjausmerkki kent\xE4ss\xE4"},
        {"\xC3\x84ij\xC3\xA4 \xC3\x96rn;\xE2\x82\xAC;+1500", ImportKind::Add, "\xC4ij\xE4 \xD6rn",
         "\x80", "1500", ""},
        {";;", ImportKind::Refused, "", "", "", "(not a row)"},
        {"Niina Esimerkki;QSK;\"15", ImportKind::Refused, "", "", "",
         "Lainausmerkki j\xE4i sulkematta"},
    };
    std::string file = "Nimi;Seura;Pelo\r\n";
    for (const auto& c : cases)
        file += c.line + "\r\n";
    const PlayerImport import = readPlayerImport(file, registerActive(), registerPassive());
    EXPECT_EQ(import.error, "");
    EXPECT_TRUE(import.header);
    EXPECT_EQ(import.encoding, CsvEncoding::Utf8);
    EXPECT_EQ(import.separator, ';');
    // next counts the rows returned and line the lines of the file. They drift apart, because an
    // empty row takes a line but gives no row, and a quoted field may span two lines.
    std::size_t next = 0;
    std::size_t line = 2;
    for (const auto& c : cases) {
        const std::size_t thisLine = line;
        line += 1 + static_cast<std::size_t>(std::count(c.line.begin(), c.line.end(), '\n'));
        if (c.reason == "(not a row)")
            continue;
        ASSERT_LT(next, import.rows.size()) << c.line;
        const ImportRow& row = import.rows[next++];
        EXPECT_EQ(row.line, thisLine) << c.line;
        EXPECT_STREQ(kindName(row.kind), kindName(c.kind)) << c.line;
        EXPECT_EQ(row.reason, c.reason) << c.line;
        // Where a character cannot be stored or a quote is left open, only the line, kind and
        // reason are checked, not the texts.
        if (c.reason.starts_with("Merkki") || c.reason.starts_with("Lainaus"))
            continue;
        EXPECT_EQ(row.name, c.name) << c.line;
        EXPECT_EQ(row.club, c.club) << c.line;
        EXPECT_EQ(row.rating, c.rating) << c.line;
    }
    EXPECT_EQ(next, import.rows.size());
    // registerRating is the rating held before the import, 1525 against the file's 1541 for Aino.
    // An unchanged row has it too.
    EXPECT_EQ(import.rows[1].registerRating, "1525");
    EXPECT_EQ(import.rows[2].registerRating, "1600");
    // Index 10 is the row with Ł, as no case before it is skipped. The code point is kept so that
    // the character can be named, since the windows-1252 texts have no byte for it.
    EXPECT_EQ(import.rows[10].badChar, U'\u0141');
}

// The same two players in every encoding and with every separator the reader takes.
TEST(PlayerImport, EncodingsAndSeparators) {
    struct Case {
        const char* what;
        std::string bytes;
        CsvEncoding encoding;
        char separator;
        bool header;
    };
    // Without a mark, the bytes decide the encoding: \xC4 would start a two-byte UTF-8 character,
    // which the letter i cannot continue, so such a file is read as windows-1252. The cases also
    // vary the line ends (CR LF, LF, CR alone), leave out the last one, and put the columns in
    // another order, where the titles say which is which.
    const std::vector<Case> cases = {
        {"UTF-8 with its mark",
         kMark +
             "Pelaaja;Seura;Pelo\r\n\xC3\x84ij\xC3\xA4 \xC3\x96rn;QSK;1600\r\nAapo Uusi;;1700\r\n",
         CsvEncoding::Utf8WithMark, ';', true},
        {"UTF-8", "\xC3\x84ij\xC3\xA4 \xC3\x96rn;QSK;1600\nAapo Uusi;;1700", CsvEncoding::Utf8, ';',
         false},
        {"windows-1252, commas",
         "nimi,seura,rating\r\n\xC4ij\xE4 \xD6rn,QSK,1600\r\nAapo Uusi,,1700\r\n",
         CsvEncoding::Windows1252, ',', true},
        {"windows-1252, tabs, quotes", "\"\xC4ij\xE4 \xD6rn\"\tQSK\t1600\r\nAapo Uusi\t\t1700\r\n",
         CsvEncoding::Windows1252, '\t', false},
        {"titles in another order and case",
         "PELO;Pelaaja;SEURA\r1600;\xC4ij\xE4 \xD6rn;QSK\r1700;Aapo Uusi;\r",
         CsvEncoding::Windows1252, ';', true},
    };
    for (const auto& c : cases) {
        // With both lists empty no name can match, so the two players come out as additions.
        const PlayerImport import = readPlayerImport(c.bytes, makePlayerList(), makePlayerList());
        EXPECT_EQ(import.error, "") << c.what;
        EXPECT_EQ(import.encoding, c.encoding) << c.what;
        EXPECT_EQ(import.separator, c.separator) << c.what;
        EXPECT_EQ(import.header, c.header) << c.what;
        ASSERT_EQ(import.rows.size(), 2u) << c.what;
        EXPECT_EQ(import.rows[0].kind, ImportKind::Add) << c.what;
        EXPECT_EQ(import.rows[0].name, "\xC4ij\xE4 \xD6rn") << c.what;
        EXPECT_EQ(import.rows[0].club, "QSK") << c.what;
        EXPECT_EQ(import.rows[0].rating, "1600") << c.what;
        EXPECT_EQ(import.rows[1].name, "Aapo Uusi") << c.what;
        EXPECT_EQ(import.rows[1].club, "") << c.what;
        EXPECT_EQ(import.rows[1].rating, "1700") << c.what;
    }
}

TEST(PlayerImport, WholeFileRefusals) {
    // A file can have nothing but blank rows or titles, or lack a column it needs. "Seura;Pelo" is
    // still taken as a title row, and the error names the missing column; without that, "QSK"
    // could pass for a player's name. The club column is not among the required ones.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Tiedostossa ei ole pelaajia."},
        {kMark, "Tiedostossa ei ole pelaajia."},
        {";;\r\n\r\n", "Tiedostossa ei ole pelaajia."},
        {"Nimi;Seura;Pelo\r\n", "Tiedostossa ei ole pelaajia."},
        {"Seura;Pelo\r\nQSK;1500\r\n",
         "Otsikkorivilt\xE4 puuttuu sarake \"nimi\" tai \"pelaaja\"."},
        {"Nimi;Seura\r\nAino Esimerkki;QSK\r\n",
         "Otsikkorivilt\xE4 puuttuu sarake \"pelo\" tai \"rating\"."},
    };
    for (const auto& [bytes, error] : cases) {
        const PlayerImport import = readPlayerImport(bytes, makePlayerList(), makePlayerList());
        EXPECT_EQ(import.error, error) << bytes;
        EXPECT_TRUE(import.rows.empty()) << bytes;
    }
}

TEST(PlayerImport, BrokenUtf8AfterTheMarkAndUndefinedBytesAreRefusedByRow) {
    // The mark settles the encoding, so a broken byte does not turn the file into windows-1252.
    // \xE4 starts a three-byte character that the letter s cannot continue; only Bertta's row is
    // refused, and Aino's stays good.
    const PlayerImport marked =
        readPlayerImport(kMark + "Aino Esimerkki;QSK;1500\r\nBertta \xE4sim;QSK;1500\r\n",
                         makePlayerList(), makePlayerList());
    ASSERT_EQ(marked.rows.size(), 2u);
    EXPECT_EQ(marked.rows[0].kind, ImportKind::Add);
    EXPECT_EQ(marked.rows[1].reason, "Virheellinen UTF-8-merkki");
    // Zero, because the broken bytes give no code point to report.
    EXPECT_EQ(marked.rows[1].badChar, 0u);
    // This file has no mark and is not valid UTF-8, so it is read as windows-1252, where \x81 has
    // no character. It is refused with the same reason as a control character, while the Ä and ä
    // of the next row are fine.
    const PlayerImport ansi = readPlayerImport("Aino \x81sim;QSK;1500\r\n\xC4ij\xE4 Esim;;1500",
                                               makePlayerList(), makePlayerList());
    ASSERT_EQ(ansi.rows.size(), 2u);
    EXPECT_EQ(ansi.rows[0].reason, "Rivinvaihto tai ohjausmerkki kent\xE4ss\xE4");
    EXPECT_EQ(ansi.rows[1].kind, ImportKind::Add);
}

TEST(PlayerImport, ApplyAddsUpdatesAsChosenAndSorts) {
    // The list starts unsorted and has Aino twice, in different case, so the test can see both the
    // sorting and an update that reaches two rows.
    StringGrid sg1 = listOf({{"Bertta Esimerkki", "ABC", "1600"},
                             {"Aino Esimerkki", "QSK", "1525"},
                             {"aino esimerkki", "XYZ", "1500"}});
    const StringGrid sg3 = registerPassive();
    PlayerImport import = readPlayerImport("Nimi;Pelo\r\nAINO ESIMERKKI;1541\r\nBertta Esimerkki;"
                                           "1650\r\n\xD6hman Pekka;1450\r\nAapo Uusi;1700\r\n"
                                           "Cecilia Passiivi;1500\r\n",
                                           sg1, sg3);
    ASSERT_EQ(import.rows.size(), 5u);
    EXPECT_EQ(import.rows[0].kind, ImportKind::Update);
    EXPECT_EQ(import.rows[1].kind, ImportKind::Update);
    import.rows.setUpdate(1, false); // keep Bertta's rating
    const ImportResult result = applyPlayerImport(import, sg1);
    // The counts are of import rows, not of list rows: AINO ESIMERKKI changes two rows of the list
    // but counts as one update. Öhman and Aapo are the two additions, and Cecilia is refused as
    // passive.
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.updated, 1);
    // Both rows of Aino, whatever their case, take the file's rating; Bertta keeps hers; the
    // new players have no club, as the file has no such column.
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aapo Uusi", "", "1700"},
                                             {"Aino Esimerkki", "QSK", "1541"},
                                             {"aino esimerkki", "XYZ", "1541"},
                                             {"Bertta Esimerkki", "ABC", "1600"},
                                             {"\xD6hman Pekka", "", "1450"}}));
}

TEST(PlayerImport, NothingToApplyLeavesTheListAlone) {
    StringGrid sg1 =
        listOf({{"Bertta Esimerkki", "ABC", "1600"}, {"Aino Esimerkki", "QSK", "1525"}});
    // One row of each kind that changes nothing: Aino has the rating she already had, Bertta's
    // update is switched off below, and Eero is refused.
    PlayerImport import =
        readPlayerImport("Aino Esimerkki;QSK;1525\r\nBertta Esimerkki;ABC;1700\r\nEero;;1500", sg1,
                         makePlayerList());
    import.rows.setUpdate(1, false);
    const ImportResult result = applyPlayerImport(import, sg1);
    // Bertta still stands before Aino afterwards: with nothing applied, the list is not sorted
    // either.
    EXPECT_FALSE(result.changed());
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Bertta Esimerkki", "ABC", "1600"},
                                             {"Aino Esimerkki", "QSK", "1525"}}));
}

TEST(PlayerListCsv, ExactBytes) {
    // The blank row in the middle must give no line. The last player needs quoting in two ways,
    // for the quotes in the name and for the separator in the club.
    const StringGrid list = listOf({{"Aino Esimerkki", "QSK", "1525"},
                                    {"", "", ""},
                                    {"\xC4ij\xE4 \"Pikku\" \xD6rn", "A;B", "1600"}});
    // Quotes inside a field are doubled and the field is put in quotes; Ä, one byte C4 in the
    // list, becomes C3 84.
    EXPECT_EQ(playerListCsv(list), kMark +
                                       "Pelaaja;Seura;Pelo\r\nAino Esimerkki;QSK;1525\r\n"
                                       "\"\xC3\x84ij\xC3\xA4 \"\"Pikku\"\" \xC3\x96rn\";\"A;B\";"
                                       "1600\r\n");
    EXPECT_EQ(playerListCsv(makePlayerList()), kMark + "Pelaaja;Seura;Pelo\r\n");
}

// A list written out and read into an empty register gives every player back as they were.
TEST(PlayerListCsv, RoundTripsThroughTheImport) {
    // Texts that a plain reading would alter: the import trims spaces, yet " Alussa väli" and a
    // club of one space must come back whole. A leading =, +, - or @ can make a spreadsheet read a
    // cell as a formula, and a name may itself begin with an apostrophe. The bytes 80, 8A, 9C and
    // 9F are characters of windows-1252 that lie outside Latin-1, so their code points differ from
    // their byte values. The ratings take in both limits, 1000 and 3500.
    const std::vector<Row> players = {
        {"Aino Esimerkki", "QSK", "1525"},
        {"\xC4ij\xE4 \xD6rn", "\x80uro", "3500"},
        {" Alussa v\xE4li", "", "1000"},
        {"=Kaava Esimerkki", "@seura", "1600"},
        {"-Miinus Esimerkki", "+", "1601"},
        {"'Heittomerkki", "'=x", "1602"},
        {"Lainaus \"X\" Esimerkki", "a;b", "2000"},
        {"\xC5sa \x8A\x9C\x9F\xFF", " ", "1999"},
    };
    const StringGrid list = listOf(players);
    const PlayerImport import =
        readPlayerImport(playerListCsv(list), makePlayerList(), makePlayerList());
    EXPECT_EQ(import.error, "");
    ASSERT_EQ(import.rows.size(), players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const ImportRow& row = import.rows[i];
        EXPECT_EQ(row.kind, ImportKind::Add) << players[i].name << ": " << row.reason;
        EXPECT_EQ((Row{row.name, row.club, row.rating}), players[i]);
    }
}

// Every repeat of a name, in any case, is refused naming the first row that gave it, however
// many there are and wherever they stand; a passive name is refused each time as passive; a
// row refused for another reason leaves the name free for a later row.
TEST(PlayerImport, RepeatedNamesNameTheirFirstRow) {
    std::string file = "Nimi;Seura;Pelo\r\n"
                       "Aino Esimerkki;QSK;1500\r\n"    // 2: refused for its rating
                       "Cecilia Passiivi;QSK;1500\r\n"; // 3: passive
    std::vector<std::pair<ImportKind, std::string>> expected = {
        {ImportKind::Refused, "Virheellinen peloluku!"},
        {ImportKind::Refused, "Pelaaja on jo passiivisten listassa!"}};
    file.replace(file.find("1500"), 4, "999");
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0) {
            file += (i % 2 ? "AINO ESIMERKKI" : "Aino Esimerkki") + std::string(";QSK;1600\r\n");
            expected.emplace_back(i == 0 ? ImportKind::Update : ImportKind::Refused,
                                  i == 0 ? "" : "Nimi on jo rivill\xE4 4");
        } else if (i % 3 == 1) {
            file += "cecilia passiivi;;1500\r\n";
            expected.emplace_back(ImportKind::Refused, "Pelaaja on jo passiivisten listassa!");
        } else {
            file += "Pelaaja " + std::to_string(i % 200 + 10000) + ";;1500\r\n";
            const bool first = i < 600;
            expected.emplace_back(first ? ImportKind::Add : ImportKind::Refused,
                                  first ? ""
                                        : "Nimi on jo rivill\xE4 " + std::to_string(4 + i % 600));
        }
    }
    const PlayerImport import = readPlayerImport(file, registerActive(), registerPassive());
    ASSERT_EQ(import.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ImportRow row = import.rows[i];
        ASSERT_EQ(row.line, i + 2);
        ASSERT_EQ(kindName(row.kind), kindName(expected[i].first)) << "line " << row.line;
        ASSERT_EQ(row.reason, expected[i].second) << "line " << row.line;
        // A refused row has no register rating, even for Aino, who is in the register.
        if (row.kind == ImportKind::Refused) {
            ASSERT_EQ(row.registerRating, "") << "line " << row.line;
        }
    }
}

// The packed rows give back every text of every row as it was put in, across the blocks
// they are packed in, and keep what is changed afterwards.
TEST(ImportRows, EveryRowComesBackAsItWasGiven) {
    ImportRows rows;
    std::vector<ImportRow> given;
    std::mt19937 rng(50);
    for (int i = 0; i < 20000; ++i) {
        ImportRow row;
        // Line numbers pass 32 bits from i = 4295 on, and at i = 7 one passes 2 to the power 40,
        // so packing them into 32 bits would show.
        row.line = static_cast<std::size_t>(i) * 1000003u + (i == 7 ? std::size_t{1} << 40 : 0);
        row.kind = static_cast<ImportKind>(rng() % 4);
        // Every fifth name is empty, and some others by chance. fileName is filled just for those
        // rows, so one of the two texts is present in each row. The spelling of 300,000 letters
        // comes at multiples of 1000, which are multiples of 5 as well, 20 times in all.
        row.name = i % 5 ? std::string(rng() % 60, static_cast<char>('a' + i % 26)) : "";
        row.club = std::string(rng() % 25, '\xE4');
        row.rating = std::to_string(1000 + i);
        // A long spelling now and then fills a text block at once.
        row.fileName = row.name.empty() ? std::string(i % 1000 == 0 ? 300000 : 9, 'F') : "";
        row.registerRating = i % 3 ? "" : "1500";
        row.reason = i % 4 ? "" : "syy " + std::to_string(i);
        row.badChar = i % 7 ? 0 : U'\u0141' + static_cast<char32_t>(i);
        row.update = i % 2;
        rows.push_back(row);
        given.push_back(row);
    }
    rows.setUpdate(3, true);
    given[3].update = true;
    // Refusing row 4 after packing replaces the reason it was given, "syy 4", by a longer one. Its
    // other texts, and the rows around it, must stay as they were.
    rows.refuse(4, "hyl\xE4tty");
    given[4].kind = ImportKind::Refused;
    given[4].reason = "hyl\xE4tty";
    given[4].registerRating.clear();
    ASSERT_EQ(rows.size(), given.size());
    std::size_t i = 0;
    for (const ImportRow& row : rows) {
        const ImportRow& want = given[i];
        ASSERT_EQ(row.line, want.line) << i;
        ASSERT_EQ(kindName(row.kind), kindName(want.kind)) << i;
        // The kind can also be asked by index without taking the row, and both ways must agree.
        ASSERT_EQ(rows.kind(i), want.kind) << i;
        ASSERT_EQ(row.name, want.name) << i;
        ASSERT_EQ(row.club, want.club) << i;
        ASSERT_EQ(row.rating, want.rating) << i;
        ASSERT_EQ(row.fileName, want.fileName) << i;
        ASSERT_EQ(row.registerRating, want.registerRating) << i;
        ASSERT_EQ(row.reason, want.reason) << i;
        ASSERT_EQ(row.badChar, want.badChar) << i;
        ASSERT_EQ(row.update, want.update) << i;
        ++i;
    }
    // Shows that the loop over rows ended at the last row, not before it.
    EXPECT_EQ(i, given.size());
    // given.size() is the first index past the end, where at must throw instead of reading on.
    EXPECT_THROW(rows.at(given.size()), std::out_of_range);
}
