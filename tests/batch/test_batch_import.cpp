/*
 * Tests the batch ISBN import as library calls against a temporary catalogue opened in init and a
 * fake book service started there. RunBatchImport is run end to end, reporting each entry through
 * a callback and returning a summary. The smaller steps are tested alone: IsBatchDuplicate for
 * title and ISBN matching, EvaluateBatchAnswer and ImportBatchAnswer on a parsed answer, and
 * FetchBatchAnswer for waiting and retrying on status 429. storedTitles and RawConnection read the
 * database file directly, apart from the program's own queries. cleanup closes the catalogue
 * before the folder is deleted.
 */
#include "features/batch/batchimport.h"
#include "batchfixtures.h"
#include "features/catalogue/bookwriter.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "lookup/isbn.h"
#include "support/fakebookservice.h"

#include <QTemporaryDir>
#include <QtTest>

class TestBatchImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importHandlesEveryKindOfAnswer();
    void duplicateTestIsExact_data();
    void duplicateTestIsExact();
    void singleTotalWithoutItemIsNotFound();
    void tooManyRequestsWaitsAndRetries();
    void stopInFirstPhaseAddsNothing();
    void takeOverOffLeavesValuesOut();

private:
    // All stored titles in id order, so the order in which books were added can be compared.
    QStringList storedTitles() const
    {
        QStringList titles;
        for (const QVariant &v : RawConnection(m_dir->filePath(kDatabaseFileName))
                                     .column(QStringLiteral("SELECT book_name FROM table_book ORDER BY id")))
            titles << v.toString();
        return titles;
    }
    TBatchImportOptions options() const
    {
        TBatchImportOptions o;
        o.ServiceOrigin = m_service->origin();
        // Short waits and three tries keep the failing cases fast.
        o.RetryWaitMs = 30;
        o.MaxTries = 3;
        return o;
    }
    QTemporaryDir *m_dir = nullptr;
    FakeBookService *m_service = nullptr;
};

void TestBatchImport::init()
{
    m_dir = new QTemporaryDir;
    // Each test gets its own catalogue, so stored titles start empty.
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    m_service = new FakeBookService;
    QVERIFY(m_service->start());
}

void TestBatchImport::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // Closed before the folder is removed, since the database file lives in it.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

// One list with every case of the import: the order of requests and books, two volumes, another
// edition of a book already in the catalogue, an empty line, a book with a cover, a failing request.
void TestBatchImport::importHandlesEveryKindOfAnswer()
{
    // A book already in the catalogue, used for the duplicate by title.
    TAddBookInput existing;
    existing.Title = QStringLiteral("Momo");
    existing.ISBN13 = QStringLiteral("9783522202107");
    QVERIFY(InsertBook(existing).Inserted);

    const QString cover = m_service->origin() + QStringLiteral("images/cover.png");
    const QStringList list = {fixtureIsbn(1), fixtureIsbn(2), fixtureIsbn(3), fixtureIsbn(4),
                              fixtureIsbn(5), QString(),      fixtureIsbn(6)};
    m_service->addVolumes("isbn:" + list[0], volumesAnswer({{"Erstes Buch", ISBNDigits(list[0]), cover}}));
    m_service->addVolumes("isbn:" + list[1], volumesAnswer({{"Zweites Buch", ISBNDigits(list[1])}}));
    m_service->addVolumes("isbn:" + list[2], volumesAnswer({{"Drittes Buch", ISBNDigits(list[2])}}));
    m_service->addVolumes("isbn:" + list[3], volumesAnswer({{"Band 1", ISBNDigits(list[3])},
                                                            {"Band 2", ISBNDigits(list[3])}}));
    // Another edition: other ISBN, same title.
    m_service->addVolumes("isbn:" + list[4], volumesAnswer({{"Momo", ISBNDigits(list[4])}}));
    // Status 500 on every try, so the entry ends as failed.
    m_service->setVolumesAnswer("isbn:" + list[6], FakeBookService::statusAnswer(500));

    QList<TBatchEntryResult> seen;
    // The callback collects each entry result in the order the import reports them.
    const TBatchSummary summary =
        RunBatchImport(list, options(), [&seen](const TBatchEntryResult &r) { seen << r; });

    QStringList asked;
    for (const FakeRequest &r : m_service->volumeRequests())
        asked << r.q;
    // From the last entry to the first; the failing one is asked up to three times.
    QCOMPARE(asked, (QStringList{"isbn:" + list[6], "isbn:" + list[6], "isbn:" + list[6], "isbn:",
                                 "isbn:" + list[4], "isbn:" + list[3], "isbn:" + list[2], "isbn:" + list[1],
                                 "isbn:" + list[0]}));
    // The existing Momo comes first, then the added books in the order they were handled, which is
    // reverse list order. Neither the ambiguous answer nor the other Momo edition is stored.
    QCOMPARE(storedTitles(), (QStringList{"Momo", "Drittes Buch", "Zweites Buch", "Erstes Buch"}));

    // One result per entry, the empty line included.
    QCOMPARE(seen.size(), list.size());
    // Read against the reverse list: entry 6 failed, the empty entry not found, entry 4 a
    // duplicate of Momo, entry 3 ambiguous, entries 2 to 0 added.
    const QList<TBatchOutcome> outcomes = {TBatchOutcome::Failed, TBatchOutcome::NotFound,
                                           TBatchOutcome::Duplicate, TBatchOutcome::Ambiguous,
                                           TBatchOutcome::Added, TBatchOutcome::Added, TBatchOutcome::Added};
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen.at(i).Entry, list.at(list.size() - 1 - i));
        QCOMPARE(seen.at(i).Outcome, outcomes.at(i));
        // Only added entries come without a reason.
        QCOMPARE(seen.at(i).Reason.isEmpty(), outcomes.at(i) == TBatchOutcome::Added);
    }
    QCOMPARE(summary.Added, 3);
    QCOMPARE(summary.Duplicates, 1);
    // Two not found: the empty entry and the ambiguous one, so an ambiguous answer counts here.
    QCOMPARE(summary.NotFound, 2);
    QCOMPARE(summary.Failed, 1);
    // Remaining keeps the entries that were neither added nor duplicates, in list order: the
    // ambiguous one, the empty line and the failed one.
    QCOMPARE(summary.Remaining, (QStringList{list[3], QString(), list[6]}));

    // The added book has its author, publisher, description, ISBNs and the downloaded cover.
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    // The stored ISBN-13 is the plain digits, without hyphens.
    QCOMPARE(raw.scalar("SELECT book_isbn13 FROM table_book WHERE book_name = 'Erstes Buch'").toString(),
             ISBNDigits(list[0]));
    QCOMPARE(raw.scalar("SELECT a.author_lastname FROM table_book b JOIN table_author a ON a.id = b.book_author "
                        "WHERE b.book_name = 'Zweites Buch'")
                 .toString(),
             QStringLiteral("Ende"));
    // The stored cover is as long as the fake PNG, so the download was kept whole.
    QCOMPARE(raw.scalar("SELECT length(c.thumbnail_picture) FROM table_book b JOIN table_thumbnail c ON c.id = "
                        "b.book_thumbnail WHERE b.book_name = 'Erstes Buch'")
                 .toInt(),
             int(FakeBookService::pngPicture().size()));
    // Its answer had no thumbnail, so no cover is linked.
    QVERIFY(raw.scalar("SELECT book_thumbnail FROM table_book WHERE book_name = 'Zweites Buch'").isNull());
}

void TestBatchImport::duplicateTestIsExact_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("isbn13");
    QTest::addColumn<bool>("duplicate");
    // The stored title holds '%' and '_'; the rows show both match only as literal characters, and
    // letter case counts.
    QTest::newRow("same title") << "100% Bio_Kochen" << "" << true;
    QTest::newRow("percent is no wildcard") << "100% Bio_" << "" << false;
    QTest::newRow("underscore is no wildcard") << "100% BioXKochen" << "" << false;
    QTest::newRow("letter case counts") << "100% bio_kochen" << "" << false;
    // The stored ISBN was given with hyphens and the candidate has none; it is still a duplicate.
    QTest::newRow("same ISBN-13, other title") << "Anderes" << "9783161484100" << true;
}

void TestBatchImport::duplicateTestIsExact()
{
    QFETCH(QString, candidate);
    QFETCH(QString, isbn13);
    QFETCH(bool, duplicate);
    TAddBookInput existing;
    existing.Title = QStringLiteral("100% Bio_Kochen");
    existing.ISBN13 = QStringLiteral("978-3-16-148410-0");
    QVERIFY(InsertBook(existing).Inserted);
    TJSon_Items item;
    item.Title = candidate;
    item.ISBN13 = isbn13;
    QString error;
    QCOMPARE(IsBatchDuplicate(item, &error), duplicate);
    // No database error is reported in any row.
    QVERIFY(error.isEmpty());
}

void TestBatchImport::singleTotalWithoutItemIsNotFound()
{
    TAddBookBatchResult answer;
    answer.StatusCode = 200;
    // totalItems claims one book while no items are present.
    answer.JSONString = QString::fromUtf8(volumesAnswer({}, 1));
    const TBatchCandidate candidate = EvaluateBatchAnswer(answer);
    QVERIFY(!candidate.Found);
    QCOMPARE(candidate.Result.Outcome, TBatchOutcome::NotFound);
    // The full import step agrees and stores nothing.
    QCOMPARE(ImportBatchAnswer(answer, options()).Outcome, TBatchOutcome::NotFound);
    QVERIFY(storedTitles().isEmpty());
}

void TestBatchImport::tooManyRequestsWaitsAndRetries()
{
    const QString isbn = fixtureIsbn(7);
    m_service->setVolumesAnswer("isbn:" + isbn, FakeBookService::statusAnswer(429));
    QElapsedTimer clock;
    clock.start();
    TBatchImportOptions o = options();
    // 300 ms wait and two tries: the call takes at least 600 ms, since the pause follows each
    // attempt, the last one too.
    o.RetryWaitMs = 300;
    o.MaxTries = 2;
    const TAddBookBatchResult answer = FetchBatchAnswer(isbn, o);
    // Two attempts, each followed by the pause.
    QCOMPARE(answer.Attempts, 2);
    QCOMPARE(answer.StatusCode, 429);
    QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));

    // The service recovers: the retry after the pause gets the book.
    m_service->clearRequests();
    o.MaxTries = 5;
    std::atomic<bool> stop{false};
    // The helper waits for the first request, then makes the service answer with a book; the retry
    // after the pause finds it, giving two attempts.
    QThread *helper = QThread::create([this, isbn] {
        m_service->waitForRequests(1);
        m_service->addVolumes("isbn:" + isbn, volumesAnswer({{"Nach der Pause", ISBNDigits(isbn)}}));
    });
    helper->start();
    const TAddBookBatchResult later = FetchBatchAnswer(isbn, o, &stop);
    helper->wait();
    delete helper;
    QCOMPARE(later.StatusCode, 200);
    QCOMPARE(later.Attempts, 2);
    // The answer that came after the retry imports like any other.
    QCOMPARE(ImportBatchAnswer(later, o).Outcome, TBatchOutcome::Added);
}

void TestBatchImport::stopInFirstPhaseAddsNothing()
{
    const QStringList list = {fixtureIsbn(10), fixtureIsbn(11), fixtureIsbn(12)};
    for (const QString &isbn : list)
        m_service->addVolumes("isbn:" + isbn, volumesAnswer({{"Titel " + isbn, ISBNDigits(isbn)}}));
    // The middle ISBN answers 429, so the request phase keeps retrying it.
    m_service->setVolumesAnswer("isbn:" + list[1], FakeBookService::statusAnswer(429));
    std::atomic<bool> stop{false};
    // Requests go from the last entry back, so the second request is the 429 one; stop is set
    // while it is being retried.
    QThread *stopper = QThread::create([this, &stop] {
        m_service->waitForRequests(2);
        stop.store(true);
    });
    stopper->start();
    const TBatchSummary summary = RunBatchImport(list, options(), {}, &stop);
    stopper->wait();
    delete stopper;
    QVERIFY(summary.Stopped);
    // Stopping in the request phase adds nothing and leaves every entry remaining, even the one
    // already answered.
    QCOMPARE(summary.Remaining, list);
    QVERIFY(storedTitles().isEmpty());
}

void TestBatchImport::takeOverOffLeavesValuesOut()
{
    const QString isbn = fixtureIsbn(20);
    m_service->addVolumes("isbn:" + isbn,
                          volumesAnswer({{"Ohne Autor", ISBNDigits(isbn),
                                          m_service->origin() + QStringLiteral("images/cover.png")}}));
    TBatchImportOptions o = options();
    // Author, ISBN-13, cover and description are not copied; the publisher still is.
    o.TakeOver.Author = false;
    o.TakeOver.ISBN13 = false;
    o.TakeOver.Thumbnail = false;
    o.TakeOver.Description = false;
    const TBatchSummary summary = RunBatchImport({isbn}, o);
    QCOMPARE(summary.Added, 1);
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book WHERE book_author IS NULL AND book_isbn13 IS NULL "
                        "AND book_thumbnail IS NULL AND book_description IS NULL AND book_publisher IS NOT NULL")
                 .toInt(),
             1);
    // No picture was asked for.
    for (const FakeRequest &r : m_service->requests())
        QVERIFY(!r.path.startsWith(QLatin1String("/images")));
}

QTEST_GUILESS_MAIN(TestBatchImport)
#include "test_batch_import.moc"
