/*
 * Tests reading player lists with separate surname and first-name columns, from raw bytes to three
 * results: a plain list of players, an import judged row by row against the register's two lists,
 * and a lookup searched by typed words. The inputs are semicolon-separated byte strings built in
 * the code, so no test touches a disk. Text is expected in windows-1252 whatever encoding the
 * bytes came in, which is why names and messages carry escapes such as \xE4. List reading and
 * import share the header layout and the choice of rating column, but differ on duplicates and
 * missing ratings: the list keeps such rows, the import refuses them.
 */
#include "RegisterTestSupport.h"

#include "register/FederationList.h"
#include "register/PlayerListCsv.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tktest;

namespace {

// The UTF-8 byte order mark. A list that starts with it must still have its first column title
// recognised.
const std::string kMark = "\xEF\xBB\xBF";
// Column positions count from 0 here: surname 1, first name 2, club 3, "Selo" 4, "Selopelej\xE4"
// 5. The column numbers in the tests below rest on this order, so a column added or moved changes
// them too.
const std::string kFederationHeader =
    "Id;Sukunimi;Etunimi;Seura;Selo;Selopelej\xE4;Ik\xE4ryhm\xE4;Maa;Lisenssi\r\n";

// Flattens the players into one string, so a single comparison covers their number, order and
// fields. An empty list gives an empty string, and a player without an id leaves a line ending in
// "|".
std::string describe(const std::vector<FederationPlayer>& players) {
    std::string out;
    for (const auto& p : players)
        out += p.name + "|" + p.club + "|" + std::to_string(p.rating) + "|" + p.id + "\n";
    return out;
}

} // namespace

// Each file is a whole list as the federation or a club would hand it over; the players
// are what the register would take from it.
TEST(FederationList, LayoutsAndEncodings) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string players; // name|club|rating|id lines, windows-1252
        std::string error;
        // Counts rows dropped while the rest of the list is still read. Cases that leave it out
        // expect 0.
        std::size_t skipped = 0;
    };
    // A rating that is empty or out of range becomes 0 and the player stays, so 999 and 3501, each
    // one step outside the limits, add nothing to the skipped count. A row is skipped when it has
    // no name or its name cannot be converted: of the three rows with ";;1500" and
    // "\xC5\x81ukasz", only Aho remains and the count is 2. Where both name columns are missing,
    // the error names "Sukunimi".
    const std::vector<Case> cases = {
        {"federation list, windows-1252",
         kFederationHeader + "1234;M\xE4kinen;Ville;TuTS;1650;120;;FIN;2027\r\n"
                             "2345;\xC5gren;\xD6rjan;HSK;;0;S60;SWE;\r\n",
         "M\xE4kinen Ville|TuTS|1650|1234\n\xC5gren \xD6rjan|HSK|0|2345\n", ""},
        {"federation list, UTF-8 with mark",
         kMark + "Id;Sukunimi;Etunimi;Seura;Selo;Selopelej\xC3\xA4;Ik\xC3\xA4ryhm\xC3\xA4;Maa;"
                 "Lisenssi\n"
                 "1234;M\xC3\xA4kinen;Ville;TuTS;1650;120;;FIN;2027\n",
         "M\xE4kinen Ville|TuTS|1650|1234\n", ""},
        {"membership sheet, UTF-8 without mark, columns between",
         "Sukunimi;Etunimi;J\xC3\xA4sennumero;Seura;Vahvuusluku\n"
         "Virtanen;Aino;17;QSK;1702\n",
         "Virtanen Aino|QSK|1702|\n", ""},
        {"a surname with a space, blanks around fields",
         "Sukunimi;Etunimi;Vahvuusluku\n von Bahr ; Anna ;1800\nde la Cruz;;1600\n",
         "von Bahr Anna||1800|\nde la Cruz||1600|\n", ""},
        {"the same name twice stays twice: two players of the federation",
         kFederationHeader + "1;Virtanen;Matti;QSK;1700;;;;\r\n2;Virtanen;Matti;TuTS;1500;;;;\r\n",
         "Virtanen Matti|QSK|1700|1\nVirtanen Matti|TuTS|1500|2\n", ""},
        {"a short row: the missing fields are empty", kFederationHeader + "7;Aho;Eero\r\n",
         "Aho Eero||0|7\n", ""},
        {"a rating outside 1000..3500 is none",
         "Sukunimi;Etunimi;Selo\nAho;Eero;999\nAho;Ilkka;3501\n", "Aho Eero||0|\nAho Ilkka||0|\n",
         ""},
        {"a row without a name, and a character windows-1252 cannot hold",
         "Sukunimi;Etunimi;Selo\n;;1500\nNowak;\xC5\x81ukasz;1500\nAho;Eero;1500\n",
         "Aho Eero||1500|\n", "", 2},
        {"no first-name column", "Id;Sukunimi;Seura;Selo\n1;Aho;QSK;1500\n", "",
         "Otsikkorivilt\xE4 puuttuu sarake \"Etunimi\"."},
        {"no rating column", "Sukunimi;Etunimi;Seura\nAho;Eero;QSK\n", "",
         "Otsikkorivilt\xE4 puuttuu pelon sarake (esimerkiksi \"Selo\" tai \"Vahvuusluku\")."},
        {"no surname column: no such list", "Nimi;Seura;Pelo\nAho Eero;QSK;1500\n", "",
         "Otsikkorivilt\xE4 puuttuu sarake \"Sukunimi\"."},
        {"a header alone", kFederationHeader, "", "Tiedostossa ei ole pelaajia."},
        {"an empty file", "", "", "Tiedostossa ei ole pelaajia."},
    };
    for (const auto& c : cases) {
        const FederationList list = readFederationList(c.bytes);
        // For a case with an error this also demands that no players come back with it.
        EXPECT_EQ(describe(list.players), c.players) << c.what;
        EXPECT_EQ(list.error, c.error) << c.what;
        EXPECT_EQ(list.skipped, c.skipped) << c.what;
    }
}

TEST(FederationList, EncodingAndRatingColumnChoice) {
    // Both numbers lie within 1000..3500, so the rating that comes out shows which column was
    // read: 1650 from column 4, 1900 from column 5.
    const std::string bytes = kFederationHeader + "1;Aho;Eero;QSK;1650;1900;;;\r\n";
    const FederationList standard = readFederationList(bytes);
    // The header's \xE4 is followed by plain ASCII, which is not valid UTF-8, so the bytes can
    // only pass as windows-1252.
    EXPECT_EQ(standard.encoding, CsvEncoding::Windows1252);
    EXPECT_EQ(standard.layout.rating, 4); // "Selo"
    // Columns 1, 2 and 3 are the names and the club. The id column stays a choice, and so do
    // columns whose cells are empty in the only row.
    EXPECT_EQ(standard.layout.ratingChoices, (std::vector<int>{0, 4, 5, 6, 7, 8}));
    // The director takes the rating from another column; a column that holds a name or the
    // club is no choice, and the default stands.
    EXPECT_EQ(readFederationList(bytes, 5).players.at(0).rating, 1900);
    // Column 3 is the club, so the reading falls back to column 4 and gives 1650.
    EXPECT_EQ(readFederationList(bytes, 3).players.at(0).rating, 1650);
    EXPECT_EQ(readFederationList(bytes, 1).players.at(0).rating, 1650);
}

// Each part loses its outer blanks but keeps inner ones, and the space between is added only when
// both parts have text, so a lone part gets no stray blank.
TEST(FederationList, JoinedName) {
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"Virtanen", "Matti"}, "Virtanen Matti"},
        {{" von Bahr ", " Anna"}, "von Bahr Anna"},
        {{"Aho", ""}, "Aho"},
        {{"", "Eero"}, "Eero"},
        {{"", ""}, ""},
    };
    for (const auto& [parts, name] : cases)
        EXPECT_EQ(joinedName(parts.first, parts.second), name)
            << parts.first << "/" << parts.second;
}

// "Tuo pelaajia..." takes the same lists: the name joined, each row judged by the panel's
// rules as any other import, the rating column the director's choice.
TEST(FederationList, ImportJudgesSplitNameRows) {
    // The lists already hold one active and one passive player, so rows 2 and 3 of the import meet
    // a name in each.
    const StringGrid sg1 = listOf({{"Aho Eero", "QSK", "1500"}});
    const StringGrid sg3 = listOf({{"Berg Kalle", "QSK", "1400"}});
    const std::string bytes = kFederationHeader + "1;Uusi;Aapo;TuTS;1700;1800;;;\r\n"
                                                  "2;Aho;Eero;QSK;1550;1600;;;\r\n"
                                                  "3;Berg;Kalle;QSK;1450;1500;;;\r\n"
                                                  "4;Uusi;Aapo;HSK;1600;1700;;;\r\n"
                                                  "5;von Bahr;Anna;HSK;;;;;\r\n";
    struct Expect {
        ImportKind kind;
        std::string name, rating, reason;
    };
    // A failed ASSERT leaves only this lambda, not the test. The size check must come before the
    // loop, which indexes import.rows by the expected count.
    auto check = [&](const PlayerImport& import, const std::vector<Expect>& expected,
                     const char* what) {
        ASSERT_EQ(import.error, "") << what;
        ASSERT_EQ(import.rows.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(import.rows[i].kind, expected[i].kind) << what << " row " << i;
            EXPECT_EQ(import.rows[i].name, expected[i].name) << what << " row " << i;
            EXPECT_EQ(import.rows[i].rating, expected[i].rating) << what << " row " << i;
            EXPECT_EQ(import.rows[i].reason, expected[i].reason) << what << " row " << i;
        }
    };
    const PlayerImport standard = readPlayerImport(bytes, sg1, sg3);
    EXPECT_TRUE(standard.header);
    EXPECT_EQ(standard.ratingColumn, 4);
    EXPECT_EQ(standard.titles.at(5), "Selopelej\xE4");
    check(standard,
          {{ImportKind::Add, "Uusi Aapo", "1700", ""},
           {ImportKind::Update, "Aho Eero", "1550", ""},
           {ImportKind::Refused, "Berg Kalle", "1450", "Pelaaja on jo passiivisten listassa!"},
           {ImportKind::Refused, "Uusi Aapo", "1600", "Nimi on jo rivill\xE4 2"},
           {ImportKind::Refused, "von Bahr Anna", "", "Virheellinen peloluku!"}},
          "Selo");
    // Choosing column 5 changes the ratings alone; each row's kind and reason stay the same.
    check(readPlayerImport(bytes, sg1, sg3, 5),
          {{ImportKind::Add, "Uusi Aapo", "1800", ""},
           {ImportKind::Update, "Aho Eero", "1600", ""},
           {ImportKind::Refused, "Berg Kalle", "1500", "Pelaaja on jo passiivisten listassa!"},
           {ImportKind::Refused, "Uusi Aapo", "1700", "Nimi on jo rivill\xE4 2"},
           {ImportKind::Refused, "von Bahr Anna", "", "Virheellinen peloluku!"}},
          "Selopelej\xE4 chosen");
}

TEST(FederationList, ImportRefusesAListWithoutFirstNames) {
    const StringGrid empty = listOf({});
    EXPECT_EQ(readPlayerImport("Sukunimi;Vahvuusluku\nAho;1500\n", empty, empty).error,
              "Otsikkorivilt\xE4 puuttuu sarake \"Etunimi\".");
    // The register's own layout still reads as before, with its rating column a choice.
    const PlayerImport own =
        readPlayerImport("Pelaaja;Seura;Pelo;Blitz\nAho Eero;QSK;1500;1600\n", empty, empty, 3);
    // Columns 0 and 1 hold the name and the club, which leaves 2 and 3.
    EXPECT_EQ(own.ratingChoices, (std::vector<int>{2, 3}));
    ASSERT_EQ(own.rows.size(), 1u);
    EXPECT_EQ(own.rows[0].rating, "1600");
}

// The type-ahead of the new-player panel over the lookup list.
TEST(FederationLookup, TypedWordsBeginWordsOfTheName) {
    // The expected results below are positions in this list, counted from 0, so new players belong
    // at the end. The two Virtanen Matti entries tie on name and come back in the order given
    // here.
    const FederationLookup lookup({{"Virtanen Matti", "QSK", 1700, "1"},
                                   {"Virtanen Matti", "TuTS", 1500, "2"},
                                   {"Matikainen Ville", "HSK", 1600, "3"},
                                   {"von Bahr Anna", "HSK", 1800, "4"},
                                   {"\xC4ij\xE4l\xE4 \xD6rjan", "", 0, "5"},
                                   {"Ahonen-Virta Eeva", "", 1650, "6"},
                                   {"Aho Eero", "QSK", 1500, "7"}});
    struct Case {
        const char* typed;
        std::vector<std::size_t> found;
    };
    // Every typed word must begin some word of the name, so "virtanen x" finds nothing, and
    // neither do blanks alone.
    const std::vector<Case> cases = {
        {"vir", {0, 1, 5}},     // the names that begin so first, then a later word
        {"VIRTANEN m", {0, 1}}, // case and a second word
        {"matti vir", {0, 1}},  // words in any order
        {"mat", {2, 0, 1}},     // Matikainen begins so; Matti is a later word
        {"bahr", {3}},          // a surname with a space: its second word
        {"\xE4ij\xE4", {4}},    // folded by the fixed table
        {"virta eeva", {5}},    // a word after "-"
        {"aho", {6, 5}},        // "Aho Eero" sorts before "Ahonen-..."
        {"irta", {}},           // the middle of a word is no match
        {"   ", {}},
        {"virtanen x", {}},
    };
    // The limit of 10 exceeds the seven players, so it cuts nothing here.
    for (const auto& c : cases)
        EXPECT_EQ(lookup.matches(c.typed, 10), c.found) << c.typed;
    // With room for two, the match on a later word, 5, is the one left out.
    EXPECT_EQ(lookup.matches("vir", 2), (std::vector<std::size_t>{0, 1}));
}
