// The series window's popup on its table: "Täytä sijat", then "Vie CSV...", "Tulosta..." and
// "Tallenna PDF...".
#pragma once

#include "series/SeriesState.h"

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace tk {

class GridView;

class SeriesOutputUi : public QObject {
    Q_OBJECT
  public:
    SeriesOutputUi(QWidget* window, GridView* sg5, const SeriesState& series,
                   std::function<std::string()> dataDir, std::function<void()> fillPlaces);

    QMenu* PopupMenu1 = nullptr;
    QAction* TaytaSijat1 = nullptr;  // "Täytä sijat": places from the totals
    QAction* VieCsv1 = nullptr;      // "Vie CSV..."
    QAction* Tulosta1 = nullptr;     // "Tulosta..."
    QAction* TallennaPdf1 = nullptr; // "Tallenna PDF..."
};

} // namespace tk
