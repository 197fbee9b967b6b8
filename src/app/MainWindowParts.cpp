/*
 * Splits the main window's controls into smaller structs, one for each feature class, then builds
 * the output classes and places their actions in the "Tiedosto" menu. The first four functions
 * copy members and leave the controls themselves untouched, so several features work on the same
 * widgets. TForm1 calls everything here after its layout has built the controls and before it
 * fills the shared state. For that reason the output classes get callbacks that read the state and
 * the edits when called, not values taken at start.
 */
#include "app/MainWindowParts.h"

#include "app/MainWindowControls.h"
#include "register/ui/FederationListUi.h"
#include "register/ui/PlayerFilesUi.h"
#include "site/ui/PublishUi.h"
#include "tournament/ui/MainWindowState.h"
#include "tournament/ui/ResultsOutputUi.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

namespace tk {

// ResultsTableUi reaches its widgets through this struct, so a control it newly needs must get a
// field there and an assignment here.
ResultsTableControls resultsTableControls(const MainWindowControls& c) {
    ResultsTableControls table;
    table.sg2 = c.sg2;
    table.psumma = c.psumma;
    table.laske = c.laske;
    table.ppelot = c.ppelot;
    table.otsikko = c.otsikko;
    table.paivays = c.paivays;
    table.ComboBox2 = c.ComboBox2;
    table.taysikierroksia = c.taysikierroksia;
    table.vajaakierroksia = c.vajaakierroksia;
    table.Poista1 = c.Poista1;
    table.Kumoapoisto1 = c.Kumoapoisto1;
    table.Yleisetasetukset1 = c.Yleisetasetukset1;
    table.XiPanel2 = c.XiPanel2;
    table.PageControl1 = c.PageControl1;
    table.asetukset = c.asetukset;
    table.cbnaytaseura = c.cbnaytaseura;
    table.cbryhma = c.cbryhma;
    table.cbseura = c.cbseura;
    table.cbvanhapelo = c.cbvanhapelo;
    table.cbuusipelo = c.cbuusipelo;
    table.cbmuutos = c.cbmuutos;
    table.cbvertailu = c.cbvertailu;
    table.cbsija = c.cbsija;
    table.XiButton11 = c.XiButton11;
    return table;
}

// The three Uudenpelaajan edits copied here also go to the federation list in composeOutputMenus,
// so both classes write to the same fields of the player panel.
RegisterControls registerControls(const MainWindowControls& c) {
    RegisterControls lists;
    lists.PageControl1 = c.PageControl1;
    lists.sg1 = c.sg1;
    lists.sg3 = c.sg3;
    lists.sg2 = c.sg2;
    lists.XiButton1 = c.XiButton1;
    lists.XiButton3 = c.XiButton3;
    lists.XiButton4 = c.XiButton4;
    lists.XiButton5 = c.XiButton5;
    lists.XiButton6 = c.XiButton6;
    lists.ppelot = c.ppelot;
    lists.paivays = c.paivays;
    lists.Palautavarmuuskopio1 = c.Palautavarmuuskopio1;
    lists.Kumoapaivitys1 = c.Kumoapaivitys1;
    lists.otsikko = c.otsikko;
    lists.taydennys = c.taydennys;
    lists.XiPanel2 = c.XiPanel2;
    lists.uusipelaaja = c.uusipelaaja;
    lists.uusipelaajaotsikko = c.uusipelaajaotsikko;
    lists.Uudenpelaajannimi = c.Uudenpelaajannimi;
    lists.Uudenpelaajanpelo = c.Uudenpelaajanpelo;
    lists.Uudenpelaajanseura = c.Uudenpelaajanseura;
    lists.Luouusipelaaja = c.Luouusipelaaja;
    lists.XiButton10 = c.XiButton10;
    return lists;
}

PageControls pageControls(const MainWindowControls& c) {
    PageControls pages;
    pages.XiButton8 = c.XiButton8;
    pages.XiButton9 = c.XiButton9;
    pages.sg2 = c.sg2;
    pages.otsikko = c.otsikko;
    pages.paivays = c.paivays;
    pages.Pelityyppi = c.Pelityyppi;
    pages.ComboBox2 = c.ComboBox2;
    pages.taysikierroksia = c.taysikierroksia;
    pages.vajaakierroksia = c.vajaakierroksia;
    pages.Kumoapoisto1 = c.Kumoapoisto1;
    pages.Tiedosto1 = c.Tiedosto1;
    pages.recentPageActions = c.recentPageActions;
    return pages;
}

// Eight of these eleven controls, among them ComboBox2 and both round boxes, are also handed to
// the results table, so a change made through one feature shows in the other.
GameTypeControls gameTypeControls(const MainWindowControls& c) {
    GameTypeControls type;
    type.Pelityyppi = c.Pelityyppi;
    type.otsikko = c.otsikko;
    type.ComboBox2 = c.ComboBox2;
    type.taysikierroksia = c.taysikierroksia;
    type.vajaakierroksia = c.vajaakierroksia;
    type.pelopolku = c.pelopolku;
    type.laske = c.laske;
    type.ppelot = c.ppelot;
    type.PageControl1 = c.PageControl1;
    type.sg1 = c.sg1;
    type.asetukset = c.asetukset;
    return type;
}

// The entries of "Tiedosto" beside the register's backups: spreadsheet files, printing and
// PDF, the rating history. Each subsystem's class makes its actions; their order is set here.
OutputMenus composeOutputMenus(QMainWindow& window, MainWindowControls& c, MainWindowState& state,
                               std::function<bool()> newPlayerPanel) {
    QMainWindow* const self = &window;
    OutputMenus menus;
    PlayerFilesUi::Parts files;
    files.window = self;
    files.tabs = c.PageControl1;
    files.sg1 = c.sg1;
    files.sg3 = c.sg3;
    // These point into the state that the window owns. Its members are destroyed before its child
    // objects, so a child's destructor must not use them.
    files.sg1Data = &state.sg1Data;
    files.sg3Data = &state.sg3Data;
    // Captures the state's address, not the string: TForm1 sets playerListPath in FormCreate,
    // after this function has run, and a copy taken here would miss it.
    files.playerListPath = [s = &state] { return s->playerListPath; };
    files.dataDir = [s = &state] { return s->dataDir; };
    // Marks the register as unsaved before asking the sg1 view to repaint.
    files.listChanged = [s = &state, list = c.sg1] {
        s->PlayerListSaved = false;
        list->update();
    };
    menus.playerFiles = new PlayerFilesUi(files);

    FederationListUi::Parts federation;
    federation.window = self;
    federation.dataDir = [s = &state] { return s->dataDir; };
    // The callback is moved from here, so newPlayerPanel must not be used further down.
    federation.newPlayerPanel = std::move(newPlayerPanel);
    federation.name = c.Uudenpelaajannimi;
    federation.rating = c.Uudenpelaajanpelo;
    federation.club = c.Uudenpelaajanseura;
    auto* federationList = new FederationListUi(federation);

    PublishUi::Parts publish;
    publish.window = self;
    publish.dataDir = [s = &state] { return s->dataDir; };
    // The edit is the only store for the prefix here: reading takes its current text, and setting
    // writes back to it.
    publish.linkPrefix = [edit = c.pelopolku] { return fromQ(edit->text()); };
    publish.setLinkPrefix = [edit = c.pelopolku](const std::string& prefix) {
        edit->setText(toQ(prefix));
    };
    auto* publishUi = new PublishUi(publish);

    ResultsOutputUi::Parts results;
    results.window = self;
    results.sg2Data = &state.sg2Data;
    // Built anew on each call, so output carries the title, date and game type as they stand then.
    // The values are positional and must stay in this order.
    results.heading = [title = c.otsikko, date = c.paivays, type = c.Pelityyppi] {
        return TournamentHeading{fromQ(title->text()), fromQ(date->text()),
                                 fromQ(type->currentText())};
    };
    results.dataDir = [s = &state] { return s->dataDir; };
    menus.resultsOutput = new ResultsOutputUi(results);

    // The menu joins actions of two classes, so both must exist by now. It is stored in the
    // window's controls, which is why c is not const.
    c.VieCsv1 = new QMenu(toQ("Vie CSV"), self);
    c.VieCsv1->setObjectName("VieCsv1");
    c.VieCsv1->addAction(menus.resultsOutput->VieTulokset1);
    c.VieCsv1->addAction(menus.playerFiles->VieAktiiviset1);
    c.VieCsv1->addAction(menus.playerFiles->ViePassiiviset1);
    // The register's own entries end with "Palauta varmuuskopio…"; the recent pages and
    // "Lopeta" stay last.
    QAction* const before = c.Palautavarmuuskopio1;
    // Each insertion lands directly above the same anchor, so the calls read in menu order: after
    // two of them the menu holds TuoPelaajia1, LiitonLista1, then Palautavarmuuskopio1. Qt appends
    // at the end when the anchor is null or not in the menu, so the anchor must already be there.
    c.Tiedosto1->insertAction(before, menus.playerFiles->TuoPelaajia1);
    c.Tiedosto1->insertAction(before, federationList->LiitonLista1);
    c.Tiedosto1->insertMenu(before, c.VieCsv1);
    c.Tiedosto1->insertSeparator(before);
    c.Tiedosto1->insertAction(before, menus.resultsOutput->Tulosta1);
    c.Tiedosto1->insertAction(before, menus.resultsOutput->TallennaPdf1);
    c.Tiedosto1->insertSeparator(before);
    c.Tiedosto1->insertAction(before, menus.playerFiles->Pelohistoria1);
    c.Tiedosto1->insertAction(before, publishUi->Julkaise1);
    // The pointers are for access only; the window deletes these objects as its children.
    return menus;
}

} // namespace tk
