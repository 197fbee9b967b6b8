/*
 * Creates the three output actions and ties each to its export function. A trigger first settles
 * the table, then fetches the heading and, for the files, the folder, so each run uses the current
 * values.
 */
#include "tournament/ui/ResultsOutputUi.h"

#include "widgets/QtText.h"

#include <QAction>
#include <QWidget>

namespace tk {

// The base class is initialised before p_, so the window is read before parts is moved from.
ResultsOutputUi::ResultsOutputUi(Parts parts) : QObject(parts.window), p_(std::move(parts)) {
    setObjectName("ResultsOutputUi");
    Tulosta1 = new QAction(toQ("Tulosta\x85"), p_.window);
    Tulosta1->setObjectName("Tulosta1");
    Tulosta1->setShortcut(QKeySequence::Print);
    TallennaPdf1 = new QAction(toQ("Tallenna PDF\x85"), p_.window);
    TallennaPdf1->setObjectName("TallennaPdf1");
    VieTulokset1 = new QAction(toQ("Tulostaulukko\x85"), p_.window);
    VieTulokset1->setObjectName("VieTulokset1");

    // Optional hook; the slots copy this lambda, as the local ends with the constructor.
    const auto settle = [this] {
        if (p_.settleTable)
            p_.settleTable();
    };
    connect(Tulosta1, &QAction::triggered, this, [this, settle] {
        settle();
        printResults(p_.window, *p_.sg2Data, p_.heading());
    });
    connect(TallennaPdf1, &QAction::triggered, this, [this, settle] {
        settle();
        saveResultsPdf(p_.dataDir(), *p_.sg2Data, p_.heading());
    });
    connect(VieTulokset1, &QAction::triggered, this, [this, settle] {
        settle();
        exportResultsCsv(p_.dataDir(), *p_.sg2Data, p_.heading());
    });
}

} // namespace tk
