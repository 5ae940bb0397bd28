/*
 * Unit tests for the text, colour, URL, screen-geometry, property and delay helpers from
 * ui/textutils.h, run by Qt Test without a GUI. Each data-driven pair works the same way: the
 * _data slot adds columns and rows, and the matching slot fetches the columns by name and compares
 * the helper's result. The URL probe tests start a LocalHttp server on loopback, which answers by
 * path. The tests then read the server's connection count and last request to check what the probe
 * sent. Each test builds its own server, so no socket or counter carries over between tests.
 */
#include "ui/textutils.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// A tiny HTTP server on 127.0.0.1: /ok answers 200, /moved redirects to /ok, /silent never answers,
// everything else 404.
class LocalHttp : public QObject
{
    Q_OBJECT
public:
    // Listens on a port chosen by the system. If listening fails, QVERIFY records the failure and
    // returns from the constructor before the handler is connected.
    LocalHttp()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            // One newConnection signal can stand for several queued sockets, so the loop drains
            // all of them.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                // The socket is the context object, so this handler goes away with the socket.
                // readyRead may deliver only part of a request, so bytes pile up per socket until
                // the blank line that ends the headers.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    m_buffers[socket] += socket->readAll();
                    if (!m_buffers[socket].contains("\r\n\r\n"))
                        return;
                    // take() removes the buffer, so a finished request leaves no entry behind. Any
                    // body after the headers is ignored.
                    const QByteArray request = m_buffers.take(socket);
                    // The path is the second space-separated token: "GET /ok HTTP/1.1" gives
                    // "/ok". With no space, value(1) returns an empty array, which falls through
                    // to the 404 answer.
                    const QByteArray path = request.split(' ').value(1);
                    lastRequest = request;
                    // The socket stays open with no reply, so the client waits until it gives up
                    // on its own.
                    if (path == "/silent")
                        return;
                    QByteArray answer;
                    if (path == "/ok")
                        answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                    else if (path == "/moved")
                        answer = "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: "
                                 "close\r\n\r\n";
                    else
                        answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    socket->write(answer);
                    // Every answer says Connection: close and then drops the socket, so each
                    // request needs a new connection and is counted once.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Counts accepted sockets, so a test can show that a refused address never reached the server.
    int connections = 0;
    QByteArray lastRequest;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

class TestUiWinTextUtils : public QObject
{
    Q_OBJECT
private slots:
    void containsAndList();
    void replaceText_data();
    void replaceText();
    void contrastTextColor_data();
    void contrastTextColor();
    void completeUrl_data();
    void completeUrl();
    void webUrlRule_data();
    void webUrlRule();
    void checkUrlAgainstLocalServer();
    void checkUrlNeverHangs();
    void keepRectOnScreen_data();
    void keepRectOnScreen();
    void propertyByName();
    void delayKeepsEventsRunning();
};

void TestUiWinTextUtils::containsAndList()
{
    QVERIFY(
        ContainsAny(QStringLiteral("Panel_Dummy_12"), {QStringLiteral("x"), QStringLiteral("panel_dummy")}));
    QVERIFY(!ContainsAny(QStringLiteral("Panel_Info"),
                         {QStringLiteral("Dummy_Panel"), QStringLiteral("Panel_Dummy")}));
    QVERIFY(!ContainsAny(QStringLiteral("abc"), {}));
    QVERIFY(ListContains({QStringLiteral("de-de"), QStringLiteral("en-gb")}, QStringLiteral("en-gb")));
    // Entries match whole and with their letter case.
    QVERIFY(!ListContains({QStringLiteral("de-de")}, QStringLiteral("DE-DE")));
    QVERIFY(!ListContains({QStringLiteral("de-de")}, QStringLiteral("de")));
}

void TestUiWinTextUtils::replaceText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    // The marker is used in its own case and in upper case, so the case-ignoring row must remove
    // both.
    const QString marker = QString::fromLatin1(MenuSpacerMarker);
    // Flags 0 replaces only the first match: "a-b-c" becomes "a+b-c".
    QTest::newRow("first only") << "a-b-c"
                                << "-"
                                << "+" << 0 << "a+b-c";
    QTest::newRow("all") << "a-b-c"
                         << "-"
                         << "+" << int(rfReplaceAll) << "a+b+c";
    QTest::newRow("case kept") << "Abc abc"
                               << "ABC"
                               << "x" << int(rfReplaceAll) << "Abc abc";
    QTest::newRow("case ignored") << "Abc abc"
                                  << "ABC"
                                  << "x" << int(rfReplaceAll | rfIgnoreCase) << "x x";
    QTest::newRow("spacer marker any case") << (marker + "Mitte" + marker.toUpper()) << marker << " "
                                            << int(rfReplaceAll | rfIgnoreCase) << " Mitte ";
    // An empty search text leaves the input as it is instead of inserting newText between
    // characters.
    QTest::newRow("empty old text") << "abc"
                                    << ""
                                    << "x" << int(rfReplaceAll) << "abc";
}

void TestUiWinTextUtils::replaceText()
{
    QFETCH(QString, text);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(int, flags);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceText(text, oldText, newText, flags), expected);
}

void TestUiWinTextUtils::contrastTextColor_data()
{
    QTest::addColumn<int>("color1");
    QTest::addColumn<int>("color2");
    QTest::addColumn<int>("expected");
    // White text (0xFFFFFF) is expected on dark mixes and black on light ones. As the row name
    // says, white and black mix to 127, which is below the 186/187 boundary, so the result is
    // white.
    QTest::newRow("white+black mixes to 127") << 0xFFFFFF << 0x000000 << 0xFFFFFF;
    QTest::newRow("two whites") << 0xFFFFFF << 0xFFFFFF << 0x000000;
    QTest::newRow("two blacks") << 0x000000 << 0x000000 << 0xFFFFFF;
    // Pure grey 186 is the last value that still takes white, 187 takes black.
    QTest::newRow("grey 186") << 0xBABABA << 0xBABABA << 0xFFFFFF;
    QTest::newRow("grey 187") << 0xBBBBBB << 0xBBBBBB << 0x000000;
    // Yellow (red+green) is light; blue (in the high byte) is dark.
    QTest::newRow("yellow") << 0x00FFFF << 0x00FFFF << 0x000000;
    QTest::newRow("blue") << 0xFF0000 << 0xFF0000 << 0xFFFFFF;
}

void TestUiWinTextUtils::contrastTextColor()
{
    QFETCH(int, color1);
    QFETCH(int, color2);
    QFETCH(int, expected);
    QCOMPARE(ContrastTextColor(color1, color2), expected);
}

void TestUiWinTextUtils::completeUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("forProbe");
    QTest::addColumn<QString>("forOpen");
    QTest::newRow("bare host") << "example.org"
                               << "http://www.example.org"
                               << "www.example.org";
    QTest::newRow("www only gets scheme") << "www.example.org/a"
                                          << "http://www.example.org/a"
                                          << "www.example.org/a";
    QTest::newRow("https unchanged") << "https://books.example/x?q=1"
                                     << "https://books.example/x?q=1"
                                     << "https://books.example/x?q=1";
    QTest::newRow("http unchanged") << "http://a.b"
                                    << "http://a.b"
                                    << "http://a.b";
}

void TestUiWinTextUtils::completeUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, forProbe);
    QFETCH(QString, forOpen);
    // true asks for the probe form, false for the form used to open the address.
    QCOMPARE(CompleteUrl(address, true), forProbe);
    QCOMPARE(CompleteUrl(address, false), forOpen);
}

void TestUiWinTextUtils::webUrlRule_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("https") << "https://example.org/a" << true;
    QTest::newRow("www") << "www.example.org" << true;
    // A host with a port and no scheme counts as web. Every other scheme listed below, ftp
    // included, is refused, and so is the empty string.
    QTest::newRow("host with port") << "localhost:8080/x" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("ftp") << "ftp://example.org/" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUiWinTextUtils::webUrlRule()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(IsAllowedWebAddress(address), web);
}

void TestUiWinTextUtils::checkUrlAgainstLocalServer()
{
    LocalHttp server;
    // The request the server saw is kept in lastRequest, so the header check below inspects what
    // the probe actually sent.
    QCOMPARE(CheckUrl(server.url(QStringLiteral("/ok"))), 200);
    // A probe asks the server, never a cache.
    QVERIFY(server.lastRequest.toLower().contains("cache-control: no-cache"));
    QCOMPARE(CheckUrl(server.url(QStringLiteral("/missing"))), 404);
    // The status of the final answer after a redirect.
    QCOMPARE(CheckUrl(server.url(QStringLiteral("/moved"))), 200);

    // Refused addresses must return 0 without opening any connection, so the count must not
    // change.
    const int before = server.connections;
    QCOMPARE(CheckUrl(QStringLiteral("file:///etc/passwd")), 0);
    QCOMPARE(CheckUrl(QStringLiteral("javascript:alert(1)")), 0);
    QCOMPARE(server.connections, before);

    // Nothing listens on a port that was just freed.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    // Closing frees the port, so a probe to it is refused and CheckUrl returns 0.
    closed.close();
    QCOMPARE(CheckUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), 0);
}

void TestUiWinTextUtils::checkUrlNeverHangs()
{
    LocalHttp server;
    QElapsedTimer clock;
    clock.start();
    // /silent never replies, so with 400 as the second argument the probe must return 0. The 3000
    // ms bound leaves room for slow machines.
    QCOMPARE(CheckUrl(server.url(QStringLiteral("/silent")), 400), 0);
    // On failure, the message shows the measured milliseconds.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

void TestUiWinTextUtils::keepRectOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    // Desktop 1920x1080, work area ends at 1040 (task bar).
    QTest::newRow("left edge outside") << QRect(-50, 100, 400, 300) << QRect(0, 100, 400, 300);
    QTest::newRow("fully inside") << QRect(200, 200, 400, 300) << QRect(200, 200, 400, 300);
    QTest::newRow("right edge outside") << QRect(1700, 100, 400, 300) << QRect(1520, 100, 400, 300);
    QTest::newRow("below work area") << QRect(100, 900, 400, 300) << QRect(100, 740, 400, 300);
    QTest::newRow("above top") << QRect(100, -20, 400, 300) << QRect(100, 0, 400, 300);
}

void TestUiWinTextUtils::keepRectOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    // The third argument is the bottom of the work area, which is below the desktop height here.
    QCOMPARE(KeepRectOnScreen(frame, QRect(0, 0, 1920, 1080), 1040), expected);
}

// Declares Caption through Q_PROPERTY, so the helpers can find it through the meta-object by name.
class PropertyHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    QString caption() const { return m_caption; }
    void setCaption(const QString &text) { m_caption = text; }

private:
    QString m_caption;
};

void TestUiWinTextUtils::propertyByName()
{
    PropertyHolder holder;
    // Name lookup ignores letter case: "caption" and "CAPTION" both reach Caption. An unknown name
    // yields an invalid QVariant or false, and a null object yields an invalid QVariant.
    QVERIFY(SetPropertyValue(&holder, QStringLiteral("caption"), QStringLiteral("Hallo")));
    QCOMPARE(GetPropertyValue(&holder, QStringLiteral("CAPTION")).toString(), QStringLiteral("Hallo"));
    QVERIFY(!GetPropertyValue(&holder, QStringLiteral("Watermark")).isValid());
    QVERIFY(!SetPropertyValue(&holder, QStringLiteral("Watermark"), 1));
    QVERIFY(!GetPropertyValue(nullptr, QStringLiteral("Caption")).isValid());
}

void TestUiWinTextUtils::delayKeepsEventsRunning()
{
    bool fired = false;
    // A 20 ms timer can only fire during Delay if Delay keeps processing events while it waits.
    QTimer::singleShot(20, this, [&fired]() { fired = true; });
    QElapsedTimer clock;
    clock.start();
    Delay(120);
    // 115 instead of 120 allows for timer rounding.
    QVERIFY(clock.elapsed() >= 115);
    QVERIFY(fired);
}

// Creates a QCoreApplication and runs each private slot as a test. The moc include is needed
// because the Q_OBJECT classes are defined in this file.
QTEST_GUILESS_MAIN(TestUiWinTextUtils)
#include "test_uiwin_textutils.moc"
