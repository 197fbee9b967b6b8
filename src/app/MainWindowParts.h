// The main window's feature classes, each given the controls it works with; and the entries of
// "Tiedosto" that the spreadsheet, print, history and publishing classes make.
#pragma once

#include "page/ui/PageControls.h"
#include "register/ui/GameTypeUi.h"
#include "register/ui/RegisterControls.h"
#include "tournament/ui/ResultsTableControls.h"

#include <functional>

class QMainWindow;

namespace tk {

class PlayerFilesUi;
class ResultsOutputUi;
struct MainWindowControls;
struct MainWindowState;

ResultsTableControls resultsTableControls(const MainWindowControls& c);
RegisterControls registerControls(const MainWindowControls& c);
PageControls pageControls(const MainWindowControls& c);
GameTypeControls gameTypeControls(const MainWindowControls& c);

// The output classes, children of the window.
struct OutputMenus {
    PlayerFilesUi* playerFiles = nullptr;
    ResultsOutputUi* resultsOutput = nullptr;
};

// Makes the output classes and puts their actions in "Tiedosto" beside the register's backups
// (VieCsv1 is made here). `newPlayerPanel` tells whether the player panel is open for a new
// player, where the federation's list fills a player in.
OutputMenus composeOutputMenus(QMainWindow& window, MainWindowControls& c, MainWindowState& state,
                               std::function<bool()> newPlayerPanel);

} // namespace tk
