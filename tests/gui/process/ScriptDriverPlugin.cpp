// A test driver that the real program loads as a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=
// tkscriptdriver:<steps>), so that a test can run several real processes side by side. The
// steps, separated by ";", run one after the other, each when it can:
//   window            the main window is up: reports "window: <title>"
//   answer:<button>   a message dialog stands open: reports "message: <text>", clicks the
//                     button of that object name ("Yes", "No", "OK", ...)
//   click:<name>      clicks a button of the main window
//   trigger:<name>    triggers an action of the main window
// Every report goes to stderr as "scriptdriver: ...", in UTF-8; after the last step the
// driver reports "done" and leaves the program running.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            return w;
    return nullptr;
}

void say(const QString& line) {
    std::fprintf(stderr, "scriptdriver: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

class Driver : public QObject {
  public:
    explicit Driver(const QString& script) : steps_(script.split(';', Qt::SkipEmptyParts)) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(20);
    }

  private:
    void step() {
        if (next_ >= steps_.size()) {
            say("done");
            tick_.stop();
            return;
        }
        const QString verb = steps_[next_].section(':', 0, 0);
        const QString what = steps_[next_].section(':', 1);
        QWidget* modal = QApplication::activeModalWidget();
        if (verb == QLatin1String("answer")) {
            if (!modal || !modal->isVisible())
                return;
            auto* button = modal->findChild<QAbstractButton*>(what);
            if (!button)
                return;
            auto* text = modal->findChild<QLabel*>(QStringLiteral("Message"));
            say("message: " + (text ? text->text() : QString()));
            ++next_;
            QTimer::singleShot(0, button, [button] { button->click(); });
            return;
        }
        QWidget* form1 = mainWindow();
        if (modal || !form1)
            return;
        if (verb == QLatin1String("window")) {
            ++next_;
            say("window: " + form1->windowTitle());
        } else if (verb == QLatin1String("click")) {
            if (auto* button = form1->findChild<QAbstractButton*>(what)) {
                ++next_;
                QTimer::singleShot(0, button,
                                   [button] { QTest::mouseClick(button, Qt::LeftButton); });
            }
        } else if (verb == QLatin1String("trigger")) {
            if (auto* action = form1->findChild<QAction*>(what)) {
                ++next_;
                QTimer::singleShot(0, action, [action] { action->trigger(); });
            }
        } else {
            say("unknown step " + steps_[next_]);
            ++next_;
        }
    }

    QStringList steps_;
    qsizetype next_ = 0;
    QTimer tick_;
};

} // namespace

class ScriptDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "scriptdriver.json")
  public:
    QObject* create(const QString& key, const QString& spec) override {
        if (key.compare(QLatin1String("tkscriptdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Driver(spec);
    }
};

#include "ScriptDriverPlugin.moc"
