// "Tiedosto" > "Julkaise...": the club's site built from the pages the director adds to it,
// into a folder of the director's choice, and sent to the club's web host over SFTP. The
// choices are kept in the settings; the password only in the desktop's keyring.
#pragma once

#include "site/SiteUpload.h"
#include "site/ui/SecretStore.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tk {

class PublishDialog : public QDialog {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window = nullptr;
        std::function<std::string()> linkPrefix; // `pelopolku`
        std::function<void(const std::string&)> setLinkPrefix;
        std::function<std::string()> historyLog; // path of the rating history log ("" none)
        std::function<std::unique_ptr<SiteUpload>()> makeUpload;
        SecretStore* secrets = nullptr;
    };

    explicit PublishDialog(Parts parts);

    // "Rakenna sivusto": false when nothing was built (the reason was shown).
    bool rakennaClick();
    // "Rakenna ja lähetä".
    void lahetaClick();

    QListWidget* sivustoSivut = nullptr;
    QPushButton* lisaaSivuja = nullptr;
    QPushButton* poistaSivu = nullptr;
    QLineEdit* sivustoKansio = nullptr;
    QPushButton* valitseKansio = nullptr;
    QLineEdit* sivustoOtsikko = nullptr;
    QLabel* linkkiTila = nullptr;
    QPushButton* kaytaPelaajasivuja = nullptr; // points `pelopolku` at the site's pages
    QPushButton* rakenna = nullptr;
    QLineEdit* palvelin = nullptr;
    QSpinBox* portti = nullptr;
    QLineEdit* kayttaja = nullptr;
    QLineEdit* etakansio = nullptr;
    QLineEdit* avaintiedosto = nullptr;
    QLineEdit* salasana = nullptr;
    QCheckBox* muistaSalasana = nullptr;
    QPushButton* laheta = nullptr;
    QLabel* tulos = nullptr;
    QPushButton* sulje = nullptr;

  protected:
    void done(int result) override;

  private:
    void buildControls();
    void lisaaSivujaClick();
    void poistaSivuClick();
    void showLinkState();
    void loadSettings();
    void storeSettings() const;
    UploadTarget target() const;
    // The password typed, else the one the keyring keeps; nullopt when there is none.
    std::optional<std::string> secretFor(const UploadTarget& t, bool& fromKeyring);
    bool hostAccepted(SiteUpload& upload, const HostKey& key, const UploadTarget& t);
    void say(const std::string& line);

    Parts p_;
};

} // namespace tk
