#include "site/ui/KeyringSecrets.h"

#include "widgets/QtText.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace tk {

namespace {

// Runs a keychain job to its end; the job reports through a signal, so a loop waits for it.
void runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain file in place of the keyring
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

std::optional<std::string> KeyringSecrets::read(const std::string& key, std::string& error) {
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(QString::fromStdString(key));
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError) {
        error = fromQ(job.errorString());
        return std::nullopt;
    }
    return job.textData().toStdString();
}

bool KeyringSecrets::write(const std::string& key, const std::string& secret, std::string& error) {
    QKeychain::WritePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(QString::fromStdString(key));
    job.setTextData(QString::fromStdString(secret));
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        error = fromQ(job.errorString());
        return false;
    }
    return true;
}

void KeyringSecrets::remove(const std::string& key) {
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(QString::fromStdString(key));
    runJob(job);
}

} // namespace tk
