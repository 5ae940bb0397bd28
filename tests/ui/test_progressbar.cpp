/*
 * Checks TWUF_ProgressBar's defaults, the painted bar width, position limits and the text drawn
 * over the bar. Painting is checked from a grab: barEnd scans the middle row from the frame inset
 * and returns the first column that is not the bar colour, giving the bar's right end to compare
 * with a derived width. displayText rows fix the string for each display mode, and a mode that
 * shows nothing must paint exactly like a bar in dmNone.
 */
#include "ui/twuf_progressbar.h"

#include <QtTest>

namespace {

QImage paint(TWUF_ProgressBar &bar)
{
    // Converting to RGB32 makes every pixel opaque, so pixelColor compares exact colours whatever
    // format the grab came in.
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first column (scanning on the middle row) that is not the bar colour, from the inset on.
int barEnd(const QImage &image, const QColor &barColor, int inset)
{
    // Scanning the middle row keeps the check away from any top and bottom edges.
    const int y = image.height() / 2;
    int x = inset;
    while (x < image.width() && image.pixelColor(x, y) == barColor)
        ++x;
    return x;
}

} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        TWUF_ProgressBar bar;
        QCOMPARE(bar.size(), QSize(150, 17));
        QCOMPARE(bar.position(), 50);
        QCOMPARE(bar.text(), QStringLiteral("50"));
        QCOMPARE(bar.displayText(), QStringLiteral("50 %"));
        QCOMPARE(bar.progressColor(), QColor(0xA6, 0xCA, 0xF0));
        QCOMPARE(bar.color(), QColor(0xFF, 0xFB, 0xF0));
    }

    void barWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("expectedEnd");
        // The rows fit a percent rounded half to even and then scaled to the width: 1 of 3 gives
        // 33 %, 200·33/100 = 66, and on 150 px 49.5 rounds to 50; 1 of 8 is 12.5 %, rounded to 12,
        // giving 24 px.
        QTest::newRow("1 of 3, no frame") << 200 << 1 << 3 << 0 << 66;
        QTest::newRow("1 of 3 on 150, half to even") << 150 << 1 << 3 << 0 << 50;
        QTest::newRow("12.5 % rounds to 12") << 200 << 1 << 8 << 0 << 24;
        // A position above max fills the whole width, while a zero, negative position or a max of
        // 0 draws no bar at all.
        QTest::newRow("above max is full") << 200 << 150 << 100 << 0 << 200;
        QTest::newRow("zero draws no bar") << 200 << 0 << 100 << 0 << 0;
        QTest::newRow("negative draws no bar") << 200 << -5 << 100 << 0 << 0;
        QTest::newRow("framed bar is inset by 2") << 200 << 50 << 100 << 1 << 98;
        QTest::newRow("max 0 is safe") << 200 << 5 << 0 << 0 << 0;
    }
    void barWidth()
    {
        QFETCH(int, width);
        QFETCH(int, position);
        QFETCH(int, max);
        QFETCH(int, frame);
        QFETCH(int, expectedEnd);
        TWUF_ProgressBar bar;
        bar.resize(width, 20);
        bar.setTextDisplayMode(TProgressLayout::dmNone);
        bar.setProgressRahmenWidth(frame);
        bar.setProgressColor(Qt::blue);
        bar.setMax(max);
        bar.SetPosition(position);
        const QImage image = paint(bar);
        const int inset = frame > 0 ? 2 : 0;
        // When no bar is drawn the scan stops at once at the inset, so qMax lifts the expected end
        // to the inset for empty framed cases.
        QCOMPARE(barEnd(image, Qt::blue, inset), qMax(inset, expectedEnd));
        if (expectedEnd > inset) {
            // Top and bottom edges follow the inset too.
            QCOMPARE(image.pixelColor(inset, inset), QColor(Qt::blue));
            // The pixel just above the inset must not be bar colour, which proves the top edge
            // starts at the inset and not at row 0.
            QVERIFY(inset == 0 || image.pixelColor(inset, inset - 1) != QColor(Qt::blue));
            // 20 is the height set by resize above, so this is the last row inside the inset.
            QCOMPARE(image.pixelColor(inset, 20 - inset - 1), QColor(Qt::blue));
        }
    }

    void positionIsCappedAtMaxOnly()
    {
        TWUF_ProgressBar bar;
        // Positions above max are clamped, so 250 gives 100, and 95 plus one default step also
        // stops at 100.
        bar.SetPosition(250);
        QCOMPARE(bar.position(), 100);
        QCOMPARE(bar.percent(), 100);
        bar.SetPosition(95);
        bar.StepIt();
        QCOMPARE(bar.position(), 100);
        // Nothing clamps at the bottom: a -30 step from 100 gives 70, StepBy(-100) gives -30, and
        // after setMin(10) a position of -4 is still kept.
        bar.setStep(-30);
        bar.StepIt();
        bar.StepBy(-100);
        QCOMPARE(bar.position(), -30);
        bar.setMin(10);
        bar.SetPosition(-4);
        QCOMPARE(bar.position(), -4);
    }

    void displayText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // Percentage mode gets no prefix here and shows "0 %"; the other modes get "<" and still
        // end in " %", so caption "fertig" shows "<fertig %".
        QTest::newRow("percentage at zero") << int(TProgressLayout::dmPercentage) << 0 << ""
                                            << "0 %";
        QTest::newRow("position") << int(TProgressLayout::dmPosition) << 42 << ""
                                  << "<42 %";
        QTest::newRow("caption") << int(TProgressLayout::dmCaption) << 1 << "fertig"
                                 << "<fertig %";
        // An empty caption in caption mode, and any caption in dmNone, produce no text at all, not
        // even prefix or suffix.
        QTest::newRow("empty caption shows nothing") << int(TProgressLayout::dmCaption) << 1 << ""
                                                     << "";
        QTest::newRow("none") << int(TProgressLayout::dmNone) << 1 << "x"
                              << "";
    }
    void displayText()
    {
        QFETCH(int, mode);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        TWUF_ProgressBar bar;
        bar.setTextDisplayMode(TProgressLayout::TTextDisplayMode(mode));
        if (mode != TProgressLayout::dmPercentage)
            bar.setTextPreFix(QStringLiteral("<"));
        bar.SetPosition(position);
        bar.setText(caption);
        QCOMPARE(bar.displayText(), expected);
        if (expected.isEmpty()) {
            // Nothing at all is painted on top of the bar.
            TWUF_ProgressBar silent;
            silent.setTextDisplayMode(TProgressLayout::dmNone);
            silent.SetPosition(position);
            // Comparing whole images proves an empty display string adds no pixels on top of the
            // bar.
            QCOMPARE(paint(bar), paint(silent));
        }
    }

    void maxZeroShowsZeroPercent()
    {
        TWUF_ProgressBar bar;
        // Setting max to 0 leaves the default position 50 untouched, yet percent, bar width and
        // text all read as zero.
        bar.setMax(0);
        QCOMPARE(bar.position(), 50);
        QCOMPARE(bar.percent(), 0);
        QCOMPARE(bar.barWidth(), 0);
        QCOMPARE(bar.displayText(), QStringLiteral("0 %"));
        // Painting with max 0 is run to make sure it completes.
        paint(bar);
    }

    void textUsesTextColourAndFillsTheHeight()
    {
        TWUF_ProgressBar bar;
        bar.resize(200, 30);
        bar.SetPosition(0);
        bar.setTextColor(Qt::red);
        QFont font = bar.textFont();
        font.setPointSize(6);
        bar.setTextFont(font);
        const QImage image = paint(bar);
        // Red pixels are collected into one bounding rectangle by uniting 1×1 rects.
        QRect red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    red |= QRect(x, y, 1, 1);
            }
        QVERIFY(!red.isNull());
        // With the automatic height the glyphs are far taller than a 6 pt font.
        QVERIFY(red.height() > 14);
        const int centre = red.center().x();
        // The glyphs are centred horizontally: within 3 px of column 100, half the 200 px width.
        QVERIFY(qAbs(centre - 100) <= 3);
    }
};

QTEST_MAIN(TestProgressBar)
#include "test_progressbar.moc"
