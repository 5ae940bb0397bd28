/*
 * UI helpers for text search and replacement, a contrast colour for two 0x00BBGGRR colours,
 * web-address completion, checking and status probing, a responsive wait, case-insensitive
 * property access and placing window rectangles. IsAllowedWebAddress gates CheckUrl, and both run
 * the address through CompleteUrl. When no property name resolves, Get/SetPropertyValue fall back
 * on textproperty's tab and tool box captions.
 */
#include "ui/textutils.h"

#include "ui/textproperty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMetaProperty>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

bool ContainsAny(const QString &text, const QStringList &list)
{
    for (const QString &entry : list) {
        if (text.contains(entry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool ListContains(const QStringList &list, const QString &text)
{
    return list.contains(text);
}

QString ReplaceText(const QString &text, const QString &oldText, const QString &newText, int flags)
{
    // An empty search text would match at every position, so the text is returned unchanged.
    if (oldText.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = (flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result = text;
    if (flags & rfReplaceAll)
        return result.replace(oldText, newText, cs);
    // Without rfReplaceAll only the first match is replaced: "a-a" with "a" replaced by "b" gives
    // "b-a".
    const qsizetype at = result.indexOf(oldText, 0, cs);
    if (at >= 0)
        result.replace(at, oldText.size(), newText);
    return result;
}

QString MenuShownText(const QString &caption)
{
    return ReplaceText(caption, QString::fromLatin1(MenuSpacerMarker), QStringLiteral(" "),
                       rfReplaceAll | rfIgnoreCase);
}

int ContrastTextColor(int color1, int color2)
{
    // Each channel is the integer mean of the two colours, with red in the low byte. For black and
    // white, each channel is (0+255)/2 = 127, so the luminance is 127; that is at most 186, so the
    // result is white text.
    const int r = ((color1 & 0xFF) + (color2 & 0xFF)) / 2;
    const int g = (((color1 >> 8) & 0xFF) + ((color2 >> 8) & 0xFF)) / 2;
    const int b = (((color1 >> 16) & 0xFF) + ((color2 >> 16) & 0xFF)) / 2;
    const double luminance = 0.299 * r + 0.587 * g + 0.114 * b;
    return luminance <= 186.0 ? 0x00FFFFFF : 0x00000000;
}

int TextWidthFor(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString CompleteUrl(const QString &address, bool addScheme)
{
    QString url = address.trimmed();
    const auto startsWith = [&url](const char *prefix) {
        return url.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    if (!startsWith("www.") && !startsWith("http://") && !startsWith("https://"))
        url.prepend(QStringLiteral("www."));
    if (addScheme && !startsWith("http://") && !startsWith("https://"))
        url.prepend(QStringLiteral("http://"));
    return url;
}

namespace {

bool IsWebUrl(const QString &completedAddress)
{
    QString text = completedAddress;
    // "www." addresses are opened with the web scheme, never as a path.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool IsAllowedWebAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    // "name:" that is not followed by a port number names a scheme.
    static const QRegularExpression schemePrefix(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch match = schemePrefix.match(text);
    // The lookahead keeps "host:8080" from being read as a scheme named host. Any named scheme
    // other than http or https is refused, and an address without a scheme goes on to completion
    // and URL checking.
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return false;
    }
    return IsWebUrl(CompleteUrl(text, true));
}

int CheckUrl(const QString &address, int timeoutMs)
{
    if (!IsAllowedWebAddress(address))
        return 0;
    const QString completed = CompleteUrl(address, true);

    // Everything here is local. The nested loop keeps the call synchronous while non-input events
    // are still delivered.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(completed)};
    // The cache is bypassed both ways and by the request headers, so the status comes from a fresh
    // server answer. Redirects are followed only when they do not move to a less secure scheme.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setTransferTimeout(timeoutMs);

    QPointer<QNetworkReply> reply = manager.get(request);
    int status = 0;
    QEventLoop loop;
    // Only the status matters: stop as soon as the final (non-redirect) header has arrived.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&]() {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A followed redirect reports its own 3xx header first, so only the first status outside
        // 300–399 ends the wait.
        if (code.isValid() && (code.toInt() < 300 || code.toInt() >= 400)) {
            status = code.toInt();
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The guard fires 500 ms after the transfer timeout, so the wait ends even if the reply never
    // signals.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(timeoutMs + 500);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (reply) {
        // If no header set the status but the reply finished, its final status is taken. After a
        // guard timeout the status stays 0.
        if (status == 0 && reply->isFinished()) {
            const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (code.isValid())
                status = code.toInt();
        }
        reply->abort();
        delete reply;
    }
    return status;
}

void Delay(int milliseconds)
{
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // A nested loop may have been left early by an exit() elsewhere; make up the rest.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(milliseconds - clock.elapsed()));
}

QByteArray ResolvePropertyName(const QObject *object, const QString &name)
{
    // The name comes back in the object's own spelling. "TOOLTIP" on a widget yields "toolTip"
    // from this loop, while "Hint" resolves only through the mapping.
    if (!object || name.isEmpty())
        return {};
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property.name();
    }
    // The program's text names (Caption, Hint, Watermark, ...) map as the language tables see them.
    if (const QByteArray mapped = mappedTextPropertyName(object, name); !mapped.isEmpty())
        return mapped;
    for (const QByteArray &dynamic : object->dynamicPropertyNames()) {
        if (QString::fromLatin1(dynamic).compare(name, Qt::CaseInsensitive) == 0)
            return dynamic;
    }
    return {};
}

QVariant GetPropertyValue(const QObject *object, const QString &name)
{
    const QByteArray resolved = ResolvePropertyName(object, name);
    if (!resolved.isEmpty())
        return object->property(resolved.constData());
    // Captions that live outside the object, such as the tab of a tab page.
    bool ok = false;
    const QString text = textProperty(object, name, &ok);
    return ok ? QVariant(text) : QVariant();
}

bool SetPropertyValue(QObject *object, const QString &name, const QVariant &value)
{
    const QByteArray resolved = ResolvePropertyName(object, name);
    // With no resolvable name, only a value convertible to text can reach a tab or tool box
    // caption.
    if (resolved.isEmpty())
        return object && value.canConvert<QString>() && setTextProperty(object, name, value.toString());
    const int index = object->metaObject()->indexOfProperty(resolved.constData());
    // A declared read-only property is refused. An undeclared name, such as a dynamic one, has no
    // index, is set through setProperty and reports true.
    if (index >= 0 && !object->metaObject()->property(index).isWritable())
        return false;
    object->setProperty(resolved.constData(), value);
    return true;
}

QRect KeepRectOnScreen(const QRect &frame, const QRect &desktop, int workAreaBottom)
{
    QRect result = frame;
    // A frame crossing the desktop's right edge is pulled back to end on it; otherwise its left
    // edge is held at or right of the desktop's left. For example, with a 1920-wide desktop at 0
    // and a frame at 1800 with width 300, the new left is 1620.
    if (frame.left() + frame.width() > desktop.left() + desktop.width())
        result.moveLeft(desktop.left() + desktop.width() - frame.width());
    else
        result.moveLeft(qMax(frame.left(), desktop.left()));
    // Vertically the limit is the given work-area bottom, not the desktop's bottom, while the top
    // is still held at the desktop's top.
    if (frame.top() + frame.height() > workAreaBottom)
        result.moveTop(workAreaBottom - frame.height());
    else
        result.moveTop(qMax(frame.top(), desktop.top()));
    return result;
}

QRect MoveRectInside(const QRect &frame, const QRect &workArea)
{
    QRect result = frame;
    // Each coordinate is clamped between the area's start and start + size − frame size; an
    // oversized frame ends at the start. For example, an 800-wide area at 0 and a 900-wide frame
    // at 50 give maxLeft −100, so min(50, −100) = −100 and then max(−100, 0) = 0.
    const int maxLeft = workArea.left() + workArea.width() - frame.width();
    const int maxTop = workArea.top() + workArea.height() - frame.height();
    result.moveLeft(qMax(qMin(frame.left(), maxLeft), workArea.left()));
    result.moveTop(qMax(qMin(frame.top(), maxTop), workArea.top()));
    return result;
}
