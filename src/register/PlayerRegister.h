// The player register as the main window holds it: the active and passive lists, the file
// they were read from and whether they hold changes that file lacks.
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

struct PlayerRegister {
    StringGrid sg1Data{3, 2, 0, 1}; // the active players' list
    StringGrid sg3Data{3, 2, 0, 1}; // the passive players' list
    std::string playerListPath;     // the register the lists were read from
    bool PlayerListSaved = false;
};

} // namespace tk
