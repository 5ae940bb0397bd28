/*
 * Turns a failed TKavuResult into shown text: the key's language text, or the key itself when that
 * text is empty, with placeholders filled from Args and the detail appended.
 */
#include "settings/resulttext.h"

#include "settings/langtable.h"

QString KavuResultText(const TKavuResult &result, bool withDetail)
{
    if (result.Ok)
        return {};
    QString text = GetLangString(result.Key);
    if (text.isEmpty())
        text = result.Key;
    // One pass, so that a value that itself holds "%2" is never filled in again.
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only one digit follows %: "%12" fills %1 and keeps "2"; %0 or a number past Args stays
        // literal.
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            const int index = text.at(i + 1).digitValue() - 1;
            if (index >= 0 && index < result.Args.size()) {
                filled += result.Args.at(index);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    text = filled;
    if (withDetail && !result.Detail.isEmpty())
        text += QStringLiteral("<br>") + result.Detail;
    return text;
}
