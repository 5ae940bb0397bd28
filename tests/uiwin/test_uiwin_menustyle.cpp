/*
 * Checks the owner-drawn menu style by painting menus into images and testing the colours of
 * chosen pixels and the heights of item rectangles. resetMenuSettings runs before each test and
 * sets each colour setting to a fixed test value, the font, separator style 01 with thickness 1,
 * and the first text placements, so each test changes only the options it examines. paintMenu
 * resends a style change, resizes the menu to its size hint and grabs it, so the current SetupData
 * takes effect before any pixel is read. BuildSampleMenu supplies a menu whose items are found by
 * object name.
 */
#include "base/appstate.h"
#include "base/kavucolor.h"
#include "ui/menustyle.h"
#include "ui/textutils.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace {

// Colours chosen far apart so that every pixel tells which rule painted it (0x00BBGGRR).
constexpr int Back = 0xF0FBFF;
constexpr int Fore = 0x763A0A;
constexpr int HeadBack = 0x00FFFF;
constexpr int HeadFore = 0x000000;
constexpr int CheckedBack = 0x00FF00;
constexpr int CheckedFore = 0xFFFFFF;
constexpr int SelectedBack = 0xFF00FF;
constexpr int SelectedFore = 0x0000FF;
constexpr int LinesBack = 0xFFFFFF;
constexpr int LinesFore = 0x0000FF;

void resetMenuSettings()
{
    // The struct goes back to the defaults of TSetupData_Menus first, so options changed by an
    // earlier test, such as rounded corners or the shadow, do not carry over.
    TSetupData_Menus &m = SetupData.Menus;
    m = TSetupData_Menus();
    m.CheckBox_Setup_MenuItemColors = true;
    m.ColorBox_Setup_MenuItemBackColor = Back;
    m.ColorBox_Setup_MenuItemFontColor = Fore;
    m.ColorBox_Setup_MenuItemBackColorHead = HeadBack;
    m.ColorBox_Setup_MenuItemFontColorHead = HeadFore;
    m.ColorBox_Setup_MenuItemBackColorChecked = CheckedBack;
    m.ColorBox_Setup_MenuItemFontColorChecked = CheckedFore;
    m.ColorBox_Setup_MenuItemBackColorSelected = SelectedBack;
    m.ColorBox_Setup_MenuItemFontColorSelected = SelectedFore;
    m.ColorBox_Setup_MenuItemBackLines = LinesBack;
    m.ColorBox_Setup_MenuItemFontLines = LinesFore;
    m.Panel_Setup_Menus_Font.Name = QStringLiteral("DejaVu Sans");
    m.Panel_Setup_Menus_Font.Size = 10;
    m.CheckBox_Setup_Menu_Trennlinien = true;
    m.RadioButton_Setup_Menu_TrennlinienStil_01 = true;
    m.RadioButton_Setup_Menu_TextVertical_01 = true;
    m.RadioButton_Setup_Menu_TextHorizontal_01 = true;
    m.SpinEdit_Setup_Menu_ItemLines_Dicke = 1;
    m.SpinEdit_Setup_Menu_ItemSelected_Abstand = 1;
}

// Finds an action by object name anywhere below the menu; the result is null when none matches.
QAction *item(QMenu *menu, const char *name)
{
    return menu->findChild<QAction *>(QLatin1String(name));
}

// Lays the menu out anew with the current settings, as opening it does.
void remeasure(QMenu *menu)
{
    // The style-change event makes the menu measure its items again with the current settings.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(menu, &change);
}

QImage paintMenu(QMenu *menu)
{
    remeasure(menu);
    // Resizing to the hint gives the grab the size of the new layout.
    menu->resize(menu->sizeHint());
    return menu->grab().toImage();
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Counts pixels of exactly this colour inside the rectangle, edges included, since a QRect's
// bottom and right are inclusive.
int countColor(const QImage &image, const QRect &area, const QColor &color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == color)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestUiWinMenuStyle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void itemKinds_data();
    void itemKinds();
    void separatorHeights_data();
    void separatorHeights();
    void shadowLineDrawsThreeSegments();
    void separatorStyles_data();
    void separatorStyles();
    void itemColours();
    void roundedHighlightKeepsInset();
    void textPlacement_data();
    void textPlacement();
    void switchesPerMenuAndRemeasuresOnOpen();
    void sampleMenuOpens();
};

void TestUiWinMenuStyle::init()
{
    resetMenuSettings();
}

void TestUiWinMenuStyle::itemKinds_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("kind");
    // Kinds are compared as ints so that the data table can hold them.
    const int normal = int(KavuMenuStyle::ItemKind::Normal);
    const int heading = int(KavuMenuStyle::ItemKind::Heading);
    const int separator = int(KavuMenuStyle::ItemKind::Separator);
    QTest::newRow("normal") << "Kopieren"
                            << "MenuItem_Copy" << true << normal;
    QTest::newRow("heading") << "Filter"
                             << "MenuItem_Head_Filter" << true << heading;
    // Only an enabled item whose name is spelled in the case shown is a heading; a disabled item
    // or a lower-case name gives a normal item.
    QTest::newRow("disabled heading is normal") << "Filter"
                                                << "MenuItem_Head_Filter" << false << normal;
    QTest::newRow("heading name needs its case") << "Filter"
                                                 << "menuitem_head_filter" << true << normal;
    // A caption of blanks only counts as a separator.
    QTest::newRow("blank caption") << "   "
                                   << "MenuItem_x" << true << separator;
    // The spacer marker is an ordinary item, not a separator.
    QTest::newRow("spacer marker is an item")
        << QString::fromLatin1(MenuSpacerMarker) << "MenuItem_x" << true << normal;
}

void TestUiWinMenuStyle::itemKinds()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(int, kind);
    QCOMPARE(int(KavuMenuStyle::kindOf(caption, name, enabled)), kind);
    // A caption containing '#' must show as a single space through MenuShownText.
    if (caption.contains(QLatin1Char('#')))
        QCOMPARE(MenuShownText(caption), QStringLiteral(" "));
}

void TestUiWinMenuStyle::separatorHeights_data()
{
    QTest::addColumn<bool>("lines");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("height");
    // The height is 0 when separators are off, whatever the thickness; otherwise it is the
    // thickness, tripled with shadow, so 2 gives 6.
    QTest::newRow("separators off") << false << 4 << true << 0;
    QTest::newRow("thickness 1") << true << 1 << false << 1;
    QTest::newRow("thickness 3") << true << 3 << false << 3;
    QTest::newRow("thickness 2 with shadow") << true << 2 << true << 6;
    QTest::newRow("thickness 0") << true << 0 << false << 0;
}

void TestUiWinMenuStyle::separatorHeights()
{
    QFETCH(bool, lines);
    QFETCH(int, thickness);
    QFETCH(bool, shadow);
    QFETCH(int, height);
    SetupData.Menus.CheckBox_Setup_Menu_Trennlinien = lines;
    SetupData.Menus.SpinEdit_Setup_Menu_ItemLines_Dicke = thickness;
    SetupData.Menus.CheckBox_Setup_Menu_ItemLines_Shadow = shadow;

    QMenu *menu = BuildSampleMenu(nullptr);
    remeasure(menu);
    QCOMPARE(menu->actionGeometry(item(menu, "MenuItem_Sample_Separator")).height(), height);
    QCOMPARE(menu->actionGeometry(item(menu, "MenuItem_Sample_Line")).height(), height);

    // Headings, normal and spacer items keep their text height whatever the separator options.
    QFont bold = SetupData.Menus.Panel_Setup_Menus_Font.toQFont();
    bold.setBold(true);
    const int textHeight = QFontMetrics(bold).height();
    for (const char *name : {"MenuItem_Head_Sample", "MenuItem_Sample_Normal", "MenuItem_Sample_Spacer"})
        QVERIFY2(menu->actionGeometry(item(menu, name)).height() >= textHeight, name);
    delete menu;
}

void TestUiWinMenuStyle::shadowLineDrawsThreeSegments()
{
    TSetupData_Menus &m = SetupData.Menus;
    m.RadioButton_Setup_Menu_TrennlinienStil_01 = false;
    m.RadioButton_Setup_Menu_TrennlinienStil_04 = true;
    m.SpinEdit_Setup_Menu_ItemLines_Dicke = 2;
    m.CheckBox_Setup_Menu_ItemLines_Shadow = true;

    QMenu *menu = BuildSampleMenu(nullptr);
    const QImage image = paintMenu(menu);
    const QRect r = menu->actionGeometry(item(menu, "MenuItem_Sample_Separator"));
    // With the shadow on, the height is three times the thickness: 3 * 2 = 6.
    QCOMPARE(r.height(), 6);
    const int x = r.left() + r.width() / 2;
    // Down the middle column the six rows show two in the line colour, two black and two grey,
    // each band as thick as the line.
    const QColor rows[] = {kavuColor(LinesFore), kavuColor(LinesFore),     QColor(Qt::black),
                           QColor(Qt::black),    QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0)};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(pixel(image, x, r.top() + i), rows[i]);
    // The segment spans the middle 80 % only.
    QCOMPARE(pixel(image, r.left() + r.width() / 20, r.top()), kavuColor(LinesBack));
    delete menu;
}

void TestUiWinMenuStyle::separatorStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("linePixels");
    QTest::newRow("01 solid") << 1 << 3 << false << true;
    QTest::newRow("02 dotted") << 2 << 3 << false << true;
    QTest::newRow("03 circles") << 3 << 4 << true << true;
    QTest::newRow("03 too low for circles") << 3 << 1 << true << false;
    QTest::newRow("04 segment") << 4 << 3 << false << true;
    QTest::newRow("05 one circle") << 5 << 4 << true << true;
    QTest::newRow("05 too low") << 5 << 1 << false << false;
    QTest::newRow("06 dashed") << 6 << 3 << false << true;
}

void TestUiWinMenuStyle::separatorStyles()
{
    QFETCH(int, style);
    QFETCH(int, thickness);
    QFETCH(bool, shadow);
    QFETCH(bool, linePixels);
    TSetupData_Menus &m = SetupData.Menus;
    bool *styles[] = {
        &m.RadioButton_Setup_Menu_TrennlinienStil_01, &m.RadioButton_Setup_Menu_TrennlinienStil_02,
        &m.RadioButton_Setup_Menu_TrennlinienStil_03, &m.RadioButton_Setup_Menu_TrennlinienStil_04,
        &m.RadioButton_Setup_Menu_TrennlinienStil_05, &m.RadioButton_Setup_Menu_TrennlinienStil_06};
    // Exactly one style flag is set, the one matching the row's number.
    for (int i = 0; i < 6; ++i)
        *styles[i] = i + 1 == style;
    m.SpinEdit_Setup_Menu_ItemLines_Dicke = thickness;
    m.CheckBox_Setup_Menu_ItemLines_Shadow = shadow;

    QMenu *menu = BuildSampleMenu(nullptr);
    const QImage image = paintMenu(menu);
    const QRect r = menu->actionGeometry(item(menu, "MenuItem_Sample_Separator"));
    // The same height rule as in separatorHeights: three times the thickness with shadow, else the
    // thickness.
    QCOMPARE(r.height(), shadow ? 3 * thickness : thickness);
    const int lineCount = countColor(image, r, kavuColor(LinesFore));
    // At thickness 1, styles 03 and 05 draw no line pixels at all.
    QCOMPARE(lineCount > 0, linePixels);
    // The separator's own background covers the rest.
    QVERIFY(countColor(image, r, kavuColor(LinesBack)) > 0 || style == 1);
    if (style == 1)
        QCOMPARE(lineCount, r.width() * r.height());
    delete menu;
}

void TestUiWinMenuStyle::itemColours()
{
    QMenu *menu = BuildSampleMenu(nullptr);
    // The menu is popped up so that setActiveAction can highlight an item.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *normal = item(menu, "MenuItem_Sample_Normal");
    QAction *heading = item(menu, "MenuItem_Head_Sample");

    menu->setActiveAction(normal);
    QImage image = paintMenu(menu);
    QRect r = menu->actionGeometry(normal);
    // The active normal item shows the selected background one pixel in from its corner.
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(SelectedBack));
    r = menu->actionGeometry(item(menu, "MenuItem_Sample_Disabled"));
    // A disabled item swaps text and background colour.
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(Fore));
    r = menu->actionGeometry(item(menu, "MenuItem_Sample_Checked"));
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(CheckedBack));
    r = menu->actionGeometry(item(menu, "MenuItem_Sample_Last"));
    // An item with no special state keeps the plain background.
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(Back));

    // The heading never takes the highlight.
    menu->setActiveAction(heading);
    image = paintMenu(menu);
    r = menu->actionGeometry(heading);
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(HeadBack));
    // No pixel in the heading's rectangle has the selected colour.
    QCOMPARE(countColor(image, r, kavuColor(SelectedBack)), 0);

    // A checked item keeps its colours under the pointer.
    menu->setActiveAction(item(menu, "MenuItem_Sample_Checked"));
    image = paintMenu(menu);
    r = menu->actionGeometry(item(menu, "MenuItem_Sample_Checked"));
    QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), kavuColor(CheckedBack));
    menu->hide();
    delete menu;
}

void TestUiWinMenuStyle::roundedHighlightKeepsInset()
{
    SetupData.Menus.CheckBox_Setup_Menu_RundeEcken = true;
    // Rounded corners with an inset of 3 px.
    SetupData.Menus.SpinEdit_Setup_Menu_ItemSelected_Abstand = 3;
    QMenu *menu = BuildSampleMenu(nullptr);
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *normal = item(menu, "MenuItem_Sample_Normal");
    menu->setActiveAction(normal);
    const QImage image = paintMenu(menu);
    const QRect r = menu->actionGeometry(normal);
    // One pixel in from the left lies inside the 3 px inset and shows the plain background; ten
    // pixels in lies inside the highlight.
    QCOMPARE(pixel(image, r.left() + 1, r.center().y()), kavuColor(Back));
    QCOMPARE(pixel(image, r.left() + 10, r.center().y()), kavuColor(SelectedBack));
    // The corner is rounded: outside the ellipse the plain background stays.
    QCOMPARE(pixel(image, r.left() + 3, r.top() + 3), kavuColor(Back));
    menu->hide();
    delete menu;
}

void TestUiWinMenuStyle::textPlacement_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::newRow("left") << 1;
    QTest::newRow("centre") << 2;
    QTest::newRow("right") << 3;
}

void TestUiWinMenuStyle::textPlacement()
{
    QFETCH(int, horizontal);
    TSetupData_Menus &m = SetupData.Menus;
    m.RadioButton_Setup_Menu_TextHorizontal_01 = horizontal == 1;
    m.RadioButton_Setup_Menu_TextHorizontal_02 = horizontal == 2;
    m.RadioButton_Setup_Menu_TextHorizontal_03 = horizontal == 3;
    QMenu menu;
    menu.setMinimumWidth(300);
    QAction *action = menu.addAction(QStringLiteral("HIHIH"));
    // Owner drawing is switched on for this plain menu, so the style's text placement applies.
    SetMenuOwnerDraw(&menu, true);
    const QImage image = paintMenu(&menu);
    const QRect r = menu.actionGeometry(action);
    int first = -1;
    int last = -1;
    // Scans columns from left to right; a column counts as painted when any of its pixels differs
    // from the background, which yields the first and last such column.
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (pixel(image, x, y) != kavuColor(Back)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    QVERIFY(first >= 0);
    const int leftGap = first - r.left();
    const int rightGap = r.right() - last;
    // Left and right placement keep a gap of 2 to 4 px from their edge; centred text has left and
    // right gaps that differ by at most 3 px.
    if (horizontal == 1)
        QVERIFY2(leftGap >= 2 && leftGap <= 4, qPrintable(QString::number(leftGap)));
    else if (horizontal == 3)
        QVERIFY2(rightGap >= 2 && rightGap <= 4, qPrintable(QString::number(rightGap)));
    else
        QVERIFY2(qAbs(leftGap - rightGap) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
}

void TestUiWinMenuStyle::switchesPerMenuAndRemeasuresOnOpen()
{
    QMenu *drawn = BuildSampleMenu(nullptr);
    QMenu *plain = BuildSampleMenu(nullptr);
    SetMenuOwnerDraw(plain, false);
    // BuildSampleMenu turns owner drawing on; SetMenuOwnerDraw with false gives the menu a style
    // other than the KavuMenuStyle instance.
    QVERIFY(IsMenuOwnerDrawn(drawn));
    QVERIFY(!IsMenuOwnerDrawn(plain));
    QVERIFY(plain->style() != KavuMenuStyle::instance());

    // A thickness set before the popup is applied when the menu opens.
    SetupData.Menus.SpinEdit_Setup_Menu_ItemLines_Dicke = 2;
    drawn->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(drawn));
    QCOMPARE(drawn->actionGeometry(item(drawn, "MenuItem_Sample_Separator")).height(), 2);
    drawn->hide();

    // A changed setting shows the next time the menu opens.
    SetupData.Menus.SpinEdit_Setup_Menu_ItemLines_Dicke = 5;
    drawn->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(drawn));
    QCOMPARE(drawn->actionGeometry(item(drawn, "MenuItem_Sample_Separator")).height(), 5);
    drawn->hide();

    // The platform's separator is untouched by the setting.
    QVERIFY(plain->actionGeometry(item(plain, "MenuItem_Sample_Separator")).height() != 5);

    // Switching back on at run time takes effect at once.
    SetMenuOwnerDraw(plain, true);
    // Turning owner drawing on again applies the current thickness of 5 without opening the menu.
    QCOMPARE(plain->actionGeometry(item(plain, "MenuItem_Sample_Separator")).height(), 5);
    delete drawn;
    delete plain;
}

void TestUiWinMenuStyle::sampleMenuOpens()
{
    QMenu *menu = BuildSampleMenu(nullptr);
    // Each kind of sample item must exist under its object name.
    for (const char *name :
         {"MenuItem_Head_Sample", "MenuItem_Sample_Normal", "MenuItem_Sample_Accelerator",
          "MenuItem_Sample_Checked", "MenuItem_Sample_Disabled", "MenuItem_Sample_Separator",
          "MenuItem_Sample_Line", "MenuItem_Sample_Spacer", "MenuItem_Sample_Picture"})
        QVERIFY2(item(menu, name), name);
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The pointer over every item in turn paints each kind in its selected state.
    for (QAction *action : menu->actions())
        menu->setActiveAction(action);
    // The short wait lets the queued paint events run before the grab.
    QTest::qWait(20);
    QVERIFY(!menu->grab().isNull());
    delete menu;
}

QTEST_MAIN(TestUiWinMenuStyle)
#include "test_uiwin_menustyle.moc"
