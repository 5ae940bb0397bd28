#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct THttpAnswer
{
    bool Answered = false; // an HTTP status line arrived and the body was read completely
    int StatusCode = 0;
    QString ReasonPhrase;
    QByteArray Body;
    QString ErrorText; // the transport's message; empty when nothing went wrong
    bool TimedOut = false;
    bool TooLarge = false;
    int RetryAfterSeconds = -1; // the Retry-After header in seconds, -1 when absent or a date
};

struct THttpGetOptions
{
    QList<QPair<QByteArray, QByteArray>> Headers;
    int TimeoutMs = 15000;                // also bounds the whole transfer (four times this)
    qint64 MaxBytes = 32LL * 1024 * 1024; // larger answers are dropped, not read into memory
};

// A blocking GET that runs a local event loop on the calling thread (the UI thread or a worker).
// Never throws and never waits longer than the options allow. With a null manager a fresh one is
// used for this one request.
THttpAnswer HttpGet(const QUrl &url, const THttpGetOptions &options = {},
                    QNetworkAccessManager *manager = nullptr);

// One GET driven by the caller's event loop, with the limits of the options: the transfer timeout,
// an overall deadline of four times it, and the body cut off at MaxBytes while it arrives (a
// small read buffer keeps the transport from piling up more). done() comes once, on the thread
// that created the object; abort() ends it early as a time-out does.
class HttpTransfer : public QObject
{
    Q_OBJECT
public:
    HttpTransfer(const QUrl &url, const THttpGetOptions &options, QNetworkAccessManager *manager,
                 QObject *parent = nullptr);
    ~HttpTransfer() override;

    bool isDone() const { return m_done; }
    const THttpAnswer &answer() const { return m_answer; }
    void abort();

signals:
    void progress(qint64 received, qint64 total);
    void done();

private:
    void collect();
    void finish();

    THttpGetOptions m_options;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    THttpAnswer m_answer;
    bool m_tooLarge = false;
    bool m_deadlineHit = false;
    bool m_done = false;
};
