#pragma once

#include <QFont>
#include <QList>
#include <QString>

// The tiny markup of the HTML label: "<br>" line breaks, "<b>", "<i>", "<u>", "<d>" styles, any
// closing tag back to the base style, and "<c>value</c>" text colours (0x00BBGGRR, decimal or "$"
// hex). It is not HTML: no attributes, no entities, no wrapping. The parser knows nothing about
// widgets; the label measures and paints what it returns.

struct THtmlMarkupStyle
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const THtmlMarkupStyle &other) const = default;

    static THtmlMarkupStyle fromFont(const QFont &font);
    // The base font with this style's flags.
    QFont applyTo(const QFont &base) const;
};

// One drawable run of text; colour is the base colour unless HasColor is set.
struct THtmlMarkupPiece
{
    QString Text;
    THtmlMarkupStyle Style;
    bool HasColor = false;
    int Color = 0; // 0x00BBGGRR, negative for desktop scheme colours
};

struct THtmlMarkupLine
{
    QList<THtmlMarkupPiece> Pieces;
    // Style and colour in force at the end of the line; the line's height is measured in it.
    THtmlMarkupStyle EndStyle;
    bool EndHasColor = false;
    int EndColor = 0;
};

// Splits the text at the exact "<br>" (empty pieces dropped) and walks every line. Style and
// colour carry on from one line to the next; every call starts again from the base style.
QList<THtmlMarkupLine> ParseHtmlMarkup(const QString &markup, const THtmlMarkupStyle &baseStyle);

// Reads a colour value as the markup does: a decimal integer or "$" followed by hex digits, as a
// 32-bit signed value. False when the text is no such number.
bool ParseHtmlMarkupColor(const QString &text, int *value);

// Only the drawable text of the markup, without tags, lines joined by "\n" (for tool tips,
// accessibility and tests).
QString HtmlMarkupPlainText(const QString &markup);
