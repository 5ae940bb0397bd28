/*
 * Tests TWUF_HTMLLabel by painting it into an image and inspecting pixels. ink finds the bounding
 * box of non-white or colour-matched pixels, and markup rules are checked by rendering two labels
 * and requiring identical images. The label helper builds a label of a given size with black text,
 * so dark and red pixels can be told apart. The cases cover drawing before any text is set, colour
 * tags, centring with bold text, markup equivalences, alignment, line stacking and the clicked
 * signal.
 */
#include "ui/twuf_htmllabel.h"

#include <QtTest>

namespace {

// Renders only what the label paints itself, on white.
QImage paint(TWUF_HTMLLabel &label)
{
    // RGB32 has no alpha, so the white fill gives a fixed background. An empty region and empty
    // render flags draw the label alone, without the window background or child widgets.
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Bounding box of matching pixels, or of all non-white pixels when no predicate is given; no hit
// gives a null QRect. OR-ing a 1x1 rect into a null box yields that rect, so the first hit starts
// the box.
QRect ink(const QImage &image, const std::function<bool(QColor)> &match = {})
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool hit = match ? match(c) : c != QColor(Qt::white);
            if (hit)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Loose thresholds, so anti-aliased edges of red text still count while black and grey pixels do
// not.
bool isRed(QColor c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

bool isDark(QColor c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// A black font colour lets isDark match plain text and isRed match only the coloured runs.
std::unique_ptr<TWUF_HTMLLabel> label(const QString &markup, QSize size = QSize(300, 100))
{
    auto l = std::make_unique<TWUF_HTMLLabel>();
    l->resize(size);
    l->setFontColor(Qt::black);
    l->setHTMLText(markup);
    return l;
}

} // namespace

class TestHtmlLabel : public QObject
{
    Q_OBJECT
private slots:
    // A fresh label is expected to be 200x100 and to draw something before any text is set;
    // assigning even an empty text marks it user-defined, and it then draws nothing.
    void showsItsNameUntilTextIsAssigned()
    {
        TWUF_HTMLLabel l;
        l.setObjectName(QStringLiteral("WUF_HTMLLabel_books_count"));
        QCOMPARE(l.size(), QSize(200, 100));
        QVERIFY(!l.isUserDefined());
        QVERIFY(!ink(paint(l)).isEmpty());
        l.setHTMLText(QString());
        QVERIFY(l.isUserDefined());
        QVERIFY(ink(paint(l)).isNull());
    }

    // The coloured run must contain red pixels and no dark ones, and it must render exactly like
    // the same text drawn in red.
    void colourTagsDrawRedAndHideTheValue()
    {
        auto red = label(QStringLiteral("<c>$0000ff</c>Eintrag schon vorhanden."));
        QImage image = paint(*red);
        QVERIFY(!ink(image, isRed).isNull());
        QVERIFY(ink(image, isDark).isNull());
        // Nothing of "$0000ff" is drawn: the same as the text alone in red.
        auto plain = label(QStringLiteral("Eintrag schon vorhanden."));
        plain->setFontColor(Qt::red);
        QCOMPARE(image, paint(*plain));

        // Dark pixels must extend past the red run on both sides, which shows that <c>0</c> ends
        // the colour and the text after it is dark again.
        auto mixed = label(QStringLiteral("Und <c>$0000ff</c>noch ein kleiner<c>0</c> Text"), QSize(400, 60));
        image = paint(*mixed);
        const QRect redBox = ink(image, isRed);
        const QRect darkBox = ink(image, isDark);
        QVERIFY(darkBox.left() < redBox.left());
        QVERIFY(darkBox.right() > redBox.right());
    }

    // The expected width is "Hallo " in the normal font plus "TEST" in bold. The ink must start
    // within 3 pixels of (width - lineWidth) / 2, e.g. a width of 300 and 120 measured give 90,
    // end within 3 pixels of start plus lineWidth, and contentSize must report exactly that width.
    void centresTheLineAsMeasuredWithTheBoldPart()
    {
        auto l = label(QStringLiteral("Hallo <b>TEST</b>"));
        QFont bold = l->font();
        bold.setBold(true);
        const int lineWidth = QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Hallo ")) +
                              QFontMetrics(bold).horizontalAdvance(QStringLiteral("TEST"));
        const QRect box = ink(paint(*l));
        const int start = (l->width() - lineWidth) / 2;
        QVERIFY2(qAbs(box.left() - start) <= 3, qPrintable(QString::number(box.left() - start)));
        QVERIFY(qAbs(box.right() + 1 - (start + lineWidth)) <= 3);
        QCOMPARE(l->contentSize().width(), lineWidth);
    }

    // Each row pairs markup with an equivalent form that must paint identically.
    void stylesFollowTheMarkupRules_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("sameAs");
        QTest::newRow("bold carries to the next line") << "<b>Ab<br>Ab</b>"
                                                       << "<b>Ab</b><br><b>Ab</b>";
        QTest::newRow("closing bold ends italic too") << "<i><b>X</b>Y"
                                                      << "<i><b>X</b></i>Y";
        QTest::newRow("lone less-than hides the rest") << "vorher < nachher"
                                                       << "vorher ";
        QTest::newRow("separator in capitals does not break") << "eins<BR>zwei"
                                                              << "eins<x>zwei";
        QTest::newRow("tags in capitals work") << "<B>fett</B>"
                                               << "<b>fett</b>";
    }
    void stylesFollowTheMarkupRules()
    {
        QFETCH(QString, markup);
        QFETCH(QString, sameAs);
        auto a = label(markup);
        auto b = label(sameAs);
        QCOMPARE(paint(*a), paint(*b));
        // For the first row only, it also checks that bold really carries over: a version with a
        // plain second line must paint differently.
        auto different = label(QStringLiteral("<b>Ab</b><br>Ab"));
        if (QTest::currentDataTag() == QByteArray("bold carries to the next line"))
            QVERIFY(paint(*a) != paint(*different));
    }

    // Right and bottom alignment must leave the ink ending just inside an 8-pixel margin (right
    // edge between 189 and 191), with the line fitting above the bottom margin. Left and top
    // alignment must put the ink at most 2 pixels from the left edge and begin in the upper half
    // of the first line.
    void alignmentsPlaceTheBlock()
    {
        auto l = label(QStringLiteral("Rand"), QSize(200, 100));
        l->setTextAlignment(TWUF_HTMLLabel::taRight);
        l->setTextvAlignment(TWUF_HTMLLabel::tvaBottom);
        const int lineHeight = QFontMetrics(l->font()).height();
        const int lineWidth = QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Rand"));
        QRect box = ink(paint(*l));
        QVERIFY(box.right() < 200 - 8 && box.right() >= 200 - 8 - 3);
        QVERIFY(box.bottom() < 100 - 8 && box.top() >= 100 - 8 - lineHeight);
        Q_UNUSED(lineWidth);

        l->setTextAlignment(TWUF_HTMLLabel::taLeft);
        l->setTextvAlignment(TWUF_HTMLLabel::tvaTop);
        box = ink(paint(*l));
        QVERIFY(box.left() <= 2);
        QVERIFY(box.top() < lineHeight / 2);
    }

    // Two lines must report exactly twice the content height of one, and their ink must span more
    // than one line's height.
    void twoLinesStackByLineHeight()
    {
        auto one = label(QStringLiteral("Zeile"));
        auto two = label(QStringLiteral("Zeile<br>Zeile"));
        QCOMPARE(two->contentSize().height(), 2 * one->contentSize().height());
        const QRect box = ink(paint(*two));
        QVERIFY(box.height() > one->contentSize().height());
    }

    // The signal must come on release, not on press.
    void clickRaisesClicked()
    {
        auto l = label(QStringLiteral("klick"));
        QSignalSpy spy(l.get(), &TWUF_HTMLLabel::clicked);
        QTest::mousePress(l.get(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QTest::mouseRelease(l.get(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestHtmlLabel)
#include "test_htmllabel.moc"
