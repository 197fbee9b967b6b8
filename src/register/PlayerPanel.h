// The checks and the effect of "OK" on the new/edit player panel: which message refuses the
// entry, and how an accepted entry lands in the active list.
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

constexpr int kPanelNewPlayer = 1;
constexpr int kPanelEditPlayer = 2;

enum class PanelVerdict { Ok, BadName, BadRating, InActiveList, InPassiveList };

struct PanelCheck {
    // Name and club with every "," made "."; the edits show these whatever the verdict.
    std::string name, club;
    PanelVerdict verdict = PanelVerdict::Ok;
};

// mode is kPanelNewPlayer or kPanelEditPlayer; duplicates are looked for only for a new player
// (active list first, then passive), by lower-cased whole names.
PanelCheck checkPlayerPanel(int mode, const std::string& name, const std::string& rating,
                            const std::string& club, const StringGrid& sg1, const StringGrid& sg3);

// The information message for a refusal ("" for Ok).
std::string panelMessage(PanelVerdict verdict);
// What the refusal was about and what the panel takes, for the line under the window:
// the name or the rating as the check saw it (commas already full stops), then the form that is
// taken ("" for Ok).
std::string panelRefusal(const PanelCheck& check, const std::string& rating);

// Puts an accepted entry into the active list: a new player by addPlayerRow, an edit over
// the given row (the row selected at this moment), then sorts the list. Returns false and
// changes nothing when an edit names no data row of the list.
bool applyPlayerPanel(int mode, int selectedRow, const std::string& name, const std::string& club,
                      const std::string& rating, StringGrid& sg1);

} // namespace tk
