// The points check, the round controls, the date check and "Laske pelot" on the main window.
#include "dialogs/MessDlgs.h"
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

void ResultsTableUi::tarkista() {
    ppelot->setEnabled(false);
    const RoundSettings rounds{taysikierroksia->currentIndex(), ComboBox2->currentIndex(),
                               vajaakierroksia->currentIndex()};
    const PointsCheck check = tk::tarkista(state_.sg2Data, state_.cols, rounds);
    psumma->setText(toQ(check.label));
    psumma->adjustSize();
    QPalette pal = psumma->palette();
    pal.setColor(QPalette::WindowText, check.labelRed ? Qt::red : Qt::black);
    psumma->setPalette(pal);
    laske->setEnabled(check.laskeEnabled);
    // The cell being left is cleaned as well; an open editor shows the cleaned text.
    sg2->refresh();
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
    if (!dateIsValid())
        MsgShow(kDateMessage);
}

void ResultsTableUi::laskeClick() {
    if (!dateIsValid()) {
        paivaysExit();
        return;
    }
    sg2->finishEditing();
    laskePelot(state_.sg2Data, state_.cols, taysikierroksia->currentIndex());
    sg2->refresh();
    ppelot->setEnabled(true);
}

} // namespace tk
