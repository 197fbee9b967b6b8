// The few calls that cross from one feature of the main window to another (or from the series
// window to the main window). The main window answers them by handing each to the feature
// class that holds it, so no feature needs to know the window or the other features.
#pragma once

#include <string>

namespace tk {

// What a wanted save of the table that did not happen means for the one who asked: closing and
// an opening stop, so the work stays; the game-type switch keeps the table and goes on.
enum class SaveFailure { Stops, GoesOn };

class MainWindowCalls {
  public:
    // The points check of the results table (ResultsTableUi).
    virtual void tarkista() = 0;
    // The round mode box changed (ResultsTableUi).
    virtual void ComboBox2Change() = 0;
    // The game type box changed (GameTypeUi): the questions, then the switch.
    virtual void PelityyppiChange() = 0;
    // The switch to the type the box shows, its questions already answered (GameTypeUi).
    virtual void switchGameTypeAsked() = 0;
    // The questions before work could be lost (ResultsTableUi, RegisterUi); true to go on.
    virtual bool tableMayBeDropped(SaveFailure onFailure) = 0;
    virtual bool registerMayBeDropped() = 0;
    // "Tallenna html" (PageUi); true when the page was written. The table question's "Yes".
    virtual bool XiButton8Click() = 0;
    // The crosstable was replaced from outside "Kierrokset" (a page opened): the window shows
    // the new one if it is open.
    virtual void crosstableReplaced() = 0;
    // The line at the bottom of the main window: what was just done ("" clears it).
    virtual void showStatus(const std::string& text) = 0;
    // The lists' width changed: the results table takes the rest of the middle panel.
    virtual void layoutMiddle() = 0;
    // The folder of the register files and the default folder of pages, ending in "/".
    virtual const std::string& dataDir() const = 0;
    // The link prefix of the players' rating pages ("Pelojenpolku" of the settings panel).
    virtual std::string linkPrefix() const = 0;

  protected:
    ~MainWindowCalls() = default;
};

} // namespace tk
