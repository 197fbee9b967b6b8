// The main window: top bar, the player lists, the results table and the buttons. It owns all
// tournament and register state as text in its grids and edits. Its layout is made in
// app/Unit1.cpp; the handlers live in the ui/ folder of the subsystem they serve.
#pragma once

#include "common/StringGrid.h"
#include "register/TypeAhead.h"
#include "tournament/ColumnMap.h"
#include "tournament/RemovedRows.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTimer;

namespace tk {

class GridView;
class XiButton;
class XiPanel;
class TForm5;
class PlayerFilesUi;
class ResultsOutputUi;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // `dataDir` is the folder of the register files and the default folder of pages; it ends
    // with "/". Tests give each window its own temporary folder.
    explicit TForm1(const std::string& dataDir, QWidget* parent = nullptr);
    ~TForm1() override;

    void setSeriesWindow(TForm5* form5) { form5_ = form5; }
    const std::string& dataDir() const { return dataDir_; }

    // ---- state (fields of the window) ----
    ColumnMap cols;
    std::string playerListPath;
    bool PlayerListSaved = false;
    bool TableSaved = false;
    std::array<int, 7> shownWidths{}; // colNewPelo, colClub, colOldPelo, colChange,
                                      // colComparison, colGroup, colPlace
    int listClubWidth = 0;
    int listsFullWidth = 0;
    int playerPanelMode = 0;
    TypeAhead typeAhead;     // the type-ahead search of the lists; typedPrefix() is what was typed
    RemovedRows removedRows; // rows removed from the results table, for "Kumoa poisto"

    // ---- grids (the data) ----
    StringGrid sg1Data{3, 2, 0, 1};
    StringGrid sg2Data{kResultsColumns, 2, 1, 1};
    StringGrid sg3Data{3, 2, 0, 1};

    // ---- controls (object names as in the form) ----
    XiPanel* XiPanel1 = nullptr;
    XiPanel* XiPanel2 = nullptr;
    QComboBox* Pelityyppi = nullptr;
    QLineEdit* otsikko = nullptr;
    QLineEdit* paivays = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* taysikierroksia = nullptr;
    QComboBox* vajaakierroksia = nullptr;
    QTabWidget* PageControl1 = nullptr;
    GridView* sg1 = nullptr;
    GridView* sg2 = nullptr;
    GridView* sg3 = nullptr;
    XiButton* XiButton1 = nullptr; // "Uusi pelaaja"
    XiButton* XiButton3 = nullptr; // "Muokkaa"
    XiButton* XiButton4 = nullptr; // "Passiiviseksi"
    XiButton* XiButton5 = nullptr; // "Aktiiviseksi"
    XiButton* XiButton6 = nullptr; // "Poista"
    QLabel* psumma = nullptr;
    XiButton* XiButton9 = nullptr; // "Avaa html"
    XiButton* XiButton8 = nullptr; // "Tallenna html"
    XiButton* laske = nullptr;     // "Laske pelot"
    XiButton* ppelot = nullptr;    // "Päivitä pelot"
    XiButton* XiButton2 = nullptr; // "Siirry kokonaiskilpailuun"
    QMenu* Tiedosto1 = nullptr;
    // The last five tournament pages opened or saved, before "Lopeta"; hidden when unused.
    std::array<QAction*, 5> recentPageActions{};
    QAction* Palautavarmuuskopio1 = nullptr; // "Palauta varmuuskopio…"
    QAction* lopeta1 = nullptr;
    QAction* Yleisetasetukset1 = nullptr;
    QAction* Versio1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Poista1 = nullptr;
    QAction* Kumoapoisto1 = nullptr; // "Kumoa poisto"
    // new/edit player panel
    XiPanel* uusipelaaja = nullptr;
    QLabel* uusipelaajaotsikko = nullptr;
    QLineEdit* Uudenpelaajannimi = nullptr;
    QLineEdit* Uudenpelaajanpelo = nullptr;
    QLineEdit* Uudenpelaajanseura = nullptr;
    XiButton* Luouusipelaaja = nullptr;
    XiButton* XiButton10 = nullptr;
    // display settings panel
    XiPanel* asetukset = nullptr;
    QCheckBox* cbnaytaseura = nullptr;
    QLineEdit* pelopolku = nullptr;
    QCheckBox* cbryhma = nullptr;
    QCheckBox* cbseura = nullptr;
    QCheckBox* cbvanhapelo = nullptr;
    QCheckBox* cbuusipelo = nullptr;
    QCheckBox* cbmuutos = nullptr;
    QCheckBox* cbvertailu = nullptr;
    QCheckBox* cbsija = nullptr;
    XiButton* XiButton11 = nullptr;
    QTimer* taydennys = nullptr;

    // ---- app/ : start, show, close, menus ----
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void lopeta1Click();
    void Versio1Click();
    void XiButton2Click();

    // ---- tournament/ui : results table, points check, date, calculation ----
    void sg2DrawCell(QPainter& p, int col, int row, const QRect& rect, bool current);
    bool sg2SelectCell(int col, int row);
    void sg2Exit();
    void sg2KeyDown(QKeyEvent* key, bool* handled);
    void Poista1Click();
    // "Kumoa poisto" and Ctrl+Z: the most recently removed row back at its old place.
    void Kumoapoisto1Click();
    void Yleisetasetukset1Click();
    void cbuusipeloClick();
    void cbnaytaseuraClick();
    int shownWidthIndex(int col) const;
    void XiButton11Click();
    void tarkista();
    void taysikierroksiaChange();
    void ComboBox2Change();
    bool dateIsValid() const;
    void paivaysExit();
    void laskeClick();
    // Moves the table's cursor column as a user would (the select routine runs).
    void setTableCursorColumn(int col);

    // ---- register/ui : lists, new-player panel, picking, rating update, game types ----
    void lataa_pelaajalista(const std::string& path);
    // "Tiedosto" / "Palauta varmuuskopio…": the restore dialog over the data folder.
    void Palautavarmuuskopio1Click();
    void savePlayerList();
    void PageControl1Change();
    void XiButton1Click();
    void XiButton3Click();
    void XiButton10Click();
    void LuouusipelaajaClick();
    void XiButton4Click();
    void XiButton5Click();
    void XiButton6Click();
    void sg1DblClick();
    void gridKeyPress(GridView* sender, QChar key);
    void taydennysTimer();
    void sg1DrawCell(GridView* grid, QPainter& p, int col, int row, const QRect& rect,
                     bool current);
    void ppelotClick();
    void PelityyppiChange();
    // The game type whose presets and register the window holds (typed text changes neither).
    int gameTypeApplied = 0;

    // ---- page/ui : tournament page ----
    // True when the page was written.
    bool XiButton8Click();
    void XiButton9Click();
    // False when the reading was cancelled (nothing changed then).
    bool readTournamentPage(const std::string& path);
    // What "Avaa html" does with the chosen file: read it, and list it among the recent pages.
    void openTournamentPage(const std::string& path);
    // The recent pages of "Tiedosto", from the settings file.
    void showRecentPages();
    void noteRecentPage(const std::string& path);
    // Opens entry `index` as "Avaa html" does; a missing file is taken off the list.
    void openRecentPage(std::size_t index);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void buildTopBar();
    void buildMiddle();
    void buildBottom();
    void buildMenus();
    void buildSettingsPanel();
    void buildPlayerPanel();
    void layoutMiddle();
    void connectTournamentUi();
    void connectRegisterUi();
    void connectPageUi();
    void connectGameTypeUi();
    void connectOutputUi();
    // Tab order in reading order, the shortcuts, the player panel's keys.
    void setUpKeyboard();

    // Designed client area, the middle panel's designed height, where the bottom bar starts,
    // and the smallest client area that cuts no control.
    static constexpr int kClientWidth = 797;
    static constexpr int kClientHeight = 557;
    static constexpr int kMiddleHeight = 449;
    static constexpr int kBottomBarTop = 489;
    static constexpr int kClientMinWidth = 785;
    static constexpr int kClientMinHeight = 40 + 240 + (kClientHeight - kBottomBarTop);
    std::vector<std::pair<QWidget*, int>> bottomBar_; // each with its designed y

    std::string dataDir_;
    TForm5* form5_ = nullptr;
    bool shownOnce_ = false;

  public:
    // Spreadsheet files, printing, PDF and the rating history (made by connectOutputUi).
    QMenu* VieCsv1 = nullptr; // "Vie CSV"
    PlayerFilesUi* playerFiles = nullptr;
    ResultsOutputUi* resultsOutput = nullptr;
};

} // namespace tk
