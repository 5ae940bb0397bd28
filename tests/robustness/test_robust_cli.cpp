// kavu-cli against a misbehaving book-search service, hostile input files and a busy catalogue:
// every command that got no real answer exits 1 with the reason, nothing reaches the terminal raw.
#include "db/cataloguelock.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "lookup/downloadtomemory.h"
#include "lookup/httpget.h"
#include "support/clirun.h"
#include "support/fakebookservice.h"

#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Lets FakeAnswer be a QTest data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(FakeAnswer)

namespace {

// Runs the built kavu-cli program; the build supplies its path as KAVU_CLI_PATH.
CliRun runCli(const QStringList &arguments)
{
    return runKavuCli(QStringLiteral(KAVU_CLI_PATH), arguments);
}

QByteArray readFileBytes(const QString &path)
{
    // A file that cannot be opened yields an empty array, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes a terminal would act on: C0 controls other than tab and line feed, DEL, and C1 controls.
bool hasTerminalControls(const QByteArray &utf8)
{
    // Decodes to UTF-16 first, so a C1 control stored as two UTF-8 bytes (U+009B as C2 9B) is
    // caught as one character.
    for (const QChar ch : QString::fromUtf8(utf8)) {
        const char16_t c = ch.unicode();
        if ((c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0))
            return true;
    }
    return false;
}

qint64 peakMemoryKb()
{
    // Linux only: VmHWM is the peak resident size in kB, and -1 means it could not be read.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Answers every request with a 200 whose body never ends, as fast as the client takes it.
class EndlessServer : public QTcpServer
{
public:
    EndlessServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // The header is written once per socket, even when more request bytes arrive
                    // later.
                    if (socket->property("started").toBool())
                        return;
                    socket->readAll();
                    socket->setProperty("started", true);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
                    feed(socket);
                });
                // Each time data has gone out the queue is refilled, so the body never ends while
                // the client keeps reading.
                connect(socket, &QTcpSocket::bytesWritten, socket, [socket] { feed(socket); });
                // Sockets are freed when the client hangs up.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    // Keeps at most four 1 MB chunks of blanks queued, which bounds the server's own memory, and
    // stops once the socket is no longer connected.
    static void feed(QTcpSocket *socket)
    {
        static const QByteArray chunk(1024 * 1024, ' ');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size())
            socket->write(chunk);
    }
};

} // namespace

class TestRobustCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serviceFaultsFailEveryCommand_data();
    void serviceFaultsFailEveryCommand();
    void searchStopsAskingAfter429();
    void parseRefusesWhatIsNoAnswer_data();
    void parseRefusesWhatIsNoAnswer();
    void controlCharactersNeverReachTheTerminal();
    void coverIsReadBoundedAndDecodedWhole_data();
    void coverIsReadBoundedAndDecodedWhole();
    void leftoverLockFileAndReadersBesideAWriter();
    void endlessAnswerStopsAtTheCap();
    void downloadToMemoryNeverBlocks_data();
    void downloadToMemoryNeverBlocks();
    void cancelledDownloadReportsNothing();

private:
    // m_config, written in initTestCase, points the CLI at m_service for every command that takes
    // --config.
    QTemporaryDir m_dir;
    FakeBookService m_service;
    QString m_config;
};

void TestRobustCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_service.start());
    m_config = m_dir.filePath("kavu3.ini");
    // The INI names the fake service as the origin for book search.
    QVERIFY(writeFile(m_config, "[BookSearch]\nOrigin=" + m_service.origin().toUtf8() + "\n"));
}

void TestRobustCli::serviceFaultsFailEveryCommand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FakeAnswer>("answer");

    // pageItems is switched off so the service returns the body exactly as given.
    auto body = [](const QByteArray &bytes, const QByteArray &type = "application/json") {
        FakeAnswer answer;
        answer.body = bytes;
        answer.contentType = type;
        answer.pageItems = false;
        return answer;
    };
    // Starts with the gzip magic bytes, then text that is no deflate stream.
    FakeAnswer gzip = body("\x1f\x8b\x08\x00garbage that is no deflate stream");
    gzip.extraHeaders = "Content-Encoding: gzip\r\n";
    FakeAnswer redirect = FakeBookService::statusAnswer(301);
    // A redirect to a non-HTTP address, which must not be followed.
    redirect.extraHeaders = "Location: ftp://elsewhere.example/\r\n";
    FakeAnswer dropped = body(FakeBookService::generatedVolumes(3));
    // The service closes the connection part way through an otherwise valid answer.
    dropped.dropMidway = true;

    QTest::newRow("429") << "A429" << FakeBookService::statusAnswer(429);
    QTest::newRow("404") << "A404" << FakeBookService::statusAnswer(404);
    QTest::newRow("503") << "A503" << FakeBookService::statusAnswer(503);
    QTest::newRow("redirect not followed") << "A301" << redirect;
    QTest::newRow("html page") << "Ahtml" << body("<html><body>Sorry</body></html>", "text/html");
    QTest::newRow("empty 200") << "Aempty" << body(QByteArray());
    QTest::newRow("cut body") << "Acut" << FakeBookService::brokenJsonAnswer(FakeBookService::generatedVolumes(3));
    QTest::newRow("json array") << "Aarray" << body("[1, 2, 3]");
    QTest::newRow("service error object") << "Aerror" << body("{\"error\": {\"code\": 403, \"message\": \"quota\"}}");
    QTest::newRow("corrupt gzip") << "Agzip" << gzip;
    QTest::newRow("dropped connection") << "Adrop" << dropped;
}

void TestRobustCli::serviceFaultsFailEveryCommand()
{
    QFETCH(QString, text);
    QFETCH(FakeAnswer, answer);
    // Both query forms get the same faulty answer, so lookup by ISBN and search by title each meet
    // it.
    m_service.setVolumesAnswer(QStringLiteral("isbn:") + text, answer);
    m_service.setVolumesAnswer(QStringLiteral("intitle:") + text, answer);

    const CliRun lookup = runCli({"--config", m_config, "lookup", "--isbn", text});
    QVERIFY2(lookup.exitCode == 1, lookup.out + lookup.err);
    // Every failure is reported on stderr with the program prefix and exit code 1.
    QVERIFY(lookup.err.startsWith("kavu-cli: "));
    const CliRun search = runCli({"--config", m_config, "search", "--title", text});
    QVERIFY2(search.exitCode == 1, search.out + search.err);
    QVERIFY(search.err.startsWith("kavu-cli: "));
}

void TestRobustCli::searchStopsAskingAfter429()
{
    // Clears the request log so the count below covers only this search.
    m_service.clearRequests();
    m_service.setVolumesAnswer("intitle:Ansturm", FakeBookService::statusAnswer(429));
    const CliRun run = runCli({"--config", m_config, "search", "--title", "Ansturm", "--limit", "2000"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Too Many Requests"), run.err.constData());
    // A limit of 2000 invites further page requests; exactly one reaching the service shows the
    // 429 ended the search.
    QCOMPARE(m_service.volumeRequests().size(), 1);
}

void TestRobustCli::parseRefusesWhatIsNoAnswer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("html") << "page.html" << QByteArray("<html>Not found</html>");
    QTest::newRow("empty") << "empty.json" << QByteArray();
    QTest::newRow("cut") << "cut.json" << FakeBookService::generatedVolumes(2).left(100);
    QTest::newRow("array") << "array.json" << QByteArray("[{\"totalItems\": 1}]");
    QTest::newRow("system file") << "/etc/passwd" << QByteArray();
    // /dev/zero never ends, so parse must bound how much it reads rather than read to end of file.
    QTest::newRow("endless device") << "/dev/zero" << QByteArray();
}

void TestRobustCli::parseRefusesWhatIsNoAnswer()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    // Absolute paths are used as they are and never written; relative ones get the data written
    // into m_dir.
    const QString path = file.startsWith('/') ? file : m_dir.filePath(file);
    if (!file.startsWith('/'))
        QVERIFY(writeFile(path, content));
    const CliRun run = runCli({"parse", path});
    QCOMPARE(run.exitCode, 1);
    // A refused file prints nothing on stdout, only the reason on stderr.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith("kavu-cli: "));
}

void TestRobustCli::controlCharactersNeverReachTheTerminal()
{
    const QString hostile = QStringLiteral("Titel\x1b]0;pwned\x07\x1b[2J mit\u009b NUL");
    const QString answer = m_dir.filePath("hostile.json");
    QVERIFY(writeFile(answer, "{\"totalItems\": 1, \"items\": [{\"volumeInfo\": {\"title\": "
                              "\"T\\u001b[2J\\u0007\\u0000\\u009bx\", \"authors\": [\"\\u001bA\"]}}]}"));
    CliRun run = runCli({"parse", answer});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!hasTerminalControls(run.out), run.out.toHex().constData());
    // The printable "[2J" after the escape survives, so control characters are removed while the
    // rest of the title stays.
    QVERIFY(run.out.contains("[2J"));

    const QString folder = m_dir.filePath("hostile");
    QVERIFY(OpenDatabase(folder) && OpenTables());
    // Inserted straight through SQL, so the CLI meets the text as stored and has to clean it when
    // listing.
    QVERIFY(ExecSql("INSERT INTO table_book (book_name, book_borrowto) VALUES (?, ?)",
                    {hostile, QStringLiteral("\x1b[31mrot")}));
    // Closed before the CLI opens the same catalogue from a separate process.
    CloseDatabase();
    run = runCli({"--catalogue", folder, "books", "list"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!hasTerminalControls(run.out), run.out.toHex().constData());
    QVERIFY(run.out.contains("Titel"));

    FakeAnswer hostileAnswer;
    // The same hostile answer, now delivered over HTTP for lookup.
    hostileAnswer.body = readFileBytes(answer);
    m_service.setVolumesAnswer("isbn:777", hostileAnswer);
    run = runCli({"--config", m_config, "lookup", "--isbn", "777"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!hasTerminalControls(run.out), run.out.toHex().constData());
}

void TestRobustCli::coverIsReadBoundedAndDecodedWhole_data()
{
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QByteArray>("message");
    const QByteArray png = FakeBookService::pngPicture();
    const QString cut = m_dir.filePath("cut.png");
    // The cut picture is written here because the data function runs before the test function
    // reads it.
    QVERIFY(writeFile(cut, png.left(60)));
    QTest::newRow("endless device") << "/dev/zero" << QByteArray("larger than 16 MB");
    QTest::newRow("picture cut after 60 bytes") << cut << QByteArray("is no picture");
}

void TestRobustCli::coverIsReadBoundedAndDecodedWhole()
{
    QFETCH(QString, cover);
    QFETCH(QByteArray, message);
    const QString folder = m_dir.filePath("covers");
    const CliRun run = runCli({"--catalogue", folder, "books", "add", "--title", "Momo", "--cover", cover});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // A cover error must stop the add before any database file is created in the folder.
    QVERIFY(!QFile::exists(QDir(folder).filePath(kDatabaseFileName)));
}

void TestRobustCli::leftoverLockFileAndReadersBesideAWriter()
{
    const QString folder = m_dir.filePath("shared");
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(kDatabaseFileName);
    // An empty lock file left behind must not stop the next write.
    QVERIFY(writeFile(file + ".lock", QByteArray()));
    CliRun run = runCli({"--catalogue", folder, "books", "add", "--title", "Momo"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = runCli({"--catalogue", folder, "books", "list"});
    QCOMPARE(run.exitCode, 0);

    {
        // A separate raw connection adds 3000 books, closed at the end of this block.
        RawConnection other(file);
        QVERIFY(other.exec(QStringLiteral("INSERT INTO table_book (book_name) WITH RECURSIVE n(i) AS "
                                          "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                          "SELECT 'Band ' || i FROM n")));
    }

    // The window holds the catalogue: reading works, also two readers at once; writing is refused
    // with the reason and leaves the file as it was.
    CatalogueLock::Outcome outcome;
    // The lock stands for a running window that holds the catalogue while the CLI processes below
    // run.
    auto window = CatalogueLock::acquire(file, 0, &outcome);
    QVERIFY(window);
    // Both readers start before either is waited for, so they read at the same time.
    QProcess readers[2];
    for (QProcess &reader : readers)
        reader.start(QStringLiteral(KAVU_CLI_PATH), {"--catalogue", folder, "books", "list"});
    QByteArray listed[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(readers[i].waitForFinished(60000));
        QCOMPARE(readers[i].exitStatus(), QProcess::NormalExit);
        QCOMPARE(readers[i].exitCode(), 0);
        listed[i] = readers[i].readAllStandardOutput();
    }
    QCOMPARE(listed[0], listed[1]);
    // 3001 books, one per line, plus one more line.
    QCOMPARE(listed[0].count('\n'), 3002);
    QVERIFY(listed[0].contains("\tMomo\t"));
    // The refused write is checked against this digest, so the file must be unchanged byte for
    // byte.
    const QByteArray before = fileDigest(file);
    run = runCli({"--catalogue", folder, "books", "add", "--title", "Effi Briest"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("anderen laufenden Kavu"), run.err.constData());
    QCOMPARE(fileDigest(file), before);
}

void TestRobustCli::endlessAnswerStopsAtTheCap()
{
    // The server runs on its own thread because HttpGet blocks this one until it returns.
    QThread thread;
    EndlessServer *server = new EndlessServer;
    server->moveToThread(&thread);
    thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server,
        [server, &port] {
            server->listen(QHostAddress::LocalHost, 0);
            port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(port != 0);

    const qint64 before = peakMemoryKb();
    THttpGetOptions options; // the real cap of 32 MB
    const THttpAnswer answer = HttpGet(QUrl(QStringLiteral("http://127.0.0.1:%1/endless").arg(port)), options);
    const qint64 grown = peakMemoryKb() - before;
    QVERIFY(!answer.Answered);
    QVERIFY(answer.TooLarge);
    QVERIFY(answer.Body.isEmpty());
    // Peak memory may grow by under 96 MB, three times the cap, so the endless body is never held
    // whole.
    QVERIFY2(grown < 96 * 1024, qPrintable(QStringLiteral("peak grew by %1 KB").arg(grown)));

    // Deleted on its own thread, then the thread is stopped and joined.
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void TestRobustCli::downloadToMemoryNeverBlocks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("failure");
    QTest::newRow("picture") << "/images/cover.png" << qint64(1 << 20) << true << QString();
    QTest::newRow("error status") << "/status/404" << qint64(1 << 20) << false << "404";
    // A 10-byte cap that the picture exceeds.
    QTest::newRow("over the cap") << "/images/cover.png" << qint64(10) << false << "zu groß";
    // An empty expected failure text matches any message, so only the failed signal is checked.
    QTest::newRow("dropped") << "/dropped" << qint64(1 << 20) << false << QString();
}

void TestRobustCli::downloadToMemoryNeverBlocks()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, ok);
    QFETCH(QString, failure);
    DownloadToMemory download;
    QSignalSpy finished(&download, &DownloadToMemory::finished);
    QSignalSpy failed(&download, &DownloadToMemory::failed);
    THttpGetOptions options;
    options.MaxBytes = maxBytes;
    // path.mid(1) drops the leading slash before joining it to the origin.
    download.start(QUrl(m_service.origin() + path.mid(1)), options);
    QVERIFY(download.isRunning());
    QVERIFY(finished.isEmpty() && failed.isEmpty()); // nothing happens inside start()
    // Waits up to 20 s for either signal.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 20000);
    QVERIFY(!download.isRunning());
    QCOMPARE(finished.size(), ok ? 1 : 0);
    QCOMPARE(failed.size(), ok ? 0 : 1);
    if (ok)
        QCOMPARE(finished.at(0).at(0).toByteArray(), FakeBookService::pngPicture());
    else
        QVERIFY2(failed.at(0).at(0).toString().contains(failure), qPrintable(failed.at(0).at(0).toString()));
}

void TestRobustCli::cancelledDownloadReportsNothing()
{
    DownloadToMemory download;
    QSignalSpy finished(&download, &DownloadToMemory::finished);
    QSignalSpy failed(&download, &DownloadToMemory::failed);
    QElapsedTimer timer;
    timer.start();
    // The slow answer takes 5 s; start must return at once.
    download.start(QUrl(m_service.origin() + QStringLiteral("slow")));
    QVERIFY(timer.elapsed() < 1000); // the 5 s answer is not waited for
    download.cancel();
    QVERIFY(!download.isRunning());
    // The same object starts again after cancel, and the cancelled request may emit neither
    // signal.
    download.start(QUrl(m_service.origin() + QStringLiteral("images/cover.png")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(failed.size(), 0);
}

// Runs without a GUI application, as none of these tests paint.
QTEST_GUILESS_MAIN(TestRobustCli)
#include "test_robust_cli.moc"
