#include "tournament/ui/PointsUi.h"

#include "dialogs/MessDlgs.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/LaskePelot.h"
#include "tournament/PointsCheck.h"
#include "tournament/TournamentDate.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "tournament/ui/ResultsTableControls.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tk {

RoundSettings PointsUi::roundSettings() const {
    return {controls_.taysikierroksia->currentIndex(), controls_.ComboBox2->currentIndex(),
            controls_.vajaakierroksia->currentIndex()};
}

void PointsUi::tarkista() {
    const PointsCheck check = tk::tarkista(state_.sg2Data, state_.cols, roundSettings());
    // A blanked cell says why in the line at the bottom, with the player's name.
    if (check.refusedRow >= 0) {
        const std::string name(state_.sg2Data.cell(state_.cols.colPlayer, check.refusedRow));
        calls_.showStatus((name.empty() ? std::string() : name + ": ") +
                          pointsRefusal(check.refusedText));
    }
    controls_.ppelot->setEnabled(false);
    showPointsSum(check);
    controls_.laske->setEnabled(check.laskeEnabled);
    findDisagreements();
    // The cell being left is cleaned as well; an open editor shows the cleaned text.
    controls_.sg2->refresh();
}

// The sum counts the cell being typed, cleaned as the check will clean it, while the cell
// keeps what was typed so far. The buttons wait for the check, which runs when it is left.
void PointsUi::previewPoints() {
    if (state_.sg2Data.col() == state_.cols.colPoints)
        showPointsSum(tk::pointsCheckOf(state_.sg2Data, state_.cols, roundSettings()));
}

void PointsUi::findDisagreements() {
    disagreeingRows_.clear();
    if (state_.crosstable)
        for (const PointsDisagreement& d :
             disagreeingPoints(state_.sg2Data, state_.cols, *state_.crosstable))
            disagreeingRows_.push_back(d.row);
}

// The questions before the calculation: points typed against the crosstable's games, and a
// sum the rounds cannot give. "Ei" to either leaves the table as it is.
bool PointsUi::laskeAsked(const PointsCheck& check) {
    if (state_.crosstable) {
        const auto disagreeing = disagreeingPoints(state_.sg2Data, state_.cols, *state_.crosstable);
        if (!disagreeing.empty() &&
            MsgDialog(disagreementQuestion(disagreeing), mtConfirmation, mbYesNo, 0) != mrYes)
            return false;
    }
    const std::string question = pointsSumQuestion(check, state_.gameTypeApplied);
    return question.empty() || MsgDialog(question, mtConfirmation, mbYesNo, 0) == mrYes;
}

bool PointsUi::pointsDisagree(int row) const {
    return std::binary_search(disagreeingRows_.begin(), disagreeingRows_.end(), row);
}

void PointsUi::showPointsSum(const PointsCheck& check) {
    controls_.psumma->setText(toQ(check.label));
    controls_.psumma->adjustSize();
    QPalette pal = controls_.psumma->palette();
    pal.setColor(QPalette::WindowText, check.labelRed ? Qt::red : Qt::black);
    controls_.psumma->setPalette(pal);
}

void PointsUi::taysikierroksiaChange() {
    tarkista();
}

void PointsUi::ComboBox2Change() {
    const int mode = controls_.ComboBox2->currentIndex();
    if (mode == 0 || mode == 1) {
        controls_.taysikierroksia->setVisible(mode == 0);
        controls_.vajaakierroksia->setVisible(mode == 1);
    }
    tarkista();
}

bool PointsUi::dateIsValid() const {
    return tk::dateIsValid(fromQ(controls_.paivays->text()));
}

void PointsUi::paivaysExit() {
    if (!dateIsValid()) {
        calls_.showStatus(dateRefusal(fromQ(controls_.paivays->text())));
        MsgShow(kDateMessage);
    }
}

void PointsUi::laskeClick() {
    if (!dateIsValid()) {
        paivaysExit();
        return;
    }
    controls_.sg2->finishEditing();
    const PointsCheck check = tk::tarkista(state_.sg2Data, state_.cols, roundSettings());
    if (!check.laskeEnabled)
        return;
    if (!laskeAsked(check))
        return;
    laskePelot(state_.sg2Data, state_.cols, controls_.taysikierroksia->currentIndex());
    controls_.sg2->refresh();
    controls_.ppelot->setEnabled(true);
}

} // namespace tk
