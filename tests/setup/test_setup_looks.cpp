/*
 * Checks the pure helpers behind the setup page's look options with Qt Test. Data rows pair a menu
 * scheme number and a position in its colour list with the integer that list must hold there. The
 * list's length must equal the number of menu colour boxes, so each box gets one value. Scheme 7
 * and -1 give no colours, and font suggestions, preview captions and button lookup in the column
 * groups are checked directly.
 */
#include "features/settings/setuplooks.h"

#include <QtTest>

class TestSetupLooks : public QObject
{
    Q_OBJECT
private slots:
    // Each row names a scheme, a position in that scheme's colour list and the integer expected
    // there; positions follow menuColorBoxNames, whose first entry is the head background box.
    void schemeColorsAreStoredBlueGreenRed_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        // RGB 1E90FF (dodger blue) is stored with red in the lowest byte.
        QTest::newRow("blue head") << 1 << 0 << 0xFF901E;
        QTest::newRow("gold lines") << 0 << 9 << 0x0B86B8;
        QTest::newRow("grey selected") << 6 << 6 << 0x808080;
        QTest::newRow("green back lines") << 3 << 8 << 0x006400;
    }
    void schemeColorsAreStoredBlueGreenRed()
    {
        QFETCH(int, scheme);
        QFETCH(int, column);
        QFETCH(int, stored);
        const QList<int> colors = menuSchemeColors(scheme);
        QCOMPARE(colors.size(), menuColorBoxNames().size());
        QCOMPARE(colors.at(column), stored);
    }

    void systemSchemeSetsNoColors()
    {
        QVERIFY(menuSchemeColors(7).isEmpty());
        QVERIFY(menuSchemeColors(-1).isEmpty());
        QCOMPARE(menuColorBoxNames().first(), QStringLiteral("ColorBox_Setup_MenuItemBackColorHead"));
        QCOMPARE(menuColorBoxNames().last(), QStringLiteral("ColorBox_Setup_MenuItemFontLines"));
    }

    void fontSuggestions()
    {
        const TKavuFont comic = menuFontSuggestion(2);
        QCOMPARE(comic.Name, QStringLiteral("Comic Sans MS"));
        QCOMPARE(comic.Color, 10841402);
        QVERIFY(comic.Bold);
        QCOMPARE(comic.Charset, 0);
        // Suggestion 0 is the whole settings default font, so every field of it is compared at
        // once.
        QCOMPARE(menuFontSuggestion(0), kavuDefaultSettingsFont());
        QCOMPARE(menuFontSuggestion(4).Name, QStringLiteral("Verdana"));
        QCOMPARE(menuFontSuggestion(4).Size, 10);
        QCOMPARE(fontPreviewCaption(comic), QStringLiteral("Comic Sans MS [10]"));
        // The sample text follows the name-and-size caption after a CR LF pair.
        QCOMPARE(fontPreviewCaption(comic, "Lorem ipsum"), QStringLiteral("Comic Sans MS [10]\r\nLorem ipsum"));
    }

    void buttonsFindTheirRowIgnoringCase()
    {
        QCOMPARE(authorColumnGroup().rowOfButton("button_setup_font_addauthor_url"), 6);
        QCOMPARE(bookColumnGroup().rowOfButton("Button_Font_Setup_DataGrid_Price"), 3);
        // The author group's button, even in mixed case, is no row of the book group, so the
        // lookup gives -1.
        QCOMPARE(bookColumnGroup().rowOfButton("Button_Setup_Font_addauthor_URL"), -1);
        QCOMPARE(detailColumnGroup().rows.size(), 15);
        QCOMPARE(detailCaptionColorBox(13), QStringLiteral("ColorBox_Setup_Font_Detail_Bezeichner_RegalFach"));
    }
};

QTEST_MAIN(TestSetupLooks)
#include "test_setup_looks.moc"
