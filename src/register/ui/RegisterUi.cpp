// Player lists on the main window (filled in with the register window work).
#include "app/Unit1.h"
#include "register/PlayerList.h"

namespace tk {

void TForm1::connectRegisterUi() {}

void TForm1::lataa_pelaajalista(const std::string& path) {
    if (tk::lataa_pelaajalista(path, sg1Data, sg3Data))
        PlayerListSaved = true;
}

void TForm1::savePlayerList() {
    tk::savePlayerList(playerListPath, sg1Data, sg3Data);
    PlayerListSaved = true;
}

} // namespace tk
