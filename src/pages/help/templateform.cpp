/*
 * Provides the hidden template window whose font, built from fixed settings values, is the
 * program's default font. The window refuses to become visible.
 */
#include "pages/help/templateform.h"

TForm_Dummy::TForm_Dummy(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TForm_Dummy"));
    setWindowTitle(QStringLiteral("TForm_Dummy"));
    setFont(defaultFont());
}

QList<TCaptionRow> TForm_Dummy::captionRows()
{
    return {{QStringLiteral("TForm_Dummy"), QStringLiteral("Caption"), QStringLiteral("TForm_Dummy")}};
}

TKavuFont TForm_Dummy::defaultKavuFont()
{
    TKavuFont font;
    font.Name = QStringLiteral("Tahoma");
    font.Charset = 1;
    font.Color = -16777208; // the desktop's window-text colour
    font.Size = 8;
    return font;
}

QFont TForm_Dummy::defaultFont()
{
    return defaultKavuFont().toQFont();
}

void TForm_Dummy::setVisible(bool visible)
{
    // Show requests are dropped, so show() leaves the window hidden; hiding still goes through to
    // QWidget.
    if (visible)
        return;
    QWidget::setVisible(false);
}
