// The measuring and painting helpers of the dialogs: MulDiv rounding, the average letter,
// colour values and the line-by-line gradient.
#include "dialogs/MessDlgs.h"
#include "dialogs/MsgDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace tk;

namespace {

// The fill (1, 2, 3) marks pixels nobody painted: none of the gradients here produces it, so
// finding it later proves that the painting stayed away. Format_RGB32 keeps no alpha, so colours
// read back compare exactly.
QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    return image;
}

// Building the QColor from a QRgb drops the alpha, so the result equals a plain QColor(r, g, b).
QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

} // namespace

// QtTest runs each private slot as a test of its own. They share no members: every painting test
// draws on its own small image and reads single pixels back.
class TestMsgDrawing : public QObject {
    Q_OBJECT
  private slots:
    void mulDivRoundsToNearest_data();
    void mulDivRoundsToNearest();
    void averageCharIsTheLettersWidthOver52();
    void colorValueHasRedInTheLowByte();
    void twoColoursOver101Lines();
    void horizontalGradientRunsLeftToRight();
    void threeColoursMeetAtTheSegmentBorder();
    void gradientStaysInsideItsRectangle();
    void singleLineSegmentTakesItsEndColour();
    void emptyRectangleDrawsNothing();
    void fewerThanTwoColoursThrowsAndDrawsNothing();
};

// Runs before the test of the same name without _data, which is then repeated per row. Column
// names and types must match the QFETCH lines there.
void TestMsgDrawing::mulDivRoundsToNearest_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 8 << 6 << 4 << 12;
    QTest::newRow("below half") << 10 << 7 << 8 << 9;    // 8.75 -> 9
    QTest::newRow("half goes up") << 10 << 5 << 4 << 13; // 12.5 -> 13
    QTest::newRow("under half") << 8 << 13 << 8 << 13;
    QTest::newRow("third") << 1 << 1 << 3 << 0;
    QTest::newRow("two thirds") << 2 << 1 << 3 << 1;
    // -50 / 4 is -12.5 and becomes -13, so a half moves away from zero and not simply upward.
    QTest::newRow("negative half away from zero") << -10 << 5 << 4 << -13;
    // The same -12.5, with the sign coming from the divisor.
    QTest::newRow("negative divisor") << 10 << 5 << -4 << -13;
    // The product 3,000,000,000 no longer fits a 32-bit int although the result does, so the
    // multiplication needs a wider type. 428571428.57 rounds up to 428571429.
    QTest::newRow("large product") << 100000 << 30000 << 7 << 428571429;
    // 10,000,000,000 / 3 is about 3,333,333,333, above the int maximum of 2,147,483,647. Such a
    // result is reported as -1, the same answer as for a zero divisor.
    QTest::newRow("result past int") << 100000 << 100000 << 3 << -1;
    QTest::newRow("zero divisor") << 5 << 5 << 0 << -1;
}

void TestMsgDrawing::mulDivRoundsToNearest() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(MulDiv(a, b, c), expected);
}

void TestMsgDrawing::averageCharIsTheLettersWidthOver52() {
    const QFont font = programFont(QStringLiteral("Tahoma"), 10, true);
    const QFontMetrics fm(font);
    int sum = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        sum += fm.horizontalAdvance(QChar(c));
    for (char c = 'a'; c <= 'z'; ++c)
        sum += fm.horizontalAdvance(QChar(c));
    const QSize avg = MeasureAverageChar(font);
    // The whole string is measured at once; letter by letter it may differ by kerning only.
    QVERIFY2(std::abs(avg.width() - sum / 52) <= 1, qPrintable(QString::number(avg.width())));
    QCOMPARE(avg.height(), fm.height());
    // Loose limits that catch a wrong scale, such as a sum that was never divided by 52.
    QVERIFY(avg.width() > 3 && avg.width() < 20);
    // A bigger font has a bigger average letter.
    QVERIFY(MeasureAverageChar(programFont(QStringLiteral("Tahoma"), 20, true)).width() >
            avg.width());
}

void TestMsgDrawing::colorValueHasRedInTheLowByte() {
    // 15448477 is 0xEBB99D: the low byte 9D gives red 157, B9 gives green 185 and the high byte EB
    // gives blue 235.
    QCOMPARE(colorFromColorValue(15448477), QColor(157, 185, 235));
    QCOMPARE(colorFromColorValue(16749885), QColor(61, 149, 255));
    QCOMPARE(colorFromColorValue(8388608), QColor(0, 0, 128));
    QCOMPARE(colorFromColorValue(0x0000FF), QColor(255, 0, 0));
}

void TestMsgDrawing::twoColoursOver101Lines() {
    QImage image = blank(6, 103);
    {
        // The inner block ends the painter before the image is read. The same pattern is used in
        // the tests below.
        QPainter painter(&image);
        // 101 lines make 100 steps, so the first and the last line hit the two given colours
        // exactly.
        PaintGradient(painter, QRect(1, 1, 4, 101), false,
                      {QColor(0, 100, 200), QColor(200, 0, 50)});
    }
    // Line j of 0..100 has start + (end - start) * j / 100, cut toward zero.
    for (int j = 0; j <= 100; ++j) {
        // The expected value is computed in double and cut by int(), as the gradient must do it;
        // rounding to nearest would fail at j = 33, where blue is 150.5.
        const QColor expected(int(0 + 200.0 * j / 100), int(100 - 100.0 * j / 100),
                              int(200 - 150.0 * j / 100));
        for (int x = 1; x <= 4; ++x)
            QCOMPARE(at(image, x, 1 + j), expected);
    }
    QCOMPARE(at(image, 1, 1), QColor(0, 100, 200));
    QCOMPARE(at(image, 4, 101), QColor(200, 0, 50));
    QCOMPARE(at(image, 2, 1 + 50), QColor(100, 50, 125));
    QCOMPARE(at(image, 2, 1 + 33), QColor(66, 67, 150)); // blue 150.5 is cut to 150
}

void TestMsgDrawing::horizontalGradientRunsLeftToRight() {
    QImage image = blank(12, 3);
    {
        QPainter painter(&image);
        // Eleven columns make ten steps of 10, 20 and 25 per channel, all whole numbers, so column
        // 4 must be (40, 80, 100). Row 0 and column 11 stay free to show any spill.
        PaintGradient(painter, QRect(0, 1, 11, 2), true, {QColor(0, 0, 0), QColor(100, 200, 250)});
    }
    for (int p = 0; p <= 10; ++p) {
        const QColor expected(10 * p, 20 * p, 25 * p);
        QCOMPARE(at(image, p, 1), expected);
        QCOMPARE(at(image, p, 2), expected);
        QCOMPARE(at(image, p, 0), QColor(1, 2, 3)); // above the rectangle
    }
    QCOMPARE(at(image, 11, 1), QColor(1, 2, 3)); // right of it
}

void TestMsgDrawing::threeColoursMeetAtTheSegmentBorder() {
    // L = 9, two segments of S = round(4.5) = 4 (halves to even): lines 0..4, then the last
    // segment c = 9 - 4 - 1 = 4, lines 4..8; line 4 is the second segment's first.
    QImage image = blank(1, 9);
    {
        QPainter painter(&image);
        PaintGradient(painter, QRect(0, 0, 1, 9), false,
                      {QColor(0, 0, 0), QColor(40, 40, 40), QColor(40, 80, 120)});
    }
    QCOMPARE(at(image, 0, 0), QColor(0, 0, 0));
    QCOMPARE(at(image, 0, 3), QColor(30, 30, 30));
    QCOMPARE(at(image, 0, 4), QColor(40, 40, 40));
    // Second line of the last segment, j = 1 of c = 4: green is 40 + 40 * 1 / 4 = 50 and blue 40 +
    // 80 * 1 / 4 = 60.
    QCOMPARE(at(image, 0, 5), QColor(40, 50, 60));
    QCOMPARE(at(image, 0, 8), QColor(40, 80, 120));

    // L = 11: S = round(5.5) = 6; first segment lines 0..6, last c = 11 - 6 - 1 = 4.
    QImage odd = blank(1, 11);
    {
        QPainter painter(&odd);
        PaintGradient(painter, QRect(0, 0, 1, 11), false,
                      {QColor(0, 0, 0), QColor(60, 60, 60), QColor(60, 60, 100)});
    }
    QCOMPARE(at(odd, 0, 5), QColor(50, 50, 50));
    QCOMPARE(at(odd, 0, 6), QColor(60, 60, 60));
    QCOMPARE(at(odd, 0, 7), QColor(60, 60, 70));
    QCOMPARE(at(odd, 0, 10), QColor(60, 60, 100));
}

void TestMsgDrawing::gradientStaysInsideItsRectangle() {
    // L = 5 with seven colours: S = round(5 / 6) = 1 carries the middle segments to line 5.
    QImage image = blank(1, 7);
    {
        QPainter painter(&image);
        std::vector<QColor> colors;
        for (int i = 0; i < 7; ++i)
            colors.push_back(QColor(10 * i, 0, 0));
        PaintGradient(painter, QRect(0, 1, 1, 5), false, colors);
    }
    QCOMPARE(at(image, 0, 0), QColor(1, 2, 3));
    QCOMPARE(at(image, 0, 6), QColor(1, 2, 3));
    QCOMPARE(at(image, 0, 1), QColor(0, 0, 0));
    QCOMPARE(at(image, 0, 2), QColor(10, 0, 0)); // the later segment's first line stays
    QCOMPARE(at(image, 0, 5), QColor(40, 0, 0));
}

void TestMsgDrawing::singleLineSegmentTakesItsEndColour() {
    QImage image = blank(3, 1);
    {
        QPainter painter(&image);
        // One column gives c = 1 - 1 = 0, so j / c has no value here and the end colour is
        // expected instead.
        PaintGradient(painter, QRect(1, 0, 1, 1), true, {QColor(10, 20, 30), QColor(90, 80, 70)});
    }
    QCOMPARE(at(image, 1, 0), QColor(90, 80, 70));
    QCOMPARE(at(image, 0, 0), QColor(1, 2, 3));
    QCOMPARE(at(image, 2, 0), QColor(1, 2, 3));
}

void TestMsgDrawing::emptyRectangleDrawsNothing() {
    QImage image = blank(4, 4);
    // The copy shares its pixels with image only until image is painted on, so it keeps the
    // earlier state.
    const QImage before = image;
    {
        QPainter painter(&image);
        // Each call has no extent along its own gradient direction: width 0 when horizontal,
        // height 0 when vertical.
        PaintGradient(painter, QRect(1, 1, 0, 3), true, {Qt::red, Qt::blue});
        PaintGradient(painter, QRect(1, 1, 3, 0), false, {Qt::red, Qt::blue});
    }
    QCOMPARE(image, before);
}

void TestMsgDrawing::fewerThanTwoColoursThrowsAndDrawsNothing() {
    QImage image = blank(4, 4);
    const QImage before = image;
    {
        QPainter painter(&image);
        // Colour, width and style all differ from a default pen, so a pen that was merely reset
        // would be noticed.
        const QPen pen(QColor(7, 8, 9), 3, Qt::DashLine);
        painter.setPen(pen);
        QVERIFY_THROWS_EXCEPTION(MathError, PaintGradient(painter, image.rect(), false, {Qt::red}));
        QVERIFY_THROWS_EXCEPTION(MathError, PaintGradient(painter, image.rect(), true, {}));
        QCOMPARE(painter.pen(), pen);
        // The two-colour form leaves the pen as it found it too.
        PaintGradient(painter, image.rect(), true, {Qt::red, Qt::blue});
        QCOMPARE(painter.pen(), pen);
    }
    // Written out by hand because QVERIFY_THROWS_EXCEPTION checks the type but gives no access to
    // the message.
    try {
        QImage other = blank(2, 2);
        QPainter painter(&other);
        PaintGradient(painter, other.rect(), false, {Qt::red});
        QFAIL("no error");
    } catch (const MathError& e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("Please specify at least two colors"));
    }
    // The first image was painted by the valid call above, so a fresh one is needed to show that
    // the error comes before any drawing.
    QImage untouched = blank(4, 4);
    {
        QPainter painter(&untouched);
        // The error is caught inside the painter's block, so the painter ends normally before the
        // comparison.
        try {
            PaintGradient(painter, untouched.rect(), false, {Qt::red});
        } catch (const MathError&) {
        }
    }
    QCOMPARE(untouched, before);
}

// The moc include has to stay at the end of this source, since a class with Q_OBJECT is defined
// here and not in a header.
QTEST_MAIN(TestMsgDrawing)
#include "tst_msgdrawing.moc"
