/*
 * Finds the rows about to be added whose name or club holds "?", words the question about them
 * and, on request, refuses them. All three steps share row indexes into the import: the search
 * produces them, and the question and the refusal take them. Refusing a row keeps its index, so
 * one list serves throughout.
 */
#include "register/ImportQuestionMarks.h"

namespace tk {

namespace {

// "3", "3 ja 8", "3, 8 ja 12"; after five lines the rest as "ja 4 muuta".
std::string lineList(const PlayerImport& import, const std::vector<std::size_t>& rows) {
    constexpr std::size_t kNamed = 5;
    const std::size_t named = rows.size() > kNamed ? kNamed : rows.size();
    std::string text;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += i + 1 == named && rows.size() <= kNamed ? " ja " : ", ";
        text += std::to_string(import.rows[rows[i]].line);
    }
    if (rows.size() > kNamed)
        text += " ja " + std::to_string(rows.size() - kNamed) + " muuta";
    return text;
}

} // namespace

std::vector<std::size_t> questionMarkRows(const PlayerImport& import) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < import.rows.size(); ++i) {
        if (import.rows.kind(i) != ImportKind::Add)
            continue;
        // A row is unpacked into a copy here, so the kind is tested first to spare that work for
        // rows that are not additions.
        const ImportRow row = import.rows[i];
        if ((row.name.find('?') != std::string::npos || row.club.find('?') != std::string::npos))
            rows.push_back(i);
    }
    return rows;
}

std::string questionMarkQuestion(const PlayerImport& import, const std::vector<std::size_t>& rows) {
    // `rows` must not be empty. The reference keeps the temporary row that at() returns alive to
    // the end of the function.
    const ImportRow& first = import.rows.at(rows.front());
    // When the name has no "?", the club must be the one that has it, so both are shown.
    const std::string example =
        first.name.find('?') != std::string::npos ? first.name : first.name + ", " + first.club;
    return std::string(rows.size() == 1 ? "Rivill\xE4 " : "Riveill\xE4 ") + lineList(import, rows) +
           " on \"?\"-merkki nimess\xE4 tai seurassa, esim. " + example +
           ".\n\nTaulukko-ohjelma kirjoittaa \"?\" kirjaimen paikalle, jota se ei osannut "
           "tallentaa. Tallenna tiedosto muodossa \"CSV UTF-8\" ja tuo se uudelleen.\n\n"
           "Tuodaanko n\xE4m\xE4 rivit silti? (Ei: ne hyl\xE4t\xE4\xE4n, muut tuodaan. "
           "Peruuta: ei tuoda mit\xE4\xE4n.)";
}

void refuseQuestionMarkRows(PlayerImport& import, const std::vector<std::size_t>& rows) {
    for (const std::size_t i : rows)
        import.rows.refuse(i, "\"?\"-merkki: kirjain ehk\xE4 kadonnut tallennettaessa");
}

} // namespace tk
