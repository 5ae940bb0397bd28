// The menu section of the setup page: colours, font, separators, text placement, the colour schemes
// and the test field with its sample menu.
#include "base/kavucolor.h"
#include "ui/settingsbinding.h"
#include "pages/settings/colorbox.h"
#include "features/settings/setuplooks.h"
#include "pages/settings/setuppage.h"
#include "ui/menustyle.h"
#include "ui/twuf_imagelabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A small picture of a menu in the scheme's colours; the system scheme in the desktop's.
QPixmap schemePicture(int scheme)
{
    // An empty colour list makes every colour fall back to a role of a default QPalette. A
    // non-empty list is read at indexes 0, 2, 3, 6, 7 and 9, so it must hold at least ten entries.
    const QList<int> c = menuSchemeColors(scheme);
    const QPalette palette;
    const auto colour = [&](int index, QPalette::ColorRole fallback) {
        return c.isEmpty() ? palette.color(fallback) : kavuColor(c.at(index));
    };
    // The pixmap is 56x44 and starts transparent. The frame is 48x40 at (4,2). Inside it there is
    // a 10 px header strip, a text line at +13, a separator at +17, a 9 px highlight strip from
    // +22 with its text line at +26, and a last text line at +36.
    QPixmap picture(56, 44);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect frame(4, 2, 48, 40);
    painter.fillRect(frame, colour(2, QPalette::Base));
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 10), colour(0, QPalette::Mid));
    painter.fillRect(QRect(frame.left(), frame.top() + 22, frame.width(), 9), colour(6, QPalette::Highlight));
    painter.setPen(colour(9, QPalette::Mid));
    painter.drawLine(frame.left() + 4, frame.top() + 17, frame.right() - 4, frame.top() + 17);
    painter.setPen(QPen(colour(3, QPalette::Text), 2));
    painter.drawLine(frame.left() + 6, frame.top() + 13, frame.left() + 30, frame.top() + 13);
    painter.drawLine(frame.left() + 6, frame.top() + 36, frame.left() + 26, frame.top() + 36);
    painter.setPen(QPen(colour(7, QPalette::HighlightedText), 2));
    painter.drawLine(frame.left() + 6, frame.top() + 26, frame.left() + 34, frame.top() + 26);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the outline on the frame's own pixels.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

QWidget *TSetupPage::buildMenuSection()
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = newSection(QStringLiteral("Panel_dummy_setup_menus"), QStringLiteral("Label_Setup_Heading_Menus"), &layout);
    layout->addWidget(newCheckBox(section, QStringLiteral("CheckBox_Setup_MenuItemColors")));

    QGridLayout *grid = nullptr;
    QWidget *colours = newOptionGrid(section, &grid);
    // Each label name is the box name with its "ColorBox_Setup_" prefix replaced by
    // "Label_Setup_". Two pairs share each row: index i goes to row i/2, with the caption in
    // column (i%2)*2 and the box next to it. For example, index 3 puts its caption in row 1,
    // column 2 and its box in column 3.
    const QStringList boxes = menuColorBoxNames();
    for (int i = 0; i < boxes.size(); ++i) {
        const QString suffix = boxes.at(i).mid(QStringLiteral("ColorBox_Setup_").size());
        QLabel *caption = newLabel(colours, QStringLiteral("Label_Setup_") + suffix);
        TKavuColorBox *box = newColorBox(colours, boxes.at(i));
        caption->setBuddy(box);
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(colours);

    // The colour schemes.
    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_Heading_MenuSchemes")));
    auto *schemes = new QWidget(section);
    auto *schemeGrid = new QGridLayout(schemes);
    schemeGrid->setContentsMargins(0, 0, 0, 0);
    schemeGrid->setSpacing(4);
    // Lays out MenuSchemeCount tiles, four per row, with object names numbered from 1. The
    // default, leave and hover pictures are the same, so hovering does not change a tile.
    // m_schemeLabels is filled in scheme order, and each click passes its own index to
    // MenuSchemeClick.
    for (int i = 0; i < MenuSchemeCount; ++i) {
        auto *label = new TWUF_ImageLabel(schemes);
        label->setObjectName(QStringLiteral("WUF_ImageLabel_MausMenu_V%1").arg(i + 1));
        const QPixmap picture = schemePicture(i);
        label->setPictureDefault(picture);
        label->setPictureLeave(picture);
        label->setPictureHover(picture);
        label->setFixedSize(120, 78);
        QFont captionFont = label->SubLabel()->font();
        captionFont.setPointSizeF(8.5);
        label->SubLabel()->setFont(captionFont);
        label->setCursor(Qt::PointingHandCursor);
        m_schemeLabels.append(label);
        schemeGrid->addWidget(label, i / 4, i % 4);
        connect(label, &TWUF_ImageLabel::clicked, this, [this, i] { MenuSchemeClick(i); });
    }
    // Column 4 holds no tile. Its stretch keeps the tiles packed to the left.
    schemeGrid->setColumnStretch(4, 1);
    layout->addWidget(schemes);

    // The menu font and the suggestions.
    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_Heading_MenuFont")));
    auto *fonts = new QWidget(section);
    auto *fontGrid = new QGridLayout(fonts);
    fontGrid->setContentsMargins(0, 0, 0, 0);
    QLabel *menuFont = newFontPanel(fonts, QStringLiteral("Panel_Setup_Menus_Font"));
    menuFont->setMinimumHeight(34);
    // The main font panel spans every suggestion column.
    fontGrid->addWidget(menuFont, 0, 0, 1, MenuFontSuggestionCount);
    for (int i = 0; i < MenuFontSuggestionCount; ++i) {
        QLabel *suggestion = newFontPanel(fonts, menuFontSuggestionPanel(i));
        suggestion->setMinimumWidth(100);
        // Each suggestion panel is drawn in the font it suggests.
        setKavuPanelFont(suggestion, menuFontSuggestion(i));
        fontGrid->addWidget(suggestion, 1, i);
    }
    layout->addWidget(fonts);

    // Separators and text placement.
    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_Heading_MenuLines")));
    QWidget *lines = newOptionGrid(section, &grid);
    grid->addWidget(newCheckBox(lines, QStringLiteral("CheckBox_Setup_Menu_Trennlinien")), 0, 0, 1, 3);
    auto *styleGroup = new QButtonGroup(lines);
    styleGroup->setObjectName(QStringLiteral("ButtonGroup_Setup_Menu_TrennlinienStil"));
    // Names get a two-digit number, so i = 0 gives "_01". The six buttons fill rows 1 and 2, three
    // per row. Sharing styleGroup lets them act as one choice.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(newRadioButton(lines, QStringLiteral("RadioButton_Setup_Menu_TrennlinienStil_%1")
                                                  .arg(i + 1, 2, 10, QLatin1Char('0')),
                                       styleGroup),
                        1 + i / 3, i % 3);
    grid->addWidget(newLabelledLine(lines, QStringLiteral("Label_Setup_Menu_ItemLines_Dicke"),
                                    newSpinBox(lines, QStringLiteral("SpinEdit_Setup_Menu_ItemLines_Dicke"), 0, 16)),
                    3, 0);
    grid->addWidget(newCheckBox(lines, QStringLiteral("CheckBox_Setup_Menu_ItemLines_Shadow")), 3, 1);
    // Horizontal and vertical placement each get their own button group, so one choice can be made
    // in each: row 4 for horizontal, row 5 for vertical.
    auto *horizontal = new QButtonGroup(lines);
    horizontal->setObjectName(QStringLiteral("ButtonGroup_Setup_Menu_TextHorizontal"));
    auto *vertical = new QButtonGroup(lines);
    vertical->setObjectName(QStringLiteral("ButtonGroup_Setup_Menu_TextVertical"));
    for (int i = 0; i < 3; ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        grid->addWidget(newRadioButton(lines, QStringLiteral("RadioButton_Setup_Menu_TextHorizontal_") + number, horizontal),
                        4, i);
        grid->addWidget(newRadioButton(lines, QStringLiteral("RadioButton_Setup_Menu_TextVertical_") + number, vertical),
                        5, i);
    }
    grid->addWidget(newCheckBox(lines, QStringLiteral("CheckBox_Setup_Menu_UnterstricheneBuchstaben")), 6, 0);
    grid->addWidget(newCheckBox(lines, QStringLiteral("CheckBox_Setup_Menu_RundeEcken")), 6, 1);
    grid->addWidget(newLabelledLine(lines, QStringLiteral("Label_Setup_Menu_ItemSelected_Abstand"),
                                    newSpinBox(lines, QStringLiteral("SpinEdit_Setup_Menu_ItemSelected_Abstand"), 0, 16)),
                    6, 2);
    layout->addWidget(lines);

    QLabel *testField = newLabel(section, QStringLiteral("Panel_Testfield"));
    testField->setProperty("kavuRole", QStringLiteral("fontpanel"));
    testField->setAlignment(Qt::AlignCenter);
    testField->setMinimumHeight(48);
    testField->setCursor(Qt::PointingHandCursor);
    layout->addWidget(testField);
    // showTestMenu uses m_testMenu, so it depends on this section having been built.
    m_testMenu = buildTestMenu();
    return section;
}

// Every item is added with empty text and carries only an object name. The menu holds a heading,
// separators, a plain item, a checkable item, a disabled item and a submenu. The page owns the
// menu through its parent, and the menu owns the submenu.
QMenu *TSetupPage::buildTestMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu_Testfeld"));
    const auto add = [](QMenu *to, const char *name) {
        QAction *item = to->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    const auto separator = [](QMenu *to, const char *name) { to->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    add(menu, "MenuItem_Head_TestMenu");
    separator(menu, "MenuItem_Testfeld_Line1");
    add(menu, "MenuItem_Testfeld_Item1");
    QAction *toggle = add(menu, "MenuItem_Testfeld_Toggle");
    toggle->setCheckable(true);
    add(menu, "MenuItem_Testfeld_Item2")->setEnabled(false);
    separator(menu, "MenuItem_Testfeld_Line2");
    auto *sub = new QMenu(menu);
    sub->setObjectName(QStringLiteral("PopupMenu_Testfeld_Untermenu"));
    // The action that opens the submenu in the main menu gets its own object name.
    sub->menuAction()->setObjectName(QStringLiteral("MenuItem_Testfeld_Untermenu"));
    menu->addMenu(sub);
    add(sub, "MenuItem_Head_Untermenu");
    separator(sub, "MenuItem_Untermenu_Line1");
    for (const char *name : {"MenuItem_Untermenu_01", "MenuItem_Untermenu_02", "MenuItem_Untermenu_03",
                             "MenuItem_Untermenu_04", "MenuItem_Untermenu_05"})
        add(sub, name);
    separator(sub, "MenuItem_Untermenu_Line2");
    add(sub, "MenuItem_Untermenu_End");
    return menu;
}

void TSetupPage::showTestMenu(const QPoint &globalPos)
{
    // Applies the current colour settings first, so the menu shows them. popup returns without
    // waiting for the menu to close.
    applyMenuItemColors();
    m_testMenu->popup(globalPos);
}
