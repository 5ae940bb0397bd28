/*
 * Converts the stored font record to and from QFont. It starts from the application font when a
 * GUI application exists and from a plain QFont otherwise. Style switches, point sizes and
 * negative pixel heights are mapped both ways; neither conversion touches Charset or Color.
 */
#include "base/kavufont.h"
#include "base/kavucolor.h"

#include <QFontDatabase>
#include <QGuiApplication>

int TKavuFont::style() const
{
    // Example: bold and underline give 1 | 4 = 5, and setStyle(5) restores exactly those two
    // switches.
    return (Bold ? 1 : 0) | (Italic ? 2 : 0) | (Underline ? 4 : 0) | (StrikeOut ? 8 : 0);
}

void TKavuFont::setStyle(int bits)
{
    Bold = bits & 1;
    Italic = bits & 2;
    Underline = bits & 4;
    StrikeOut = bits & 8;
}

QFont TKavuFont::toQFont() const
{
    QFont font = qGuiApp ? QGuiApplication::font() : QFont();
    // An empty or unknown face falls back to Qt's font matching, never to a broken font.
    if (!Name.isEmpty())
        font.setFamilies({Name});
    if (Size > 0)
        font.setPointSize(Size);
    else if (Size < 0)
        font.setPixelSize(-Size); // a negative size is a character height in pixels
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

QColor TKavuFont::qColor() const
{
    return kavuColor(Color);
}

void TKavuFont::assignQFont(const QFont &font)
{
    Name = font.family();
    // A QFont with neither a point nor a pixel size leaves Size at its previous value.
    if (font.pointSize() > 0)
        Size = font.pointSize();
    else if (font.pixelSize() > 0)
        Size = -font.pixelSize();
    Bold = font.bold();
    Italic = font.italic();
    Underline = font.underline();
    StrikeOut = font.strikeOut();
}

TKavuFont kavuPlatformFont()
{
    TKavuFont f;
    if (qGuiApp) {
        const QFont sys = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.Name = sys.family();
        // Without a positive point size, for example a font given in pixels, the start size falls
        // back to 8.
        f.Size = sys.pointSize() > 0 ? sys.pointSize() : 8;
    } else {
        f.Name = QStringLiteral("Tahoma");
    }
    return f;
}

TKavuFont kavuDefaultSettingsFont()
{
    TKavuFont f;
    f.Name = QStringLiteral("Tahoma");
    return f;
}
