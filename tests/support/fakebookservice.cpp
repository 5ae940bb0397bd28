/*
 * Serves canned HTTP/1.1 answers on a loopback port for lookup tests. FakeBookService owns a
 * worker thread and a context object on it: start() creates a FakeHttpServer there and blocks
 * until it listens, and the destructor deletes the server there before stopping the thread. Each
 * socket buffers bytes until the blank line that ends the head, then the head is parsed into a
 * FakeRequest, answerFor picks the answer, record logs the request, and send writes the answer and
 * closes. The volume and route tables and the request log are shared between the test thread and
 * the server thread under m_mutex.
 */
#include "support/fakebookservice.h"

#include "lookup/httpstatus.h"
#include "lookup/isbn.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

// Limit on bytes buffered before the head's closing blank line arrives; a client that sends more
// than this without one is aborted.
const int MaxHeaderBytes = 64 * 1024;

// Form-style decoding: '+' becomes a space before percent decoding, so "a+b%2Bc" yields "a b+c",
// because an encoded plus is only decoded after the swap.
QString decodeQueryValue(QByteArray value)
{
    value.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

// Splits the head on LF and trims each line, so CRLF endings lose their CR. It fails only when the
// request line has fewer than two space-separated parts, and the HTTP version is not checked.
// Header names are lower-cased, and a repeated name keeps its last value. For example
// "/books/v1/volumes?q=isbn%3A1&startIndex=20" gives path "/books/v1/volumes", q "isbn:1",
// startIndex 20, and maxResults left at -1.
bool parseRequestHead(const QByteArray &head, FakeRequest *request)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2)
        return false;
    request->method = requestLine.at(0);
    request->target = requestLine.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or one that starts with a colon, is skipped.
        if (colon > 0)
            request->headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype mark = request->target.indexOf('?');
    const QByteArray rawPath = mark < 0 ? request->target : request->target.left(mark);
    request->path = QString::fromUtf8(QByteArray::fromPercentEncoding(rawPath));
    if (mark >= 0) {
        for (const QByteArray &pair : request->target.mid(mark + 1).split('&')) {
            const qsizetype eq = pair.indexOf('=');
            const QByteArray key = eq < 0 ? pair : pair.left(eq);
            const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
            // Only q, startIndex and maxResults are taken from the query; other keys are ignored.
            // toInt gives 0 for a non-numeric value, so "startIndex=x" counts as 0 rather than as
            // absent.
            if (key == "q")
                request->q = decodeQueryValue(value);
            else if (key == "startIndex")
                request->startIndex = value.toInt();
            else if (key == "maxResults")
                request->maxResults = value.toInt();
        }
    }
    return true;
}

// Encodes an 8x12 single-colour image in the given Qt image format into memory, which gives small,
// valid picture bodies for the cover routes.
QByteArray pictureBytes(const char *format)
{
    QImage image(8, 12, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Returns the page of "items" that starts at startIndex and is at most maxResults long; for 25
// items, start 20 and max 10, the page holds items 20 to 24. A body that is not a JSON object with
// an items array is returned unchanged. An empty page removes the key, as in the empty answer, and
// the result is re-serialised compactly.
QByteArray sliceItems(const QByteArray &json, int startIndex, int maxResults)
{
    QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return json;
    QJsonObject root = document.object();
    if (!root.value(QLatin1String("items")).isArray())
        return json;
    const QJsonArray items = root.value(QLatin1String("items")).toArray();
    QJsonArray page;
    // The bound is computed in qsizetype, so startIndex plus maxResults cannot overflow int.
    for (qsizetype i = startIndex; i < items.size() && i < qsizetype(startIndex) + maxResults; ++i)
        page.append(items.at(i));
    if (page.isEmpty())
        root.remove(QLatin1String("items"));
    else
        root.insert(QLatin1String("items"), page);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

// Lives on the service's thread; accepted sockets are made its children, so deleting the server
// also deletes every socket still open.
class FakeHttpServer : public QTcpServer
{
public:
    explicit FakeHttpServer(FakeBookService *service) : m_service(service)
    {
        connect(this, &QTcpServer::newConnection, this, &FakeHttpServer::acceptConnections);
    }

private:
    // Drains every pending connection, since one newConnection signal can stand for several.
    // Sockets delete themselves after disconnecting, and the readyRead lambda uses the socket as
    // its context, so the connection goes away with it.
    void acceptConnections()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readRequest(socket); });
        }
    }

    // Keeps per-socket state in dynamic properties: "buffer" holds bytes received before the head
    // is complete, and "answered" marks that this connection's single answer is already on its
    // way. Request bodies are never parsed; anything that arrives after the head is read and
    // discarded.
    void readRequest(QTcpSocket *socket)
    {
        if (socket->property("answered").toBool()) {
            socket->readAll();
            return;
        }
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // While the blank line is still missing, it keeps waiting unless more than 64 KiB has
            // arrived.
            if (buffer.size() > MaxHeaderBytes)
                socket->abort();
            else
                socket->setProperty("buffer", buffer);
            return;
        }
        // Set before parsing, so a malformed head also gets exactly one answer, the 400.
        socket->setProperty("answered", true);
        FakeRequest request;
        if (!parseRequestHead(buffer.left(end), &request)) {
            send(socket, FakeBookService::statusAnswer(400));
            return;
        }
        // The request is logged after its answer is chosen but before anything is written, so
        // waitForRequests can return while the client is still waiting for the reply.
        const FakeAnswer answer = m_service->answerFor(request);
        m_service->record(request);
        // A delayed answer goes out from a single-shot timer owned by the socket, so it is dropped
        // if the socket is deleted first. The QPointer and the state check also skip sockets that
        // closed in the meantime, and answer is captured by value because the local ends with this
        // call.
        if (answer.delayMs > 0) {
            const QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(answer.delayMs, socket, [this, guarded, answer] {
                if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
                    send(guarded, answer);
            });
        } else {
            send(socket, answer);
        }
    }

    // Content-Length always states the full body size, and every answer carries Connection: close.
    // extraHeaders are inserted as given, so each of their lines must already end in CRLF.
    void send(QTcpSocket *socket, const FakeAnswer &answer)
    {
        QByteArray reason = HttpStatusText(answer.status).aMessage.toLatin1();
        // Fallback reason phrase when no status text is known: "OK" for 200, otherwise the word
        // "Status".
        if (reason.isEmpty())
            reason = answer.status == 200 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Status");
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n";
        head += "Content-Type: " + answer.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += answer.extraHeaders;
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // The announced length stays the full size while only half the body is sent before the
        // connection is aborted, so the client sees a short read; for a 100-byte body, 50 bytes
        // arrive.
        if (answer.dropMidway) {
            socket->write(answer.body.left(answer.body.size() / 2));
            socket->flush();
            socket->abort();
            return;
        }
        socket->write(answer.body);
        socket->disconnectFromHost();
    }

    FakeBookService *m_service;
};

// An empty fixtureDir falls back to the lookup folder under KAVU_TEST_DATA. The built-in routes
// are inserted here, and setRoute with the same path replaces them.
FakeBookService::FakeBookService(const QString &fixtureDir) : m_fixtureDir(fixtureDir)
{
    if (m_fixtureDir.isEmpty())
        m_fixtureDir = qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/lookup");
    FakeAnswer png;
    png.body = pngPicture();
    png.contentType = QByteArrayLiteral("image/png");
    m_routes.insert(QStringLiteral("/images/cover.png"), png);
    FakeAnswer jpeg;
    jpeg.body = jpegPicture();
    jpeg.contentType = QByteArrayLiteral("image/jpeg");
    m_routes.insert(QStringLiteral("/images/cover.jpg"), jpeg);
    // /slow answers after 5000 ms with a body that claims one item; /broken answers 200 with only
    // the first half of its JSON.
    m_routes.insert(QStringLiteral("/slow"), slowAnswer(5000, QByteArrayLiteral("{\"totalItems\": 1}")));
    m_routes.insert(QStringLiteral("/broken"),
                    brokenJsonAnswer(QByteArrayLiteral("{\"kind\": \"books#volumes\", \"totalItems\": 1}")));
    FakeAnswer dropped;
    // /dropped serves three generated volumes but cuts the body off midway.
    dropped.body = generatedVolumes(3);
    dropped.dropMidway = true;
    m_routes.insert(QStringLiteral("/dropped"), dropped);
}

// Nothing to do if start was never called. The server is deleted on its own thread, because its
// sockets live there; the call blocks until that is done. Then the thread's event loop is stopped
// and joined before the context object and the thread are deleted.
FakeBookService::~FakeBookService()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            delete m_server;
            m_server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_context;
    delete m_thread;
}

// A second call creates nothing and only reports whether the first one got a port. Otherwise it
// starts the thread and creates the server on it with a blocking queued call, so listening,
// m_server and m_port are all set before it returns. Port 0 lets the system choose a free port on
// the loopback address. If listening fails, the thread keeps running and m_port stays 0.
bool FakeBookService::start()
{
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("FakeBookService"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    m_thread->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        m_context,
        [this, &listening] {
            m_server = new FakeHttpServer(this);
            listening = m_server->listen(QHostAddress::LocalHost, 0);
            m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

// Before a successful start the port in this text is 0.
QString FakeBookService::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

// Reads the file from the fixture folder; a missing or unreadable file gives an empty array.
QByteArray FakeBookService::fixture(const QString &fixtureFile) const
{
    QFile file(QDir(m_fixtureDir).filePath(fixtureFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// An empty file is treated like a missing one: false is returned and nothing is registered.
bool FakeBookService::addVolumesFile(const QString &q, const QString &fixtureFile)
{
    const QByteArray json = fixture(fixtureFile);
    if (json.isEmpty())
        return false;
    addVolumes(q, json);
    return true;
}

void FakeBookService::addVolumes(const QString &q, const QByteArray &json)
{
    FakeAnswer answer;
    answer.body = json;
    setVolumesAnswer(q, answer);
}

// Setting an answer for a q that already has one replaces it.
void FakeBookService::setVolumesAnswer(const QString &q, const FakeAnswer &answer)
{
    QMutexLocker lock(&m_mutex);
    m_volumes.insert(q, answer);
}

void FakeBookService::setRoute(const QString &path, const FakeAnswer &answer)
{
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, answer);
}

// Returns a copy, so the test can iterate over it while the server thread keeps appending.
QList<FakeRequest> FakeBookService::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// Filters on the decoded path, so the query part and its encoding do not affect the match.
QList<FakeRequest> FakeBookService::volumeRequests() const
{
    QList<FakeRequest> result;
    for (const FakeRequest &request : requests()) {
        if (request.path == QLatin1String("/books/v1/volumes"))
            result.append(request);
    }
    return result;
}

void FakeBookService::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

// Polls every 10 ms until at least count requests are logged or timeoutMs has passed, and checks
// once more after the deadline. It counts every request since the last clearRequests, not only
// volume requests.
bool FakeBookService::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (requests().size() >= count)
            return true;
        QThread::msleep(10);
    }
    return requests().size() >= count;
}

void FakeBookService::record(const FakeRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}

// Runs on the server thread for each parsed request, holding the mutex against concurrent set-up
// calls. Any method other than GET gets 405. Volume answers are looked up by the exact decoded q,
// and an unknown q falls back to an empty body with totalItems 0.
FakeAnswer FakeBookService::answerFor(FakeRequest &request) const
{
    QMutexLocker lock(&m_mutex);
    if (request.method != "GET")
        return statusAnswer(405);
    if (request.path == QLatin1String("/books/v1/volumes")) {
        // maxResults 0 and -1 (absent) both pass: -1 later means the default page of 10, and 0
        // gives a page without items.
        if (request.maxResults > 40 || request.maxResults < -1)
            return statusAnswer(400, QByteArrayLiteral("{\"error\": {\"code\": 400, \"message\": "
                                                       "\"Invalid value for maxResults\"}}"));
        FakeAnswer answer = m_volumes.value(request.q, [] {
            FakeAnswer empty;
            empty.body = QByteArrayLiteral("{\"kind\": \"books#volumes\", \"totalItems\": 0}");
            return empty;
        }());
        // Paging applies only to 200 answers that are neither dropped nor marked with pageItems
        // false, so error bodies and truncated bodies go out exactly as stored. A negative
        // startIndex, including an absent one, starts at 0.
        if (answer.pageItems && answer.status == 200 && !answer.dropMidway) {
            const int start = qMax(0, request.startIndex);
            const int max = request.maxResults < 0 ? 10 : request.maxResults;
            answer.body = sliceItems(answer.body, start, max);
        }
        return answer;
    }
    // Routes are matched by exact decoded path before the /status/ pattern, so setRoute can
    // override a single status path.
    if (m_routes.contains(request.path))
        return m_routes.value(request.path);
    // "/status/503" answers 503 with the default error body; a code that is not a number or lies
    // outside 100..599 falls through to 404. mid(8) skips the eight characters of "/status/".
    if (request.path.startsWith(QLatin1String("/status/"))) {
        bool ok = false;
        const int status = request.path.mid(8).toInt(&ok);
        if (ok && status >= 100 && status <= 599)
            return statusAnswer(status);
    }
    return statusAnswer(404);
}

// An empty body is replaced by a minimal error object, e.g. 429 gives {"error": {"code": 429}};
// the content type stays JSON.
FakeAnswer FakeBookService::statusAnswer(int status, const QByteArray &body)
{
    FakeAnswer answer;
    answer.status = status;
    answer.body = body.isEmpty() ? QByteArrayLiteral("{\"error\": {\"code\": ") + QByteArray::number(status) +
                                       QByteArrayLiteral("}}")
                                 : body;
    return answer;
}

// An empty body defaults to the empty volumes answer with totalItems 0.
FakeAnswer FakeBookService::slowAnswer(int delayMs, const QByteArray &body)
{
    FakeAnswer answer;
    answer.delayMs = delayMs;
    answer.body =
        body.isEmpty() ? QByteArrayLiteral("{\"kind\": \"books#volumes\", \"totalItems\": 0}") : body;
    return answer;
}

// Keeps the first half of json, rounded down (41 bytes give 20), and turns paging off for it.
FakeAnswer FakeBookService::brokenJsonAnswer(const QByteArray &json)
{
    FakeAnswer answer;
    answer.body = json.left(json.size() / 2);
    answer.pageItems = false;
    return answer;
}

// Builds a volumes body with totalItems items numbered from 1. Each ISBN body is "978300" followed
// by the item number zero-padded to six digits, e.g. item 7 gives "978300000007", and the ISBN-13
// comes from BuildISBNPair with an empty first argument. With pdfEvery 3, items 3, 6 and 9 get a
// PDF entry. For totalItems 0 or less the items key is left out, as in the empty answer.
QByteArray FakeBookService::generatedVolumes(int totalItems, int pdfEvery)
{
    QJsonArray items;
    for (int i = 1; i <= totalItems; ++i) {
        const QString body = QStringLiteral("978300%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString isbn13 = BuildISBNPair(QString(), body).sISBN13;
        QJsonObject volumeInfo{
            {QStringLiteral("title"), QStringLiteral("Buch %1").arg(i)},
            {QStringLiteral("authors"), QJsonArray{QStringLiteral("Autor %1").arg(i)}},
            {QStringLiteral("publisher"), QStringLiteral("Testverlag")},
            {QStringLiteral("publishedDate"), QStringLiteral("2020")},
            {QStringLiteral("industryIdentifiers"),
             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("ISBN_13")},
                                    {QStringLiteral("identifier"), isbn13}}}},
            {QStringLiteral("previewLink"), QStringLiteral("http://books.example/preview/%1").arg(i)},
        };
        QJsonObject accessInfo{
            {QStringLiteral("webReaderLink"), QStringLiteral("http://books.example/reader/%1").arg(i)}};
        if (pdfEvery > 0 && i % pdfEvery == 0) {
            accessInfo.insert(QStringLiteral("pdf"),
                              QJsonObject{{QStringLiteral("isAvailable"), true},
                                          {QStringLiteral("downloadLink"),
                                           QStringLiteral("http://books.example/pdf/%1").arg(i)}});
        }
        items.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("books#volume")},
                                 {QStringLiteral("id"), QStringLiteral("gen%1").arg(i)},
                                 {QStringLiteral("volumeInfo"), volumeInfo},
                                 {QStringLiteral("accessInfo"), accessInfo}});
    }
    QJsonObject root{{QStringLiteral("kind"), QStringLiteral("books#volumes")},
                     {QStringLiteral("totalItems"), totalItems}};
    if (!items.isEmpty())
        root.insert(QStringLiteral("items"), items);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray FakeBookService::pngPicture()
{
    return pictureBytes("PNG");
}

QByteArray FakeBookService::jpegPicture()
{
    return pictureBytes("JPEG");
}
