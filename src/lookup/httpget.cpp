/*
 * Runs one HTTP GET through QNetworkReply under three limits: the per-byte transfer timeout, an
 * overall deadline of four times that, and the byte cap enforced in collect(). The reply's signals
 * feed the body as it arrives, and finish() turns the status, error code and buffered bytes into
 * one THttpAnswer before emitting done(). HttpGet wraps a transfer in a local event loop that
 * quits on done(). abort() and the deadline both set m_deadlineHit, so finish() reports either as
 * a time-out.
 */
#include "lookup/httpget.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

HttpTransfer::HttpTransfer(const QUrl &url, const THttpGetOptions &options, QNetworkAccessManager *manager,
                           QObject *parent)
    : QObject(parent), m_options(options)
{
    QNetworkRequest request(url);
    for (const auto &header : options.Headers)
        request.setRawHeader(header.first, header.second);
    // Clamped to at least 1 ms because a transfer timeout of 0 turns Qt's timeout off; with the
    // default 15000 ms the deadline below fires after 60000 ms.
    const int timeoutMs = qMax(1, options.TimeoutMs);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    m_reply = manager->get(request);
    // A small read buffer makes the transport wait for us, so an endless body never piles up in
    // memory behind the cap; the body is collected here and cut off at the cap.
    m_reply->setReadBufferSize(256 * 1024);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransfer::collect);
    // Header arrival also runs collect(), so an announced Content-Length beyond MaxBytes aborts
    // the reply before any body byte is read.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::collect);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::progress);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransfer::finish);
    // The transfer timeout restarts on every byte; a service that trickles must still end.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_deadlineHit = true;
        if (m_reply)
            m_reply->abort();
    });
    m_deadline.start(timeoutMs * 4);
}

HttpTransfer::~HttpTransfer()
{
    if (m_reply) {
        // Disconnecting first keeps the finished() that abort() emits from reaching finish() on an
        // object being destroyed.
        disconnect(m_reply, nullptr, this, nullptr);
        if (!m_done)
            m_reply->abort();
        delete m_reply;
    }
}

void HttpTransfer::abort()
{
    if (!m_reply || m_done)
        return;
    m_deadlineHit = true;
    m_reply->abort();
}

void HttpTransfer::collect()
{
    if (m_tooLarge || !m_reply)
        return;
    // Checked before reading: an announced length beyond the cap is refused unread.
    m_body += m_reply->read(m_options.MaxBytes + 1 - m_body.size());
    if (m_body.size() > m_options.MaxBytes ||
        m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_options.MaxBytes) {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

void HttpTransfer::finish()
{
    if (m_done || !m_reply)
        return;
    m_done = true;
    m_deadline.stop();
    // What is still buffered belongs to the body (or shows it is too large).
    if (m_reply->error() == QNetworkReply::NoError || m_reply->bytesAvailable() > 0)
        collect();
    QNetworkReply *reply = m_reply;
    THttpAnswer &answer = m_answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.StatusCode = status.isValid() ? status.toInt() : 0;
    answer.ReasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = reply->error();
    // A cancelled reply counts as a time-out unless collect() cancelled it for the cap.
    answer.TimedOut = m_deadlineHit || error == QNetworkReply::TimeoutError ||
                      (error == QNetworkReply::OperationCanceledError && !m_tooLarge);
    if (m_tooLarge) {
        answer.ErrorText = QStringLiteral("Die Antwort des Servers ist zu groß.");
    } else if (answer.TimedOut) {
        answer.ErrorText =
            QStringLiteral("Zeitüberschreitung: der Server hat nicht rechtzeitig geantwortet.");
    } else if (error != QNetworkReply::NoError && answer.StatusCode == 0) {
        answer.ErrorText = reply->errorString();
    }
    // An HTTP error status is an answer; an interrupted, oversized or garbled transfer is not.
    const bool transferBroken =
        m_tooLarge || answer.TimedOut ||
        (error != QNetworkReply::NoError &&
         (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure));
    answer.Answered = answer.StatusCode > 0 && !transferBroken;
    if (answer.Answered) {
        answer.Answered = !m_tooLarge;
        answer.Body = m_tooLarge ? QByteArray() : std::move(m_body);
    }
    answer.TooLarge = m_tooLarge;
    if (m_tooLarge)
        answer.ErrorText = QStringLiteral("Die Antwort des Servers ist zu groß.");
    if (!answer.Answered && answer.ErrorText.isEmpty())
        answer.ErrorText = reply->errorString();
    bool secondsOk = false;
    // Only the seconds form of Retry-After parses as an integer; an HTTP-date fails toInt() and
    // leaves RetryAfterSeconds at -1.
    const int retryAfter = reply->rawHeader("Retry-After").trimmed().toInt(&secondsOk);
    if (secondsOk && retryAfter >= 0)
        answer.RetryAfterSeconds = retryAfter;
    m_body.clear();
    emit done();
}

THttpAnswer HttpGet(const QUrl &url, const THttpGetOptions &options, QNetworkAccessManager *manager)
{
    // Declared before the transfer so it is destroyed after it: the transfer deletes its reply
    // while the manager still exists.
    std::unique_ptr<QNetworkAccessManager> ownManager;
    if (!manager) {
        ownManager = std::make_unique<QNetworkAccessManager>();
        manager = ownManager.get();
    }
    HttpTransfer transfer(url, options, manager);
    QEventLoop loop;
    QObject::connect(&transfer, &HttpTransfer::done, &loop, &QEventLoop::quit);
    // The loop is skipped when the transfer is already done, because done() comes only once; user
    // input events wait until the loop returns.
    if (!transfer.isDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return transfer.answer();
}
