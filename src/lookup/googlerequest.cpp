/*
 * Builds the volumes query for one ISBN, fetches it with the blocking HttpGet and maps the answer
 * into a TMyGoogleRequestResult, taking fallback texts from the status table.
 */
#include "lookup/googlerequest.h"

#include "base/installconfig.h"
#include "lookup/httpget.h"
#include "lookup/httpstatus.h"
#include "lookup/searchquery.h"

TMyGoogleRequestResult RequestBookByISBN(const QString &isbn)
{
    return RequestBookByISBN(isbn, InstallConfig().ServiceOrigin);
}

TMyGoogleRequestResult RequestBookByISBN(const QString &isbn, const QString &serviceOrigin, int timeoutMs)
{
    const QString address = NormalizedServiceOrigin(serviceOrigin) +
                            QStringLiteral("books/v1/volumes?q=isbn:") +
                            QString::fromLatin1(EncodeQueryText(isbn));
    THttpGetOptions options;
    options.TimeoutMs = timeoutMs;
    options.Headers.append({QByteArrayLiteral("User-Agent"), BookRequestUserAgent});
    const THttpAnswer answer = HttpGet(QUrl::fromEncoded(address.toLatin1()), options);

    TMyGoogleRequestResult result;
    result.StatusCode = answer.StatusCode;
    const TStatusCode status = HttpStatusText(answer.StatusCode);
    // With an answer, ErrorEMessage is the German table text, which is empty for 200 and any code
    // outside the table; without one, the transport's text is preferred.
    result.ErrorMessage = answer.ErrorText.isEmpty() ? status.aMessage : answer.ErrorText;
    if (answer.Answered) {
        result.JSONString = QString::fromUtf8(answer.Body);
        result.ErrorEMessage = status.aDescription;
    } else {
        result.ErrorEMessage = answer.ErrorText.isEmpty() ? status.aDescription : answer.ErrorText;
    }
    return result;
}
