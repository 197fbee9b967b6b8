/*
 * Builds the popup menu of the series table once, in the constructor, and ties each command to its
 * work. Filling places goes to the callback the window passed in, while CSV, PDF and printing hand
 * the live series to the export functions at the moment of the click. The series is held by
 * reference, so it must stay alive as long as the actions can fire.
 */
#include "series/ui/SeriesOutputUi.h"

#include "series/ui/SeriesExport.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QMenu>

namespace tk {

SeriesOutputUi::SeriesOutputUi(QWidget* window, GridView* sg5, const SeriesState& series,
                               std::function<std::string()> dataDir,
                               std::function<void()> fillPlaces)
    : QObject(window) {
    setObjectName("SeriesOutputUi");
    PopupMenu1 = new QMenu(window);
    PopupMenu1->setObjectName("SeriesPopupMenu1");
    TaytaSijat1 = PopupMenu1->addAction(toQ("T\xE4yt\xE4 sijat"));
    TaytaSijat1->setObjectName("SeriesTaytaSijat1");
    TaytaSijat1->setToolTip(toQ("Kirjoittaa sijat kokonaispisteist\xE4, jaetut sijat v\xE4lein\xE4 "
                                "(4-5.)"));
    PopupMenu1->addSeparator();
    VieCsv1 = PopupMenu1->addAction(toQ("Vie CSV\x85"));
    VieCsv1->setObjectName("SeriesVieCsv1");
    PopupMenu1->addSeparator();
    Tulosta1 = PopupMenu1->addAction(toQ("Tulosta\x85"));
    Tulosta1->setObjectName("SeriesTulosta1");
    TallennaPdf1 = PopupMenu1->addAction(toQ("Tallenna PDF\x85"));
    TallennaPdf1->setObjectName("SeriesTallennaPdf1");
    sg5->setPopupMenu(PopupMenu1);
    // The same commands from the keyboard while the series window has the focus.
    Tulosta1->setShortcut(QKeySequence::Print);
    Tulosta1->setShortcutContext(Qt::WindowShortcut);
    // A shortcut is matched through the widgets its action was added to, so the action goes on the
    // window too and not just in the popup.
    window->addAction(Tulosta1);

    connect(TaytaSijat1, &QAction::triggered, this, std::move(fillPlaces));
    // The folder getter is copied, since the constructor's parameter is gone by the time of a
    // click.
    connect(VieCsv1, &QAction::triggered, this,
            [&series, dataDir] { exportSeriesCsv(dataDir(), series); });
    connect(Tulosta1, &QAction::triggered, this,
            [window, &series] { printSeries(window, series); });
    connect(TallennaPdf1, &QAction::triggered, this,
            [&series, dataDir] { saveSeriesPdf(dataDir(), series); });
}

} // namespace tk
