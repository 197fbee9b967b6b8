// The register file behind the two player lists: reading it into the lists, saving them,
// the questions before the lists are dropped or the file is written over, and restoring a
// backup of it.
#pragma once

#include "dialogs/BackgroundWork.h"

#include <memory>
#include <string>

class QWidget;

namespace tk {

struct KeptRegister;
struct MainWindowState;
struct PlayerRegister;
struct RegisterControls;

class PlayerListUi {
  public:
    // `controls` and `state` outlive this object. `window` parents the restore dialog.
    PlayerListUi(const RegisterControls& controls, std::unique_ptr<PlayerRegister> players,
                 MainWindowState& state, QWidget* window);
    ~PlayerListUi();

    PlayerRegister& players() { return *players_; }

    // A read that is refused or fails leaves the lists as they were and keeps that file from
    // being saved over, so the lists shown never replace a register that was not read. With
    // Cancel::Offered a big read may be cancelled: false then, and nothing has changed.
    bool lataa_pelaajalista(const std::string& path, Cancel cancel = Cancel::NotOffered);
    // The game-type switch from the register at `from` to the one at `to`: lists that are
    // their file stay aside, and lists kept aside for `to` come back while its file has not
    // changed on disk; otherwise `to` is read as lataa_pelaajalista reads it.
    void switchRegister(const std::string& from, const std::string& to);
    // Saves the lists, asking first when something else changed the file since the lists
    // read or wrote it. True when the lists are the file now (saved, or read again at the
    // user's choice); false after "Peruuta". Throws when the file cannot be written (the flag
    // then keeps its value and the caller's error report tells the user), the register
    // was opened read-only, or its file could not be read (see above).
    bool savePlayerList();
    // Throws Error when the register file at the current path could not be read.
    void checkRegisterWasRead() const;
    // Asks about lists that the register file lacks: "Kyllä" saves them, "Ei" lets them go,
    // "Peruuta" keeps them. True when the caller may go on; false after "Peruuta" or when the
    // wanted save failed (its error was shown).
    bool registerMayBeDropped();
    // "Tiedosto" / "Palauta varmuuskopio…": the restore dialog over the data folder.
    void restoreBackup();

    // What becomes of a write of the register file that something else has changed.
    enum class RegisterWrite { GoOn, Reloaded, Cancelled };
    // Asks "Lataa uudelleen" / "Korvaa" / "Peruuta" when the file is no longer what the lists
    // read or wrote; nothing when it is.
    RegisterWrite registerMayBeWritten();
    // Throws the read-only reason when another program holds the data folder.
    void refuseWhenReadOnly() const;

  private:
    // lataa_pelaajalista; with `keep`, the lists shown before go into it, and it becomes the
    // kept register, once the read has placed others.
    bool readRegister(const std::string& path, Cancel cancel, std::unique_ptr<KeptRegister> keep);
    // True when the lists shown hold nothing their file lacks.
    bool listsAreTheirFile() const;

    const RegisterControls& controls_;
    std::unique_ptr<PlayerRegister> players_;
    std::unique_ptr<KeptRegister> kept_; // the other game type's register, if kept
    MainWindowState& state_;
    QWidget* window_;
    std::string unreadRegister_; // the register file whose read failed, if any
};

} // namespace tk
