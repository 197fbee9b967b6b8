// "Tiedosto" > "Palauta varmuuskopio…": the kept copies of the registers, newest first, with
// game type, moment, number of players and what becomes of the history log; the chosen one is
// put back after a question, with the log of its moment when that is kept, the
// file it replaces kept as a copy first, and the lists then show it.
#pragma once

#include "common/StringGrid.h"
#include "register/RegisterCopies.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace tk {

class GridView;
class XiButton;

class RestoreBackupDialog : public QDialog {
    Q_OBJECT
  public:
    struct Register {
        std::string dataFolder; // ending in "/"
        std::string path;       // the register file the lists hold
        bool unsaved = false;   // the lists have changes not in that file
        // Loads the register file again into the lists (after it was put back).
        std::function<void()> reload;
    };

    RestoreBackupDialog(Register lists, QWidget* parent);
    ~RestoreBackupDialog() override;

    // "Palauta": the question, then the copy put back. True when it was.
    bool restoreChosen();

    GridView* copies = nullptr;
    QLabel* folderLabel = nullptr;
    XiButton* restoreButton = nullptr; // "Palauta"
    XiButton* cancelButton = nullptr;  // "Peruuta"

  private:
    void fillGrid();
    int chosenIndex() const;

    QVBoxLayout* column_ = nullptr;
    Register lists_;
    std::vector<RegisterCopy> found_;
    StringGrid grid_{4, 2, 0, 1};
};

} // namespace tk
