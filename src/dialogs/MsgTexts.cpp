/*
 * Holds the captions as single-byte text and names the code page of each language's bytes. The
 * language number is the index into the table, and kind and button numbers index the captions
 * within a record, so entries must keep the order of the constants in MessDlgs.h. A caption is
 * decoded by passing it with its language number to msgLanguageText, which asks msgCodePage for
 * the encoding. A literal is split where a hex digit letter follows an escape, as in the French
 * "R\xE9" "essayer": joined, the e would be read as part of the escape.
 */
#include "dialogs/MsgTexts.h"

namespace tk {

// clang-format off
const std::array<TInternationalRec, kMsgLanguageCount> MsgTexts = {{
    // 0 English (windows-1252)
    {"Cancel",
     {"Warning", "Error", "Information", "Confirm", ""},
     {"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "No to all", "Yes to all", "Help"}},
    // 1 Russian (windows-1251)
    {"\xCE\xF2\xEC\xE5\xED\xE0",
     {"\xCF\xF0\xE5\xE4\xF3\xEF\xF0\xE5\xE6\xE4\xE5\xED\xE8\xE5", "\xCE\xF8\xE8\xE1\xEA\xE0", "\xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF", "\xCF\xEE\xE4\xF2\xE2\xE5\xF0\xE6\xE4\xE5\xED\xE8\xE5", ""},
     {"\xC4\xE0", "\xCD\xE5\xF2", "OK", "\xCE\xF2\xEC\xE5\xED\xE0", "\xCF\xF0\xE5\xF0\xE2\xE0\xF2\xFC", "\xCF\xEE\xE2\xF2\xEE\xF0\xE8\xF2\xFC", "\xCF\xF0\xEE\xEF\xF3\xF1\xF2\xE8\xF2\xFC", "\xC2\xF1\xE5", "\xCD\xE5\xF2 \xE4\xEB\xFF \xE2\xF1\xE5\xF5", "\xC4\xE0 \xE4\xEB\xFF \xE2\xF1\xE5\xF5", "\xD1\xEF\xF0\xE0\xE2\xEA\xE0"}},
    // 2 Portuguese (windows-1252)
    {"Cancelar",
     {"Aviso", "Erro", "Informa\xE7\xE3o", "Confirma\xE7\xE3o", ""},
     {"Sim", "N\xE3o", "OK", "Cancelar", "Abortar", "Repetir", "Ignorar", "Todos", "N\xE3o para todos", "Sim para todos", "Ajuda"}},
    // 3 Turkish (windows-1254)
    {"\xDDptal",
     {"Uyar\xFD", "Hata", "Bilgi", "Onay", ""},
     {"Evet", "Hay\xFDr", "Tamam", "\xDDptal", "Durdur", "Yeniden dene", "Yoksay", "T\xFCm\xFC", "T\xFCm\xFCne hay\xFDr", "T\xFCm\xFCne evet", "Yard\xFDm"}},
    // 4 German (windows-1252)
    {"Abbrechen",
     {"Warnung", "Fehler", "Information", "Best\xE4tigen", ""},
     {"Ja", "Nein", "OK", "Abbrechen", "Abbruch", "Wiederholen", "Ignorieren", "Alle", "Alle nein", "Alle ja", "Hilfe"}},
    // 5 Dutch (windows-1252)
    {"Annuleren",
     {"Waarschuwing", "Fout", "Informatie", "Bevestigen", ""},
     {"Ja", "Nee", "OK", "Annuleren", "Afbreken", "Opnieuw", "Negeren", "Alle", "Nee voor alle", "Ja voor alle", "Help"}},
    // 6 French (windows-1252)
    {"Annuler",
     {"Avertissement", "Erreur", "Information", "Confirmation", ""},
     {"Oui", "Non", "OK", "Annuler", "Abandonner", "R\xE9" "essayer", "Ignorer", "Tous", "Non \xE0 tous", "Oui \xE0 tous", "Aide"}},
    // 7 Greek (windows-1253)
    {"\xA2\xEA\xF5\xF1\xEF",
     {"\xD0\xF1\xEF\xE5\xE9\xE4\xEF\xF0\xEF\xDF\xE7\xF3\xE7", "\xD3\xF6\xDC\xEB\xEC\xE1", "\xD0\xEB\xE7\xF1\xEF\xF6\xEF\xF1\xDF\xE1", "\xC5\xF0\xE9\xE2\xE5\xE2\xE1\xDF\xF9\xF3\xE7", ""},
     {"\xCD\xE1\xE9", "\xBC\xF7\xE9", "OK", "\xA2\xEA\xF5\xF1\xEF", "\xD4\xE5\xF1\xEC\xE1\xF4\xE9\xF3\xEC\xFC\xF2", "\xC5\xF0\xE1\xED\xDC\xEB\xE7\xF8\xE7", "\xD0\xE1\xF1\xDC\xE2\xEB\xE5\xF8\xE7", "\xBC\xEB\xE1", "\xBC\xF7\xE9 \xF3\xE5 \xFC\xEB\xE1", "\xCD\xE1\xE9 \xF3\xE5 \xFC\xEB\xE1", "\xC2\xEF\xDE\xE8\xE5\xE9\xE1"}},
    // 8 Spanish (windows-1252)
    {"Cancelar",
     {"Advertencia", "Error", "Informaci\xF3n", "Confirmaci\xF3n", ""},
     {"S\xED", "No", "Aceptar", "Cancelar", "Anular", "Reintentar", "Omitir", "Todos", "No a todos", "S\xED a todos", "Ayuda"}},
    // 9 Italian (windows-1252)
    {"Annulla",
     {"Avviso", "Errore", "Informazione", "Conferma", ""},
     {"S\xEC", "No", "OK", "Annulla", "Interrompi", "Riprova", "Ignora", "Tutti", "No a tutti", "S\xEC a tutti", "Guida"}},
    // 10 Finnish (windows-1252)
    {"Peruuta",
     {"Varoitus", "Virhe", "Tiedote", "Varmistus", ""},
     {"Kyll\xE4", "Ei", "OK", "Peruuta", "Luovu", "Uudelleen", "Ohita", "Kaikki", "Ei kaikkiin", "Kyll\xE4 kaikkiin", "Ohjeet"}},
    // 11 Hungarian (windows-1250)
    {"M\xE9gse",
     {"Figyelmeztet\xE9s", "Hiba", "Inform\xE1" "ci\xF3", "Meger\xF5s\xEDt\xE9s", ""},
     {"Igen", "Nem", "OK", "M\xE9gse", "Megszak\xEDt\xE1s", "\xDAjra", "Kihagy\xE1s", "Mind", "Egyikre sem", "Mindre igen", "S\xFAg\xF3"}},
    // 12 Romanian (windows-1250)
    {"Anulare",
     {"Avertisment", "Eroare", "Informa\xFEii", "Confirmare", ""},
     {"Da", "Nu", "OK", "Anulare", "Abandon", "Re\xEEncercare", "Ignorare", "Toate", "Nu la toate", "Da la toate", "Ajutor"}},
}};
// clang-format on

int msgCodePage(int language) {
    // The answer must agree with the bytes stored in the table, because decoding with another code
    // page gives wrong letters rather than an error. A language added to the table needs a case
    // here unless its record is in windows-1252.
    switch (language) {
    case 1:
        return 1251; // Russian
    case 3:
        // Code page 1254 differs from 1252 in just a few letters, so without this case plain
        // captions such as Evet would still look right while the special Turkish letters came out
        // wrong.
        return 1254; // Turkish
    case 7:
        return 1253; // Greek
    // Both numbers share one code page: 11 falls through to 12 and each returns 1250.
    case 11:
    case 12:
        return 1250; // Hungarian, Romanian
    // Serves the eight languages stored in windows-1252: 0, 2, 4, 5, 6, 8, 9 and 10. A number
    // outside the table, such as -1 or 13, also ends here, but it must not be used as an index
    // into MsgTexts, whose operator[] does not check the range.
    default:
        return 1252;
    }
}

} // namespace tk
