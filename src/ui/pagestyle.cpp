/*
 * Builds the style sheet the pages share by putting the fixed rules in front of a page's own
 * rules. Where both style the same property with selectors of equal specificity, the later page
 * rule takes effect.
 */
#include "ui/pagestyle.h"

namespace {

const char *const kSharedRules = R"(
QLabel[kavuRole="caption"] { background: #e8eef6; color: #1f3550; border: 1px solid #c9d5e4;
    border-radius: 3px; padding: 3px 8px; font-weight: bold; }
QLabel[kavuRole="pagecaption"] { background: #2f5d8a; color: white; padding: 6px 10px;
    font-weight: bold; font-size: 11pt; }
QFrame[kavuRole="group"] { background: #fafbfd; border: 1px solid #d5dde8; border-radius: 4px; }
QPushButton { padding: 4px 12px; border: 1px solid #a9b8cc; border-radius: 3px; background: #f3f6fa; }
QPushButton:hover { background: #e3ecf7; border-color: #6f8fb8; }
QPushButton:disabled { color: #9aa5b1; background: #f1f1f1; border-color: #d2d2d2; }
QPushButton[kavuRole="primary"] { background: #3f7cc0; color: white; border-color: #2f649f; font-weight: bold; }
QPushButton[kavuRole="primary"]:hover { background: #3570b0; }
QPushButton[kavuRole="stop"] { background: #fbeaea; border-color: #d9a3a3; }
)";

} // namespace

QString KavuPageStyleSheet(const char *pageRules)
{
    // Both parts are read as Latin-1, so page rules must stay within that character set.
    return QString::fromLatin1(kSharedRules) + QString::fromLatin1(pageRules);
}
