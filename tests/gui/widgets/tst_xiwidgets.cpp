// The gradient panel and button: their colours per scheme, the button's states, its hint,
// its dialog result, and the font lookup that falls back when a Windows font is missing.
#include "DialogDriver.h"

#include "widgets/ColorScheme.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QDir>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>
#include <QtTest>

using namespace tk;

namespace {

// The order matters to shotOfTheSchemes, which pairs the schemes with its captions by position.
const Scheme kSchemes[] = {Scheme::Desert, Scheme::Sky, Scheme::Rose, Scheme::Grass,
                           Scheme::Silver};

// The QColor made from a QRgb ignores its alpha, so colours are compared as if opaque.
QColor pixel(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// Compares channel by channel and leaves alpha out. With the default tolerance 100 and 103 are
// near, 100 and 104 are not; the slack takes up rounding in gradients and blending.
bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// grab renders the widget at once in its present state, so a state set just before shows without
// waiting for a paint event.
QImage grabButton(XiButton& button) {
    return button.grab().toImage();
}

} // namespace

// The looks are tested on grabbed images, by comparing pixels with the scheme's colours or with
// another grab, while the dialog tests click a button inside a running exec.
class TestXiWidgets : public QObject {
    Q_OBJECT
  private slots:
    void panelPaintsItsSchemeTopToBottom();
    void panelBevelIsLightAboveAndLeftShadedBelowAndRight();
    void schemesAreDistinctAndHaveTheirHue();
    void panelColorDarkIsReadableOnIt();
    void panelSchemeChangeRepaints();
    void buttonStatesLookDifferent();
    void buttonFocusRectangleShows();
    void buttonHintIsTheTooltip();
    void buttonResultClosesItsDialog();
    void buttonWithoutResultLeavesDialogOpen();
    void missingFontFallsBackToSans();
    void shotOfTheSchemes();
};

// The bevel is the light and the scheme's border laid over the gradient, as pens drawn over
// it would leave them: light on the top and left edge, shaded on the bottom and right edge.
void TestXiWidgets::panelBevelIsLightAboveAndLeftShadedBelowAndRight() {
    for (const Scheme scheme : kSchemes) {
        XiPanel panel(nullptr, scheme);
        panel.resize(300, 400);
        const QImage image = panel.grab().toImage();
        const SchemeColors& c = schemeColors(scheme);
        // The expected picture, painted here with plain pens at the panel's size and then compared
        // with what the panel painted.
        QImage pens(300, 400, QImage::Format_ARGB32_Premultiplied);
        {
            // The block ends the painter before the image is read below.
            QPainter p(&pens);
            // The gradient runs to 399, the last of the 400 rows, so the bottom row gets exactly
            // the panelBottom colour before the bevel is laid on it.
            QLinearGradient g(0, 0, 0, 399);
            g.setColorAt(0, c.panelTop);
            g.setColorAt(1, c.panelBottom);
            p.fillRect(pens.rect(), g);
            QColor shade = c.border;
            // Both pens are translucent, so the bevel takes on the gradient's colour beneath: the
            // shade covers 170/255, two thirds, and the light 200/255.
            shade.setAlpha(170);
            p.setPen(QColor(255, 255, 255, 200));
            p.drawLine(0, 0, 299, 0);
            // The side lines run from 1 to 398 because the top and bottom lines already hold the
            // corners. Drawn over twice, a translucent corner would come out too strong. It also
            // settles that the top right corner is light and the bottom left one shaded.
            p.drawLine(0, 1, 0, 398);
            p.setPen(shade);
            p.drawLine(0, 399, 299, 399);
            p.drawLine(299, 1, 299, 398);
        }
        // Every row is checked at both edges, at the column next to each edge and in the middle,
        // so a bevel two pixels wide would fail at x = 1 or 298.
        for (int y = 0; y < 400; ++y)
            for (const int x : {0, 1, 150, 298, 299})
                QVERIFY2(
                    near(pixel(image, x, y), pixel(pens, x, y), 2),
                    qPrintable(
                        QString("scheme %1 at %2,%3").arg(static_cast<int>(scheme)).arg(x).arg(y)));
        // The same for the top and bottom edges, at every seventh column.
        for (int x = 0; x < 300; x += 7)
            for (const int y : {0, 1, 398, 399})
                QVERIFY(near(pixel(image, x, y), pixel(pens, x, y), 2));
        // Row 200 is far from the corners, so these two checks see only the left and right lines
        // against the face between them.
        QVERIFY(pixel(image, 0, 200).lightness() > pixel(image, 150, 200).lightness());
        QVERIFY(pixel(image, 299, 200).lightness() < pixel(image, 150, 200).lightness());
    }
}

void TestXiWidgets::panelPaintsItsSchemeTopToBottom() {
    for (const Scheme scheme : kSchemes) {
        XiPanel panel(nullptr, scheme);
        panel.resize(120, 200);
        const QImage image = panel.grab().toImage();
        const SchemeColors& c = schemeColors(scheme);
        // Inside the bevel: the gradient's ends.
        QVERIFY(near(pixel(image, 60, 1), c.panelTop));
        // Row 198 is the last one above the bevel and one step short of the gradient's end at 199.
        // One step changes a channel by at most 255/199, about 1.3, which is within the tolerance
        // of 3.
        QVERIFY(near(pixel(image, 60, 198), c.panelBottom));
        // Rules out a flat fill, which would pass the two checks above if both ends had nearly the
        // same colour.
        QVERIFY(pixel(image, 60, 100) != pixel(image, 60, 1));
        // Vertical only: a row has one colour inside the bevel.
        QCOMPARE(pixel(image, 5, 100), pixel(image, 115, 100));
    }
}

void TestXiWidgets::schemesAreDistinctAndHaveTheirHue() {
    QSet<QRgb> faces;
    // A set keeps equal colours once, so two schemes sharing a face colour would leave fewer than
    // five.
    for (const Scheme scheme : kSchemes)
        faces.insert(schemeColors(scheme).faceBottom.rgb());
    QCOMPARE(faces.size(), 5);
    const QColor desert = schemeColors(Scheme::Desert).faceBottom;
    const QColor sky = schemeColors(Scheme::Sky).faceBottom;
    const QColor rose = schemeColors(Scheme::Rose).faceBottom;
    const QColor grass = schemeColors(Scheme::Grass).faceBottom;
    const QColor silver = schemeColors(Scheme::Silver).faceBottom;
    QVERIFY(desert.hue() >= 25 && desert.hue() <= 50); // sand
    QVERIFY(sky.hue() >= 195 && sky.hue() <= 225);     // light blue
    // Hue is an angle and pink lies on both sides of 0, hence "or": 350 and 5 both pass, 180 does
    // not.
    QVERIFY(rose.hue() >= 320 || rose.hue() <= 10);    // pink
    QVERIFY(grass.hue() >= 80 && grass.hue() <= 130);  // green
    // Grey is told by its low saturation, since its hue says nothing; QColor gives -1 for a pure
    // grey.
    QVERIFY(silver.saturation() < 30);                 // grey
}

void TestXiWidgets::panelColorDarkIsReadableOnIt() {
    for (const Scheme scheme : kSchemes) {
        XiPanel panel(nullptr, scheme);
        QCOMPARE(panel.colorDark(), schemeColors(scheme).dark);
        // Dark text on a light panel: a clear difference in lightness.
        QVERIFY(schemeColors(scheme).panelBottom.lightness() - panel.colorDark().lightness() > 100);
    }
}

void TestXiWidgets::panelSchemeChangeRepaints() {
    XiPanel panel(nullptr, Scheme::Desert);
    panel.resize(50, 50);
    // The centre is clear of the bevel, so a difference here comes from the gradient itself.
    const QColor before = pixel(panel.grab().toImage(), 25, 25);
    panel.setColorScheme(Scheme::Grass);
    QCOMPARE(panel.colorScheme(), Scheme::Grass);
    const QColor after = pixel(panel.grab().toImage(), 25, 25);
    QVERIFY(before != after);
    QCOMPARE(panel.colorDark(), schemeColors(Scheme::Grass).dark);
}

void TestXiWidgets::buttonStatesLookDifferent() {
    QWidget host;
    // Declared after host, so it is destroyed first and takes itself off its parent; in the other
    // order host would delete an object that lives on the stack.
    XiButton button(QStringLiteral("Laske pelot"), &host, Scheme::Desert);
    button.resize(90, 24);
    host.show();
    const QImage rest = grabButton(button);
    // Sets the attribute Qt keeps while the pointer is over a widget, so no real mouse is needed.
    // It is cleared again before the next state, so that each grab shows one state alone.
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hover = grabButton(button);
    button.setAttribute(Qt::WA_UnderMouse, false);
    button.setDown(true);
    const QImage pressed = grabButton(button);
    button.setDown(false);
    button.setEnabled(false);
    const QImage disabled = grabButton(button);

    const QPoint face(6, 18); // lower half of the face, clear of the caption
    QVERIFY(pixel(hover, face.x(), face.y()).lightness() >
            pixel(rest, face.x(), face.y()).lightness());
    // The pressed face is compared near its top, at row 6, and not at row 18 as the other states
    // are.
    QVERIFY(pixel(pressed, face.x(), 6).lightness() < pixel(rest, face.x(), 6).lightness());
    QVERIFY(pixel(disabled, face.x(), face.y()).saturation() <
            pixel(rest, face.x(), face.y()).saturation());
    // The caption is drawn: the middle row holds the scheme's dark text colour somewhere.
    bool captionDrawn = false;
    // The search covers rows 6 to 17 of the resting button. The tolerance is as wide as 40 because
    // smoothed thin strokes may not reach the full text colour.
    for (int x = 0; x < rest.width() && !captionDrawn; ++x)
        for (int y = 6; y < 18 && !captionDrawn; ++y)
            captionDrawn = near(pixel(rest, x, y), schemeColors(Scheme::Desert).dark, 40);
    QVERIFY(captionDrawn);
    // Another scheme, another face.
    button.setEnabled(true);
    // The button is enabled again as it was for the resting grab, so the scheme is what differs.
    button.setColorScheme(Scheme::Rose);
    QVERIFY(grabButton(button) != rest);
}

void TestXiWidgets::buttonFocusRectangleShows() {
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* first = new XiButton(QStringLiteral("Yksi"), &host, Scheme::Sky);
    auto* second = new XiButton(QStringLiteral("Kaksi"), &host, Scheme::Sky);
    layout->addWidget(first);
    layout->addWidget(second);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    // The focus goes to the second button first, as the first may have received it when the window
    // was shown; its grab would then already hold the focus rectangle.
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    const QImage unfocused = grabButton(*first);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QVERIFY(grabButton(*first) != unfocused);
}

void TestXiWidgets::buttonHintIsTheTooltip() {
    XiButton button(QStringLiteral("Uusi pelaaja"), nullptr, Scheme::Rose);
    button.setHint(QStringLiteral("Luo uuden pelaajan"));
    QCOMPARE(button.toolTip(), QStringLiteral("Luo uuden pelaajan"));
    QCOMPARE(button.hint(), QStringLiteral("Luo uuden pelaajan"));
}

void TestXiWidgets::buttonResultClosesItsDialog() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* holder = new QWidget(&dialog); // the button sits deeper, as on a panel
    layout->addWidget(holder);
    auto* button = new XiButton(QStringLiteral("Ei"), holder, Scheme::Sky);
    button->setModalResult(7);
    QCOMPARE(button->modalResult(), 7);
    // Set up before exec, which does not return until the dialog closes; the click has to come
    // from inside its loop.
    tktest::onModalDialog([button](QDialog*) { QTest::mouseClick(button, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), 7);
}

void TestXiWidgets::buttonWithoutResultLeavesDialogOpen() {
    QDialog dialog;
    auto* button = new XiButton(QStringLiteral("Ohjeet"), &dialog, Scheme::Sky);
    button->setCancel(true);
    QVERIFY(button->isCancel());
    bool openAfterClick = false;
    tktest::onModalDialog([&](QDialog* d) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Noted while the dialog is still running, because after exec it is hidden in either case.
        openAfterClick = d->isVisible();
        // The click leaves the dialog open, so the handler must end it. The result 3 shows that
        // this call closed it and not the button, although the button is marked as the cancel
        // button.
        d->done(3);
    });
    QCOMPARE(dialog.exec(), 3);
    QVERIFY(openAfterClick);
}

void TestXiWidgets::missingFontFallsBackToSans() {
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("No Such Font 123")}) {
        const QFont font = programFont(family, 8, true);
        // QFont only holds what was asked for; QFontInfo tells which font is really used, so the
        // fallback shows here.
        const QFontInfo info(font);
        QVERIFY(!info.family().isEmpty());
        // "MS Sans Serif" and "DejaVu Sans" pass, "DejaVu Serif" does not.
        QVERIFY2(!info.family().contains(QStringLiteral("Serif")) ||
                     info.family().contains(QStringLiteral("Sans")),
                 qPrintable(info.family()));
        QVERIFY(info.bold());
        QCOMPARE(info.pointSize(), 8);
        // The font in use must have "ä", which Finnish captions need.
        QVERIFY(QFontMetrics(font).inFont(QChar(0xE4)));
    }
}

void TestXiWidgets::shotOfTheSchemes() {
    QWidget window;
    window.resize(560, 90);
    auto* panel = new XiPanel(&window, Scheme::Desert);
    panel->setGeometry(0, 0, 560, 90);
    auto* layout = new QHBoxLayout(panel);
    const QString captions[] = {"Laske pelot", "Tallenna html", "Uusi pelaaja", "Passiiviseksi",
                                "P\u00e4ivit\u00e4 pelot"};
    int i = 0;
    // Takes one caption per scheme, so captions must have at least as many entries as kSchemes.
    for (const Scheme scheme : kSchemes) {
        auto* button = new XiButton(captions[i++], panel, scheme);
        button->setFont(programFont(QStringLiteral("MS Sans Serif"), 8));
        button->setFixedSize(96, 22);
        layout->addWidget(button);
    }
    auto* off = new XiButton(QStringLiteral("Pois"), panel, Scheme::Sky);
    off->setEnabled(false);
    off->setFixedSize(60, 22);
    layout->addWidget(off);
    window.show();
    QDir().mkpath(QStringLiteral("/work/shots"));
    // The check is only that the picture could be written; its colours are not compared with
    // anything.
    QVERIFY(window.grab().save(QStringLiteral("/work/shots/buttons.png")));
}

QTEST_MAIN(TestXiWidgets)
#include "tst_xiwidgets.moc"
