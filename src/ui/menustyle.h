#pragma once

#include <QProxyStyle>

class QAction;
class QMenu;
class QWidget;

// Draws and measures menu items in the colours, font, separator style and text placement of
// SetupData.Menus, read anew on every call so that changes show the next time a menu opens.
class KavuMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    enum class ItemKind
    {
        Normal,
        Heading,
        Separator
    };

    // The one instance shared by all owner-drawn menus.
    static KavuMenuStyle *instance();

    static ItemKind kindOf(const QString &caption, const QString &itemName, bool enabled);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    KavuMenuStyle();
    void drawMenuItem(const class QStyleOptionMenuItem *option, QPainter *painter, const QMenu *menu) const;
    void drawSeparatorLine(QPainter *painter, const QRect &rect) const;
    bool ownerDrawn(const QWidget *widget) const;
};

// Switches the program's own drawing of a menu on or off; a single item can opt out while its
// menu is drawn by the program.
void SetMenuOwnerDraw(QMenu *menu, bool on);
void SetMenuOwnerDraw(QAction *item, bool on);
bool IsMenuOwnerDrawn(const QMenu *menu);

// A menu with every item kind (heading, normal, accelerator, checked, disabled, separators,
// spacer line, picture), for the gallery and the setup page's preview.
QMenu *BuildSampleMenu(QWidget *parent);
