/*
 * A single shared proxy style paints menus from SetupData.Menus, reading the settings again at
 * every measure and paint. sizeFromContents sizes the items, and drawPrimitive and drawControl
 * fill the background and pass items to drawMenuItem. drawMenuItem layers the state colours, draws
 * the caption with its accelerator letter split out, and hands separators to drawSeparatorLine,
 * which draws any of six styles. SetMenuOwnerDraw attaches the style to a menu and has it measured
 * again on each opening; a per-action property lets single items fall back to the base style.
 * BuildSampleMenu builds a menu with one item of each kind.
 */
#include "ui/menustyle.h"

#include "base/appstate.h"
#include "base/kavucolor.h"
#include "settings/langtable.h"
#include "ui/textutils.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <cmath>

namespace {

// Per-action property: an action with it set to false is drawn by the base style, and one without
// it or with true is drawn here.
const char *const OwnerDrawProperty = "kavuOwnerDraw";

// Rounds halves to the even neighbour.
int roundEven(double value)
{
    // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives
    // 4.
    return int(std::nearbyint(value));
}

QString captionOf(const QStyleOptionMenuItem *option)
{
    // Menu texts carry the shortcut after a tab, and only the part before it is measured and
    // drawn: Open, a tab, then Ctrl+O becomes Open.
    QString text = option->text;
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0)
        text.truncate(tab);
    return text;
}

// Italic and strike-out are always cleared, so of the configured font's style only bold and
// underline, from the flags, take effect.
QFont styled(QFont font, bool bold, bool underline)
{
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

KavuMenuStyle::KavuMenuStyle() : QProxyStyle()
{
    setObjectName(QStringLiteral("KavuMenuStyle"));
}

// One instance is shared by the whole run and parented to the application; the QPointer lets the
// next call recreate it if it has been destroyed.
KavuMenuStyle *KavuMenuStyle::instance()
{
    static QPointer<KavuMenuStyle> style;
    if (!style) {
        style = new KavuMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

// A heading needs both a name containing MenuItem_Head and the enabled state, so a disabled
// heading falls through to the caption test. A blank or whitespace-only caption makes any other
// item a separator.
KavuMenuStyle::ItemKind KavuMenuStyle::kindOf(const QString &caption, const QString &itemName, bool enabled)
{
    if (itemName.contains(QLatin1String("MenuItem_Head")) && enabled)
        return ItemKind::Heading;
    if (caption.trimmed().isEmpty())
        return ItemKind::Separator;
    return ItemKind::Normal;
}

bool KavuMenuStyle::ownerDrawn(const QWidget *widget) const
{
    // Only QMenu widgets get the owner-drawn sizes and backgrounds; any other widget goes to the
    // base style.
    return qobject_cast<const QMenu *>(widget) != nullptr;
}

QSize KavuMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item || !ownerDrawn(widget))
        return QProxyStyle::sizeFromContents(type, option, size, widget);

    const TSetupData_Menus &menus = SetupData.Menus;
    // The bold font is measured so that bold captions (selected items and headings) still fit.
    // Example: text 80 pixels wide and an indicator width of 13 need at least 93 pixels; the base
    // size wins when it is larger.
    QFont font = menus.Panel_Setup_Menus_Font.toQFont();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString caption = captionOf(item);
    const QString shown = MenuShownText(caption);
    const int checkWidth = baseStyle()->pixelMetric(PM_IndicatorWidth, option, widget);

    QSize result = size;
    result.setWidth(qMax(size.width(), metrics.horizontalAdvance(shown) + checkWidth));
    result.setHeight(qMax(size.height(), metrics.height() + checkWidth));

    // Separators and blank captions take their height from the settings alone: 0 with lines off,
    // three times the thickness with shadow, otherwise the thickness. With thickness 2 that is 6
    // or 2, and a negative thickness counts as 0.
    if (item->menuItemType == QStyleOptionMenuItem::Separator || caption.trimmed().isEmpty()) {
        if (!menus.CheckBox_Setup_Menu_Trennlinien)
            result.setHeight(0);
        else if (menus.CheckBox_Setup_Menu_ItemLines_Shadow)
            result.setHeight(3 * qMax(0, menus.SpinEdit_Setup_Menu_ItemLines_Dicke));
        else
            result.setHeight(qMax(0, menus.SpinEdit_Setup_Menu_ItemLines_Dicke));
    }
    return result;
}

void KavuMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // The menu panel is filled with the configured item background colour.
    if (element == PE_PanelMenu && ownerDrawn(widget)) {
        painter->fillRect(option->rect, kavuColor(SetupData.Menus.ColorBox_Setup_MenuItemBackColor));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KavuMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const QMenu *menu = qobject_cast<const QMenu *>(widget);
    if (menu && element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, kavuColor(SetupData.Menus.ColorBox_Setup_MenuItemBackColor));
        return;
    }
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (menu && element == CE_MenuItem && item) {
        // The action under the item's centre carries the per-action property; when no action is
        // found there, the item is drawn here.
        const QAction *action = menu->actionAt(option->rect.center());
        const QVariant ownFlag = action ? action->property(OwnerDrawProperty) : QVariant();
        if (!ownFlag.isValid() || ownFlag.toBool()) {
            drawMenuItem(item, painter, menu);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void KavuMenuStyle::drawMenuItem(const QStyleOptionMenuItem *option, QPainter *painter,
                                 const QMenu *menu) const
{
    const TSetupData_Menus &menus = SetupData.Menus;
    const QRect rect = option->rect;
    const QAction *action = menu->actionAt(rect.center());
    const QString caption = captionOf(option);
    const QString shown = MenuShownText(caption);
    const bool enabled = option->state & State_Enabled;
    const bool selected = option->state & State_Selected;
    const bool checked = option->checkType != QStyleOptionMenuItem::NotCheckable && option->checked;
    // Colours are layered in order: base colours (swapped for disabled items), heading colours,
    // the selection fill, then the checked fill. A checked item therefore keeps the checked
    // colours even while selected.
    ItemKind kind = kindOf(caption, action ? action->objectName() : QString(), enabled);
    // A real separator with a blank caption is drawn as a separator even if its action's name
    // marks a heading.
    if (option->menuItemType == QStyleOptionMenuItem::Separator && caption.trimmed().isEmpty())
        kind = ItemKind::Separator;
    const bool heading = kind == ItemKind::Heading;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QFont menuFont = menus.Panel_Setup_Menus_Font.toQFont();
    bool bold = false;
    bool underline = false;

    QColor back = kavuColor(menus.ColorBox_Setup_MenuItemBackColor);
    QColor fore = kavuColor(menus.ColorBox_Setup_MenuItemFontColor);
    if (!enabled)
        std::swap(back, fore);
    if (heading) {
        back = kavuColor(menus.ColorBox_Setup_MenuItemBackColorHead);
        fore = kavuColor(menus.ColorBox_Setup_MenuItemFontColorHead);
        bold = underline = true;
    }
    painter->fillRect(rect, back);

    // Selection shows only on enabled, non-heading items with visible text. With rounded corners
    // the rectangle is inset by the configured distance and shrunk by half a pixel on each side,
    // so the antialiased edge falls on pixel centres.
    if (selected && !shown.isEmpty() && !heading && enabled) {
        back = kavuColor(menus.ColorBox_Setup_MenuItemBackColorSelected);
        fore = kavuColor(menus.ColorBox_Setup_MenuItemFontColorSelected);
        bold = true;
        if (menus.CheckBox_Setup_Menu_RundeEcken) {
            const int inset = qMax(0, menus.SpinEdit_Setup_Menu_ItemSelected_Abstand);
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(back);
            painter->setBrush(back);
            painter->drawRoundedRect(
                QRectF(rect.adjusted(inset, inset, -inset, -inset)).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            painter->setRenderHint(QPainter::Antialiasing, false);
        } else {
            painter->fillRect(rect, back);
        }
    }
    if (checked) {
        back = kavuColor(menus.ColorBox_Setup_MenuItemBackColorChecked);
        fore = kavuColor(menus.ColorBox_Setup_MenuItemFontColorChecked);
        painter->fillRect(rect, back);
    }

    const QFont textFont = styled(menuFont, bold, underline);
    painter->setPen(fore);
    painter->setBrush(Qt::NoBrush);

    // An item with an icon gets only its text, centred in a freshly filled rectangle; this branch
    // does not paint the icon itself.
    if (!option->icon.isNull()) {
        painter->fillRect(rect, back);
        painter->setFont(textFont);
        painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    } else if (!shown.isEmpty()) {
        // The pieces: text before the accelerator, thin gap, the accelerator letter, thin gap, rest.
        struct Piece
        {
            QString text;
            QFont font;
        };
        QList<Piece> pieces;
        // Example: Da&tei gives Da, a 1-point space, t in bold and underlined, another 1-point
        // space, then ei; headings leave out the two spaces. Only the first & is split out.
        const qsizetype amp = shown.indexOf(u'&');
        if (amp >= 0) {
            QFont thin = menuFont;
            thin.setPointSizeF(1);
            pieces.append({shown.left(amp), textFont});
            if (!heading)
                pieces.append({QStringLiteral(" "), thin});
            pieces.append({shown.mid(amp + 1, 1), styled(menuFont, true, true)});
            if (!heading)
                pieces.append({QStringLiteral(" "), thin});
            pieces.append({shown.mid(amp + 2), textFont});
        } else {
            pieces.append({shown, textFont});
        }
        // The summed width of all pieces drives the horizontal alignment below.
        int textWidth = 0;
        for (const Piece &piece : pieces)
            textWidth += QFontMetrics(piece.font).horizontalAdvance(piece.text);
        const QFontMetrics metrics(textFont);
        const int textHeight = metrics.height();

        // By default the text sits 2 pixels from the left and top; option 02 centres it, and
        // option 03 aligns it right or to the bottom with a 2-pixel margin. Example: a 200-wide
        // item and 60-pixel text give x = left + 70 when centred.
        int x = rect.left() + 2;
        if (menus.RadioButton_Setup_Menu_TextHorizontal_02)
            x = rect.left() + rect.width() / 2 - textWidth / 2;
        else if (menus.RadioButton_Setup_Menu_TextHorizontal_03)
            x = rect.left() + rect.width() - textWidth - 2;
        int y = rect.top() + 2;
        if (menus.RadioButton_Setup_Menu_TextVertical_02)
            y = rect.height() / 2 + rect.top() - textHeight / 2;
        else if (menus.RadioButton_Setup_Menu_TextVertical_03)
            y = rect.top() + rect.height() - textHeight - 2;

        // All pieces share one baseline, the text font's ascent below y, and x advances by each
        // piece's own width; the clip keeps overlong text inside the item.
        painter->setClipRect(rect);
        for (const Piece &piece : pieces) {
            const QFontMetrics pieceMetrics(piece.font);
            painter->setFont(piece.font);
            painter->drawText(QPoint(x, y + metrics.ascent()), piece.text);
            x += pieceMetrics.horizontalAdvance(piece.text);
        }
        painter->setClipping(false);
    }

    // The separator line is drawn last, over the fills.
    if (kind == ItemKind::Separator && menus.CheckBox_Setup_Menu_Trennlinien)
        drawSeparatorLine(painter, rect);
    painter->restore();
}

void KavuMenuStyle::drawSeparatorLine(QPainter *painter, const QRect &rect) const
{
    const TSetupData_Menus &menus = SetupData.Menus;
    const int h = rect.height();
    const int w = rect.width();
    // Zero-height separators, which sizeFromContents produces when lines are off, draw nothing.
    if (h <= 0 || w <= 0)
        return;
    painter->fillRect(rect, kavuColor(menus.ColorBox_Setup_MenuItemBackLines));
    const QColor lineColor = kavuColor(menus.ColorBox_Setup_MenuItemFontLines);
    const int t = qMax(0, menus.SpinEdit_Setup_Menu_ItemLines_Dicke);
    // m is the middle row: for h = 6 and top 100, m is 103.
    const int m = rect.top() + h / 2;
    const int right = rect.left() + w;
    painter->setBrush(Qt::NoBrush);
    painter->setClipRect(rect);

    // A pen of thickness t centred on m covers the rows from m - t/2 on; t rows in all.
    const auto straightLine = [&](Qt::PenStyle style) {
        if (t == 0)
            return;
        painter->setPen(QPen(lineColor, t, style, Qt::FlatCap));
        // Example: t = 3 and m = 10 give centre 10.5, covering rows 9 to 11; t = 2 gives centre
        // 10, covering rows 9 and 10.
        const qreal centre = m - t / 2 + t / 2.0;
        painter->drawLine(QPointF(rect.left(), centre), QPointF(right, centre));
    };
    // The style flags are tested one after another, not as alternatives, so each flag that is set
    // adds its own drawing.
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_01)
        straightLine(Qt::SolidLine);
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_02)
        straightLine(Qt::DotLine);
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_03) {
        // Draws dots of diameter h - 4, 2 pixels below the top and 2d apart. Example: w = 200 and
        // h = 10 give d = 6 and a first dot at k = round(10 - 5) = 5, then 17, 29 and so on while
        // k is at most 200.
        const int d = h - 4;
        if (d >= 1) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(lineColor);
            for (int k = roundEven(double(w) / (2.0 * h) - h / 2.0); k <= w; k += 2 * d)
                painter->drawEllipse(QRect(rect.left() + k, rect.top() + 2, d, d));
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setBrush(Qt::NoBrush);
        }
    }
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_04 && t > 0) {
        // Example: w = 200 and t = 2 give x1 = 20 and x2 = 180, so the bar starts at 19 and is 162
        // wide and 2 high; the shadow copies sit 2 and 4 pixels further right and down.
        const int x1 = rect.left() + roundEven(0.1 * w);
        const int x2 = rect.left() + roundEven(0.9 * w);
        const int top = rect.top();
        // A line of t rows from the item's top with square ends (half the thickness beyond
        // each end), then its shadow t and 2t further right and down.
        const auto segment = [&](const QColor &color, int shift) {
            painter->fillRect(QRect(x1 - t / 2 + shift, top + shift, x2 - x1 + t, t), color);
        };
        segment(lineColor, 0);
        if (menus.CheckBox_Setup_Menu_ItemLines_Shadow) {
            segment(Qt::black, t);
            segment(QColor(0xC0, 0xC0, 0xC0), 2 * t);
        }
    }
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_05) {
        const int d = h - 4;
        if (d >= 1) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(lineColor);
            // One dot of diameter h - 4, its left edge at the middle minus h / 2.
            painter->drawEllipse(QRect(rect.left() + w / 2 - h / 2, rect.top() + 2, d, d));
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setBrush(Qt::NoBrush);
        }
    }
    if (menus.RadioButton_Setup_Menu_TrennlinienStil_06)
        straightLine(Qt::DashLine);
    painter->setClipping(false);
}

void SetMenuOwnerDraw(QMenu *menu, bool on)
{
    if (!menu)
        return;
    if (on) {
        // The style is only assigned when it differs, so a menu that already has it is not reset.
        if (menu->style() != KavuMenuStyle::instance())
            menu->setStyle(KavuMenuStyle::instance());
        // Measure anew each time the menu opens: the settings may have changed since.
        if (!menu->property("kavuRemeasure").toBool()) {
            menu->setProperty("kavuRemeasure", true);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu]() {
                if (menu->style() == KavuMenuStyle::instance()) {
                    // A StyleChange event makes the menu measure its items again, so
                    // sizeFromContents reads the current settings.
                    QEvent styleChange(QEvent::StyleChange);
                    QCoreApplication::sendEvent(menu, &styleChange);
                }
            });
        }
    } else if (menu->style() == KavuMenuStyle::instance()) {
        // setStyle(nullptr) returns the menu to the application style; a menu with any other style
        // is left alone.
        menu->setStyle(nullptr);
    }
}

void SetMenuOwnerDraw(QAction *item, bool on)
{
    // Only the flag is set; drawControl reads it when the item is painted.
    if (item)
        item->setProperty(OwnerDrawProperty, on);
}

bool IsMenuOwnerDrawn(const QMenu *menu)
{
    return menu && const_cast<QMenu *>(menu)->style() == KavuMenuStyle::instance();
}

QMenu *BuildSampleMenu(QWidget *parent)
{
    // The menu is a child of parent; the caller deletes it or leaves it to the parent.
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu_Sample"));
    const auto add = [menu](const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    // The items are named for each case drawMenuItem tells apart: a heading matched by name, a
    // normal item, an accelerator item, a checked item, a disabled item, a real separator, a blank
    // line, the spacer marker, an item with an icon and a last item.
    add(QStringLiteral("MenuItem_Head_Sample"), GetLangString(QStringLiteral("sKavu_SampleMenu_Head")));
    add(QStringLiteral("MenuItem_Sample_Normal"), GetLangString(QStringLiteral("sKavu_SampleMenu_Normal")));
    add(QStringLiteral("MenuItem_Sample_Accelerator"),
        GetLangString(QStringLiteral("sKavu_SampleMenu_Accelerator")));
    QAction *checked = add(QStringLiteral("MenuItem_Sample_Checked"),
                           GetLangString(QStringLiteral("sKavu_SampleMenu_Checked")));
    checked->setCheckable(true);
    checked->setChecked(true);
    add(QStringLiteral("MenuItem_Sample_Disabled"),
        GetLangString(QStringLiteral("sKavu_SampleMenu_Disabled")))
        ->setEnabled(false);
    menu->addSeparator()->setObjectName(QStringLiteral("MenuItem_Sample_Separator"));
    // The empty caption makes kindOf treat this item as a separator, so it draws like the real
    // separator above it.
    add(QStringLiteral("MenuItem_Sample_Line"), QString());
    add(QStringLiteral("MenuItem_Sample_Spacer"), QString::fromLatin1(MenuSpacerMarker));
    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    add(QStringLiteral("MenuItem_Sample_Picture"), GetLangString(QStringLiteral("sKavu_SampleMenu_Picture")))
        ->setIcon(QIcon(picture));
    add(QStringLiteral("MenuItem_Sample_Last"), GetLangString(QStringLiteral("sKavu_SampleMenu_Last")));
    // Owner drawing is switched on last, after every item exists.
    SetMenuOwnerDraw(menu, true);
    return menu;
}
