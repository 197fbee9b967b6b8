// A test driver that the real program loads as a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=
// tkclosedriver:<how>). Once the main window is up it presses "Siirry kokonaiskilpailuun",
// waits for the series window, and closes the main window: "closebox" through the window
// system's close (as the close box or the desktop does), "lopeta" through "Tiedosto" /
// "Lopeta". It reports each step on stderr, so the test can tell where a run stopped.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

void say(const char* step) {
    std::fprintf(stderr, "closedriver: %s\n", step);
    std::fflush(stderr);
}

class Driver : public QObject {
  public:
    explicit Driver(QString how) : how_(std::move(how)) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(20);
    }

  private:
    void step() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (!reportedModal_)
                say(("a modal window stands open: " + modal->objectName().toStdString()).c_str());
            reportedModal_ = true;
            return;
        }
        QWidget* form1 = shownWindow("Form1");
        if (!form1)
            return;
        if (!seriesAsked_) {
            auto* button = form1->findChild<QAbstractButton*>("XiButton2");
            if (!button)
                return;
            seriesAsked_ = true;
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        if (!shownWindow("Form5"))
            return;
        say("series window shown");
        tick_.stop();
        if (how_ == QLatin1String("lopeta")) {
            auto* lopeta = form1->findChild<QAction*>("lopeta1");
            if (!lopeta) {
                say("no action lopeta1");
                return;
            }
            say("main window closing");
            lopeta->trigger();
        } else {
            say("main window closing");
            form1->windowHandle()->close();
        }
        say("main window closed");
    }

    QString how_;
    QTimer tick_;
    bool seriesAsked_ = false;
    bool reportedModal_ = false;
};

} // namespace

class CloseDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "closedriver.json")
  public:
    QObject* create(const QString& key, const QString& spec) override {
        if (key.compare(QLatin1String("tkclosedriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Driver(spec);
    }
};

#include "CloseDriverPlugin.moc"
