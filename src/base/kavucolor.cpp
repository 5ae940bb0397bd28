#include "base/kavucolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette currentPalette()
{
    if (qGuiApp)
        return QGuiApplication::palette();
    // Without a GUI application there is no desktop palette; use a plain light scheme.
    return QPalette(Qt::black, QColor(0xf0, 0xf0, 0xf0), Qt::white, QColor(0xa0, 0xa0, 0xa0),
                    QColor(0xc0, 0xc0, 0xc0), Qt::black, Qt::white, Qt::white, QColor(0xf0, 0xf0, 0xf0));
}

QColor schemeColor(int index)
{
    const QPalette pal = currentPalette();
    switch (index) {
    case 0: // scroll bar
        return pal.color(QPalette::Mid);
    case 1:  // desktop
    case 4:  // menu
    case 30: // menu bar
        return pal.color(QPalette::Window);
    case 2:  // active caption
    case 13: // highlight
    case 27: // active caption gradient
    case 29: // menu highlight
        return pal.color(QPalette::Highlight);
    case 3:  // inactive caption
    case 11: // inactive border
    case 22: // 3D light
    case 28: // inactive caption gradient
        return pal.color(QPalette::Midlight);
    case 5: // window
        return pal.color(QPalette::Base);
    case 6:  // window frame
    case 21: // 3D dark shadow
        return pal.color(QPalette::Shadow);
    case 7: // menu text
    case 8: // window text
        return pal.color(QPalette::WindowText);
    case 9:  // caption text
    case 14: // highlight text
        return pal.color(QPalette::HighlightedText);
    case 10: // active border
        return pal.color(QPalette::Mid);
    case 12: // application workspace
    case 16: // button shadow
        return pal.color(QPalette::Dark);
    case 15: // button face
        return pal.color(QPalette::Button);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return pal.color(QPalette::ButtonText);
    case 19: // inactive caption text
        return pal.color(QPalette::Inactive, QPalette::WindowText);
    case 20: // button highlight
        return pal.color(QPalette::Light);
    case 23: // tooltip text
        return pal.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return pal.color(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return pal.color(QPalette::Link);
    default:
        return pal.color(QPalette::WindowText);
    }
}

} // namespace

QColor kavuColor(int bgr)
{
    if (bgr < 0)
        return schemeColor(bgr & 0xFF);
    if (bgr == kavuColorNone)
        return QColor(Qt::transparent);
    if (bgr == kavuColorDefault)
        return currentPalette().color(QPalette::Base);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int kavuColorValue(const QColor &c)
{
    if (!c.isValid())
        return kavuColorDefault;
    if (c.alpha() == 0)
        return kavuColorNone;
    const QColor rgb = c.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}
