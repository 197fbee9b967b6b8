// The game-type box of the main window: a switch offers to save the work, fits the top bar,
// the columns, the link prefix and the rating buttons to the new type and loads its register.
#include "app/SaveQuestions.h"
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "register/GameTypes.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/TypedComboBox.h"
#include "widgets/XiButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

namespace tk {

namespace {

// The type the box shows: the item whose text stands in the box, or -1 for typed text.
int shownGameType(const QComboBox& box) {
    const int index = box.currentIndex();
    if (index >= 0 && box.itemText(index) == box.currentText())
        return index;
    return -1;
}

// The round-mode box is set without its own change handler: the presets decide which count
// control shows.
void applyRoundPreset(TForm1& w, const GameTypePreset& preset) {
    if (preset.roundMode) {
        const QSignalBlocker quiet(w.ComboBox2);
        w.ComboBox2->setCurrentIndex(*preset.roundMode);
    }
    w.ComboBox2->setEnabled(preset.roundModeEnabled);
    if (preset.fullCountShown)
        w.taysikierroksia->setVisible(*preset.fullCountShown);
    if (preset.partialCountShown)
        w.vajaakierroksia->setVisible(*preset.partialCountShown);
    if (preset.partialCountReset)
        w.vajaakierroksia->setCurrentIndex(0);
}

// A box changed by the program runs its click handler like a user's click, so the columns
// and the lists' club column follow at once.
void applyCheckBoxPresets(TForm1& w, const GameTypePreset& preset) {
    for (const CheckBoxPreset& box : preset.checkBoxes) {
        auto* control = w.findChild<QCheckBox*>(QString::fromLatin1(box.box));
        if (!control)
            throw std::logic_error(std::string("no check box ") + box.box);
        control->setChecked(box.checked);
    }
}

void applyPreset(TForm1& w, const GameTypePreset& preset) {
    applyRoundPreset(w, preset);
    applyCheckBoxPresets(w, preset);
    w.pelopolku->setText(toQ(preset.linkPrefix));
    w.laske->setVisible(preset.ratingButtonsShown);
    w.ppelot->setVisible(preset.ratingButtonsShown);
}

// The box goes back to the type the window still holds.
void showAppliedType(TForm1& w) {
    const QSignalBlocker quiet(w.Pelityyppi);
    w.Pelityyppi->setCurrentIndex(w.gameTypeApplied);
    w.Pelityyppi->setEditText(w.Pelityyppi->itemText(w.gameTypeApplied));
}

} // namespace

void TForm1::connectGameTypeUi() {
    // Typed text gets no item of its own and is never completed into one; the switch treats
    // it as "no type".
    keepTypedText(Pelityyppi);
    // The text the switch last ran for: Enter and then leaving the box run it once.
    auto handled = std::make_shared<QString>(Pelityyppi->currentText());
    connect(Pelityyppi, &QComboBox::currentIndexChanged, this, [this, handled](int index) {
        *handled = Pelityyppi->itemText(index);
        guarded([this] { PelityyppiChange(); });
    });
    // Leaving the box or Enter with text of its own: an item's name in any case selects that
    // item, as Enter does (the index change runs the switch); any other text runs the switch
    // without a type.
    connect(Pelityyppi->lineEdit(), &QLineEdit::editingFinished, this, [this, handled] {
        const QString text = Pelityyppi->currentText();
        if (text == *handled)
            return;
        *handled = text;
        const int item = Pelityyppi->findText(text, Qt::MatchFixedString);
        if (item < 0) {
            guarded([this] { PelityyppiChange(); });
        } else if (item != Pelityyppi->currentIndex()) {
            Pelityyppi->setCurrentIndex(item);
        } else {
            *handled = Pelityyppi->itemText(item);
            Pelityyppi->setEditText(*handled);
        }
    });
}

void TForm1::PelityyppiChange() {
    const int type = shownGameType(*Pelityyppi);
    // "Peruuta" in either question cancels the switch: the box shows the type the window
    // still holds and nothing else changes. "Ei" goes on without saving.
    if (!PlayerListSaved) {
        const int answer = MsgDialog(kListQuestion, mtConfirmation, mbYesNoCancel, 0);
        if (answer != mrYes && answer != mrNo) {
            showAppliedType(*this);
            return;
        }
        // A register that could not be written is not replaced by the other type's: the
        // window stays with the type it holds.
        if (answer == mrYes && !guarded([this] { savePlayerList(); })) {
            showAppliedType(*this);
            return;
        }
    }
    if (!TableSaved) {
        const int answer = MsgDialog(kTableQuestion, mtConfirmation, mbYesNoCancel, 0);
        if (answer != mrYes && answer != mrNo) {
            showAppliedType(*this);
            return;
        }
        if (answer == mrYes)
            XiButton8Click();
    }
    const std::string title = fromQ(otsikko->text());
    const std::string newTitle = titleAfterSwitch(title, type);
    if (newTitle != title)
        otsikko->setText(toQ(newTitle));
    if (const GameTypePreset* preset = gameTypePreset(type)) {
        applyPreset(*this, *preset);
        playerListPath = registerPathFor(dataDir(), type);
        gameTypeApplied = type;
    }
    lataa_pelaajalista(playerListPath);
    tarkista();
    PageControl1->setCurrentIndex(0);
    PageControl1Change();
    sg1->setFocus();
}

} // namespace tk
