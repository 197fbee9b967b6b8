// The main window: top bar, the player lists, the results table and the buttons. It builds its
// controls (app/MainWindowControls.h, laid out by app/MainWindowLayout.h), owns the shared
// state and composes the feature classes of the subsystems' ui/ folders, which hold the
// handlers. Start, show and close stay here.
#pragma once

#include "app/MainWindowControls.h"
#include "app/MainWindowLayout.h"
#include "tournament/ui/MainWindowState.h"

#include <QMainWindow>
#include <memory>
#include <string>

namespace tk {

class GameTypeUi;
class MainWindowCalls;
class PageUi;
class PlayerFilesUi;
class RegisterUi;
class ResultsOutputUi;
class ResultsTableUi;
class RoundsWindow;
class TForm5;

class TForm1 : public QMainWindow, public MainWindowControls {
    Q_OBJECT
  public:
    // `dataDir` is the folder of the register files and the default folder of pages; it ends
    // with "/". Tests give each window its own temporary folder.
    explicit TForm1(const std::string& dataDir, QWidget* parent = nullptr);
    ~TForm1() override;

    // The series window that "Siirry kokonaiskilpailuun" shows. Without one given here, the
    // window makes its own when it is first asked for, so start-up does not pay for it.
    void setSeriesWindow(TForm5* form5) { form5_ = form5; }
    // Another program holds the data folder: the lists are shown, every save refused with
    // `reason`, and the title and the line at the bottom say so.
    void openReadOnly(const std::string& reason);
    const std::string& dataDir() const { return state_.dataDir; }
    // The calls across features; the series window asks the data folder and link prefix here.
    MainWindowCalls& calls();
    // The shared state: the grids' data, the column map, the saved flags, the register path.
    MainWindowState& state() { return state_; }
    const MainWindowState& state() const { return state_; }
    // The feature classes, each holding the handlers of its subsystem's controls.
    ResultsTableUi& resultsTable() { return *resultsTable_; }
    RegisterUi& registerUi() { return *register_; }
    GameTypeUi& gameType() { return *gameType_; }
    PageUi& page() { return *page_; }
    // The user cancelled the read of the register at start: the program ends at once, with
    // nothing written, before the window is shown.
    bool startCancelled() const { return startCancelled_; }
    // The window "Kierrokset", made when it is first asked for; nullptr before that.
    RoundsWindow* roundsWindow() { return rounds_.get(); }
    // "Kierrokset" (XiButton12, Kierrokset1): shows the window of the round-robin evening.
    void XiButton12Click();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    class Calls;
    // The feature classes given their controls (MainWindowParts.h), the window's own handlers
    // connected.
    void composeFeatures();
    // The window's own handlers: start, show, close, the menus, the way to the series window.
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void lopeta1Click();
    void Versio1Click();
    void XiButton2Click();

    MainWindowLayout layout_{*this, *this};

    // The table and the register, handed to their feature classes once those are made; the
    // state names their parts for every feature, and is declared before the features.
    std::unique_ptr<ResultsTable> table_ = std::make_unique<ResultsTable>();
    std::unique_ptr<PlayerRegister> players_ = std::make_unique<PlayerRegister>();
    MainWindowState state_{*table_, *players_};
    std::unique_ptr<Calls> calls_;
    std::unique_ptr<ResultsTableUi> resultsTable_;
    std::unique_ptr<RegisterUi> register_;
    std::unique_ptr<PageUi> page_;
    std::unique_ptr<GameTypeUi> gameType_;
    PlayerFilesUi* playerFiles_ = nullptr;     // a child of the window
    ResultsOutputUi* resultsOutput_ = nullptr; // a child of the window
    TForm5* form5_ = nullptr;
    bool shownOnce_ = false;
    bool startCancelled_ = false;
    std::unique_ptr<TForm5> ownSeries_;    // last: it goes before the calls it uses
    std::unique_ptr<RoundsWindow> rounds_; // as the series window
};

} // namespace tk
