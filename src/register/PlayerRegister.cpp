#include "register/PlayerRegister.h"

#include "common/FileIO.h"

namespace tk {

bool registerUnchangedOnDisk(const PlayerRegister& players) {
    // Something that is no regular file (a folder, a device) is refused by the write itself,
    // with the reason that says so.
    if (pathExists(players.playerListPath) && !fileExists(players.playerListPath))
        return true;
    return fileStillIs(players.playerListPath, players.known);
}

std::string changedRegisterQuestion(const std::string& path) {
    return "Tiedostoa " + path +
           " on muutettu sen j\xE4lkeen, kun t\xE4m\xE4 ikkuna luki tai tallensi sen (ehk\xE4 "
           "toinen ohjelma tai tietokone).\r\rLataa uudelleen: tiedosto luetaan, ja t\xE4m\xE4n "
           "ikkunan tallentamattomat muutokset j\xE4tet\xE4\xE4n.\rKorvaa: t\xE4m\xE4n ikkunan "
           "listat tallennetaan sen p\xE4\xE4lle.\rPeruuta: mit\xE4\xE4n ei tallenneta.";
}

} // namespace tk
