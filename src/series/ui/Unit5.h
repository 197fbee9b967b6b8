// The series window: one overall competition of N legs of which each player's K best count.
// It is created hidden at start and only shown and hidden afterwards. The series itself lives
// in `series`; the controls show it and every handler hands its work to the series core.
#pragma once

#include "series/SeriesState.h"
#include "series/ui/SeriesCreateUi.h"
#include "series/ui/SeriesFilesUi.h"
#include "series/ui/SeriesTableUi.h"

#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;

namespace tk {

class MainWindowCalls;
class GridView;
class FooterMemo;
class XiButton;
class XiPanel;
class SeriesOutputUi;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(MainWindowCalls& mainWindow, QWidget* parent = nullptr);
    ~TForm5() override;

    // The whole series: table, kind, N, K, kept leg pages, last file, title, footer.
    SeriesState series;

    // Top bar.
    XiPanel* XiPanel1 = nullptr;
    QLineEdit* otsikko = nullptr;
    QComboBox* ComboBox1 = nullptr;
    XiButton* XiButton2 = nullptr; // "Avaa kokonaiskilpailu"
    XiButton* XiButton4 = nullptr; // "Lisää osakilpailu"
    XiButton* XiButton3 = nullptr; // "Tallenna kokonaiskilpailu"
    XiButton* XiButton1 = nullptr; // "Luo uusi kokonaiskilpailu"
    XiButton* XiButton5 = nullptr; // "Näytä selaimessa"
    // The series table and the bottom bar with the page's footer.
    GridView* sg5 = nullptr;
    XiPanel* XiPanel2 = nullptr;
    FooterMemo* footer = nullptr;
    QLabel* tilarivi = nullptr; // below the footer: what was just done
    // The create panel.
    XiPanel* luouusi = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    XiButton* XiButton6 = nullptr; // "OK"
    XiButton* XiButton7 = nullptr; // "Peruuta"
    // The table's popup: spreadsheet file, printing and PDF of the standings.
    SeriesOutputUi* output_ = nullptr;
    // The main window's data folder, where the file dialogs start.
    std::string dataFolder() const;

    // The table's cell check: only the cells a director may type in open the editor.
    bool sg5SelectCell(int col, int row) { return table_.selectCell(col, row); }

    // Before the series is dropped (the program closes, a new series is made, another one is
    // opened): a series changed since it was created, opened or saved is asked about. Yes
    // saves it. False when the user cancelled or a wanted save did not happen.
    bool seriesMayBeDropped() { return files_.seriesMayBeDropped(); }

    // Shows a file in the desktop's default program for it (the web browser for a page).
    using ShellOpener = std::function<void(const std::string& path)>;
    void setShellOpener(ShellOpener opener) { openInShell_ = std::move(opener); }
    void openInShell(const std::string& path) const;

    // The controls' texts into `series`, and `series` back into the controls.
    void readControls();
    void showSeries();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildTopBar();
    void buildBottomBar();
    void buildTable();
    void buildCreatePanel();
    void connectSeriesUi();
    // Runs a handler between readControls and showSeries; an error is reported and the
    // controls still show whatever the handler had changed.
    template <class F> void runHandler(F&& handler);

    MainWindowCalls& mainWindow_; // the data folder and the link prefix
    ShellOpener openInShell_;
    // What the window does, each part on its own: the table, the files, the create panel.
    SeriesTableUi table_{*this};
    SeriesFilesUi files_{*this, mainWindow_};
    SeriesCreateUi create_{*this, files_};
};

} // namespace tk
