#pragma once

// FakeBookService: a small HTTP/1.1 server on 127.0.0.1 (a free port chosen by the system) that
// stands in for the book-search service in tests. It runs on a thread of its own, so the code under
// test may block the test thread (RequestBookByISBN) or run on a worker task.
//
//   FakeBookService service;                        // fixtures from $KAVU_TEST_DATA/lookup
//   QVERIFY(service.start());
//   QVERIFY(service.addVolumesFile("isbn:9780008117498", "isbn_9780008117498_single.json"));
//   service.addVolumes("intitle:Kochbuch", FakeBookService::generatedVolumes(250));
//   service.setVolumesAnswer("isbn:1", FakeBookService::statusAnswer(429));
//   search.setServiceOrigin(service.origin());      // or InstallConfig().ServiceOrigin = ...
//   ... run the code under test ...
//   QCOMPARE(service.requests().at(0).q, "intitle:Kochbuch");
//
// books/v1/volumes answers are chosen by the decoded q parameter; an unknown q gets the empty answer
// (totalItems 0). Like the real service, "items" is sliced by startIndex and maxResults (10 when not
// given) and maxResults above 40 is refused with 400. Other paths are served from a route table with
// these built in: /images/cover.png, /images/cover.jpg, /status/<code>, /slow (answers after 5 s),
// /broken (200 with JSON cut in half), /dropped (connection closed in the middle of the body).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

class QObject;
class QThread;
class FakeHttpServer;

struct FakeAnswer
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("application/json; charset=UTF-8");
    int delayMs = 0;         // wait this long before answering
    bool dropMidway = false; // announce the full length, send half the body, close the connection
    bool pageItems = true;   // volumes answers: slice "items" by startIndex/maxResults
    QByteArray extraHeaders; // further header lines, each ending in "\r\n" (Retry-After, Content-Encoding)
};

struct FakeRequest
{
    QByteArray method;
    QByteArray target;                     // path and query as sent
    QString path;                          // decoded path
    QString q;                             // decoded q parameter (volumes requests)
    int startIndex = -1;                   // -1 when absent
    int maxResults = -1;                   // -1 when absent
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

class FakeBookService
{
public:
    explicit FakeBookService(const QString &fixtureDir = QString());
    ~FakeBookService();
    FakeBookService(const FakeBookService &) = delete;
    FakeBookService &operator=(const FakeBookService &) = delete;

    bool start();
    quint16 port() const { return m_port; }
    QString origin() const; // "http://127.0.0.1:<port>/"

    // Volumes answers by query text (as the program builds it, e.g. "intitle:Kochbuch+subject:Fantasy").
    bool addVolumesFile(const QString &q, const QString &fixtureFile);
    void addVolumes(const QString &q, const QByteArray &json);
    void setVolumesAnswer(const QString &q, const FakeAnswer &answer);
    // Any other path, e.g. "/images/big.png".
    void setRoute(const QString &path, const FakeAnswer &answer);

    QList<FakeRequest> requests() const;
    QList<FakeRequest> volumeRequests() const;
    void clearRequests();
    bool waitForRequests(int count, int timeoutMs = 5000) const;

    QByteArray fixture(const QString &fixtureFile) const;
    static FakeAnswer statusAnswer(int status, const QByteArray &body = QByteArray());
    static FakeAnswer slowAnswer(int delayMs, const QByteArray &body = QByteArray());
    static FakeAnswer brokenJsonAnswer(const QByteArray &json);
    // totalItems items "Buch 1" ... with author, publisher, ISBN-13 and a web-reader link; every
    // pdfEvery-th item (1-based) also has a PDF link (0: none).
    static QByteArray generatedVolumes(int totalItems, int pdfEvery = 0);
    static QByteArray pngPicture();
    static QByteArray jpegPicture();

private:
    friend class FakeHttpServer;
    FakeAnswer answerFor(FakeRequest &request) const;
    void record(const FakeRequest &request);

    QString m_fixtureDir;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives on m_thread; runs set-up and tear-down there
    FakeHttpServer *m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QMap<QString, FakeAnswer> m_volumes;
    QMap<QString, FakeAnswer> m_routes;
    QList<FakeRequest> m_requests;
};
