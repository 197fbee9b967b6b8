// The upload's password in a real desktop keyring (gnome-keyring in a D-Bus session of the
// test's own): kept, read back, replaced and removed, and never in a file in the clear.
#include "site/ui/KeyringSecrets.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace tk;

class TestKeyring : public QObject {
    Q_OBJECT
  private slots:
    void passwordIsKeptInTheKeyringOnly();

  private:
    void expectNoFileHolds(const QString& home, const std::string& secret);
};

void TestKeyring::passwordIsKeptInTheKeyringOnly() {
#ifdef _WIN32
    // Windows keeps credentials in its own store, in no file of a home of the test's own.
    const QString home;
#else
    const QString home = qEnvironmentVariable("TK_KEYRING_HOME");
    QVERIFY2(!home.isEmpty(), "run through run-in-keyring.sh");
#endif
    KeyringSecrets keyring;
    const std::string key = secretKeyFor("kerho", "kerho.example", 22);
    const std::string secret = "Sal4-sana-4281-xq";
    std::string error;
    QVERIFY(!keyring.read(key, error).has_value());
    QVERIFY2(error.empty(), error.c_str());
    QVERIFY2(keyring.write(key, secret, error), error.c_str());
    QCOMPARE(keyring.read(key, error).value_or(""), secret);
    // Another login of the same host is a key of its own.
    QVERIFY(!keyring.read(secretKeyFor("toinen", "kerho.example", 22), error).has_value());
    QVERIFY(keyring.write(key, secret + "-uusi", error));
    QCOMPARE(keyring.read(key, error).value_or(""), secret + "-uusi");

    if (!home.isEmpty())
        expectNoFileHolds(home, secret);
    keyring.remove(key);
    QVERIFY(!keyring.read(key, error).has_value());
}

// No file under the test's home holds the password's bytes.
void TestKeyring::expectNoFileHolds(const QString& home, const std::string& secret) {
    int files = 0;
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++files;
        const QByteArray bytes = f.readAll();
        QVERIFY2(!bytes.contains(QByteArray::fromStdString(secret)), qPrintable(f.fileName()));
        QVERIFY2(!bytes.contains(QString::fromStdString(secret).toUtf8().toBase64()),
                 qPrintable(f.fileName()));
    }
    QVERIFY(files > 0); // the keyring's own file is there, encrypted
}

QTEST_GUILESS_MAIN(TestKeyring)
#include "tst_keyring.moc"
