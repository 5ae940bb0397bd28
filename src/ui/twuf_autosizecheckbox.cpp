/*
 * Check box constructors; the caption one delegates, then calls setCaption.
 */
#include "ui/twuf_autosizecheckbox.h"

TWUF_AutoSizeCheckBox::TWUF_AutoSizeCheckBox(QWidget *parent) : TAutoSizeButton<QCheckBox>(parent) {}

TWUF_AutoSizeCheckBox::TWUF_AutoSizeCheckBox(const QString &caption, QWidget *parent)
    : TWUF_AutoSizeCheckBox(parent)
{
    setCaption(caption);
}
