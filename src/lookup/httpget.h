#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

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
