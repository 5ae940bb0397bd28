#include "lookup/httpget.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

THttpAnswer HttpGet(const QUrl &url, const THttpGetOptions &options, QNetworkAccessManager *manager)
{
    THttpAnswer answer;
    std::unique_ptr<QNetworkAccessManager> ownManager;
    if (!manager) {
        ownManager = std::make_unique<QNetworkAccessManager>();
        manager = ownManager.get();
    }

    QNetworkRequest request(url);
    for (const auto &header : options.Headers)
        request.setRawHeader(header.first, header.second);
    const int timeoutMs = qMax(1, options.TimeoutMs);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkReply *reply = manager->get(request);
    // A small read buffer makes the transport wait for us, so an endless body never piles up in
    // memory behind the cap; the body is collected here and cut off at the cap.
    reply->setReadBufferSize(256 * 1024);
    QEventLoop loop;
    bool tooLarge = false;
    bool deadlineHit = false;
    QByteArray body;
    auto collect = [&] {
        if (tooLarge)
            return;
        body += reply->read(options.MaxBytes + 1 - body.size());
        if (body.size() > options.MaxBytes || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() >
                                                   options.MaxBytes) {
            tooLarge = true;
            body.clear();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, collect);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, collect);
    // The transfer timeout restarts on every byte; a service that trickles must still end.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        deadlineHit = true;
        reply->abort();
    });
    deadline.start(timeoutMs * 4);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.StatusCode = status.isValid() ? status.toInt() : 0;
    answer.ReasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = reply->error();
    answer.TimedOut = deadlineHit || error == QNetworkReply::TimeoutError ||
                      (error == QNetworkReply::OperationCanceledError && !tooLarge);
    if (tooLarge) {
        answer.ErrorText = QStringLiteral("Die Antwort des Servers ist zu groß.");
    } else if (answer.TimedOut) {
        answer.ErrorText =
            QStringLiteral("Zeitüberschreitung: der Server hat nicht rechtzeitig geantwortet.");
    } else if (error != QNetworkReply::NoError && answer.StatusCode == 0) {
        answer.ErrorText = reply->errorString();
    }
    // An HTTP error status is an answer; an interrupted, oversized or garbled transfer is not.
    const bool transferBroken =
        tooLarge || answer.TimedOut ||
        (error != QNetworkReply::NoError &&
         (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure));
    answer.Answered = answer.StatusCode > 0 && !transferBroken;
    if (answer.Answered) {
        collect();
        answer.Body = tooLarge ? QByteArray() : std::move(body);
        answer.Answered = !tooLarge;
    }
    answer.TooLarge = tooLarge;
    if (tooLarge)
        answer.ErrorText = QStringLiteral("Die Antwort des Servers ist zu groß.");
    if (!answer.Answered && answer.ErrorText.isEmpty())
        answer.ErrorText = reply->errorString();
    bool secondsOk = false;
    const int retryAfter = reply->rawHeader("Retry-After").trimmed().toInt(&secondsOk);
    if (secondsOk && retryAfter >= 0)
        answer.RetryAfterSeconds = retryAfter;
    delete reply;
    return answer;
}
