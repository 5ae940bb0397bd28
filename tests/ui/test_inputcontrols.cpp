/*
 * Checks the watermark edit's hint against its text and focus, and the auto-sizing widths of the
 * checkbox and radio button. The hint is judged both by isWatermarkVisible and by counting
 * hint-coloured pixels in a grab of the widget, so the flag and the painting must agree. Focus
 * changes are sent as synthetic events, so no window needs to be active.
 */
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_watermarkedit.h"

#include <QtTest>

namespace {

void focus(QWidget *w, bool in)
{
    // The focus event goes straight to the widget with a neutral reason, so no real focus change
    // happens in the window system.
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w, &event);
}

// Pixels in the hint's colour inside the edit.
int hintPixels(TWUF_WatermarkEdit &edit)
{
    const QImage image = edit.grab().toImage();
    const QColor hint = edit.watermarkFontColor();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - hint.red()) < 20 && qAbs(c.green() - hint.green()) < 20 &&
                qAbs(c.blue() - hint.blue()) < 20)
                ++count;
        }
    return count;
}

} // namespace

class TestInputControls : public QObject
{
    Q_OBJECT
private slots:
    void watermarkFollowsTextAndFocus()
    {
        TWUF_WatermarkEdit edit;
        edit.resize(200, 28);
        edit.setWatermarkFontColor(QColor(0x20, 0xa0, 0x20));
        edit.setWatermark(QStringLiteral("Autor: Nachname"));
        edit.show();
        QVERIFY(edit.isWatermarkVisible());
        QVERIFY(hintPixels(edit) > 20);
        QCOMPARE(edit.text(), QString());

        // By default the hint stays visible while the empty edit has focus; typing hides it, and
        // erasing back to empty shows it again.
        focus(&edit, true);
        QVERIFY(edit.isWatermarkVisible());

        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), QStringLiteral("a"));
        QVERIFY(!edit.isWatermarkVisible());
        QCOMPARE(hintPixels(edit), 0);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QVERIFY(edit.isWatermarkVisible());
        QVERIFY(hintPixels(edit) > 20);
        focus(&edit, false);

        // With watermark-on-focus off, the hint is hidden only while focused and returns on focus
        // out.
        edit.setWatermarkOnFocus(false);
        focus(&edit, true);
        QVERIFY(!edit.isWatermarkVisible());
        QCOMPARE(hintPixels(edit), 0);
        focus(&edit, false);
        QVERIFY(edit.isWatermarkVisible());
    }

    void watermarkFontFollowsTheEditWhenAsked()
    {
        TWUF_WatermarkEdit edit;
        QFont big = edit.font();
        big.setPointSize(20);
        edit.setFont(big);
        // Turning the font link on copies the edit's 20 pt font, and turning it off again keeps
        // that copy instead of reverting.
        edit.setParentFont2WatermarkFont(true);
        edit.setParentFont2WatermarkFont(false);
        QCOMPARE(edit.watermarkFont().pointSize(), 20);
        QCOMPARE(edit.watermark(), QStringLiteral("..."));
    }

    void checkBoxSizesItselfFromItsCaption()
    {
        TWUF_AutoSizeCheckBox box;
        // With no caption the box is 15 px wide; a caption widens it to at least the text advance
        // plus 28 px and never below QCheckBox's own size hint.
        QCOMPARE(box.width(), 15);
        box.setCaption(QStringLiteral("Name"));
        const int shortWidth = box.width();
        QVERIFY(shortWidth >= box.fontMetrics().horizontalAdvance(QStringLiteral("Name")) + 28);
        box.setCaption(QStringLiteral("Groß-/Kleinschreibung beachten"));
        const int longWidth = box.width();
        QVERIFY(longWidth >= box.fontMetrics().horizontalAdvance(box.text()) + 28);
        QVERIFY(longWidth >= box.QCheckBox::sizeHint().width());
        // With auto-size off the width stays frozen through caption changes; switching it back on
        // recomputes it at once for the short caption.
        box.setAutoSize(false);
        box.setCaption(QStringLiteral("x"));
        QCOMPARE(box.width(), longWidth);
        box.setAutoSize(true);
        QVERIFY(box.width() < longWidth);
        box.setCaption(QString());
        QCOMPARE(box.width(), 15);
    }

    void radioButtonSizesItselfToo()
    {
        // The constructor's text takes the same sizing path and is readable as the "Caption"
        // property.
        TWUF_AutoSizeRadioButton radio(QStringLiteral("Neuen Autor erstellen"));
        QVERIFY(radio.width() >= radio.fontMetrics().horizontalAdvance(radio.text()) + 28);
        QCOMPARE(radio.property("Caption").toString(), QStringLiteral("Neuen Autor erstellen"));
        QCOMPARE(radio.version(), QStringLiteral("2024.03.11.1234"));
    }
};

QTEST_MAIN(TestInputControls)
#include "test_inputcontrols.moc"
