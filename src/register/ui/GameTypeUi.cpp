// The game-type box of the main window: a switch offers to save the work, fits the top bar,
// the columns, the link prefix and the rating buttons to the new type and loads its register.
#include "register/ui/GameTypeUi.h"

#include "dialogs/ErrorReport.h"
#include "register/GameTypes.h"
#include "register/ui/RegisterUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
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

} // namespace

// The round-mode box is set without its own change handler: the presets decide which count
// control shows.
void GameTypeUi::applyRoundPreset(const GameTypePreset& preset) {
    if (preset.roundMode) {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setCurrentIndex(*preset.roundMode);
    }
    ComboBox2->setEnabled(preset.roundModeEnabled);
    if (preset.fullCountShown)
        taysikierroksia->setVisible(*preset.fullCountShown);
    if (preset.partialCountShown)
        vajaakierroksia->setVisible(*preset.partialCountShown);
    if (preset.partialCountReset)
        vajaakierroksia->setCurrentIndex(0);
}

// A box changed by the program runs its click handler like a user's click, so the columns
// and the lists' club column follow at once.
void GameTypeUi::applyCheckBoxPresets(const GameTypePreset& preset) {
    for (const CheckBoxPreset& box : preset.checkBoxes) {
        auto* control = asetukset->findChild<QCheckBox*>(QString::fromLatin1(box.box));
        if (!control)
            throw std::logic_error(std::string("no check box ") + box.box);
        control->setChecked(box.checked);
    }
}

void GameTypeUi::applyPreset(const GameTypePreset& preset) {
    applyRoundPreset(preset);
    applyCheckBoxPresets(preset);
    pelopolku->setText(toQ(preset.linkPrefix));
    laske->setVisible(preset.ratingButtonsShown);
    ppelot->setVisible(preset.ratingButtonsShown);
}

// The box goes back to the type the window still holds.
void GameTypeUi::showAppliedType() {
    const QSignalBlocker quiet(Pelityyppi);
    Pelityyppi->setCurrentIndex(state_.gameTypeApplied);
    Pelityyppi->setEditText(Pelityyppi->itemText(state_.gameTypeApplied));
}

GameTypeUi::GameTypeUi(const GameTypeControls& controls, MainWindowState& state, RegisterUi& lists,
                       MainWindowCalls& calls)
    : GameTypeControls(controls), state_(state), lists_(lists), calls_(calls) {
    connectControls();
}

void GameTypeUi::connectControls() {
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

void GameTypeUi::PelityyppiChange() {
    // "Peruuta" in either question cancels the switch: the box shows the type the window
    // still holds and nothing else changes. "Ei" goes on without saving. A register that could
    // not be written is not replaced by the other type's; the table's save goes on either way.
    if (!lists_.registerMayBeDropped() || !calls_.tableMayBeDropped(SaveFailure::GoesOn)) {
        showAppliedType();
        return;
    }
    switchGameTypeAsked();
}

void GameTypeUi::switchGameTypeAsked() {
    const int type = shownGameType(*Pelityyppi);
    const GameTypePreset* preset = gameTypePreset(type);
    const std::string path = preset ? registerPathFor(state_.dataDir, type) : state_.playerListPath;
    // The new type's register is read before anything else changes: one that is refused
    // leaves the box, the title, the layout and both lists on the type the window holds.
    try {
        lists_.switchRegister(state_.playerListPath, path);
    } catch (...) {
        showAppliedType();
        throw;
    }
    const std::string title = fromQ(otsikko->text());
    const std::string newTitle = titleAfterSwitch(title, type);
    if (newTitle != title)
        otsikko->setText(toQ(newTitle));
    if (preset) {
        applyPreset(*preset);
        state_.playerListPath = path;
        state_.gameTypeApplied = type;
    }
    calls_.tarkista();
    PageControl1->setCurrentIndex(0);
    lists_.PageControl1Change();
    sg1->setFocus();
}

} // namespace tk
