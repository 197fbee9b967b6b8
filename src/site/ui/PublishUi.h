// "Tiedosto" > "Julkaise...": opens the publishing dialog with the window's link prefix, the
// rating history of "Pikapeli" and the real upload and keyring, which tests replace.
#pragma once

#include "site/SiteUpload.h"
#include "site/ui/SecretStore.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QWidget;

namespace tk {

class PublishUi : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window = nullptr;
        std::function<std::string()> dataDir;
        std::function<std::string()> linkPrefix;
        std::function<void(const std::string&)> setLinkPrefix;
    };

    explicit PublishUi(Parts parts);

    QAction* Julkaise1 = nullptr; // "Julkaise..."
    void Julkaise1Click();

    using UploadFactory = std::function<std::unique_ptr<SiteUpload>()>;
    // Test seams: the upload and the secret store every dialog gets; empty / nullptr restore
    // the SFTP upload and the desktop's keyring.
    static void setUploadFactory(UploadFactory factory);
    static void setSecretStore(SecretStore* store);

  private:
    Parts p_;
};

} // namespace tk
