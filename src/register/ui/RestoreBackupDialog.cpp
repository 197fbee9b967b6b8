/*
 * Lists the register backups of the data folder and puts the chosen one back. fillGrid() keeps
 * found_ and the grid in step, row r showing found_[r - 1] below a header row, and chosenIndex()
 * turns the cursor row back into that index. The button, a double click and Enter lead to
 * restoreChosen(), which asks, restores, and closes the dialog; a register that is the one in use
 * is also reloaded. After a failed restore the list is read again and the dialog stays open.
 */
#include "register/ui/RestoreBackupDialog.h"

#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/WindowPlace.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tk {

namespace {

constexpr int kTypeCol = 0;
constexpr int kTimeCol = 1;
constexpr int kPlayersCol = 2;
constexpr int kLogCol = 3;

std::string playersText(int players) {
    // A negative count stands for an unknown one; zero is a real count and shows as "0".
    return players < 0 ? std::string("?") : std::to_string(players);
}

// What a restore does to the history log, as the list shows it.
std::string logText(const RegisterCopy& copy) {
    switch (copy.log) {
    case LogAtCopy::Copied:
        return "palautetaan";
    case LogAtCopy::Missing:
        return "ei kopiota";
    case LogAtCopy::Unchanged:
        break;
    }
    return "ennallaan";
}

} // namespace

// Members are destroyed right after this body, but child widgets only later, in the QWidget base.
// Without the release the view would still refer to a grid that no longer exists.
RestoreBackupDialog::~RestoreBackupDialog() {
    copies->releaseGrid(); // grid_ goes before the view
}

RestoreBackupDialog::RestoreBackupDialog(Register lists, QWidget* parent)
    : QDialog(parent), lists_(std::move(lists)) {
    setObjectName("RestoreBackupDialog");
    setWindowTitle(toQ("Palauta varmuuskopio"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new XiPanel(this, Scheme::Sky);
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    // Kept for fillGrid(), which shifts the stretch between the label and the list.
    column_ = column;
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    folderLabel = new QLabel(panel);
    folderLabel->setObjectName("folderLabel");
    folderLabel->setWordWrap(true);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(folderLabel);

    copies = new GridView(grid_, panel);
    copies->setObjectName("copies");
    copies->setRowSelect(true);
    copies->setGridLines(true);
    copies->setDrawCell([this](QPainter& p, int col, int row, const QRect& rect, bool) {
        // The whole chosen row is lit, not only its first cell.
        const bool chosen = row > 0 && row == grid_.row() && row <= static_cast<int>(found_.size());
        GridView::drawCellText(p, rect, rowBackground(row, chosen), grid_.cell(col, row));
    });
    column->addWidget(copies, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    restoreButton = new XiButton(toQ("Palauta"), panel, Scheme::Rose);
    restoreButton->setObjectName("restoreButton");
    restoreButton->setFixedSize(90, 25);
    cancelButton = new XiButton(toQ("Peruuta"), panel, Scheme::Sky);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setFixedSize(90, 25);
    cancelButton->setCancel(true);
    buttons->addWidget(restoreButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);

    connect(restoreButton, &QPushButton::clicked, this, [this] { restoreChosen(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(copies, &GridView::doubleClicked, this, [this] { restoreChosen(); });
    connect(copies, &GridView::charTyped, this, [this](QChar ch) {
        // Character 13 is the carriage return that Enter types.
        if (ch == QChar(13))
            restoreChosen();
    });
    // Comes after the widgets are built, since it sets the label, the list, the restore button and
    // column_.
    fillGrid();
    resize(520, 320);
    setMinimumSize(520, 240);
    keepWindowPlace(this, "varmuuskopiot");
}

// Runs at opening and again after a failed restore, so it must leave no trace of an earlier
// filling.
void RestoreBackupDialog::fillGrid() {
    found_ = listRegisterCopies(lists_.dataFolder);
    grid_.setCell(kTypeCol, 0, "Pelityyppi");
    grid_.setCell(kTimeCol, 0, "Aika");
    grid_.setCell(kPlayersCol, 0, "Pelaajia");
    grid_.setCell(kLogCol, 0, "Pelohistoria");
    grid_.setColWidth(kTypeCol, 180);
    grid_.setColWidth(kTimeCol, 130);
    grid_.setColWidth(kPlayersCol, 70);
    grid_.setColWidth(kLogCol, 90);
    // The header plus one row per copy, but at least two: 3 copies give 4 rows, none gives 2, so
    // that row 1 exists for the cursor below.
    grid_.setRowCount(std::max<int>(2, static_cast<int>(found_.size()) + 1));
    for (int r = 1; r < grid_.rowCount(); ++r)
        grid_.clearRow(r);
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid_.setCell(kTypeCol, r, found_[i].gameType);
        grid_.setCell(kTimeCol, r, backupTimeText(found_[i].copy.time));
        grid_.setCell(kPlayersCol, r, playersText(found_[i].players));
        grid_.setCell(kLogCol, r, logText(found_[i]));
    }
    // Puts the cursor on the first copy; a refill therefore drops the user's earlier choice.
    grid_.setCurrent(0, 1);
    // The label's text holds <br> tags and is shown as rich text, so a folder name with & or <
    // must be escaped to appear as written.
    const QString folder = pathText((lists_.dataFolder + kBackupFolderName)).toHtmlEscaped();
    folderLabel->setText(
        found_.empty() ? toQ("Varmuuskopioita ei viel\xE4 ole. Ne tehd\xE4\xE4n kansioon<br>") +
                             folder + toQ("<br>ennen jokaista pelaajalistan tallennusta.")
                       : toQ("Varmuuskopiot kansiossa<br>") + folder +
                             toQ("<br>Valitse palautettava pelaajalista:"));
    restoreButton->setEnabled(!found_.empty());
    // With nothing to choose, an empty list would only look broken; the text says why.
    copies->setVisible(!found_.empty());
    // The label takes the free height when the list is hidden; otherwise the list gets it.
    column_->setStretchFactor(folderLabel, found_.empty() ? 1 : 0);
    copies->refresh();
}

// Row 1 gives 0 and the header row gives -1. In an empty list row 1 also gives -1, because 0 is
// not below the size 0.
int RestoreBackupDialog::chosenIndex() const {
    const int i = grid_.row() - 1;
    return i >= 0 && i < static_cast<int>(found_.size()) ? i : -1;
}

// True only after a restore that succeeded; nothing chosen, a refusal or a failure gives false and
// leaves the dialog open.
bool RestoreBackupDialog::restoreChosen() {
    const int i = chosenIndex();
    if (i < 0)
        return false;
    const RegisterCopy copy = found_[static_cast<std::size_t>(i)];
    // The two paths are compared as plain text, and no separator is added, so dataFolder has to
    // end with its own.
    const bool current = lists_.dataFolder + copy.copy.fileName == lists_.path;
    // Only a notice: whatever the answer, the question below still decides.
    if (copy.log == LogAtCopy::Missing)
        MsgDialog(logMissingNote(copy), mtWarning, mbOKOnly, 0);
    // Unsaved changes belong to the register in use, so the question mentions them only when that
    // one is being replaced.
    if (MsgDialog(restoreQuestion(copy, current && lists_.unsaved), mtConfirmation, mbYesNo, 0) !=
        mrYes)
        return false;
    if (!guarded([&] { restoreRegisterCopy(copy, lists_.dataFolder, backupTimeNow()); })) {
        fillGrid();
        return false;
    }
    // The file is already restored here, so a failed reload does not keep the dialog open. Without
    // a reload function the current register is restored with no message.
    if (current && lists_.reload)
        guarded(lists_.reload);
    else if (!current)
        MsgShow("Pelaajalista " + copy.copy.fileName + " palautettiin. Se ladataan, kun " +
                copy.gameType + " valitaan pelityypiksi.");
    accept();
    return true;
}

} // namespace tk
