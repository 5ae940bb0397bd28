#pragma once

#include "base/kavufont.h"
#include "ui/captionrow.h"

#include <QFont>
#include <QList>
#include <QWidget>

// The hidden template window. It is never shown; its font (Tahoma, 8 points, default character
// set, window-text colour, no style) is the program's default font for every font setting and for
// the standard menu font.
class TForm_Dummy : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_Dummy(QWidget *parent = nullptr);

    static QList<TCaptionRow> captionRows();
    // The default font as stored in the settings.
    static TKavuFont defaultKavuFont();
    // The same font for widgets; where Tahoma is missing, Qt's font matching picks a similar face.
    static QFont defaultFont();

    // The template window never shows itself.
    void setVisible(bool visible) override;
};
