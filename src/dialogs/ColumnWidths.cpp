/*
 * Writes a column's width to the settings file when the grid reports a resize, and puts stored
 * widths back on request. A helper object hangs on the grid as a named child and is found again by
 * that name, so widths come back only once keepColumnWidths has run for the grid.
 */
#include "dialogs/ColumnWidths.h"

#include "dialogs/ProgramSettings.h"
#include "widgets/GridView.h"

#include <QSettings>

namespace tk {

namespace {

// A stored width outside these is no width a user dragged (an edited or damaged file).
constexpr int kNarrowest = 8;
constexpr int kWidest = 2000;
constexpr const char* kMemoryName = "columnWidthMemory";

class ColumnWidthMemory : public QObject {
  public:
    ColumnWidthMemory(GridView* grid, const char* name, ColumnKey key)
        : QObject(grid), grid_(grid),
          group_(QStringLiteral("Sarakkeet/") + QString::fromLatin1(name)), key_(std::move(key)) {
        setObjectName(kMemoryName);
        connect(grid, &GridView::colResized, this,
                [this](int col, int width) { remember(col, width); });
    }

    void apply() {
        StringGrid& g = grid_->grid();
        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        bool changed = false;
        for (int col = 0; col < g.colCount(); ++col) {
            const int now = g.colWidth(col);
            if (now <= 0)
                continue;
            const int width = widthOf(settings, col, now);
            if (width != now) {
                g.setColWidth(col, width);
                changed = true;
            }
        }
        if (changed)
            grid_->refresh();
    }

  private:
    // An empty name from `key_` becomes an empty QString, which reading and writing both take as
    // leaving the column out.
    QString keyOf(int col) const {
        const std::string key = key_ ? key_(col) : std::to_string(col);
        return key.empty() ? QString() : group_ + "/" + QString::fromStdString(key);
    }

    int widthOf(const QSettings& settings, int col, int designed) const {
        const QString key = keyOf(col);
        if (key.isEmpty())
            return designed;
        bool ok = false;
        const int width = settings.value(key).toInt(&ok);
        // A missing value or one that is no number leaves `ok` false, and 5 or 3000 is out of
        // range: the designed width stands.
        return ok && width >= kNarrowest && width <= kWidest ? width : designed;
    }

    void remember(int col, int width) {
        const QString key = keyOf(col);
        if (!key.isEmpty() && width > 0)
            QSettings(settingsFilePath(), QSettings::IniFormat).setValue(key, width);
    }

    GridView* grid_;
    QString group_;
    ColumnKey key_;
};

} // namespace

void keepColumnWidths(GridView* grid, const char* name, ColumnKey key) {
    // The grid is the QObject parent and deletes this object with itself.
    new ColumnWidthMemory(grid, name, std::move(key));
}

void applyRememberedWidths(GridView* grid) {
    // The search is for a plain QObject by name, so the cast holds only while no other direct
    // child of the grid bears that name.
    if (auto* memory = grid->findChild<QObject*>(kMemoryName, Qt::FindDirectChildrenOnly))
        static_cast<ColumnWidthMemory*>(memory)->apply();
}

} // namespace tk
