// The points check, the round controls, the date check and "Laske pelot" on the main window.
#include "dialogs/MessDlgs.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/LaskePelot.h"
#include "tournament/PointsCheck.h"
#include "tournament/TournamentDate.h"
#include "tournament/ui/MainWindowState.h"
#include "tournament/ui/ResultsTableUi.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tk {

RoundSettings ResultsTableUi::roundSettings() const {
    return {taysikierroksia->currentIndex(), ComboBox2->currentIndex(),
            vajaakierroksia->currentIndex()};
}

void ResultsTableUi::tarkista() {
    const PointsCheck check = tk::tarkista(state_.sg2Data, state_.cols, roundSettings());
    // A blanked cell says why in the line at the bottom, with the player's name.
    if (check.refusedRow >= 0) {
        const std::string name(state_.sg2Data.cell(state_.cols.colPlayer, check.refusedRow));
        calls_.showStatus((name.empty() ? std::string() : name + ": ") +
                          pointsRefusal(check.refusedText));
    }
    ppelot->setEnabled(false);
    showPointsSum(check);
    laske->setEnabled(check.laskeEnabled);
    findDisagreements();
    // The cell being left is cleaned as well; an open editor shows the cleaned text.
    sg2->refresh();
}

// The sum counts the cell being typed, cleaned as the check will clean it, while the cell
// keeps what was typed so far. The buttons wait for the check, which runs when it is left.
void ResultsTableUi::previewPoints() {
    if (state_.sg2Data.col() == state_.cols.colPoints)
        showPointsSum(tk::pointsCheckOf(state_.sg2Data, state_.cols, roundSettings()));
}

void ResultsTableUi::findDisagreements() {
    disagreeingRows_.clear();
    if (state_.crosstable)
        for (const PointsDisagreement& d :
             disagreeingPoints(state_.sg2Data, state_.cols, *state_.crosstable))
            disagreeingRows_.push_back(d.row);
}

// The questions before the calculation: points typed against the crosstable's games, and a
// sum the rounds cannot give. "Ei" to either leaves the table as it is.
bool ResultsTableUi::laskeAsked(const PointsCheck& check) {
    if (state_.crosstable) {
        const auto disagreeing = disagreeingPoints(state_.sg2Data, state_.cols, *state_.crosstable);
        if (!disagreeing.empty() &&
            MsgDialog(disagreementQuestion(disagreeing), mtConfirmation, mbYesNo, 0) != mrYes)
            return false;
    }
    const std::string question = pointsSumQuestion(check, state_.gameTypeApplied);
    return question.empty() || MsgDialog(question, mtConfirmation, mbYesNo, 0) == mrYes;
}

void ResultsTableUi::showPointsSum(const PointsCheck& check) {
    psumma->setText(toQ(check.label));
    psumma->adjustSize();
    QPalette pal = psumma->palette();
    pal.setColor(QPalette::WindowText, check.labelRed ? Qt::red : Qt::black);
    psumma->setPalette(pal);
}

void ResultsTableUi::taysikierroksiaChange() {
    tarkista();
}

void ResultsTableUi::ComboBox2Change() {
    const int mode = ComboBox2->currentIndex();
    if (mode == 0 || mode == 1) {
        taysikierroksia->setVisible(mode == 0);
        vajaakierroksia->setVisible(mode == 1);
    }
    tarkista();
}

bool ResultsTableUi::dateIsValid() const {
    return tk::dateIsValid(fromQ(paivays->text()));
}

void ResultsTableUi::paivaysExit() {
    if (!dateIsValid()) {
        calls_.showStatus(dateRefusal(fromQ(paivays->text())));
        MsgShow(kDateMessage);
    }
}

void ResultsTableUi::laskeClick() {
    if (!dateIsValid()) {
        paivaysExit();
        return;
    }
    sg2->finishEditing();
    const PointsCheck check = tk::tarkista(state_.sg2Data, state_.cols, roundSettings());
    if (!check.laskeEnabled)
        return;
    if (!laskeAsked(check))
        return;
    laskePelot(state_.sg2Data, state_.cols, taysikierroksia->currentIndex());
    sg2->refresh();
    ppelot->setEnabled(true);
}

} // namespace tk
