// The series window's file commands: a saved tournament page taken in as a leg, the series
// page saved and opened, and the saved page shown in the web browser.
#pragma once

#include "series/SeriesState.h"

#include <string>

namespace tk {

class MainWindowCalls;
class TForm5;

class SeriesFilesUi {
  public:
    // `window` and `mainWindow` (the data folder and the link prefix) outlive this object.
    SeriesFilesUi(TForm5& window, MainWindowCalls& mainWindow);

    void addLeg();        // "Lisää osakilpailu"
    void saveSeries();    // "Tallenna kokonaiskilpailu"
    void openSeries();    // "Avaa kokonaiskilpailu"
    void showInBrowser(); // "Näytä selaimessa"

    // A series changed since it was created, opened or saved is asked about; Yes saves it.
    // False when the user cancelled or a wanted save did not happen.
    bool seriesMayBeDropped();
    // A new series is named by its own title, not by the file of the one before.
    void forgetSaveName() { lastSaveName_.clear(); }

  private:
    // True when the page was written. Throws FileError.
    bool saveSeriesPage();
    // The series read from a page becomes the window's, its table in the grid the view shows.
    void takeSeries(SeriesState&& read);

    TForm5& window_;
    MainWindowCalls& mainWindow_;
    std::string lastSaveName_; // the save dialog proposes the name it was given last
};

} // namespace tk
