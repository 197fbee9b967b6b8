/*
 * Puts the publishing command in the window as an action and runs a modal dialog each time it is
 * triggered. The upload factory and secret store live in static slots shared by all instances, so
 * a replacement must be set before the dialog is opened.
 */
#include "site/ui/PublishUi.h"

#include "site/sftp/SftpUpload.h"
#include "site/ui/KeyringSecrets.h"
#include "site/ui/PublishDialog.h"
#include "widgets/QtText.h"

#include <QAction>

namespace tk {

namespace {

PublishUi::UploadFactory& uploadFactory() {
    static PublishUi::UploadFactory factory;
    return factory;
}

SecretStore*& secretStore() {
    static SecretStore* store = nullptr;
    return store;
}

} // namespace

void PublishUi::setUploadFactory(UploadFactory factory) {
    uploadFactory() = std::move(factory);
}

void PublishUi::setSecretStore(SecretStore* store) {
    secretStore() = store;
}

PublishUi::PublishUi(Parts parts) : QObject(parts.window), p_(std::move(parts)) {
    setObjectName("PublishUi");
    Julkaise1 = new QAction(toQ("Julkaise\x85"), p_.window);
    Julkaise1->setObjectName("Julkaise1");
    Julkaise1->setStatusTip(toQ("Rakentaa kerhon sivuston ja l\xE4hett\xE4\xE4 sen palvelimelle"));
    connect(Julkaise1, &QAction::triggered, this, [this] { Julkaise1Click(); });
}

void PublishUi::Julkaise1Click() {
    // Static, so the pointer handed to the dialog stays valid and one object serves every opening.
    static KeyringSecrets keyring;
    PublishDialog::Parts parts;
    parts.window = p_.window;
    parts.linkPrefix = p_.linkPrefix;
    parts.setLinkPrefix = p_.setLinkPrefix;
    parts.historyLog = [this] { return p_.dataDir() + "/pikapeli.log"; };
    // The factory is looked up when sending starts. Both returns must have the same type, hence
    // the explicit conversion to the base pointer.
    parts.makeUpload = [] {
        if (uploadFactory())
            return uploadFactory()();
        return std::unique_ptr<SiteUpload>(std::make_unique<SftpUpload>());
    };
    parts.secrets = secretStore() ? secretStore() : &keyring;
    PublishDialog dialog(parts);
    dialog.exec();
}

} // namespace tk
