// The rows of the import preview as a table model: the view asks only for the rows it shows,
// so a sheet of hundreds of thousands of rows opens at once and holds no item per cell.
#pragma once

#include "register/PlayerListCsv.h"

#include <QAbstractTableModel>

namespace tk {

class ImportRowsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kLine, kName, kClub, kRating, kRegister, kAction, kColumns };

    explicit ImportRowsModel(PlayerImport& import, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The box of an Update row: the file's rating (checked) or the list's.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Every Update row takes the file's rating (true) or keeps the list's.
    void setAllUpdates(bool update);
    // Runs `change`, which gives the import other rows, and shows them.
    template <class F> void replaceRows(F&& change) {
        beginResetModel();
        change();
        endResetModel();
    }

    // The text a refusal shows, with the character that could not be held.
    static QString refusalText(const ImportRow& row);
    // The name shown: as the file spells it when the register could not hold it.
    static QString rowName(const ImportRow& row);

  signals:
    void choicesChanged();

  private:
    QString text(const ImportRow& row, int column) const;

    PlayerImport& import_;
};

} // namespace tk
