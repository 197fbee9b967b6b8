#include "register/ui/PlayerImportDialog.h"

#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tk {

namespace {

enum Column { kLine, kName, kClub, kRating, kRegister, kAction, kColumns };

const QColor kAddColour(222, 244, 222);
const QColor kUpdateColour(255, 244, 204);
const QColor kRefusedColour(250, 222, 222);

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

QTableWidgetItem* item(const QString& text) {
    auto* it = new QTableWidgetItem(text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return it;
}

} // namespace

QString PlayerImportDialog::refusalText(const ImportRow& row) {
    QString text = toQ(row.reason);
    if (row.badChar != 0) {
        const char32_t c = row.badChar;
        const QString code = QString::number(static_cast<uint>(c), 16).toUpper();
        text += QString(" \"%1\" (U+%2)")
                    .arg(QString::fromUcs4(&c, 1), code.rightJustified(4, QChar('0')));
    }
    return text;
}

PlayerImportDialog::PlayerImportDialog(PlayerImport& import, const QString& fileName,
                                       QWidget* parent, Reread reread)
    : QDialog(parent), import_(import), fileName_(fileName), reread_(std::move(reread)) {
    setObjectName("PlayerImportDialog");
    setWindowTitle("Tuo pelaajia");
    summary_ = new QLabel;
    summary_->setObjectName("importSummary");
    summary_->setWordWrap(true);
    table_ = new QTableWidget(0, kColumns);
    table_->setObjectName("importTable");
    table_->setHorizontalHeaderLabels(
        {"Rivi", "Nimi", "Seura", "Pelo", toQ("Rekisteriss\xE4"), "Toimenpide"});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);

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
    if (reread_ && import_.ratingChoices.size() > 1) {
        ratingColumn_ = new QComboBox;
        ratingColumn_->setObjectName("importRatingColumn");
        for (const int c : import_.ratingChoices) {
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
        connect(ratingColumn_, &QComboBox::currentIndexChanged, this,
                [this](int item) { ratingColumnChosen(item); });
    }
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    fillTable();
    showSummary();
    connect(updateAll_, &QPushButton::clicked, this, [this] { setAllUpdates(true); });
    connect(keepAll_, &QPushButton::clicked, this, [this] { setAllUpdates(false); });
    connect(apply_, &QPushButton::clicked, this, [this] { applyClick(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
        if (changed->column() == kAction && changed->flags().testFlag(Qt::ItemIsUserCheckable))
            showSummary();
    });
    resize(760, 460);
}

void PlayerImportDialog::fillTable() {
    QSignalBlocker block(table_);
    table_->setRowCount(static_cast<int>(import_.rows.size()));
    updateBoxes_.assign(import_.rows.size(), nullptr);
    for (std::size_t i = 0; i < import_.rows.size(); ++i) {
        const ImportRow& row = import_.rows[i];
        const int r = static_cast<int>(i);
        table_->setItem(r, kLine, item(QString::number(row.line)));
        table_->setItem(r, kName, item(toQ(row.name)));
        table_->setItem(r, kClub, item(toQ(row.club)));
        table_->setItem(r, kRating, item(toQ(row.rating)));
        table_->setItem(r, kRegister, item(toQ(row.registerRating)));
        QTableWidgetItem* action = nullptr;
        QColor colour;
        switch (row.kind) {
        case ImportKind::Add:
            action = item(toQ("Lis\xE4t\xE4\xE4n"));
            colour = kAddColour;
            break;
        case ImportKind::Update:
            action = item(toQ("P\xE4ivitet\xE4\xE4n pelo"));
            action->setFlags(action->flags() | Qt::ItemIsUserCheckable);
            action->setCheckState(row.update ? Qt::Checked : Qt::Unchecked);
            updateBoxes_[i] = action;
            colour = kUpdateColour;
            break;
        case ImportKind::Unchanged:
            action = item(toQ("Ennallaan"));
            break;
        case ImportKind::Refused:
            action = item(toQ("Hyl\xE4tty: ") + refusalText(row));
            colour = kRefusedColour;
            break;
        }
        table_->setItem(r, kAction, action);
        if (colour.isValid())
            for (int c = 0; c < kColumns; ++c)
                table_->item(r, c)->setBackground(colour);
    }
    table_->resizeColumnsToContents();
}

void PlayerImportDialog::setAllUpdates(bool update) {
    QSignalBlocker block(table_);
    for (auto* box : updateBoxes_)
        if (box)
            box->setCheckState(update ? Qt::Checked : Qt::Unchecked);
    showSummary();
}

void PlayerImportDialog::showSummary() {
    int add = 0, update = 0, keep = 0, same = 0, refused = 0;
    for (std::size_t i = 0; i < import_.rows.size(); ++i) {
        switch (import_.rows[i].kind) {
        case ImportKind::Add:
            ++add;
            break;
        case ImportKind::Update:
            ++(updateBoxes_[i]->checkState() == Qt::Checked ? update : keep);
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

void PlayerImportDialog::ratingColumnChosen(int item) {
    if (item < 0)
        return;
    PlayerImport again = reread_(ratingColumn_->itemData(item).toInt());
    // A column that makes the file unusable leaves the preview as it was; the other
    // columns stay to choose from.
    if (!again.error.empty())
        return;
    import_ = std::move(again);
    fillTable();
    showSummary();
}

void PlayerImportDialog::applyClick() {
    for (std::size_t i = 0; i < import_.rows.size(); ++i)
        if (updateBoxes_[i])
            import_.rows[i].update = updateBoxes_[i]->checkState() == Qt::Checked;
    accept();
}

} // namespace tk
