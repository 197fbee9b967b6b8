// The create panel of the series window: "Luo uusi kokonaiskilpailu" opens it with the
// kind's rules in the footer, "OK" lays out a new series or empties the edit it refuses,
// "Peruuta" closes it.
#include "series/ui/Unit5.h"
#include "widgets/XiPanel.h"

namespace tk {

void TForm5::XiButton1Click() {
    // The rules text replaces the footer at once: a changed series is asked about first.
    if (!seriesMayBeDropped())
        return;
    luouusi->move(width() / 2 - luouusi->width() / 2, height() / 2 - luouusi->height() / 2);
    luouusi->show();
    luouusi->raise();
    putRulesInFooter(series);
}

void TForm5::XiButton6Click() {
    // A refusal shows no message: the emptied edit tells which number was not taken.
    if (createSeries(series) == CreateRefusal::None) {
        luouusi->hide();
        lastSaveName_.clear(); // a new series is named by its own title
    }
}

void TForm5::XiButton7Click() {
    luouusi->hide();
}

} // namespace tk
