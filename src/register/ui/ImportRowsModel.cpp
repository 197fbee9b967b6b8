/*
 * Presents the rows of a PlayerImport that it refers to but does not own, so the import must
 * outlive the model. data() fetches the row anew at each call, which leaves no second copy to keep
 * in step. The check boxes write straight into the import through setData and setAllUpdates, which
 * then tell the views to repaint and announce choicesChanged.
 */
#include "register/ui/ImportRowsModel.h"

#include "widgets/QtText.h"

#include <QColor>

namespace tk {

namespace {

const QColor kAddColour(222, 244, 222);
const QColor kUpdateColour(255, 244, 204);
const QColor kRefusedColour(250, 222, 222);

// An unchanged row gives an invalid QVariant, which leaves the view its own background.
QVariant colourOf(ImportKind kind) {
    switch (kind) {
    case ImportKind::Add:
        return kAddColour;
    case ImportKind::Update:
        return kUpdateColour;
    case ImportKind::Refused:
        return kRefusedColour;
    case ImportKind::Unchanged:
        break;
    }
    return {};
}

} // namespace

ImportRowsModel::ImportRowsModel(PlayerImport& import, QObject* parent)
    : QAbstractTableModel(parent), import_(import) {}

int ImportRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children, so Qt expects 0 here
    // and in columnCount.
    return parent.isValid() ? 0 : static_cast<int>(import_.rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

// A name refused for a character the register cannot hold shows as the file spells it.
QString ImportRowsModel::rowName(const ImportRow& row) {
    // fileName is decoded as UTF-8, while the other texts of the row go through toQ.
    if (row.name.empty() && !row.fileName.empty())
        return QString::fromUtf8(row.fileName.c_str());
    return toQ(row.name);
}

// badChar 0 means the refusal concerns no single character. Otherwise the character and its code
// follow the reason: 0x10D becomes "10D", is padded to four digits and shows as U+010D, while a
// five-digit code such as 1F600 stays whole.
QString ImportRowsModel::refusalText(const ImportRow& row) {
    QString text = toQ(row.reason);
    if (row.badChar != 0) {
        const char32_t c = row.badChar;
        const QString code = QString::number(static_cast<uint>(c), 16).toUpper();
        text += QString(" \"%1\" (U+%2)")
                    .arg(QString::fromUcs4(&c, 1), code.rightJustified(4, QChar('0')));
    }
    return text;
}

// The plain columns return from the first switch. Only kAction gets past it, to be worded by the
// row's kind, and a refused row falls through to the last line, which adds the reason.
QString ImportRowsModel::text(const ImportRow& row, int column) const {
    switch (column) {
    case kLine:
        return QString::number(row.line);
    case kName:
        return rowName(row);
    case kClub:
        return toQ(row.club);
    case kRating:
        return toQ(row.rating);
    case kRegister:
        return toQ(row.registerRating);
    case kAction:
        break;
    }
    switch (row.kind) {
    case ImportKind::Add:
        return toQ("Lis\xE4t\xE4\xE4n");
    case ImportKind::Update:
        return toQ("P\xE4ivitet\xE4\xE4n pelo");
    case ImportKind::Unchanged:
        return toQ("Ennallaan");
    case ImportKind::Refused:
        break;
    }
    return toQ("Hyl\xE4tty: ") + refusalText(row);
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ImportRow row = import_.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::BackgroundRole:
        return colourOf(row.kind);
    case Qt::CheckStateRole:
        // Other cells return no value at all rather than Unchecked, as any check state would make
        // the view draw a box.
        if (index.column() == kAction && row.kind == ImportKind::Update)
            return row.update ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles stand in the order of the Column enum, which indexes them.
    static const char* const titles[kColumns] = {
        "Rivi", "Nimi", "Seura", "Pelo", "Rekisteriss\xE4", "Toimenpide"};
    return section >= 0 && section < kColumns ? toQ(titles[section]) : QVariant();
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && index.column() == kAction &&
        import_.rows.kind(static_cast<std::size_t>(index.row())) == ImportKind::Update)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// flags() decides what may be changed, so a tick is taken only in the action column of an Update
// row.
bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Only Checked, which is 2, takes the file's rating; 0 and the partial state 1 both keep the
    // list's.
    import_.rows.setUpdate(static_cast<std::size_t>(index.row()),
                           value.toInt() == static_cast<int>(Qt::Checked));
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after the import has changed, so a listener that counts the choices sees the new state.
    emit choicesChanged();
    return true;
}

void ImportRowsModel::setAllUpdates(bool update) {
    for (std::size_t i = 0; i < import_.rows.size(); ++i)
        if (import_.rows.kind(i) == ImportKind::Update)
            import_.rows.setUpdate(i, update);
    // One signal covers the column from first row to last. With no rows the last would be -1,
    // which makes no valid index.
    if (!import_.rows.empty())
        emit dataChanged(index(0, kAction), index(rowCount() - 1, kAction), {Qt::CheckStateRole});
    emit choicesChanged();
}

} // namespace tk
