#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A font as the settings file stores it: face name, character-set code, colour (0x00BBGGRR or a
// negative scheme colour), size in points and four style switches.
struct TKavuFont
{
    QString Name;
    int Charset = 1; // the default character set
    int Color = -16777208;
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    // Style bits as stored: 1 bold, 2 italic, 4 underline, 8 strike-out.
    int style() const;
    void setStyle(int bits);

    QFont toQFont() const;
    QColor qColor() const;
    void assignQFont(const QFont &font);

    bool operator==(const TKavuFont &other) const = default;
};

// The platform's default font family and size, the start value of every font object.
TKavuFont kavuPlatformFont();
// The program's default font as stored in a fresh settings file (Tahoma, 8 points, window text).
TKavuFont kavuDefaultSettingsFont();
