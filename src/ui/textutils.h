#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// The text that stands for one blank in a menu caption (a caption made only of it is a blank
// item, not a separator).
inline constexpr const char *MenuSpacerMarker = "#~?->>#!#<<-?~#";

enum ReplaceFlag
{
    rfReplaceAll = 0x1,
    rfIgnoreCase = 0x2
};

bool ContainsAny(const QString &text, const QStringList &list);
bool ListContains(const QStringList &list, const QString &text);
QString ReplaceText(const QString &text, const QString &oldText, const QString &newText, int flags);
// The caption with every spacer marker shown as one space.
QString MenuShownText(const QString &caption);

// White (0x00FFFFFF) or black (0) for text on the mix of two 0x00BBGGRR colours.
int ContrastTextColor(int color1, int color2);

int TextWidthFor(const QString &text, const QFont &font);

// Address completion: "www." in front of a bare address, and for probing also "http://".
QString CompleteUrl(const QString &address, bool addScheme);
// Only web addresses may be probed or opened, since they come from a web service: an address
// that names any scheme but http or https (file:, javascript:, ...) is refused.
bool IsAllowedWebAddress(const QString &address);
// HTTP status of a fresh, uncached GET of the completed address; 0 for no answer, a refused
// address or a timeout.
int CheckUrl(const QString &address, int timeoutMs = 10000);

// Waits while the event loop keeps running, so the window stays responsive.
void Delay(int milliseconds);

// Resolves a property name without regard to letter case: a property the object declares, else
// the standard property that textproperty.h maps the program's text name to (Caption, Hint,
// Watermark, ...), else a dynamic property. Empty when none fits. Get/SetPropertyValue also reach
// the captions textproperty.h keeps outside the object (tab pages).
QByteArray ResolvePropertyName(const QObject *object, const QString &name);
QVariant GetPropertyValue(const QObject *object, const QString &name);
bool SetPropertyValue(QObject *object, const QString &name, const QVariant &value);

// The window rectangle moved so that its right and bottom edges stay on the desktop and its
// top-left corner does not leave it.
QRect KeepRectOnScreen(const QRect &frame, const QRect &desktop, int workAreaBottom);
// The rectangle moved inside the work area (when it fits).
QRect MoveRectInside(const QRect &frame, const QRect &workArea);
