// The journal of the last "Päivitä pelot" of a register: which tournament it was (date, title,
// players with their old and new ratings), the backup copies of the register and its history
// log taken just before it, and what both files held right after it. It is what lets the
// update be taken back, and a second update of the same tournament replace the first rather
// than add the evening to the history twice. It stands beside the register, "pikapeli.paivitys"
// for "pikapeli.dat".
#pragma once

#include "common/FileIdentity.h"
#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

struct JournalPlayer {
    std::string name, oldRating, newRating;
    bool operator==(const JournalPlayer&) const = default;
};

struct UpdateJournal {
    std::string date;  // "pp.kk.vvvv", as the top bar had it
    std::string title; // the tournament's title
    std::vector<JournalPlayer> players;
    // File names of the copies in the backup folder; "" when the file did not exist yet.
    std::string registerCopy, logCopy;
    // The register and the log right after the update.
    FileIdentity registerAfter, logAfter;
    bool operator==(const UpdateJournal&) const = default;
};

std::string updateJournalPath(const std::string& playerListPath);

// The players of the results table as the update takes them.
std::vector<JournalPlayer> journalPlayersOf(const StringGrid& sg2, const ColumnMap& cols);

// The journal's bytes and back; a journal that cannot be understood is read as none.
std::string updateJournalBytes(const UpdateJournal& journal);
std::optional<UpdateJournal> parseUpdateJournal(std::string_view bytes);

// The journal of the register at `playerListPath`, or none.
std::optional<UpdateJournal> readUpdateJournal(const std::string& playerListPath);
// Throws FileError when it cannot be written.
void writeUpdateJournal(const std::string& playerListPath, const UpdateJournal& journal);
void removeUpdateJournal(const std::string& playerListPath);

// True when the table is the tournament of the journal: the same date and the same players.
bool sameTournament(const UpdateJournal& journal, const std::string& date,
                    const std::vector<JournalPlayer>& players);

} // namespace tk
