/*
 * Builds the default rules texts for the two series kinds and keeps an untouched one in step with
 * the series' numbers. Each stock text is a constant; rulesText copies it and swaps the phrases
 * that hold the leg counts. followRulesNumbers stores no flag for an edited footer: it regenerates
 * the candidate texts and compares them whole. A changed stock text or phrase therefore also
 * changes which existing footers are recognised.
 */
#include "series/RulesTexts.h"

#include "common/Text.h"
#include "series/SeriesState.h"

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

// Raw single-byte letters here, where the league text uses entities. A \x escape takes in every
// hex digit after it, so a letter a to f or a digit right behind \xE4 needs the literal split.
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

// sizeof counts the closing NUL, hence the minus one.
const std::string_view kLiigaRules{kLiiga, sizeof kLiiga - 1};
const std::string_view kKetjuRules{kKetju, sizeof kKetju - 1};

namespace {

// The chain's text writes the counted legs as a word, as Finnish does up to ten.
std::string countWord(int n) {
    static const char* const kWords[] = {"",          "yksi",        "kaksi",   "kolme",
                                         "nelj\xE4",  "viisi",       "kuusi",   "seitsem\xE4n",
                                         "kahdeksan", "yhdeks\xE4n", "kymmenen"};
    // The index is the number itself, so the empty entry 0 only fills the place; 11 and up come
    // out as digits.
    return n >= 1 && n <= 10 ? kWords[n] : std::to_string(n);
}

std::string replacedOnce(std::string_view text, std::string_view from, const std::string& to) {
    std::string out(text);
    // A phrase that isn't found leaves the text as it was, without an error. The phrases must
    // match the stock text exactly and can't run across its CR LF.
    if (const auto at = out.find(from); at != std::string::npos)
        out.replace(at, from.size(), to);
    return out;
}

} // namespace

std::string rulesText(int kind, int legs, int counted) {
    const std::string n = std::to_string(legs);
    if (kind == kKindLiiga)
        return replacedOnce(kLiigaRules, "Pelataan 8 osakilpailua, joista 4 parasta",
                            "Pelataan " + n + " osakilpailua, joista " + std::to_string(counted) +
                                " parasta");
    // The inner call sets the legs, the outer one the counted word: 7 and 5 give "Pelataan 7
    // osakilpailua." and "lasketaan viisi kunkin".
    if (kind == kKindKetju)
        return replacedOnce(replacedOnce(kKetjuRules, "Pelataan 6 osakilpailua.",
                                         "Pelataan " + n + " osakilpailua."),
                            "lasketaan nelj\xE4 kunkin",
                            "lasketaan " + countWord(counted) + " kunkin");
    return "";
}

// Tries up to 340 texts, 170 number pairs for each kind. The match is byte for byte, line ends
// included, so an empty footer never matches.
void followRulesNumbers(std::string& footer, int legs, int counted) {
    // The numbers the create panel takes: 4 to 20 legs, 3 to all of them counted.
    for (const int kind : {kKindLiiga, kKindKetju})
        for (int n = 4; n <= 20; ++n)
            for (int k = 3; k <= n; ++k)
                if (footer == rulesText(kind, n, k)) {
                    // The kind comes from the matching text: a league footer for 8/4 with 10 and 5
                    // passed in becomes the league text for 10/5.
                    footer = rulesText(kind, legs, counted);
                    return;
                }
}

} // namespace tk
