/*
 * Tests BookSearch against the fake book service. A search first sends a probe with the query
 * alone, then page requests with maxResults and startIndex, and it reports rows, counters,
 * progress, messages, failures and its end through signals that Recorder collects. The global
 * flags LookupRequested, LookupBusy and LookupStop start, block and stop a search. init puts them
 * in a startable state and clears the service's request log before each test. initTestCase
 * registers one answer per query: generated volumes, fixture files, broken JSON, slow answers,
 * status codes and a dropped connection. The last tests cover MakeBookSearchOptions and the single
 * ISBN request RequestBookByISBN.
 */
#include "base/appstate.h"
#include "lookup/booksearch.h"
#include "lookup/googlerequest.h"
#include "lookup/lookupflags.h"
#include "support/fakebookservice.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Compared word for word with the message of searches that find nothing.
const QString NoItemsText = QStringLiteral("Es wurde kein Eintrag in<br>der Onlinedatenbank gefunden.");

struct Message
{
    QString caption, text, button;
};

// Collects everything a search reports, as the add-book page would receive it.
struct Recorder
{
    // Each found row as its row number and its cells.
    QList<QPair<int, QStringList>> rows;
    QList<Message> messages;
    QStringList counters;
    QList<QPair<int, int>> progressRanges;
    QList<int> progress;
    QStringList failures;
    int finished = 0;
    // Turned false when a row, message or finished signal is handled on a thread other than the
    // application's; the other signals are not checked.
    bool allOnMainThread = true;

    void attach(BookSearch *search)
    {
        // Shared by the handlers that take part in the thread check.
        auto onMain = [this] {
            if (QThread::currentThread() != qApp->thread())
                allOnMainThread = false;
        };
        // With the search as context, a signal emitted on another thread is queued to the thread
        // the search belongs to.
        QObject::connect(search, &BookSearch::rowFound, search,
                         [this, onMain](int row, const QStringList &cells) {
                             onMain();
                             rows.append({row, cells});
                         });
        QObject::connect(search, &BookSearch::messageRequested, search,
                         [this, onMain](const QString &caption, const QString &text, const QString &button) {
                             onMain();
                             messages.append({caption, text, button});
                         });
        QObject::connect(search, &BookSearch::counterChanged, search,
                         [this](const QString &text) { counters.append(text); });
        QObject::connect(search, &BookSearch::progressRangeChanged, search, [this](int minimum, int maximum) {
            progressRanges.append({minimum, maximum});
        });
        QObject::connect(search, &BookSearch::progressChanged, search,
                         [this](int position) { progress.append(position); });
        QObject::connect(search, &BookSearch::requestFailed, search,
                         [this](const QString &error) { failures.append(error); });
        QObject::connect(search, &BookSearch::searchFinished, search, [this, onMain](bool) {
            onMain();
            ++finished;
        });
    }
};

} // namespace

class TestBookSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void probeThenPage();
    void twoCharacterGeneralIsTheWholeQuery();
    void zeroTotalItems_data();
    void zeroTotalItems();
    void fewerThanLimit();
    void pagesOfForty();
    void limitZeroOrBelow_data();
    void limitZeroOrBelow();
    void filters_data();
    void filters();
    void stopFlag();
    void stopBeforeStart();
    void notStarted();
    void emptyQuery_data();
    void emptyQuery();
    void statusErrors_data();
    void statusErrors();
    void brokenJson();
    void hungService();
    void noConnection();
    void realAnswerRows();
    void workerThread();
    void optionsFromSetup();
    void requestByIsbn();
    void requestByIsbnFailures_data();
    void requestByIsbnFailures();

private:
    // A title-only request with a 3000 ms timeout and the given row limit, default 10.
    TBookSearchOptions options(const QString &title, int limit = 10) const;
    bool search(const TBookSearchOptions &opts, Recorder *recorder);

    FakeBookService m_service;
};

void TestBookSearch::initTestCase()
{
    QVERIFY(m_service.start());
    m_service.addVolumes(QStringLiteral("intitle:Kochbuch"), FakeBookService::generatedVolumes(50));
    m_service.addVolumes(QStringLiteral("intitle:Drei"), FakeBookService::generatedVolumes(3));
    m_service.addVolumes(QStringLiteral("intitle:Viele"), FakeBookService::generatedVolumes(250, 5));
    QVERIFY(m_service.addVolumesFile(QStringLiteral("intitle:Nichts"),
                                     QStringLiteral("totalitems_zero_no_items.json")));
    QVERIFY(m_service.addVolumesFile(QStringLiteral("inpublisher:penguin"),
                                     QStringLiteral("penguin_inpublisher_10items.json")));
    QVERIFY(m_service.addVolumesFile(QStringLiteral("isbn:9780008117498"),
                                     QStringLiteral("isbn_9780008117498_single.json")));
    m_service.setVolumesAnswer(QStringLiteral("intitle:Kaputt"),
                               FakeBookService::brokenJsonAnswer(FakeBookService::generatedVolumes(5)));
    m_service.setVolumesAnswer(QStringLiteral("intitle:Langsam"),
                               FakeBookService::slowAnswer(3000, FakeBookService::generatedVolumes(5)));
    m_service.setVolumesAnswer(QStringLiteral("isbn:1111111111"), FakeBookService::slowAnswer(3000));
    m_service.setVolumesAnswer(QStringLiteral("intitle:Fehlt"), FakeBookService::statusAnswer(404));
    m_service.setVolumesAnswer(QStringLiteral("intitle:Zuviel"), FakeBookService::statusAnswer(429));
    m_service.setVolumesAnswer(QStringLiteral("isbn:4290000000"), FakeBookService::statusAnswer(429));
    FakeAnswer dropped;
    dropped.body = FakeBookService::generatedVolumes(20);
    dropped.dropMidway = true;
    m_service.setVolumesAnswer(QStringLiteral("isbn:2220000000"), dropped);
}

void TestBookSearch::init()
{
    LookupRequested = true;
    LookupBusy = false;
    LookupStop = false;
    m_service.clearRequests();
}

TBookSearchOptions TestBookSearch::options(const QString &title, int limit) const
{
    TBookSearchOptions opts;
    opts.Request.Title = title;
    opts.Limit = limit;
    opts.RequestTimeoutMs = 3000;
    return opts;
}

bool TestBookSearch::search(const TBookSearchOptions &opts, Recorder *recorder)
{
    // Runs one search to its end on the calling thread; it counts as a success only if it returned
    // true and left LookupBusy clear.
    BookSearch search(opts);
    search.setServiceOrigin(m_service.origin());
    recorder->attach(&search);
    const bool result = search.SearchBooksOnline();
    if (LookupBusy)
        qWarning("LookupBusy left set");
    return result && !LookupBusy;
}

// Probe first with only the query, then one page of 10 from index 0; rows are numbered from 1 and
// carry 13 cells, and the counter shows found/limit with the probe's total of 50.
void TestBookSearch::probeThenPage()
{
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Kochbuch")), &recorder));
    const QList<FakeRequest> requests = m_service.volumeRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).target, QByteArray("/books/v1/volumes?q=intitle%3AKochbuch"));
    QCOMPARE(requests.at(1).target,
             QByteArray("/books/v1/volumes?q=intitle%3AKochbuch&maxResults=10&startIndex=0"));
    QCOMPARE(recorder.rows.size(), 10);
    QCOMPARE(recorder.rows.first().first, 1);
    QCOMPARE(recorder.rows.last().first, 10);
    QCOMPARE(recorder.rows.first().second.size(), 13);
    QCOMPARE(recorder.rows.first().second.at(0), QStringLiteral("Buch 1"));
    QCOMPARE(recorder.rows.first().second.at(6), QStringLiteral("978-3-00-000001-0"));
    QCOMPARE(recorder.counters.last(),
             QStringLiteral("Anzahl gefundener Einträge: 10/10 [verfügbare Einträge: 50]"));
    QCOMPARE(recorder.progressRanges, (QList<QPair<int, int>>{{0, 10}}));
    QCOMPARE(recorder.progress.last(), 10);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(recorder.finished, 1);
}

// A two-character General term replaces the whole query: the title is not sent at all.
void TestBookSearch::twoCharacterGeneralIsTheWholeQuery()
{
    TBookSearchOptions opts = options(QStringLiteral("Kochbuch"));
    opts.Request.General = QStringLiteral("ab");
    Recorder recorder;
    QVERIFY(search(opts, &recorder));
    QCOMPARE(m_service.volumeRequests().first().q, QStringLiteral("ab"));
    QCOMPARE(m_service.volumeRequests().first().target, QByteArray("/books/v1/volumes?q=ab"));
}

// A message is expected unless both LessQuestions and NoQuestions are set.
void TestBookSearch::zeroTotalItems_data()
{
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("none");
    QTest::addColumn<bool>("message");
    QTest::newRow("all messages") << false << false << true;
    QTest::newRow("fewer messages") << true << false << true;
    QTest::newRow("fewer and no questions") << true << true << false;
}

void TestBookSearch::zeroTotalItems()
{
    QFETCH(bool, less);
    QFETCH(bool, none);
    QFETCH(bool, message);
    TBookSearchOptions opts = options(QStringLiteral("Nichts"));
    opts.LessQuestions = less;
    opts.NoQuestions = none;
    Recorder recorder;
    QVERIFY(search(opts, &recorder));
    // A total of zero ends the search after the probe.
    QCOMPARE(m_service.volumeRequests().size(), 1); // no page request
    QCOMPARE(recorder.messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(recorder.messages.first().caption, QStringLiteral("Online-Suche"));
        QCOMPARE(recorder.messages.first().text, NoItemsText);
        QCOMPARE(recorder.messages.first().button, QStringLiteral("OK"));
    }
}

// Only 3 of the limit 10 exist, so the page asks for exactly 3.
void TestBookSearch::fewerThanLimit()
{
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Drei")), &recorder));
    const QList<FakeRequest> requests = m_service.volumeRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).maxResults, 3);
    QCOMPARE(requests.at(1).startIndex, 0);
    QCOMPARE(recorder.rows.size(), 3);
    QCOMPARE(recorder.counters.last(),
             QStringLiteral("Anzahl gefundener Einträge: 3/3 [verfügbare Einträge: 3]"));
}

// Limit 100 over 250 items: the probe has no maxResults (recorded as -1), then pages of 40 at 0,
// 40 and 80 give 40 + 40 + 20 rows, numbered 1 to 100 in order.
void TestBookSearch::pagesOfForty()
{
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Viele"), 100), &recorder));
    const QList<FakeRequest> requests = m_service.volumeRequests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.at(0).maxResults, -1);
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(requests.at(page + 1).startIndex, page * 40);
        QCOMPARE(requests.at(page + 1).maxResults, 40);
    }
    QCOMPARE(recorder.rows.size(), 100);
    for (int i = 0; i < recorder.rows.size(); ++i)
        QCOMPARE(recorder.rows.at(i).first, i + 1);
    QCOMPARE(recorder.rows.last().second.at(0), QStringLiteral("Buch 100"));
    QCOMPARE(recorder.progressRanges.first(), qMakePair(0, 40));
}

void TestBookSearch::limitZeroOrBelow_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

// The limit is taken as set: one page request with that size, then the search ends.
void TestBookSearch::limitZeroOrBelow()
{
    QFETCH(int, limit);
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Kochbuch"), limit), &recorder));
    const QList<FakeRequest> requests = m_service.volumeRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).maxResults, limit);
    QCOMPARE(requests.at(1).startIndex, 0);
    QVERIFY(recorder.rows.isEmpty());
}

void TestBookSearch::filters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // pageRequests counts page requests only; filters() adds the probe.
    QTest::addColumn<int>("pageRequests");
    // Filtered-out items do not count: limit 10 over 50 items with no PDF link gives nothing.
    QTest::newRow("pdf, none has a link") << "Kochbuch"
                                          << "pdf" << 0 << 1;
    QTest::newRow("epub, none has a link") << "Kochbuch"
                                           << "epub" << 0 << 1;
    QTest::newRow("webreader, all have one") << "Kochbuch"
                                             << "webreader" << 10 << 1;
    QTest::newRow("preview, all have one") << "Kochbuch"
                                           << "preview" << 10 << 1;
    // Every fifth of 250 has a PDF link: 8 per page of 40, limit 100 ends after three pages.
    QTest::newRow("pdf, every fifth") << "Viele"
                                      << "pdf" << 24 << 3;
}

void TestBookSearch::filters()
{
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QFETCH(int, pageRequests);
    // "Viele" gets limit 100 so that several pages are needed; the others keep 10.
    TBookSearchOptions opts = options(title, title == QLatin1String("Viele") ? 100 : 10);
    opts.FilterPdf = filter == QLatin1String("pdf");
    opts.FilterEpub = filter == QLatin1String("epub");
    opts.FilterWebReader = filter == QLatin1String("webreader");
    opts.FilterPreview = filter == QLatin1String("preview");
    Recorder recorder;
    QVERIFY(search(opts, &recorder));
    QCOMPARE(recorder.rows.size(), rows);
    QCOMPARE(m_service.volumeRequests().size(), pageRequests + 1);
    QVERIFY(recorder.messages.isEmpty()); // the pages had items
    for (const auto &row : recorder.rows) {
        // Under the PDF filter every row must have something in cell 10.
        if (opts.FilterPdf)
            QVERIFY(!row.second.at(10).isEmpty());
    }
}

void TestBookSearch::stopFlag()
{
    TBookSearchOptions opts = options(QStringLiteral("Viele"), 100);
    BookSearch search(opts);
    search.setServiceOrigin(m_service.origin());
    Recorder recorder;
    recorder.attach(&search);
    // Stop pressed after the fifth row arrived.
    QObject::connect(&search, &BookSearch::rowFound, &search, [](int row) {
        if (row == 5)
            LookupStop = true;
    });
    QVERIFY(search.SearchBooksOnline());
    QCOMPARE(recorder.rows.size(), 5);
    QCOMPARE(m_service.volumeRequests().size(), 2); // no further page
    QVERIFY(!LookupStop);
    QVERIFY(!LookupBusy);
}

void TestBookSearch::stopBeforeStart()
{
    LookupStop = true; // Stop while idle: the next search handles one candidate and ends
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Kochbuch")), &recorder));
    // The flag set while idle still lets one row through before the search stops and clears it.
    QCOMPARE(recorder.rows.size(), 1);
    QVERIFY(!LookupStop);
}

void TestBookSearch::notStarted()
{
    Recorder recorder;
    // The first refusal: no search was requested.
    LookupRequested = false;
    BookSearch first(options(QStringLiteral("Kochbuch")));
    first.setServiceOrigin(m_service.origin());
    QVERIFY(!first.SearchBooksOnline());
    LookupRequested = true;
    // The second refusal: a search already counts as busy.
    LookupBusy = true;
    QVERIFY(!first.SearchBooksOnline());
    QVERIFY(LookupBusy); // someone else's search: left alone
    // Neither refusal sends anything to the service.
    QVERIFY(m_service.requests().isEmpty());
}

void TestBookSearch::emptyQuery_data()
{
    QTest::addColumn<bool>("less");
    QTest::addColumn<int>("messages");
    QTest::newRow("message") << false << 1;
    QTest::newRow("fewer messages") << true << 0;
}

void TestBookSearch::emptyQuery()
{
    QFETCH(bool, less);
    QFETCH(int, messages);
    // A title of spaces counts as empty: no request at all, and a message only without
    // LessQuestions.
    TBookSearchOptions opts = options(QStringLiteral("   "));
    opts.LessQuestions = less;
    Recorder recorder;
    QVERIFY(search(opts, &recorder));
    QVERIFY(m_service.requests().isEmpty());
    QCOMPARE(recorder.messages.size(), messages);
    if (messages)
        QCOMPARE(recorder.messages.first().text,
                 QStringLiteral("Ohne Suchparameter kann<br>nichts gefunden werden."));
}

void TestBookSearch::statusErrors_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("noQuestions");
    QTest::addColumn<QStringList>("texts");
    const QString tooMany = QStringLiteral("Fehler bei der Anfrage:<br><b>Too Many Requests</b>");
    QTest::newRow("404") << "Fehlt" << 10 << false
                         << QStringList{QStringLiteral("Fehler bei der Anfrage:<br><b>Not Found</b>")};
    // The search is not aborted: every page is asked for and reports its error.
    QTest::newRow("429, two pages") << "Zuviel" << 50 << false << QStringList{tooMany, tooMany};
    // NoQuestions keeps the same three requests but shows no message.
    QTest::newRow("429, no questions") << "Zuviel" << 50 << true << QStringList();
}

void TestBookSearch::statusErrors()
{
    QFETCH(QString, title);
    QFETCH(int, limit);
    QFETCH(bool, noQuestions);
    QFETCH(QStringList, texts);
    TBookSearchOptions opts = options(title, limit);
    opts.NoQuestions = noQuestions;
    Recorder recorder;
    QVERIFY(search(opts, &recorder));
    QStringList shown;
    for (const Message &message : recorder.messages)
        shown.append(message.text);
    QCOMPARE(shown, texts);
    // Limit 50 needs a page of 40 and one of 10, so three requests; limit 10 needs two.
    QCOMPARE(m_service.volumeRequests().size(), limit > 40 ? 3 : 2);
    QVERIFY(recorder.rows.isEmpty());
}

void TestBookSearch::brokenJson()
{
    Recorder recorder;
    QVERIFY(search(options(QStringLiteral("Kaputt")), &recorder));
    QCOMPARE(m_service.volumeRequests().size(), 2); // probe without totalItems keeps the limit
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text, NoItemsText);
    QVERIFY(recorder.rows.isEmpty());
}

void TestBookSearch::hungService()
{
    TBookSearchOptions opts = options(QStringLiteral("Langsam"));
    // A 300 ms timeout against a 3000 ms answer: the search must fail well before 2500 ms, with
    // one failure, no message and still one finish.
    opts.RequestTimeoutMs = 300;
    Recorder recorder;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!search(opts, &recorder));
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(recorder.failures.size(), 1);
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY(recorder.rows.isEmpty());
    QCOMPARE(recorder.finished, 1);
}

void TestBookSearch::noConnection()
{
    // A port that was free a moment ago: nothing listens there now.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    BookSearch search(options(QStringLiteral("Kochbuch")));
    search.setServiceOrigin(origin); // without a trailing slash on purpose
    Recorder recorder;
    recorder.attach(&search);
    // An unreachable service fails the search, reports one failure, shows no message and leaves
    // LookupBusy clear.
    QVERIFY(!search.SearchBooksOnline());
    QVERIFY(!LookupBusy);
    QCOMPARE(recorder.failures.size(), 1);
    QVERIFY(recorder.messages.isEmpty());
}

void TestBookSearch::realAnswerRows()
{
    TBookSearchOptions opts;
    opts.Request.Publisher = QStringLiteral("penguin");
    opts.Limit = 40;
    Recorder recorder;
    // The fixture answers a publisher-only search; the limit is 40.
    QVERIFY(search(opts, &recorder));
    // The probe gets 10 of 200 items; the page asks for 40 and the fixture holds 10.
    QCOMPARE(m_service.volumeRequests().at(1).maxResults, 40);
    QCOMPARE(recorder.rows.size(), 10);
    // The fixture's rows are checked by their ISBN-10, ISBN-13 or other identifier in cells 5 and
    // 6.
    QCOMPARE(recorder.rows.at(5).second.at(5), QStringLiteral("UCSC:32106018677358"));
    QCOMPARE(recorder.rows.at(0).second.at(5), QStringLiteral("1-84614-443-4"));
    QCOMPARE(recorder.rows.at(0).second.at(6), QStringLiteral("978-1-84614-443-1"));
    QCOMPARE(recorder.counters.last(),
             QStringLiteral("Anzahl gefundener Einträge: 10/40 [verfügbare Einträge: 200]"));
}

void TestBookSearch::workerThread()
{
    BookSearch search(options(QStringLiteral("Kochbuch")));
    search.setServiceOrigin(m_service.origin());
    Recorder recorder;
    recorder.attach(&search);
    // The search runs on a pool thread while QTRY_COMPARE keeps the main thread processing events,
    // so the queued signals arrive; rows must come in the order issued.
    QFuture<bool> task = QtConcurrent::run([&search] { return search.SearchBooksOnline(); });
    QTRY_COMPARE(recorder.finished, 1);
    QVERIFY(task.result());
    QCOMPARE(recorder.rows.size(), 10);
    for (int i = 0; i < recorder.rows.size(); ++i)
        QCOMPARE(recorder.rows.at(i).first, i + 1); // in the order issued
    QVERIFY(recorder.allOnMainThread);
}

void TestBookSearch::optionsFromSetup()
{
    // Each setup value must reach the options unchanged, and the request fields come from the
    // given array.
    SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW = 25;
    SetupData.AddBook.CheckBox_SearchFilter_pdf = true;
    SetupData.AddBook.CheckBox_SearchFilter_preview = false;
    SetupData.General.CheckBox_Setup_LessQuestions = true;
    SetupData.General.CheckBox_Setup_NoQuestions = false;
    TISBN_Array fields;
    fields.Author = QStringLiteral("Asimov");
    const TBookSearchOptions opts = MakeBookSearchOptions(fields);
    QCOMPARE(opts.Limit, 25);
    QVERIFY(opts.FilterPdf);
    QVERIFY(!opts.FilterPreview);
    QVERIFY(opts.LessQuestions);
    QVERIFY(!opts.NoQuestions);
    QCOMPARE(opts.Request.Author, QStringLiteral("Asimov"));
}

void TestBookSearch::requestByIsbn()
{
    const TMyGoogleRequestResult result =
        RequestBookByISBN(QStringLiteral("9780008117498"), m_service.origin());
    QCOMPARE(result.StatusCode, 200);
    QVERIFY(result.JSONString.contains(QStringLiteral("\"Foundation\"")));
    QVERIFY(result.ErrorMessage.isEmpty());
    QVERIFY(result.ErrorEMessage.isEmpty());
    const FakeRequest request = m_service.requests().last();
    // The ISBN request sends q=isbn:… with the colon unencoded and BookRequestUserAgent as its
    // user agent.
    QCOMPARE(request.target, QByteArray("/books/v1/volumes?q=isbn:9780008117498"));
    QCOMPARE(request.headers.value("user-agent"), BookRequestUserAgent);
}

void TestBookSearch::requestByIsbnFailures_data()
{
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasBody");
    QTest::addColumn<QString>("message");
    // A 429 answer keeps its status and body and names the status text; a hung service gives
    // status 0 and no body; a connection dropped mid-body keeps 200 without a body.
    QTest::newRow("429") << "4290000000" << 429 << true << "Too Many Requests";
    QTest::newRow("hung service") << "1111111111" << 0 << false << "";
    QTest::newRow("dropped mid-body") << "2220000000" << 200 << false << "";
}

void TestBookSearch::requestByIsbnFailures()
{
    QFETCH(QString, isbn);
    QFETCH(int, status);
    QFETCH(bool, hasBody);
    QFETCH(QString, message);
    QElapsedTimer clock;
    clock.start();
    // The 300 ms timeout bounds the hung case; every case must end within 2500 ms and fill both
    // error texts.
    const TMyGoogleRequestResult result = RequestBookByISBN(isbn, m_service.origin(), 300);
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(result.StatusCode, status);
    QCOMPARE(!result.JSONString.isEmpty(), hasBody);
    QVERIFY(!result.ErrorMessage.isEmpty());
    QVERIFY(!result.ErrorEMessage.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(result.ErrorMessage, message);
}

QTEST_GUILESS_MAIN(TestBookSearch)
#include "test_booksearch.moc"
