#include "series/ui/SeriesCreateUi.h"

#include "series/ui/SeriesFilesUi.h"
#include "series/ui/Unit5.h"
#include "widgets/XiPanel.h"

namespace tk {

void SeriesCreateUi::openPanel() {
    // The rules text replaces the footer at once: a changed series is asked about first.
    if (!files_.seriesMayBeDropped())
        return;
    XiPanel* luouusi = window_.luouusi;
    luouusi->move(window_.width() / 2 - luouusi->width() / 2,
                  window_.height() / 2 - luouusi->height() / 2);
    luouusi->show();
    luouusi->raise();
    putRulesInFooter(window_.series);
}

void SeriesCreateUi::accept() {
    // A refusal shows no message: the emptied edit tells which number was not taken.
    if (createSeries(window_.series) == CreateRefusal::None) {
        window_.luouusi->hide();
        files_.forgetSaveName();
    }
}

void SeriesCreateUi::cancel() {
    window_.luouusi->hide();
}

} // namespace tk
