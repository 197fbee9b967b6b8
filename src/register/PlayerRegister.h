// The player register as the main window holds it: the active and passive lists, the file
// they were read from and whether they hold changes that file lacks.
#pragma once

#include "common/FileIdentity.h"
#include "common/StringGrid.h"

#include <string>

namespace tk {

struct PlayerRegister {
    StringGrid sg1Data{3, 2, 0, 1}; // the active players' list
    StringGrid sg3Data{3, 2, 0, 1}; // the passive players' list
    std::string playerListPath;     // the register the lists were read from
    bool PlayerListSaved = false;
    // The register file as these lists last read or wrote it: a write first looks whether
    // something else has changed it since.
    FileIdentity known;
    // Set when another program holds the data folder: every save is refused with it.
    std::string readOnlyReason;
};

// The lists of the register the window switched away from, kept as they were read or saved
// when nothing of them was unsaved: a switch back takes them again, with no read, while their
// file has not changed on disk.
struct KeptRegister {
    std::string path;
    StringGrid sg1{3, 2, 0, 1}, sg3{3, 2, 0, 1};
    FileIdentity known;
};

// True when the register file still is what the lists last read or wrote.
bool registerUnchangedOnDisk(const PlayerRegister& players);
// The question when it is not.
std::string changedRegisterQuestion(const std::string& path);
// The second question before "Lataa uudelleen" drops the lists' unsaved changes.
inline constexpr const char* kReloadDropsChanges =
    "T\xE4m\xE4n ikkunan tallentamattomat muutokset pelaajalistoihin menetet\xE4\xE4n. "
    "Ladataanko tiedosto silti uudelleen?";

} // namespace tk
