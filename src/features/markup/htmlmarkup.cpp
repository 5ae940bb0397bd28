/*
 * Parses the label's tiny markup into lines of styled, coloured text runs. ParseHtmlMarkup splits
 * at "<br>" and walks each line's tags. Style and colour are kept in state that carries over from
 * line to line, and each text run is recorded with the state in force before the following tag.
 * ParseHtmlMarkupColor reads the value found between <c> and </c>, and HtmlMarkupPlainText reuses
 * the parser to collect only the text.
 */
#include "features/markup/htmlmarkup.h"

THtmlMarkupStyle THtmlMarkupStyle::fromFont(const QFont &font)
{
    THtmlMarkupStyle style;
    style.Bold = font.bold();
    style.Italic = font.italic();
    style.Underline = font.underline();
    style.StrikeOut = font.strikeOut();
    return style;
}

// Family, size and everything else come from base; only the four flags are replaced.
QFont THtmlMarkupStyle::applyTo(const QFont &base) const
{
    QFont font(base);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

bool ParseHtmlMarkupColor(const QString &text, int *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    qlonglong number = 0;
    // "$FF" gives 255. More than eight digits, or any non-hex digit, is refused.
    if (t.startsWith(QLatin1Char('$'))) {
        const QString digits = t.mid(1);
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        // Eight hex digits are a 32-bit pattern: "$FFFFFFFF" is -1, as stored colours are.
        number = static_cast<qint32>(digits.toUInt(&ok, 16));
    } else {
        number = t.toLongLong(&ok, 10);
        // A decimal number is refused outside the int range, for example 3000000000.
        if (ok && (number < INT_MIN || number > INT_MAX))
            ok = false;
    }
    if (!ok)
        return false;
    if (value)
        *value = static_cast<int>(number);
    return true;
}

QList<THtmlMarkupLine> ParseHtmlMarkup(const QString &markup, const THtmlMarkupStyle &baseStyle)
{
    QList<THtmlMarkupLine> lines;
    THtmlMarkupStyle style = baseStyle;
    bool hasColor = false;
    int color = 0;

    // Because empty pieces are dropped, "a<br><br>b" gives two lines, not three.
    const QStringList rawLines = markup.split(QStringLiteral("<br>"), Qt::SkipEmptyParts, Qt::CaseSensitive);
    for (const QString &raw : rawLines) {
        THtmlMarkupLine line;
        bool colorValueFollows = false;
        int pos = 0;
        const int length = raw.size();
        while (pos < length) {
            const int open = raw.indexOf(QLatin1Char('<'), pos);
            const int textEnd = open < 0 ? length : open;
            const QString text = raw.mid(pos, textEnd - pos);
            // A "<" without a closing ">" ends the visible text of the line.
            const int close = open < 0 ? -1 : raw.indexOf(QLatin1Char('>'), open + 1);
            // The text between "<c>" and "</c>" is the colour value, so it is never drawn.
            if (!text.isEmpty() && !colorValueFollows)
                line.Pieces.append({text, style, hasColor, color});
            if (open < 0 || close < 0)
                break;

            // Tags are compared in lower case, so "<B>" works too. An unknown tag is dropped
            // without drawing anything.
            const QString tag = raw.mid(open, close - open + 1).toLower();
            if (tag == QLatin1String("<b>"))
                style.Bold = true;
            else if (tag == QLatin1String("<i>"))
                style.Italic = true;
            else if (tag == QLatin1String("<u>"))
                style.Underline = true;
            else if (tag == QLatin1String("<d>"))
                style.StrikeOut = true;
            else if (tag == QLatin1String("</b>") || tag == QLatin1String("</i>") ||
                     tag == QLatin1String("</u>") || tag == QLatin1String("</d>"))
                style = baseStyle;
            else if (tag == QLatin1String("</c>")) {
                int value = 0;
                // At "</c>", text holds what stood since "<c>". "a<c>255</c>b" draws "a" in the
                // base colour and "b" in colour 255. A value that does not parse keeps the
                // previous colour.
                if (ParseHtmlMarkupColor(text, &value)) {
                    hasColor = true;
                    color = value;
                }
            }
            // Set afresh at every tag, so only the text directly after "<c>" is hidden.
            colorValueFollows = tag == QLatin1String("<c>");
            pos = close + 1;
        }
        // A closing tag such as "</b>" resets all four flags to the base style, not only bold.
        line.EndStyle = style;
        line.EndHasColor = hasColor;
        line.EndColor = color;
        lines.append(line);
    }
    return lines;
}

QString HtmlMarkupPlainText(const QString &markup)
{
    QStringList out;
    const QList<THtmlMarkupLine> lines = ParseHtmlMarkup(markup, THtmlMarkupStyle());
    for (const THtmlMarkupLine &line : lines) {
        QString text;
        for (const THtmlMarkupPiece &piece : line.Pieces)
            text += piece.Text;
        out.append(text);
    }
    return out.join(QLatin1Char('\n'));
}
