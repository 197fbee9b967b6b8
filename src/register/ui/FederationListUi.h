// "Tiedosto" > "Liiton lista...": the federation's rating list kept in the data folder as the
// lookup list, and the type-ahead it gives the new-player panel: typing a name offers the
// list's players, and choosing one fills name, club and rating, which stay editable.
#pragma once

#include "register/FederationList.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QCompleter;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QWidget;

namespace tk {

class FederationListUi : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window = nullptr;
        std::function<std::string()> dataDir;
        // True while the panel takes a new player (an edit is never offered names).
        std::function<bool()> newPlayerPanel;
        QLineEdit* name = nullptr;   // `Uudenpelaajannimi`
        QLineEdit* rating = nullptr; // `Uudenpelaajanpelo`
        QLineEdit* club = nullptr;   // `Uudenpelaajanseura`
    };

    explicit FederationListUi(Parts parts);

    QAction* LiitonLista1 = nullptr; // "Liiton lista..."

    void LiitonLista1Click();
    // The popup of offered players (for tests and pictures).
    QCompleter* completer() const { return completer_; }

    // How many players a typed name offers at most, and how many letters it takes.
    static constexpr std::size_t kOffered = 12;
    static constexpr int kLeastTyped = 2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void nameEdited(const QString& text);
    void playerChosen(const QModelIndex& index);
    // The kept list, read on first use and again after a new one is chosen; nullptr when
    // there is none or it could not be read (then said once).
    const FederationLookup* lookup();

    Parts p_;
    QCompleter* completer_ = nullptr;
    QStandardItemModel* offered_ = nullptr;
    std::optional<FederationLookup> lookup_;
    bool looked_ = false; // the data folder was looked at for a kept list
};

} // namespace tk
