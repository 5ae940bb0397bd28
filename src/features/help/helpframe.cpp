/*
 * Turns a translatable HTML frame into a help page and adapts that page for Qt's rich-text viewer.
 * formatHelpPage fills the frame's %s places with fillPlaces and falls back to kHelpPageFrame when
 * the given frame used no place. adaptHelpPageForTextBrowser then replaces each HTML5 block tag by
 * regex with a table or div carrying the frame's colours.
 */
#include "features/help/helpframe.h"

#include <QRegularExpression>
#include <QStringList>

// The CSS "100%%" becomes a single "%" once fillPlaces has run. The three %s places take title,
// heading and body in that order.
const char kHelpPageFrame[] = R"kavu(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>%s</title>
<style>
body { font-family: Arial, sans-serif; margin: 20px; padding: 20px; }
header { background-color: #4CAF50; color: white; text-align: center; padding: 10px; }
section { margin-top: 20px; }
article { border: 1px solid #ccc; padding: 10px; margin-bottom: 10px; }
footer { position: fixed; bottom: 0; width: 100%%; background-color: #333; color: white; text-align: center; }
</style>
</head>
<body>
<header><h1>%s</h1></header>
%s
<footer><p>© 2024 WUF Kavu³ developers – freie Software unter der GNU GPL, Version 3 oder später</p></footer>
</body>
</html>
)kavu";

namespace {

// A single left-to-right pass that only copies the values and never scans them again. A "%"
// followed by any character other than "s" or "%", or a "%" at the very end, is copied as it is.
// used counts every %s seen, including those beyond the values: "a%sb%%" with title "T" gives
// "aTb%" and used 1.
QString fillPlaces(const QString &frame, const QStringList &values, int *used)
{
    QString out;
    out.reserve(frame.size() + 4096);
    int next = 0;
    for (qsizetype i = 0; i < frame.size(); ++i) {
        const QChar c = frame.at(i);
        if (c == QLatin1Char('%') && i + 1 < frame.size()) {
            const QChar d = frame.at(i + 1);
            if (d == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
            if (d == QLatin1Char('s')) {
                // A frame with more places than values leaves the extra places empty.
                if (next < values.size())
                    out += values.at(next);
                ++next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    *used = next;
    return out;
}

} // namespace

QString formatHelpPage(const QString &frame, const QString &title, const QString &heading,
                       const QString &body)
{
    const QStringList values{title, heading, body};
    int used = 0;
    QString page = fillPlaces(frame, values, &used);
    // A used count of 0 means the frame held no %s at all.
    if (used == 0)
        page = fillPlaces(QString::fromUtf8(kHelpPageFrame), values, &used);
    return page;
}

QString adaptHelpPageForTextBrowser(const QString &page)
{
    struct Rewrite
    {
        const char *pattern;
        const char *replacement;
    };
    // Each pattern is applied to the whole page in turn, and the opening and closing tags are
    // replaced separately. The \b keeps longer tag names such as "<headers>" from matching, and
    // the match ignores case.
    static const Rewrite rewrites[] = {
        {"<header\\b[^>]*>", "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"10\" "
                             "bgcolor=\"#4CAF50\"><tr><td align=\"center\" "
                             "style=\"color:#ffffff\">"},
        {"</header\\s*>", "</td></tr></table>"},
        {"<footer\\b[^>]*>", "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" bgcolor=\"#333333\" "
                             "style=\"margin-top:20px\">"
                             "<tr><td align=\"center\" style=\"color:#ffffff\">"},
        {"</footer\\s*>", "</td></tr></table>"},
        {"<article\\b[^>]*>",
         "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"10\" border=\"1\" "
         "style=\"border-style:solid; border-color:#cccccc; margin-bottom:10px\"><tr><td>"},
        {"</article\\s*>", "</td></tr></table>"},
        {"<section\\b[^>]*>", "<div style=\"margin-top:20px\">"},
        {"</section\\s*>", "</div>"},
    };
    QString out = page;
    for (const Rewrite &r : rewrites)
        out.replace(
            QRegularExpression(QString::fromLatin1(r.pattern), QRegularExpression::CaseInsensitiveOption),
            QString::fromLatin1(r.replacement));
    return out;
}
