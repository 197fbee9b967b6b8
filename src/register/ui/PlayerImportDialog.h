// The preview of "Tuo pelaajia...": every row of the file with what the import will do to it
// (add, update or keep the rating, nothing, or refused and why), before anything changes.
#pragma once

#include "register/PlayerListCsv.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QTableView;

namespace tk {

class ImportRowsModel;
class XiButton;

class PlayerImportDialog : public QDialog {
    Q_OBJECT
  public:
    // Reads the file again with the rating taken from the given column.
    using Reread = std::function<PlayerImport(int ratingColumn)>;

    // Each Update row's `update` flag follows its box; `fileName` is shown in the summary. With
    // `reread` and a header that offers more than one rating column, the director chooses the
    // column and the rows are judged again.
    PlayerImportDialog(PlayerImport& import, const QString& fileName, QWidget* parent = nullptr,
                       Reread reread = {});

    // The text a refusal shows, with the character that could not be held.
    static QString refusalText(const ImportRow& row);
    // The row's name as stored, or as the file spells it when it could not be held.
    static QString rowName(const ImportRow& row);

  private:
    void showSummary();
    void ratingColumnChosen(int item);

    PlayerImport& import_;
    QString fileName_;
    Reread reread_;
    QComboBox* ratingColumn_ = nullptr; // "Pelo sarakkeesta"
    QLabel* summary_ = nullptr;
    ImportRowsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    XiButton* updateAll_ = nullptr;
    XiButton* keepAll_ = nullptr;
    XiButton* apply_ = nullptr;
    XiButton* cancel_ = nullptr;
};

} // namespace tk
