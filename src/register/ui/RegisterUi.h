// The player register on the main window: the two lists (loading, saving, restoring a backup,
// drawing, the tab switch and its buttons), moving and deleting players, the new/edit player
// panel, picking a player into the results table, the type-ahead search and "Päivitä pelot".
#pragma once

#include "dialogs/BackgroundWork.h"

#include "register/TypeAhead.h"

#include <QObject>
#include <memory>
#include <string>

class QAction;
class QChar;
class QLabel;
class QLineEdit;
class QPainter;
class QRect;
class QTabWidget;
class QTimer;

namespace tk {

class GridView;
class MainWindowCalls;
class XiButton;
class XiPanel;
struct MainWindowState;
struct KeptRegister;
struct PlayerRegister;

// The controls the register works with, built by the main window.
struct RegisterControls {
    QTabWidget* PageControl1 = nullptr; // "Aktiiviset" and "Passiiviset"
    GridView* sg1 = nullptr;            // the active players
    GridView* sg3 = nullptr;            // the passive players
    GridView* sg2 = nullptr;            // the results table, where a pick lands
    XiButton* XiButton1 = nullptr;      // "Uusi pelaaja"
    XiButton* XiButton3 = nullptr;      // "Muokkaa"
    XiButton* XiButton4 = nullptr;      // "Passiiviseksi"
    XiButton* XiButton5 = nullptr;      // "Aktiiviseksi"
    XiButton* XiButton6 = nullptr;      // "Poista"
    XiButton* ppelot = nullptr;         // "Päivitä pelot"
    QLineEdit* paivays = nullptr;
    QAction* Palautavarmuuskopio1 = nullptr; // "Palauta varmuuskopio…"
    QAction* Kumoapaivitys1 = nullptr;       // "Kumoa päivitys"
    QLineEdit* otsikko = nullptr;            // the tournament's title, kept in the journal
    QTimer* taydennys = nullptr;             // ends the type-ahead search
    // The new/edit player panel over the middle panel.
    XiPanel* XiPanel2 = nullptr;
    XiPanel* uusipelaaja = nullptr;
    QLabel* uusipelaajaotsikko = nullptr;
    QLineEdit* Uudenpelaajannimi = nullptr;
    QLineEdit* Uudenpelaajanpelo = nullptr;
    QLineEdit* Uudenpelaajanseura = nullptr;
    XiButton* Luouusipelaaja = nullptr; // "OK"
    XiButton* XiButton10 = nullptr;     // "Peruuta"
};

class RegisterUi : public QObject, private RegisterControls {
  public:
    // Connects the controls; `state` and `calls` outlive this object. `window` parents the
    // restore dialog.
    RegisterUi(const RegisterControls& controls, std::unique_ptr<PlayerRegister> players,
               MainWindowState& state, MainWindowCalls& calls, QWidget* window);
    ~RegisterUi() override;

    PlayerRegister& players() { return *players_; }

    // The lists and the register file (register/ui/PlayerListUi.cpp). A read that is refused
    // or fails leaves the lists as they were and keeps that file from being saved over, so
    // the lists shown never replace a register that was not read. With Cancel::Offered a big
    // read may be cancelled: false then, and nothing has changed.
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
    void Palautavarmuuskopio1Click();
    void PageControl1Change();
    void sg1DrawCell(GridView* grid, QPainter& p, int col, int row, const QRect& rect,
                     bool current);
    // Moving and deleting players (register/ui/ListMovesUi.cpp).
    void XiButton4Click();
    void XiButton5Click();
    void XiButton6Click();
    // The new/edit player panel (register/ui/PlayerPanelUi.cpp).
    void XiButton1Click();
    void XiButton3Click();
    void XiButton10Click();
    void LuouusipelaajaClick();
    // Picking and the type-ahead search (register/ui/PickingUi.cpp).
    void sg1DblClick();
    void gridKeyPress(GridView* sender, QChar key);
    void taydennysTimer();
    // "Päivitä pelot" (register/ui/RatingUpdateUi.cpp).
    void ppelotClick();
    // "Tiedosto" / "Kumoa päivitys": the last update taken back after a question.
    void Kumoapaivitys1Click();

    // The type-ahead search of the lists; typedPrefix() is what was typed.
    const TypeAhead& typeAhead() const { return typeAhead_; }
    // What the player panel was opened for: kPanelNewPlayer or kPanelEditPlayer, 0 before.
    int playerPanelMode() const { return playerPanelMode_; }

  private:
    void connectControls();
    // What becomes of a write of the register file that something else has changed.
    enum class RegisterWrite { GoOn, Reloaded, Cancelled };
    // Asks "Lataa uudelleen" / "Korvaa" / "Peruuta" when the file is no longer what the lists
    // read or wrote; nothing when it is.
    RegisterWrite registerMayBeWritten();
    // Throws the read-only reason when another program holds the data folder.
    void refuseWhenReadOnly() const;

    // lataa_pelaajalista; with `keep`, the lists shown before go into it, and it becomes the
    // kept register, once the read has placed others.
    bool readRegister(const std::string& path, Cancel cancel, std::unique_ptr<KeptRegister> keep);
    // True when the lists shown hold nothing their file lacks.
    bool listsAreTheirFile() const;

    std::unique_ptr<PlayerRegister> players_;
    std::unique_ptr<KeptRegister> kept_; // the other game type's register, if kept
    MainWindowState& state_;
    MainWindowCalls& calls_;
    QWidget* window_;
    TypeAhead typeAhead_;
    int playerPanelMode_ = 0;
    std::string unreadRegister_; // the register file whose read failed, if any
};

} // namespace tk
