// "Pelohistoria": the rating of one or more players over time, from the history log of the
// game type, as a line chart beside a table of date, rating and change. The log is read once
// each time the window is opened for a player; adding players for comparison uses that index.
#pragma once

#include "register/RatingHistory.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QChart;
class QDateTimeAxis;
class QValueAxis;
class QChartView;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableView;

namespace tk {

class XiButton;
class HistoryTableModel;

class RatingHistoryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit RatingHistoryWindow(QWidget* parent = nullptr);
    ~RatingHistoryWindow() override;

    // Reads the log (a missing log holds no history) and shows the player alone (no one for an
    // empty name). A big log is read with the progress dialog; false when the user cancelled
    // it. Throws FileError when the log exists but cannot be read. Either way the window is
    // then unchanged.
    bool openFor(const std::string& logPath, const std::string& name);
    // Adds a player to the chart (nothing when already shown) and selects it.
    void addPlayer(const std::string& name);
    // Takes the selected player off the chart.
    void removeSelectedPlayer();

    const std::vector<std::string>& players() const { return players_; }
    const RatingHistory& history() const { return *history_; }

  private:
    void buildControls();
    void showPlayers();
    void showTableOf(int index);
    void showNote();
    QString skippedLinesTip() const;
    void pointHovered(std::size_t player, const QPointF& point, bool state);
    void saveImageClick();
    void saveHtmlClick();

    std::shared_ptr<const RatingHistory> history_;
    std::string logPath_;
    std::vector<std::string> players_;

    QStackedWidget* stack_ = nullptr;
    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QDateTimeAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QLabel* empty_ = nullptr;
    QTableView* table_ = nullptr;
    HistoryTableModel* model_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* point_ = nullptr;
    XiButton* add_ = nullptr;
    XiButton* remove_ = nullptr;
    XiButton* saveImage_ = nullptr;
    XiButton* saveHtml_ = nullptr;
    XiButton* close_ = nullptr;
};

} // namespace tk
