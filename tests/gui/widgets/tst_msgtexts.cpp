// The caption table of the dialogs and the code pages it is stored in: English and Finnish
// exactly, the other languages real words read back in their own code pages.
#include "dialogs/CodePages.h"
#include "dialogs/MsgTexts.h"

#include <QtTest>

#include <stdexcept>

using namespace tk;

namespace {

// Table strings are bytes in the language's own code page, while fromStdString reads UTF-8, so the
// bytes are converted first. Handed over raw, the single byte E4 of a Finnish "ä" would not be
// valid UTF-8 and the letter would be lost.
QString decoded(int language, const std::string& text) {
    return QString::fromStdString(codePageToUtf8(msgCodePage(language), text));
}

// Flattens one record into a list whose positions the tests rely on: 0 is the input dialog's
// cancel text, 1 to 5 are the kind captions, and the button captions start at 6. Button n is thus
// at 6 + n, so the Cancel button, number 3, is at 9.
QStringList allTexts(int language) {
    const TInternationalRec& rec = MsgTexts[language];
    QStringList texts{decoded(language, rec.InputCancel)};
    for (const auto& t : rec.KindCaptions)
        texts << decoded(language, t);
    for (const auto& t : rec.ButtonCaptions)
        texts << decoded(language, t);
    return texts;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the rows for the slot of the same name, which then runs once per row.
class TestMsgTexts : public QObject {
    Q_OBJECT
  private slots:
    void englishAndFinnishAreExact();
    void everyLanguageHasItsSeventeenTexts();
    void otherLanguagesReadInTheirCodePages_data();
    void otherLanguagesReadInTheirCodePages();
    void codePagesOfTheLanguages();
    void codePageBytesDecode_data();
    void codePageBytesDecode();
    void unknownCodePageIsRefused();
};

void TestMsgTexts::englishAndFinnishAreExact() {
    // Comparing whole lists fixes the order of the captions as well as their wording, so swapping
    // two entries of the table fails here too.
    QCOMPARE(allTexts(kMsgLangEnglish),
             (QStringList{"Cancel", "Warning", "Error", "Information", "Confirm", "", "Yes", "No",
                          "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "No to all",
                          "Yes to all", "Help"}));
    QCOMPARE(allTexts(kMsgLangFinnish),
             (QStringList{"Peruuta", "Varoitus", "Virhe", "Tiedote", "Varmistus", "", "Kyll\u00e4",
                          "Ei", "OK", "Peruuta", "Luovu", "Uudelleen", "Ohita", "Kaikki",
                          "Ei kaikkiin", "Kyll\u00e4 kaikkiin", "Ohjeet"}));
    // Stored as windows-1252 bytes: "ä" is one byte.
    QCOMPARE(MsgTexts[kMsgLangFinnish].ButtonCaptions[0], std::string("Kyll\xE4"));
}

void TestMsgTexts::everyLanguageHasItsSeventeenTexts() {
    for (int language = 0; language < kMsgLanguageCount; ++language) {
        const QStringList texts = allTexts(language);
        // Checked before any indexing: a failed QCOMPARE leaves the function, so the fixed
        // positions 5 and 9 below are never read from a shorter list.
        QCOMPARE(texts.size(), 17);
        for (int i = 0; i < texts.size(); ++i) {
            if (i == 5) { // the custom kind has no caption
                QVERIFY(texts[i].isEmpty());
                continue;
            }
            // The failure message is language/position, so "3/7" means the second button caption
            // of language 3.
            QVERIFY2(!texts[i].isEmpty(), qPrintable(QString("%1/%2").arg(language).arg(i)));
            // Unicode has control characters at 0x80 to 0x9F, where the Windows code pages keep
            // printable ones such as the euro sign at 0x80. A character still in that range after
            // decoding means the byte had no mapping in the language's code page.
            for (const QChar ch : texts[i])
                QVERIFY2(ch.unicode() >= 0x20 && !(ch.unicode() >= 0x80 && ch.unicode() < 0xA0),
                         qPrintable(QString("language %1: %2").arg(language).arg(texts[i])));
        }
        // The input dialog's cancel reads as the Cancel button does.
        QCOMPARE(texts[0], texts[6 + 3]);
        // No language left as English (but its own words may coincide, like "OK").
        if (language != kMsgLangEnglish)
            QVERIFY2(texts[1] != QStringLiteral("Warning"), qPrintable(QString::number(language)));
    }
}

// The numbers are indexes into MsgTexts and must follow its order. There is no row for 0 or 10.
void TestMsgTexts::otherLanguagesReadInTheirCodePages_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("error");
    QTest::newRow("Russian") << 1 << QString::fromUtf8("\u0414\u0430")
                             << QString::fromUtf8("\u041e\u0442\u043c\u0435\u043d\u0430")
                             << QString::fromUtf8("\u041e\u0448\u0438\u0431\u043a\u0430");
    QTest::newRow("Portuguese") << 2 << "Sim"
                                << "Cancelar"
                                << "Erro";
    QTest::newRow("Turkish") << 3 << "Evet" << QString::fromUtf8("\u0130ptal") << "Hata";
    QTest::newRow("German") << 4 << "Ja"
                            << "Abbrechen"
                            << "Fehler";
    QTest::newRow("Dutch") << 5 << "Ja"
                           << "Annuleren"
                           << "Fout";
    QTest::newRow("French") << 6 << "Oui"
                            << "Annuler"
                            << "Erreur";
    QTest::newRow("Greek") << 7 << QString::fromUtf8("\u039d\u03b1\u03b9")
                           << QString::fromUtf8("\u0386\u03ba\u03c5\u03c1\u03bf")
                           << QString::fromUtf8("\u03a3\u03c6\u03ac\u03bb\u03bc\u03b1");
    QTest::newRow("Spanish") << 8 << QString::fromUtf8("S\u00ed") << "Cancelar"
                             << "Error";
    QTest::newRow("Italian") << 9 << QString::fromUtf8("S\u00ec") << "Annulla"
                             << "Errore";
    QTest::newRow("Hungarian") << 11 << "Igen" << QString::fromUtf8("M\u00e9gse") << "Hiba";
    QTest::newRow("Romanian") << 12 << "Da"
                              << "Anulare"
                              << "Eroare";
}

void TestMsgTexts::otherLanguagesReadInTheirCodePages() {
    QFETCH(int, language);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);
    QFETCH(QString, error);
    const TInternationalRec& rec = MsgTexts[language];
    // Button 0 is Yes, button 3 is Cancel and kind 1 is Error, the same positions as in the
    // English list above.
    QCOMPARE(decoded(language, rec.ButtonCaptions[0]), yes);
    QCOMPARE(decoded(language, rec.ButtonCaptions[3]), cancel);
    QCOMPARE(decoded(language, rec.KindCaptions[1]), error);
}

void TestMsgTexts::codePagesOfTheLanguages() {
    // The position in this array is the language number: 1 is Russian with 1251, 3 Turkish with
    // 1254, 7 Greek with 1253, and 11 and 12, Hungarian and Romanian, share 1250.
    const int expected[kMsgLanguageCount] = {1252, 1251, 1252, 1254, 1252, 1252, 1252,
                                             1253, 1252, 1252, 1252, 1250, 1250};
    for (int language = 0; language < kMsgLanguageCount; ++language)
        QCOMPARE(msgCodePage(language), expected[language]);
    // Letters that only the right code page reads: the Hungarian double acute, the Romanian
    // t with cedilla, the Turkish dotless i.
    QVERIFY(decoded(11, MsgTexts[11].KindCaptions[3]).contains(QChar(0x0151)));
    QVERIFY(decoded(12, MsgTexts[12].KindCaptions[2]).contains(QChar(0x0163)));
    // In 1254 the dotless i is byte FD, which 1252 reads as "ý", so a wrong code page would still
    // give a letter and only this exact check notices.
    QVERIFY(decoded(3, MsgTexts[3].KindCaptions[0]).contains(QChar(0x0131)));
}

void TestMsgTexts::codePageBytesDecode_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // 0x80 moves to U+20AC while E4 keeps its value, so the row covers both a mapped byte and one
    // that passes straight through.
    QTest::newRow("1252 euro ae") << 1252 << QByteArray("\x80\xE4")
                                  << QString::fromUtf8("\u20ac\u00e4");
    QTest::newRow("1250 o double acute")
        << 1250 << QByteArray("\xF5\x8A\xB9") << QString::fromUtf8("\u0151\u0160\u0105");
    // C0 to FF run in step with U+0410 to U+044F, but B8 lies outside that run: adding the same
    // 0x350 would give U+0408, not U+0451.
    QTest::newRow("1251 ya yo") << 1251 << QByteArray("\xFF\xB8\xC0")
                                << QString::fromUtf8("\u044f\u0451\u0410");
    // F9 and C1 both lie 0x2D0 below their letters, whereas A2 needs a mapping of its own to reach
    // U+0386.
    QTest::newRow("1253 alpha tonos omega")
        << 1253 << QByteArray("\xA2\xF9\xC1") << QString::fromUtf8("\u0386\u03c9\u0391");
    // These three are among the few letters where 1254 differs from 1252, so mixing up the two
    // pages fails here.
    QTest::newRow("1254 capital dotted I, s cedilla")
        << 1254 << QByteArray("\xDD\xFE\xD0") << QString::fromUtf8("\u0130\u015f\u011e");
    QTest::newRow("ASCII stays") << 1251 << QByteArray("OK 12") << QStringLiteral("OK 12");
    // 1253 assigns nothing to AA. The conversion neither drops the byte nor throws, but gives
    // U+00AA.
    QTest::newRow("undefined byte keeps its value")
        << 1253 << QByteArray("\xAA") << QString(QChar(0xAA));
}

void TestMsgTexts::codePageBytesDecode() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(codePageToUtf8(codePage, bytes.toStdString())), text);
}

void TestMsgTexts::unknownCodePageIsRefused() {
    for (int cp : {1250, 1251, 1252, 1253, 1254})
        QVERIFY(isKnownCodePage(cp));
    QVERIFY(!isKnownCodePage(1255));
    // The converter itself refuses the page with an exception, even for a plain ASCII text that
    // would read the same in any of the pages.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, codePageToUtf8(437, "x"));
}

QTEST_MAIN(TestMsgTexts)
#include "tst_msgtexts.moc"
