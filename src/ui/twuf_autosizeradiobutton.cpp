/*
 * Radio button constructors; the caption one delegates to the plain one, then calls setCaption.
 */
#include "ui/twuf_autosizeradiobutton.h"

TWUF_AutoSizeRadioButton::TWUF_AutoSizeRadioButton(QWidget *parent) : TAutoSizeButton<QRadioButton>(parent) {}

TWUF_AutoSizeRadioButton::TWUF_AutoSizeRadioButton(const QString &caption, QWidget *parent)
    : TWUF_AutoSizeRadioButton(parent)
{
    setCaption(caption);
}
