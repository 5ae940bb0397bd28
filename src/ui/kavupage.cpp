/*
 * Gives each page its object name and makes the host both its Qt parent and its form. Controls are
 * sized in one of two ways: those inside a parent's layout get fixed sizes and keep their place,
 * while free ones are resized or moved directly. Negative sizes become 0.
 */
#include "ui/kavupage.h"

#include <QLayout>

#include <cmath>

TKavuPage::TKavuPage(const QString &name, TKavuPageHost *form) : QWidget(form), m_form(form)
{
    setObjectName(name);
}

namespace KavuLayout {

int roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives
    // 4.
    return int(std::nearbyint(value));
}

void setControlWidth(QWidget *widget, int width)
{
    width = qMax(0, width);
    if (widget->parentWidget() && widget->parentWidget()->layout())
        widget->setFixedWidth(width);
    else
        widget->resize(width, widget->height());
}

void setControlHeight(QWidget *widget, int height)
{
    height = qMax(0, height);
    if (widget->parentWidget() && widget->parentWidget()->layout())
        widget->setFixedHeight(height);
    else
        widget->resize(widget->width(), height);
}

void setControlTop(QWidget *widget, int top)
{
    if (!widget->parentWidget() || !widget->parentWidget()->layout())
        widget->move(widget->x(), top);
}

} // namespace KavuLayout
