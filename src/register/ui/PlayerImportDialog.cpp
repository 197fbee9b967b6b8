/*
 * Builds the preview dialog of a player import and keeps its summary line and buttons in step with
 * the rows. The dialog holds a reference to the caller's PlayerImport, so the choices made here
 * land in that object and the dialog itself changes no player list. The two "all" buttons go
 * through the row model, whose choicesChanged signal leads back to showSummary, which recounts the
 * rows and decides whether importing is possible. Choosing another rating column reads the file
 * again through the callback and swaps the whole import in place. The apply and cancel buttons
 * only close the dialog with a result, which the caller has to look at.
 */
#include "register/ui/PlayerImportDialog.h"

#include "dialogs/WindowPlace.h"
#include "register/ui/ImportRowsModel.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tk {

namespace {

QString encodingText(CsvEncoding e) {
    switch (e) {
    case CsvEncoding::Utf8WithMark:
        return "UTF-8 (BOM)";
    case CsvEncoding::Utf8:
        return "UTF-8";
    case CsvEncoding::Windows1252:
        return "windows-1252";
    }
    // Reached only by a value outside the enumerators; the summary then shows an empty encoding.
    return {};
}

// A tab would be invisible in the summary, so it is named by a word; any other separator stands in
// quotes, for example ";".
QString separatorText(char sep) {
    return sep == '\t' ? toQ("sarkain") : QString("\"%1\"").arg(QChar(sep));
}

// The columns fit the rows the view measures (its first 200 at most), never the text of
// every row of a long sheet.
constexpr int kMeasuredRows = 200;

} // namespace

// Forwards to the row model, so callers outside the dialog get the same wording for a refusal as
// the model gives.
QString PlayerImportDialog::refusalText(const ImportRow& row) {
    return ImportRowsModel::refusalText(row);
}

QString PlayerImportDialog::rowName(const ImportRow& row) {
    return ImportRowsModel::rowName(row);
}

// `import` is kept by reference and must outlive the dialog. Cancelling does not undo changes
// already made to it, such as another rating column.
PlayerImportDialog::PlayerImportDialog(PlayerImport& import, const QString& fileName,
                                       QWidget* parent, Reread reread)
    : QDialog(parent), import_(import), fileName_(fileName), reread_(std::move(reread)) {
    setObjectName("PlayerImportDialog");
    setWindowTitle("Tuo pelaajia");
    summary_ = new QLabel;
    summary_->setObjectName("importSummary");
    summary_->setWordWrap(true);
    model_ = new ImportRowsModel(import_, this);
    table_ = new QTableView;
    table_->setObjectName("importTable");
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);

    updateAll_ = new XiButton(toQ("P\xE4ivit\xE4 kaikki"), this, Scheme::Sky);
    updateAll_->setObjectName("importUpdateAll");
    keepAll_ = new XiButton(toQ("Pid\xE4 kaikki"), this, Scheme::Sky);
    keepAll_->setObjectName("importKeepAll");
    apply_ = new XiButton(toQ("Tuo"), this, Scheme::Desert);
    apply_->setObjectName("importApply");
    apply_->setDefault(true);
    // The two choices only set the table; Enter after either still imports, also where a click
    // gives the button the focus (Windows), which would make a focused button take Enter.
    updateAll_->setAutoDefault(false);
    keepAll_->setAutoDefault(false);
    cancel_ = new XiButton(toQ("Peruuta"), this, Scheme::Desert);
    cancel_->setObjectName("importCancel");
    cancel_->setCancel(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(updateAll_);
    buttons->addWidget(keepAll_);
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    // The column choice is built only when the file can be read again and there is a real choice.
    // Otherwise ratingColumn_ stays null and ratingColumnChosen is never connected.
    if (reread_ && import_.ratingChoices.size() > 1) {
        ratingColumn_ = new QComboBox;
        ratingColumn_->setObjectName("importRatingColumn");
        for (const int c : import_.ratingChoices) {
            // The item carries the column's number in the file as its data, as item positions
            // differ from it: with choices 2 and 5, item 1 stands for column 5.
            ratingColumn_->addItem(toQ(import_.titles.at(static_cast<std::size_t>(c))), c);
            if (c == import_.ratingColumn)
                ratingColumn_->setCurrentIndex(ratingColumn_->count() - 1);
        }
        auto* label = new QLabel(toQ("&Pelo sarakkeesta:"));
        label->setBuddy(ratingColumn_);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(ratingColumn_);
        row->addStretch(1);
        layout->addLayout(row);
        // Connected after the box is filled, since adding the first item and setting the current
        // one also emit currentIndexChanged and would start needless rereads.
        connect(ratingColumn_, &QComboBox::currentIndexChanged, this,
                [this](int item) { ratingColumnChosen(item); });
    }
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    table_->resizeColumnsToContents();
    showSummary();
    connect(updateAll_, &QPushButton::clicked, this, [this] { model_->setAllUpdates(true); });
    connect(keepAll_, &QPushButton::clicked, this, [this] { model_->setAllUpdates(false); });
    connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(model_, &ImportRowsModel::choicesChanged, this, [this] { showSummary(); });
    resize(760, 460);
    keepWindowPlace(this, "tuonti");
}

// Each row falls under one count, and an Update row is split by its flag: of five such rows with
// two set to keep the old rating, three count as updated and two as kept.
void PlayerImportDialog::showSummary() {
    int add = 0, update = 0, keep = 0, same = 0, refused = 0;
    const ImportRows& rows = import_.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        switch (rows.kind(i)) {
        case ImportKind::Add:
            ++add;
            break;
        case ImportKind::Update:
            ++(rows.update(i) ? update : keep);
            break;
        case ImportKind::Unchanged:
            ++same;
            break;
        case ImportKind::Refused:
            ++refused;
            break;
        }
    }
    // The arg calls bind to the last literal alone, before the parts are joined, so a file name
    // that contains "%1" is shown as it is.
    summary_->setText(
        toQ("Tiedosto ") + fileName_ + " (" + encodingText(import_.encoding) + toQ(", erotin ") +
        separatorText(import_.separator) + (import_.header ? toQ(", otsikkorivi") : QString()) +
        ")\n" +
        toQ("Lis\xE4tt\xE4vi\xE4 %1, p\xE4ivitett\xE4vi\xE4 %2, pelo pidet\xE4\xE4n %3, "
            "ennallaan %4, hyl\xE4ttyj\xE4 %5.")
            .arg(add)
            .arg(update)
            .arg(keep)
            .arg(same)
            .arg(refused));
    // Kept, unchanged and refused rows give the import nothing to do, so a file with only those
    // cannot be applied.
    apply_->setEnabled(add + update > 0);
}

void PlayerImportDialog::ratingColumnChosen(int item) {
    if (item < 0)
        return;
    // The reading goes into a separate object first, so import_ is still whole if the result has
    // to be turned down.
    PlayerImport again = reread_(ratingColumn_->itemData(item).toInt());
    // A column that makes the file unusable leaves the preview as it was; the other
    // columns stay to choose from.
    if (!again.error.empty())
        return;
    // The model shows the same import_ object, so the assignment runs inside its replaceRows and
    // not behind its back. Choices made on the old rows go with them.
    model_->replaceRows([&] { import_ = std::move(again); });
    showSummary();
}

} // namespace tk
