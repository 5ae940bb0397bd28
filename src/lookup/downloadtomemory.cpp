/*
 * Keeps at most one HttpTransfer running and turns its outcome into signals without blocking:
 * start() drops any running transfer, builds a new one on the object's own network manager and
 * forwards its progress. When the transfer is done, a complete 200 answer is emitted as finished()
 * and anything else as failed() with a status or transport text; cancel() disconnects before
 * aborting, so a cancelled or replaced download emits neither.
 */
#include "lookup/downloadtomemory.h"

#include "lookup/httpstatus.h"

#include <QNetworkAccessManager>

DownloadToMemory::DownloadToMemory(QObject *parent)
    : QObject(parent), m_manager(std::make_unique<QNetworkAccessManager>())
{
}

DownloadToMemory::~DownloadToMemory()
{
    cancel();
}

void DownloadToMemory::start(const QUrl &url, const THttpGetOptions &options)
{
    cancel();
    auto *transfer = new HttpTransfer(url, options, m_manager.get(), this);
    m_transfer = transfer;
    connect(transfer, &HttpTransfer::progress, this, &DownloadToMemory::progress);
    // The answer is copied before deleteLater(), and m_transfer is cleared first so isRunning()
    // already reports false to receivers of finished() or failed().
    connect(transfer, &HttpTransfer::done, this, [this, transfer] {
        const THttpAnswer answer = transfer->answer();
        m_transfer = nullptr;
        transfer->deleteLater();
        if (answer.Answered && answer.StatusCode == 200) {
            emit finished(answer.Body);
            return;
        }
        QString why = answer.ErrorText;
        if (answer.Answered) {
            // An answered error status becomes for example "429 Too Many Requests"; with an empty
            // phrase and a code outside the status table, only the number remains after trimming.
            why = answer.ReasonPhrase.trimmed().isEmpty() ? HttpStatusText(answer.StatusCode).aMessage
                                                          : answer.ReasonPhrase;
            why = QStringLiteral("%1 %2").arg(answer.StatusCode).arg(why).trimmed();
        }
        emit failed(why);
    });
}

void DownloadToMemory::cancel()
{
    if (!m_transfer)
        return;
    HttpTransfer *transfer = m_transfer;
    m_transfer = nullptr;
    disconnect(transfer, nullptr, this, nullptr);
    transfer->abort();
    transfer->deleteLater();
}
