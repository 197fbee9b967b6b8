/*
 * Keeps the record of a register's last update in a small text file beside it, from which the
 * update can later be undone, replaced or recognised. updateJournalBytes and parseUpdateJournal
 * are mirror images: seven fixed lines in a set order, then one line per table row, so a change to
 * one needs the same change in the other. Reading is all or nothing, and a journal that is absent,
 * unreadable or malformed looks the same to the caller: there is none.
 */
#include "register/UpdateJournal.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace tk {

namespace {

// The journal's first line gives its version, which says the hash its files carry: version 1
// was written with the chain hash, version 2 with the lane hash. Both are read.
constexpr std::string_view kFirstLine = "TASOKIRJURI PAIVITYS 2";
// Accepted when reading only; updateJournalBytes writes kFirstLine.
constexpr std::string_view kChainHashFirstLine = "TASOKIRJURI PAIVITYS 1";

// A text kept on one line of the journal: line breaks would start a new entry.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// Size, modification time and hash as decimal numbers with single spaces between, such as "1200 55
// 9", or "-" for a file that does not exist. parseIdentity depends on exactly this form.
std::string identityText(const FileIdentity& id) {
    if (!id.exists)
        return "-";
    return std::to_string(id.size) + " " + std::to_string(id.modified) + " " +
           std::to_string(id.hash);
}

// The whole text must be the number: "12x", an empty text, a leading space and a value too large
// for T all give false.
template <typename T> bool readNumber(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseIdentity(std::string_view text, HashKind kind, FileIdentity& id) {
    if (text == "-") {
        id = {};
        // Absence is itself a known state, so the hash is marked known although there is no file
        // to hash.
        id.hashKnown = true;
        return true;
    }
    id.hashKind = kind;
    const auto first = text.find(' ');
    // Without a first space, `first + 1` wraps round to 0 and this search finds nothing either, so
    // checking both results afterwards is enough.
    const auto second = text.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
        return false;
    id.exists = true;
    id.hashKnown = true;
    // For "1200 55 9" the spaces are at 4 and 7, which gives "1200", "55" and "9". A further space
    // would end up in the last part and make readNumber refuse it. On false `id` may be partly
    // filled and must not be used.
    return readNumber(text.substr(0, first), id.size) &&
           readNumber(text.substr(first + 1, second - first - 1), id.modified) &&
           readNumber(text.substr(second + 1), id.hash);
}

// "name\told\tnew": a tab never stands in a register name, whereas a comma may in a title.
bool parsePlayer(std::string_view text, JournalPlayer& p) {
    const auto first = text.find('\t');
    const auto second = text.find('\t', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
        return false;
    // The ratings stay text because newRatingsOf compares them with the list's cells character by
    // character.
    p = {std::string(text.substr(0, first)),
         std::string(text.substr(first + 1, second - first - 1)),
         std::string(text.substr(second + 1))};
    return true;
}

// Sorts its own copy. The journal's row order has to survive, since for a name that occurs twice
// the later row decides which rating is taken back.
std::vector<JournalPlayer> sortedByName(std::vector<JournalPlayer> players) {
    std::sort(players.begin(), players.end(),
              [](const JournalPlayer& a, const JournalPlayer& b) { return a.name < b.name; });
    return players;
}

} // namespace

// Only the extension changes, so "lista.txt" gets "lista.paivitys" in the same folder.
std::string updateJournalPath(const std::string& playerListPath) {
    std::filesystem::path p(playerListPath);
    p.replace_extension(".paivitys");
    return p.string();
}

std::vector<JournalPlayer> journalPlayersOf(const StringGrid& sg2, const ColumnMap& cols) {
    std::vector<JournalPlayer> players;
    // Row 0 is skipped. Rows without a name are recorded too, so they count in the size that
    // sameTournament compares.
    for (int r = 1; r < sg2.rowCount(); ++r)
        players.push_back({std::string(sg2.cell(cols.colPlayer, r)),
                           std::string(sg2.cell(cols.colOldPelo, r)),
                           std::string(sg2.cell(cols.colNewPelo, r))});
    return players;
}

std::string updateJournalBytes(const UpdateJournal& j) {
    // The parser finds these seven by position as well as by key, so their order is part of the
    // format.
    std::vector<std::string> lines{
        std::string(kFirstLine),           "PVM:" + oneLine(j.date),
        "NIMI:" + oneLine(j.title),        "REKISTERIKOPIO:" + oneLine(j.registerCopy),
        "LOKIKOPIO:" + oneLine(j.logCopy), "REKISTERI:" + identityText(j.registerAfter),
        "LOKI:" + identityText(j.logAfter)};
    for (const JournalPlayer& p : j.players)
        lines.push_back("P:" + oneLine(p.name) + "\t" + oneLine(p.oldRating) + "\t" +
                        oneLine(p.newRating));
    return joinLinesCrLf(lines);
}

std::optional<UpdateJournal> parseUpdateJournal(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    // Seven lines are the least a journal can have, one without players. Checking the size first
    // also makes lines[0] and the fixed indexes below valid.
    if (lines.size() < 7 || (lines[0] != kFirstLine && lines[0] != kChainHashFirstLine))
        return std::nullopt;
    // The version line settles the hash kind for both files, as the identity lines do not carry
    // it.
    const HashKind kind = lines[0] == kFirstLine ? HashKind::Lanes : HashKind::Chain;
    UpdateJournal j;
    const auto field = [&](std::size_t i, std::string_view key, std::string& out) {
        if (!lines[i].starts_with(key))
            return false;
        out = lines[i].substr(key.size());
        return true;
    };
    std::string registerAfter, logAfter;
    // The order matters: the two identity texts are filled by `field` before parseIdentity reads
    // them, and the first failure ends the chain.
    if (!field(1, "PVM:", j.date) || !field(2, "NIMI:", j.title) ||
        !field(3, "REKISTERIKOPIO:", j.registerCopy) || !field(4, "LOKIKOPIO:", j.logCopy) ||
        !field(5, "REKISTERI:", registerAfter) || !field(6, "LOKI:", logAfter) ||
        !parseIdentity(registerAfter, kind, j.registerAfter) ||
        !parseIdentity(logAfter, kind, j.logAfter))
        return std::nullopt;
    for (std::size_t i = 7; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        JournalPlayer p;
        // One bad player line rejects the whole journal; skipping it would let a replacement leave
        // that player's earlier rating in place.
        if (!lines[i].starts_with("P:") || !parsePlayer(std::string_view(lines[i]).substr(2), p))
            return std::nullopt;
        j.players.push_back(std::move(p));
    }
    return j;
}

std::optional<UpdateJournal> readUpdateJournal(const std::string& playerListPath) {
    const std::string path = updateJournalPath(playerListPath);
    if (!fileExists(path))
        return std::nullopt;
    try {
        return parseUpdateJournal(readFileWhole(path));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// A FileError passes through to the caller; writeUpdate catches it and lets the update stand
// without a journal.
void writeUpdateJournal(const std::string& playerListPath, const UpdateJournal& journal) {
    writeFileAtomic(updateJournalPath(playerListPath), updateJournalBytes(journal));
}

void removeUpdateJournal(const std::string& playerListPath) {
    // With the error code, a failed removal does not throw. undoLastUpdate calls this when both
    // files are already back, so the undo still succeeds.
    std::error_code ec;
    std::filesystem::remove(updateJournalPath(playerListPath), ec);
}

// Compares date and names only, so a tournament recalculated with other ratings or given a new
// title still matches. Row order is ignored but repeats count: A, B equals B, A, while A, A, B
// differs from A, B, B.
bool sameTournament(const UpdateJournal& journal, const std::string& date,
                    const std::vector<JournalPlayer>& players) {
    if (journal.date != date || journal.players.size() != players.size())
        return false;
    const auto a = sortedByName(journal.players);
    const auto b = sortedByName(players);
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const JournalPlayer& x, const JournalPlayer& y) { return x.name == y.name; });
}

} // namespace tk
