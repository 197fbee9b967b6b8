/*
 * Holds the fixed rules texts of two competitions as ready HTML with CR LF line ends, and gives
 * them out as views over static arrays, so nothing is copied and the views stay valid for the
 * whole run.
 */
#include "series/RulesTexts.h"

namespace tk {

namespace {

// Some lines end in a blank on purpose: the texts are kept as the club has always had them.
constexpr char kLiiga[] =
    "<P ALIGN=LEFT STYLE=\"margin-bottom: 0cm\"><FONT SIZE=3><B>Kilpailun\r\n"
    "erikoism&auml;&auml;r&auml;ykset:</B></FONT> \r\n"
    "</P>\r\n"
    "<P><FONT SIZE=3>- Pelataan 8 osakilpailua, joista 4 parasta lasketaan\r\n"
    "kokonaiskilpailuun mukaan.<BR>- Voitosta saa 12 pistett&auml;,\r\n"
    "toisesta sijasta 11, jne. (Tasa pisteiss&auml; jaetaan)<BR>-\r\n"
    "Osakilpailuissa pelaajat jaetaan pelojen perusteella kahteen\r\n"
    "yht&auml;suureen ryhm&auml;&auml;n A ja B (Poikkeus, B-ryhm&auml;&auml;\r\n"
    "ei tule jos alle 6 osallistujaa)<BR>- Mik&auml;li pelaajia on pariton\r\n"
    "m&auml;&auml;r&auml;, keskelle j&auml;&auml;nyt pelaaja \r\n"
    "m&auml;&auml;r&auml;ytyy\r\n"
    "siihen ryhm&auml;&auml;n, jossa peloero seuraavaan pelaajaan on\r\n"
    "pienempi.<BR>- Osakilpailuissa ryhmien voittajat saa palkinnoksi\r\n"
    "lusikan tms.<BR>- Kokonaiskilpailussa palkinnot jaetaan kolmelle\r\n"
    "parhaalle.<BR></FONT></P>\r\n"
    "<P ALIGN=LEFT STYLE=\"margin-bottom: 0cm\"><BR>\r\n"
    "</P>\r\n";

// Inside <pre> the line breaks and blanks show as typed, so rewrapping the text changes the page.
// Letters such as \xE4 are single bytes here, not entities as in the text above. A hex escape
// takes in every hex digit after it, so a following a-f or 0-9 needs the literal split there.
constexpr char kKetju[] =
    "<pre>\r\n"
    "\r\n"
    "Ketjukilpailun s\xE4\xE4nn\xF6t:\r\n"
    "\r\n"
    "Pelataan 6 osakilpailua. Peliaika 15 min + 10s / siirto\r\n"
    "Ketjukilpailun lopulliseen tulokseen lasketaan nelj\xE4 kunkin parasta osakilpailua \r\n"
    "suoraan saatuina pistein\xE4.\r\n"
    "\r\n"
    "Ketjukilpailun palkintorahat jaetaan kolmelle parhaalle ja yhdelle seloryhm\xE4n \r\n"
    "parhaalle.\r\n"
    "Seloryhm\xE4n raja on alle 1750. \r\n"
    "Lis\xE4ksi palkitaan kolme parasta nuorta.\r\n"
    "Palkinnoiksi taataan v\xE4hint\xE4\xE4n seuraavasti: \r\n"
    "1. sija 100 E, 2. sija 70 E, 3. sija 50 E, \r\n"
    "seloryhm\xE4palkinto 50 E 2. sija 30 E, 3. sija 10 E\r\n"
    "nuoret 1. sija 50 E, 2. sija 30 E, 3. sija 10 E\r\n"
    "</pre>\r\n";

} // namespace

// sizeof counts the closing null, hence the - 1: "abc" has size 4 and length 3. This works only
// while the texts are arrays, not pointers.
const std::string_view kLiigaRules{kLiiga, sizeof kLiiga - 1};
const std::string_view kKetjuRules{kKetju, sizeof kKetju - 1};

} // namespace tk
