#pragma once

#include "lookup/httpget.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;

// Downloads one address into memory without blocking the caller's thread: the transfer runs in
// the network stack's own threads and the outcome arrives as a signal on the thread that created
// this object, with the same limits as HttpGet. A new start() or cancel() drops the running one;
// a cancelled download reports nothing.
class DownloadToMemory : public QObject
{
    Q_OBJECT
public:
    explicit DownloadToMemory(QObject *parent = nullptr);
    ~DownloadToMemory() override;

    void start(const QUrl &url, const THttpGetOptions &options = {});
    void cancel();
    bool isRunning() const { return m_transfer != nullptr; }

signals:
    void progress(qint64 received, qint64 total); // total -1 when the size is not announced
    void finished(const QByteArray &bytes);       // a 200 answer, complete and within the cap
    void failed(const QString &errorText);        // no answer, an error status or the cap reached

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<HttpTransfer> m_transfer;
};
