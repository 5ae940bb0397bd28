#pragma once

#include <QByteArray>
#include <QString>

struct TMyGoogleRequestResult
{
    QString JSONString;    // the answer's body; empty when no answer arrived
    int StatusCode = 0;    // the HTTP status, 0 when there was none
    QString ErrorMessage;  // the transport's message, else the status's reason phrase
    QString ErrorEMessage; // a longer German explanation
};

// The browser identification the single-ISBN request sends.
inline const QByteArray BookRequestUserAgent =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                      "Chrome/123.0.0.0 Safari/537.36");

inline constexpr int DefaultLookupTimeoutMs = 15000;

// One volumes request for one ISBN on the configured service origin; blocks the calling thread with a
// local event loop, never longer than the timeout allows, and never throws.
TMyGoogleRequestResult RequestBookByISBN(const QString &isbn);
TMyGoogleRequestResult RequestBookByISBN(const QString &isbn, const QString &serviceOrigin,
                                         int timeoutMs = DefaultLookupTimeoutMs);
