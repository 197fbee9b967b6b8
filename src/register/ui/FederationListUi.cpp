/*
 * Takes a federation player list from a chosen file or from the copy kept in the data folder, and
 * offers its names under the new-player name edit. Each edit of the name refills one item model
 * with the matches and shows it through the completer. Every offered item carries its player's
 * index in the lookup, and choosing one uses that index to fill the edits. The kept copy is read
 * only when typing first needs it.
 */
#include "register/ui/FederationListUi.h"

#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "widgets/QtText.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>

namespace tk {

namespace {

// Holds the player's index in the lookup, since the text shown mixes name, club and rating and is
// not parsed back.
constexpr int kPlayerRole = Qt::UserRole + 1;

// "Virtanen Matti   QSK   1700": the name first, as the director typed it.
QString offerText(const FederationPlayer& p) {
    QString text = toQ(p.name);
    if (!p.club.empty())
        text += "   " + toQ(p.club);
    // A rating of 0 means the list gives none, so nothing is shown for it.
    if (p.rating > 0)
        text += "   " + QString::number(p.rating);
    return text;
}

} // namespace

// The base class is initialised before p_, so parts.window is read before parts is moved from.
FederationListUi::FederationListUi(Parts parts) : QObject(parts.window), p_(std::move(parts)) {
    setObjectName("FederationListUi");
    LiitonLista1 = new QAction(toQ("Liiton lista\x85"), p_.window);
    LiitonLista1->setObjectName("LiitonLista1");
    LiitonLista1->setStatusTip(toQ("Liiton pelaajalista, josta uuden pelaajan nimi haetaan"));

    offered_ = new QStandardItemModel(this);
    completer_ = new QCompleter(offered_, this);
    completer_->setObjectName("federationCompleter");
    // The list is searched here, by every word of the name; the completer only shows it.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Set through the completer and not as the edit's own completer, so the popup opens only when
    // nameEdited asks for it.
    completer_->setWidget(p_.name);
    completer_->setMaxVisibleItems(static_cast<int>(kOffered));
    completer_->popup()->setObjectName("federationPopup");

    p_.name->installEventFilter(this);
    completer_->popup()->installEventFilter(this);
    connect(LiitonLista1, &QAction::triggered, this, [this] { LiitonLista1Click(); });
    // textEdited reports typing only; the setText in playerChosen does not raise it, so a choice
    // does not open the offer again.
    connect(p_.name, &QLineEdit::textEdited, this, [this](const QString& t) { nameEdited(t); });
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { playerChosen(index); });
}

// While the players are offered, Enter chooses one and Escape closes the offer: the panel's
// own shortcuts ("OK" and "Peruuta") must not take those keys first.
bool FederationListUi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && completer_->popup()->isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // An accepted ShortcutOverride makes Qt send the key on as an ordinary key press
            // instead of running a shortcut.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The lookup in use is replaced last, after the file was read, understood and kept. A cancel or a
// failure at an earlier step leaves both the lookup and the way it is found as they were.
void FederationListUi::LiitonLista1Click() {
    FileDialogRequest request;
    request.caption = "Liiton lista";
    request.startFolder = p_.dataDir();
    request.rememberAs = kImportFolder;
    request.filter = "CSV- ja tekstitiedostot|*.csv;*.txt|Kaikki tiedostot|*";
    const auto path = runFileDialog(request);
    if (!path)
        return;
    std::string bytes;
    if (!guarded([&] { bytes = readFileWhole(*path); }))
        return;
    FederationList list = readFederationList(bytes);
    if (!list.error.empty()) {
        MsgDialog(list.error + " Liiton lista pysyy ennallaan.", mtError, mbOKOnly, 0);
        return;
    }
    // The kept copy replaces the old one whole or not at all.
    if (!guarded([&] { writeFileAtomic(p_.dataDir() + kFederationListFile, bytes); }))
        return;
    // The message is made before the players are moved out of the list.
    const std::string taken = federationListTaken(list);
    lookup_.emplace(std::move(list.players));
    looked_ = true;
    MsgShow(taken);
}

// looked_ is set before the attempt, so a missing or refused copy is not tried, nor its error
// shown, again at every key. The pointer leads into lookup_ and holds only until a new list is put
// there.
const FederationLookup* FederationListUi::lookup() {
    if (!looked_) {
        looked_ = true;
        const std::string path = p_.dataDir() + kFederationListFile;
        if (!fileExists(path))
            return nullptr;
        std::string bytes;
        if (!guarded([&] { bytes = readFileWhole(path); }))
            return nullptr;
        FederationList list = readFederationList(bytes);
        if (!list.error.empty()) {
            MsgDialog("Tallennettua liiton listaa ei voi k\xE4ytt\xE4\xE4: " + list.error, mtError,
                      mbOKOnly, 0);
            return nullptr;
        }
        lookup_.emplace(std::move(list.players));
    }
    return lookup_ ? &*lookup_ : nullptr;
}

// Too short a text, or a panel not taking a new player, skips lookup() altogether, so the kept
// file is not read for it. The model then stays empty and the popup is hidden.
void FederationListUi::nameEdited(const QString& text) {
    offered_->clear();
    const FederationLookup* list =
        p_.newPlayerPanel() && text.trimmed().size() >= kLeastTyped ? lookup() : nullptr;
    if (list) {
        // Text with a character outside code page 1252 is not searched and ends with no offers.
        if (fitsCp1252(text))
            for (const std::size_t i : list->matches(fromQ(text), kOffered)) {
                auto* item = new QStandardItem(offerText(list->player(i)));
                item->setData(static_cast<qulonglong>(i), kPlayerRole);
                item->setEditable(false);
                offered_->appendRow(item);
            }
    }
    if (offered_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // As wide as the longest offer, so that club and rating show beside the name.
    QAbstractItemView* popup = completer_->popup();
    // With a longest offer of 300 pixels, a frame of 1 and a scroll bar of 15 this gives 317. A
    // name edit 200 wide then gets a popup of 317, one 400 wide a popup of 400.
    const int wide = popup->sizeHintForColumn(0) + popup->frameWidth() * 2 +
                     popup->verticalScrollBar()->sizeHint().width();
    completer_->complete(QRect(0, 0, std::max(p_.name->width(), wide), p_.name->height()));
}

void FederationListUi::playerChosen(const QModelIndex& index) {
    if (!lookup_ || !index.isValid())
        return;
    // The index was stored when the offer was made, so it is checked against the size of the
    // lookup held now.
    const auto i = static_cast<std::size_t>(index.data(kPlayerRole).toULongLong());
    if (i >= lookup_->size())
        return;
    const FederationPlayer& player = lookup_->player(i);
    p_.name->setText(toQ(player.name));
    p_.club->setText(toQ(player.club));
    // A player the list gives no rating for keeps what the rating edit holds.
    if (player.rating > 0)
        p_.rating->setText(QString::number(player.rating));
    p_.name->setFocus();
}

} // namespace tk
