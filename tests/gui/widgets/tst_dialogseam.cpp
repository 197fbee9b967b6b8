// The test seams of the dialogs (message, input and file dialogs answered by a responder)
// and the error report that every window handler runs under.
#include "DialogDriver.h"

#include "common/Errors.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/MsgInput.h"
#include "dialogs/MsgTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tk;

// Most tests answer the dialogs through a responder, so nothing opens on screen. The three that
// need a real dialog arm tktest::onModalDialog first and then make the call that blocks in the
// dialog's own event loop.
class TestDialogSeam : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs init before each test and each data row, and cleanup after it even when it
    // failed, so the message settings of one test don't reach the next.
    void init() { MsgSetProgramStyle(); }
    void cleanup() { MsgSetModuleDefaults(); }

    void responderAnswersAndSeesTheMessage();
    void responderSeesTheInput();
    void scriptAnswersInOrderAndRecords();
    void scriptInputAnswers();
    void scriptWithoutAnswerThrows();
    void scriptCanRecordInsteadOfThrowing();
    void scriptsNestAndRestore();
    void guardedReportsErrorsAndStops();
    void guardedLetsAScriptFailurePass();
    void reportedErrorIsAnErrorDialog();
    void filterBecomesQtFilters_data();
    void filterBecomesQtFilters();
    void scriptedFileDialogs();
    void realSaveDialogAddsSuffixAndDoesNotAskToOverwrite();
    void realOpenDialogCancelGivesNothing();
};

void TestDialogSeam::responderAnswersAndSeesTheMessage() {
    std::vector<DialogRequest> seen;
    // The answer is a fixed mrNo with no input text; what the dialogs asked is kept in `seen` for
    // the checks below.
    setDialogResponder([&](const DialogRequest& r) {
        seen.push_back(r);
        return DialogAnswer{mrNo, {}};
    });
    // The numbers all differ (help context 4, place 10,20, language 0), so two swapped arguments
    // would show in the recorded request.
    const int result = MsgDialogAt("Tallennetaanko?", mtConfirmation, mbYesNoCancel, 4, 10, 20, 0);
    // MsgShow offers OK alone, so mrNo can only have come from the responder: its answer is passed
    // on without a check against the buttons.
    QCOMPARE(MsgShow("Valmis"), mrNo);
    setDialogResponder({});
    QCOMPARE(result, mrNo);
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].kind, DialogRequestKind::Message);
    QCOMPARE(seen[0].text, std::string("Tallennetaanko?"));
    QCOMPARE(seen[0].dlgType, mtConfirmation);
    QCOMPARE(seen[0].buttons, mbYesNoCancel);
    QCOMPARE(seen[0].helpContext, 4);
    QCOMPARE(seen[0].x, 10);
    QCOMPARE(seen[0].y, 20);
    QCOMPARE(seen[0].language, 0);
    // The caption follows the request's language: language 0 gives the English one here, while
    // MsgShow below gets a Finnish one.
    QCOMPARE(seen[0].caption, std::string("Confirm"));
    // MsgShow: information, OK, the program's language.
    QCOMPARE(seen[1].dlgType, mtInformation);
    QCOMPARE(seen[1].buttons, mbOKOnly);
    QCOMPARE(seen[1].language, kMsgLangFinnish);
    QCOMPARE(seen[1].caption, std::string("Tiedote"));
    // MsgShow is given no place, which the request carries as -1.
    QCOMPARE(seen[1].x, -1);
    QVERIFY(!dialogResponder());
}

void TestDialogSeam::responderSeesTheInput() {
    DialogRequest seen;
    setDialogResponder([&](const DialogRequest& r) {
        seen = r;
        return DialogAnswer{mrOk, std::string("8")};
    });
    // Three different texts are in play: the old value, the default "3" and the answer "8". The
    // result shows which one was taken, and the request shows that the default is what the dialog
    // offers.
    std::string value = "vanha";
    const bool ok = MsgInputQuery("Osakilpailu", "Numero:", "3", value);
    // Taken off before the first check: a failing check returns at once, and the responder would
    // be left with a reference to a `seen` that is gone.
    setDialogResponder({});
    QVERIFY(ok);
    QCOMPARE(value, std::string("8"));
    QCOMPARE(seen.kind, DialogRequestKind::Input);
    QCOMPARE(seen.caption, std::string("Osakilpailu"));
    QCOMPARE(seen.prompt, std::string("Numero:"));
    QCOMPARE(seen.defaultValue, std::string("3"));
    QCOMPARE(seen.language, kMsgLangFinnish);
}

void TestDialogSeam::scriptAnswersInOrderAndRecords() {
    ScriptedDialogs script;
    // Answers queue up and each dialog takes the next one, so they are given in the order the
    // questions will come. pending() falls from 2 to 0 while requests() keeps what was asked.
    script.answer(mrYes).answer(mrCancel);
    QCOMPARE(script.pending(), std::size_t(2));
    QCOMPARE(MsgDialog("Eka?", mtConfirmation, mbYesNoCancel, 0), mrYes);
    QCOMPARE(MsgDialog("Toka?", mtWarning, mbOKCancel, 0), mrCancel);
    QCOMPARE(script.pending(), std::size_t(0));
    QCOMPARE(script.requests().size(), std::size_t(2));
    QCOMPARE(script.requests()[0].text, std::string("Eka?"));
    QCOMPARE(script.last().text, std::string("Toka?"));
    QCOMPARE(script.last().caption, std::string("Varoitus"));
    QVERIFY(script.unexpected().empty());
}

void TestDialogSeam::scriptInputAnswers() {
    ScriptedDialogs script;
    // One answer for each of the three calls below: a text, a cancel, and an OK that brings no
    // text.
    script.answerInput("P\xE4\xE4").cancelInput().answer(DialogAnswer{mrOk, std::nullopt});
    std::string value;
    QVERIFY(MsgInputQuery("A", "B", "oletus", value));
    QCOMPARE(value, std::string("P\xE4\xE4"));
    QVERIFY(!MsgInputQuery("A", "B", "oletus", value));
    // Cancelling still writes to the value: the text from the first call is replaced by the
    // default, so a caller must go by the returned bool and not by a changed value.
    QCOMPARE(value, std::string("oletus"));
    // Confirmed without a text of its own: the starting text stays.
    value = "alku";
    // MsgInputDialog has no separate default: the value passed in is the starting text, as the
    // third request shows.
    QVERIFY(MsgInputDialog("A", "B", value, kMsgLangFinnish));
    QCOMPARE(value, std::string("alku"));
    QCOMPARE(script.requests()[2].defaultValue, std::string("alku"));
}

void TestDialogSeam::scriptWithoutAnswerThrows() {
    ScriptedDialogs script;
    bool thrown = false;
    // Caught by hand, because the description has to be looked at as well as the type: it must
    // carry the dialog's text so that a failing test tells which dialog came.
    try {
        MsgShow("Odottamaton");
    } catch (const UnexpectedDialog& e) {
        thrown = true;
        QVERIFY(QString::fromStdString(e.description()).contains("Odottamaton"));
    }
    QVERIFY(thrown);
    QCOMPARE(script.unexpected().size(), std::size_t(1));
    std::string value;
    // An input dialog without an answer throws in the same way as a message.
    QVERIFY_THROWS_EXCEPTION(UnexpectedDialog, MsgInputQuery("Kysymys", "?", "", value));
}

void TestDialogSeam::scriptCanRecordInsteadOfThrowing() {
    ScriptedDialogs script(ScriptedDialogs::OnUnexpected::Record);
    // In this mode the dialog counts as cancelled. mrCancel comes back although only Yes and No
    // were offered, and the dialog is listed both as unexpected and as a request.
    QCOMPARE(MsgDialog("Ei vastausta", mtConfirmation, mbYesNo, 0), mrCancel);
    QCOMPARE(script.unexpected().size(), std::size_t(1));
    QVERIFY(QString::fromStdString(script.unexpected()[0]).contains("Ei vastausta"));
    QCOMPARE(script.requests().size(), std::size_t(1));
}

void TestDialogSeam::scriptsNestAndRestore() {
    {
        ScriptedDialogs outer;
        outer.answer(mrOk);
        {
            ScriptedDialogs inner;
            inner.answer(mrYes);
            QCOMPARE(MsgShow("sis\xE4"), mrYes);
            // While the inner script lives it takes the dialogs alone; the outer one neither
            // records them nor loses its own waiting answer.
            QCOMPARE(outer.requests().size(), std::size_t(0));
        }
        QCOMPARE(MsgShow("ulko"), mrOk);
        QCOMPARE(outer.requests().size(), std::size_t(1));
    }
    // Each script puts back the responder it found, so after the outermost there is none.
    QVERIFY(!dialogResponder());
}

void TestDialogSeam::guardedReportsErrorsAndStops() {
    ScriptedDialogs script;
    // Two answers for the two errors below: each report is a dialog, and one without an answer
    // would throw out of guarded.
    script.answer(mrOk).answer(mrOk);
    int steps = 0;
    const bool fileOk = guarded([&] {
        ++steps;
        // The throw ends the action, so the second increment is not reached and steps stays at 1.
        throw FileError("/ei/ole/pikapeli.dat", "No such file or directory");
        ++steps;
    });
    QVERIFY(!fileOk);
    QCOMPARE(steps, 1);
    QCOMPARE(script.requests().size(), std::size_t(1));
    QCOMPARE(script.last().dlgType, mtError);
    QCOMPARE(script.last().buttons, mbOKOnly);
    QCOMPARE(script.last().text,
             std::string("No such file or directory: \"/ei/ole/pikapeli.dat\""));

    // Standard exceptions are reported too, not only the program's own errors, and the text shown
    // is that of what().
    QVERIFY(!guarded([] { throw std::out_of_range("rivi 12"); }));
    QCOMPARE(script.last().text, std::string("rivi 12"));

    // An action that ends normally gives true and opens no dialog, so the request count stays at
    // 2.
    QVERIFY(guarded([&] { ++steps; }));
    QCOMPARE(steps, 2);
    QCOMPARE(script.requests().size(), std::size_t(2));
}

void TestDialogSeam::guardedLetsAScriptFailurePass() {
    ScriptedDialogs script;
    // guarded must let this exception through. Reported like an ordinary error, a dialog the test
    // did not expect would pass for an error of the program.
    QVERIFY_THROWS_EXCEPTION(UnexpectedDialog,
                             guarded([] { MsgDialog("?", mtConfirmation, mbYesNo, 0); }));
    // The failing error report itself is not swallowed either.
    QVERIFY_THROWS_EXCEPTION(UnexpectedDialog, guarded([] { throw Error("x"); }));
}

void TestDialogSeam::reportedErrorIsAnErrorDialog() {
    QString caption;
    QString text;
    QStringList names;
    // Armed before reportError, which does not return until the dialog is closed. The texts are
    // copied out while the dialog still exists.
    tktest::onModalDialog([&](QDialog* d) {
        caption = d->windowTitle();
        text = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
        for (auto* b : d->findChildren<QPushButton*>())
            names << b->objectName();
        // Return closes the dialog through its only button; this is what lets reportError come
        // back.
        tktest::pressKey(d, Qt::Key_Return);
    });
    reportError(ConvertError("'x' is not a valid integer value"));
    QCOMPARE(caption, QStringLiteral("Virhe"));
    QCOMPARE(text, QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(names, QStringList{QStringLiteral("OK")});
}

// The filter is a list of description and pattern in turn, parted by |. Each pair becomes
// "description (patterns)", a semicolon between patterns becomes a space, and pairs are joined by
// ;;.
void TestDialogSeam::filterBecomesQtFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("one pattern") << "html tiedosto|*.html"
                                 << "html tiedosto (*.html)";
    QTest::newRow("two patterns") << "html-tiedosto|*.html;*.htm"
                                  << "html-tiedosto (*.html *.htm)";
    QTest::newRow("two pairs") << "html|*.html|Kaikki|*.*"
                               << "html (*.html);;Kaikki (*.*)";
    // A description without a pattern lets every file through, shown as (*).
    QTest::newRow("description only") << "Kaikki"
                                      << "Kaikki (*)";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDialogSeam::filterBecomesQtFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QString::fromStdString(qtNameFilters(filter.toStdString())), qt);
}

void TestDialogSeam::scriptedFileDialogs() {
    ScriptedFileDialogs files;
    // One queue serves both opening and saving: the save request below takes the path, the
    // default-constructed one the cancel.
    files.choose("/tmp/kisa.html").cancel();
    FileDialogRequest save{true, "Tallenna", "/tmp", "kisa", "html tiedosto|*.html", "html", ""};
    QCOMPARE(runFileDialog(save), std::optional<std::string>("/tmp/kisa.html"));
    QCOMPARE(runFileDialog(FileDialogRequest{}), std::optional<std::string>());
    QCOMPARE(files.requests().size(), std::size_t(2));
    QVERIFY(files.requests()[0].save);
    QCOMPARE(files.requests()[0].proposedName, std::string("kisa"));
    // The queue is empty now, so the request that succeeded above throws.
    QVERIFY_THROWS_EXCEPTION(UnexpectedDialog, runFileDialog(save));
}

void TestDialogSeam::realSaveDialogAddsSuffixAndDoesNotAskToOverwrite() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file already exists under the name the dialog will arrive at, "kisa" with the suffix
    // "html" added, so there is something to ask about.
    const QString existing = dir.filePath(QStringLiteral("kisa.html"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QString shownFilter;
    bool sawOverwriteQuestion = false;
    // A question about overwriting would be a message box on top of the file dialog.
    QTimer closer;
    closer.setInterval(20);
    // The timer also fires inside the dialogs' own event loops. A question is noted and answered
    // No, so the test fails on the flag below instead of waiting for a user.
    connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box != nullptr && box->isVisible()) {
                sawOverwriteQuestion = true;
                box->done(QMessageBox::No);
            }
        }
    });
    closer.start();
    tktest::onModalDialog([&](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        // A failure here leaves only the lambda, with the dialog still open; the driver's watchdog
        // then closes it.
        QVERIFY(fd);
        shownFilter = fd->nameFilters().join(";;");
        d->accept(); // QFileDialog::accept, through the public QDialog slot
    });
    // The folder goes in as file name bytes, through encodeName, and the proposed name has no
    // suffix, so the .html in the result must have been added.
    FileDialogRequest request{true,
                              "Tallenna html",
                              QFile::encodeName(dir.path()).toStdString(),
                              "kisa",
                              "html-tiedosto|*.html;*.htm",
                              "html",
                              ""};
    const auto chosen = runFileDialog(request);
    QVERIFY(!sawOverwriteQuestion);
    QVERIFY(chosen.has_value());
    QCOMPARE(QString::fromStdString(*chosen), existing);
    QCOMPARE(shownFilter, QStringLiteral("html-tiedosto (*.html *.htm)"));
}

void TestDialogSeam::realOpenDialogCancelGivesNothing() {
    QTemporaryDir dir;
    QString shownFolder;
    tktest::onModalDialog([&](QDialog* d) {
        // Read before reject, while the dialog is still there. Comparing it with the temporary
        // folder shows that the request's folder was taken into use.
        shownFolder = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        d->reject();
    });
    FileDialogRequest request{
        false, "Avaa html", QFile::encodeName(dir.path()).toStdString(), "", "html tiedosto|*.html",
        "",    ""};
    // A cancelled dialog gives an empty optional, not an empty path.
    QCOMPARE(runFileDialog(request), std::optional<std::string>());
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
}

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
