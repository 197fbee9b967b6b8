#include "register/ui/PlayerImportDialog.h"

#include "register/ui/ImportRowsModel.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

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
    return {};
}

QString separatorText(char sep) {
    return sep == '\t' ? toQ("sarkain") : QString("\"%1\"").arg(QChar(sep));
}

// The columns fit the rows the view measures (its first thousand at most), never the text of
// every row of a long sheet.
constexpr int kMeasuredRows = 1000;

} // namespace

QString PlayerImportDialog::refusalText(const ImportRow& row) {
    return ImportRowsModel::refusalText(row);
}

PlayerImportDialog::PlayerImportDialog(PlayerImport& import, const QString& fileName,
                                       QWidget* parent)
    : QDialog(parent), import_(import), fileName_(fileName) {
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
}

void PlayerImportDialog::showSummary() {
    int add = 0, update = 0, keep = 0, same = 0, refused = 0;
    for (const ImportRow& row : import_.rows) {
        switch (row.kind) {
        case ImportKind::Add:
            ++add;
            break;
        case ImportKind::Update:
            ++(row.update ? update : keep);
            break;
        case ImportKind::Unchanged:
            ++same;
            break;
        case ImportKind::Refused:
            ++refused;
            break;
        }
    }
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
    apply_->setEnabled(add + update > 0);
}

} // namespace tk
