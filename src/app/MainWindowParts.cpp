// The main window's feature classes, each given the controls it works with, the shared state
// and the calls across features; and the entries of "Tiedosto" that the spreadsheet, print
// and history classes make.
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "page/ui/PageUi.h"
#include "register/PlayerPanel.h"
#include "register/ui/FederationListUi.h"
#include "register/ui/GameTypeUi.h"
#include "register/ui/PlayerFilesUi.h"
#include "register/ui/RegisterUi.h"
#include "site/ui/PublishUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/ResultsOutputUi.h"
#include "tournament/ui/ResultsTableUi.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace tk {

void TForm1::composeFeatures() {
    MainWindowCalls& calls = this->calls();
    ResultsTableControls table;
    table.sg2 = sg2;
    table.psumma = psumma;
    table.laske = laske;
    table.ppelot = ppelot;
    table.otsikko = otsikko;
    table.paivays = paivays;
    table.ComboBox2 = ComboBox2;
    table.taysikierroksia = taysikierroksia;
    table.vajaakierroksia = vajaakierroksia;
    table.Poista1 = Poista1;
    table.Kumoapoisto1 = Kumoapoisto1;
    table.Yleisetasetukset1 = Yleisetasetukset1;
    table.XiPanel2 = XiPanel2;
    table.PageControl1 = PageControl1;
    table.sg1 = sg1;
    table.sg3 = sg3;
    table.asetukset = asetukset;
    table.cbnaytaseura = cbnaytaseura;
    table.cbryhma = cbryhma;
    table.cbseura = cbseura;
    table.cbvanhapelo = cbvanhapelo;
    table.cbuusipelo = cbuusipelo;
    table.cbmuutos = cbmuutos;
    table.cbvertailu = cbvertailu;
    table.cbsija = cbsija;
    table.XiButton11 = XiButton11;
    resultsTable_ = std::make_unique<ResultsTableUi>(table, std::move(table_), state_, calls);

    RegisterControls lists;
    lists.PageControl1 = PageControl1;
    lists.sg1 = sg1;
    lists.sg3 = sg3;
    lists.sg2 = sg2;
    lists.XiButton1 = XiButton1;
    lists.XiButton3 = XiButton3;
    lists.XiButton4 = XiButton4;
    lists.XiButton5 = XiButton5;
    lists.XiButton6 = XiButton6;
    lists.ppelot = ppelot;
    lists.paivays = paivays;
    lists.Palautavarmuuskopio1 = Palautavarmuuskopio1;
    lists.Kumoapaivitys1 = Kumoapaivitys1;
    lists.otsikko = otsikko;
    lists.taydennys = taydennys;
    lists.XiPanel2 = XiPanel2;
    lists.uusipelaaja = uusipelaaja;
    lists.uusipelaajaotsikko = uusipelaajaotsikko;
    lists.Uudenpelaajannimi = Uudenpelaajannimi;
    lists.Uudenpelaajanpelo = Uudenpelaajanpelo;
    lists.Uudenpelaajanseura = Uudenpelaajanseura;
    lists.Luouusipelaaja = Luouusipelaaja;
    lists.XiButton10 = XiButton10;
    register_ = std::make_unique<RegisterUi>(lists, std::move(players_), state_, calls, this);

    PageControls pages;
    pages.XiButton8 = XiButton8;
    pages.XiButton9 = XiButton9;
    pages.sg2 = sg2;
    pages.otsikko = otsikko;
    pages.paivays = paivays;
    pages.Pelityyppi = Pelityyppi;
    pages.ComboBox2 = ComboBox2;
    pages.taysikierroksia = taysikierroksia;
    pages.vajaakierroksia = vajaakierroksia;
    pages.Kumoapoisto1 = Kumoapoisto1;
    pages.Tiedosto1 = Tiedosto1;
    pages.recentPageActions = recentPageActions;
    page_ = std::make_unique<PageUi>(pages, state_, calls);

    GameTypeControls type;
    type.Pelityyppi = Pelityyppi;
    type.otsikko = otsikko;
    type.ComboBox2 = ComboBox2;
    type.taysikierroksia = taysikierroksia;
    type.vajaakierroksia = vajaakierroksia;
    type.pelopolku = pelopolku;
    type.laske = laske;
    type.ppelot = ppelot;
    type.PageControl1 = PageControl1;
    type.sg1 = sg1;
    type.asetukset = asetukset;
    gameType_ = std::make_unique<GameTypeUi>(type, state_, *register_, calls);

    // The window's own: closing, the version box, the way to the series window.
    connect(lopeta1, &QAction::triggered, this, [this] { lopeta1Click(); });
    connect(Versio1, &QAction::triggered, this, [this] { guarded([this] { Versio1Click(); }); });
    connect(Kayttoohje1, &QAction::triggered, this,
            [this] { guarded([this] { Kayttoohje1Click(); }); });
    connect(XiButton2, &QPushButton::clicked, this, [this] { XiButton2Click(); });
    connect(XiButton12, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton12Click(); }); });
    connect(Kierrokset1, &QAction::triggered, this,
            [this] { guarded([this] { XiButton12Click(); }); });
}

// The entries of "Tiedosto" beside the register's backups: spreadsheet files, printing and
// PDF, the rating history. Each subsystem's class makes its actions; their order is set here.
void TForm1::composeOutputMenus() {
    PlayerFilesUi::Parts files;
    files.window = this;
    files.tabs = PageControl1;
    files.sg1 = sg1;
    files.sg3 = sg3;
    files.sg1Data = &state_.sg1Data;
    files.sg3Data = &state_.sg3Data;
    files.playerListPath = [this] { return state_.playerListPath; };
    files.dataDir = [this] { return state_.dataDir; };
    files.listChanged = [this] {
        state_.PlayerListSaved = false;
        sg1->update();
    };
    playerFiles_ = new PlayerFilesUi(files);

    FederationListUi::Parts federation;
    federation.window = this;
    federation.dataDir = [this] { return state_.dataDir; };
    federation.newPlayerPanel = [this] { return register_->playerPanelMode() == kPanelNewPlayer; };
    federation.name = Uudenpelaajannimi;
    federation.rating = Uudenpelaajanpelo;
    federation.club = Uudenpelaajanseura;
    auto* federationList = new FederationListUi(federation);

    PublishUi::Parts publish;
    publish.window = this;
    publish.dataDir = [this] { return state_.dataDir; };
    publish.linkPrefix = [this] { return fromQ(pelopolku->text()); };
    publish.setLinkPrefix = [this](const std::string& prefix) { pelopolku->setText(toQ(prefix)); };
    auto* publishUi = new PublishUi(publish);

    ResultsOutputUi::Parts results;
    results.window = this;
    results.sg2Data = &state_.sg2Data;
    results.heading = [this] {
        return TournamentHeading{fromQ(otsikko->text()), fromQ(paivays->text()),
                                 fromQ(Pelityyppi->currentText())};
    };
    results.dataDir = [this] { return state_.dataDir; };
    resultsOutput_ = new ResultsOutputUi(results);

    VieCsv1 = new QMenu(toQ("Vie CSV"), this);
    VieCsv1->setObjectName("VieCsv1");
    VieCsv1->addAction(resultsOutput_->VieTulokset1);
    VieCsv1->addAction(playerFiles_->VieAktiiviset1);
    VieCsv1->addAction(playerFiles_->ViePassiiviset1);
    // The register's own entries end with "Palauta varmuuskopio…"; the recent pages and
    // "Lopeta" stay last.
    QAction* const before = Palautavarmuuskopio1;
    Tiedosto1->insertAction(before, playerFiles_->TuoPelaajia1);
    Tiedosto1->insertAction(before, federationList->LiitonLista1);
    Tiedosto1->insertMenu(before, VieCsv1);
    Tiedosto1->insertSeparator(before);
    Tiedosto1->insertAction(before, resultsOutput_->Tulosta1);
    Tiedosto1->insertAction(before, resultsOutput_->TallennaPdf1);
    Tiedosto1->insertSeparator(before);
    Tiedosto1->insertAction(before, playerFiles_->Pelohistoria1);
    Tiedosto1->insertAction(before, publishUi->Julkaise1);
}

} // namespace tk
