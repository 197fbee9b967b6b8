// The preview of "Tuo pelaajia...": every row of the file with what the import will do to it
// (add, update or keep the rating, nothing, or refused and why), before anything changes.
#pragma once

#include "register/PlayerListCsv.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace tk {

class ImportRowsModel;
class XiButton;

class PlayerImportDialog : public QDialog {
    Q_OBJECT
  public:
    // Each Update row's `update` flag follows its box; `fileName` is shown in the summary.
    PlayerImportDialog(PlayerImport& import, const QString& fileName, QWidget* parent = nullptr);

    // The text a refusal shows, with the character that could not be held.
    static QString refusalText(const ImportRow& row);

  private:
    void showSummary();

    PlayerImport& import_;
    QString fileName_;
    QLabel* summary_ = nullptr;
    ImportRowsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    XiButton* updateAll_ = nullptr;
    XiButton* keepAll_ = nullptr;
    XiButton* apply_ = nullptr;
    XiButton* cancel_ = nullptr;
};

} // namespace tk
