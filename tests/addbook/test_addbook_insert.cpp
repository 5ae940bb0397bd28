/*
 * Exercises InsertBook, StoredPublishDate, AddBookHasData and FindDuplicateBooks against a fresh
 * database file for each test case. init opens the database and its tables in a new temporary
 * directory, and cleanup closes the database before that directory is deleted. Most results are
 * read back through a separate RawConnection on the file, so the checks see what was really
 * written rather than what the program's table objects hold. Data-driven cases take their inputs
 * from the matching _data slot.
 */
#include "features/catalogue/bookwriter.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "support/fakebookservice.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAddBookInsert : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertWritesEveryColumn();
    void sharedRowsAreReused();
    void pickedEntryWinsOverFirstNameMatch();
    void failedInsertLeavesNothing();
    void emptyTitleWritesNothing();
    void storedPublishDate_data();
    void storedPublishDate();
    void duplicates_data();
    void duplicates();

private:
    // The database file inside this case's temporary directory, which RawConnection opens
    // separately.
    QString file() const { return m_dir->filePath(kDatabaseFileName); }
    QTemporaryDir *m_dir = nullptr;
};

void TestAddBookInsert::init()
{
    // A new directory for each case, so no rows carry over from one case to the next.
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
}

void TestAddBookInsert::cleanup()
{
    // Closed first, because the directory being deleted holds the open database file.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

void TestAddBookInsert::insertWritesEveryColumn()
{
    // German locale, so "12.07.2024" is read as day.month.year; the default is set back to C at
    // the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TAddBookInput in;
    in.Title = "  Der Hobbit  ";
    in.Author = " Tolkien ";
    in.Publisher = "Klett-Cotta";
    in.PublishDate = "12.07.2024";
    in.Price = " 12,99 EUR ";
    in.ISBN10 = "0-306-40615-2";
    in.Description = "  Eine Reise hin und zurück.  ";
    in.Regal = "Wohnzimmer";
    in.RegalFach = "Oben links";
    in.Cover = FakeBookService::pngPicture();
    const TInsertBookResult result = InsertBook(in);
    QVERIFY2(result.Inserted, qPrintable(result.Error));

    RawConnection raw(file());
    QSqlQuery q(raw.db());
    QVERIFY(q.exec("SELECT b.book_name, b.book_publishdate, b.book_price, a.author_lastname, a.author_firstname,"
                   " p.publisher_name, b.book_isbn10, b.book_isbn13, d.description_memo, r.regal_name,"
                   " f.regalfach_name, t.thumbnail_sha512, b.book_borrowto, b.book_borrowdate, b.book_rating"
                   " FROM table_book b LEFT JOIN table_author a ON a.id = b.book_author"
                   " LEFT JOIN table_publisher p ON p.id = b.book_publisher"
                   " LEFT JOIN table_description d ON d.id = b.book_description"
                   " LEFT JOIN table_regal r ON r.id = b.book_regal"
                   " LEFT JOIN table_regalfach f ON f.id = b.book_regalfach"
                   " LEFT JOIN table_thumbnail t ON t.id = b.book_thumbnail"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("Der Hobbit"));
    // A recognised date is stored as yyyyMMdd.
    QCOMPARE(q.value(1).toString(), QString("20240712"));
    QCOMPARE(q.value(2).toString(), QString("12,99 EUR"));
    QCOMPARE(q.value(3).toString(), QString("Tolkien"));
    // Only a last name was typed, so the first-name column stays null.
    QVERIFY(q.value(4).isNull());
    QCOMPARE(q.value(5).toString(), QString("Klett-Cotta"));
    // Hyphens are removed from the stored ISBN-10.
    QCOMPARE(q.value(6).toString(), QString("0306406152"));
    // Derived ISBN-13: 978 plus the first nine ISBN-10 digits, then the check digit, whose
    // weighted sum (1,3,1,3,...) is 93, giving 10 − 3 = 7.
    QCOMPARE(q.value(7).toString(), QString("9780306406157"));
    QCOMPARE(q.value(8).toString(), QString("Eine Reise hin und zurück."));
    QCOMPARE(q.value(9).toString(), QString("Wohnzimmer"));
    QCOMPARE(q.value(10).toString(), QString("Oben links"));
    // The test expects the thumbnail row to hold the hex SHA-256 digest of the cover bytes.
    QCOMPARE(q.value(11).toByteArray(),
             QCryptographicHash::hash(FakeBookService::pngPicture(), QCryptographicHash::Sha256).toHex());
    // Borrowing fields and rating are not part of the input and stay null.
    QVERIFY(q.value(12).isNull() && q.value(13).isNull() && q.value(14).isNull());
    QVERIFY(!q.next());
    QLocale::setDefault(QLocale::c());
}

void TestAddBookInsert::sharedRowsAreReused()
{
    TAddBookInput in;
    in.Author = "Asimov";
    in.Publisher = "Voyager";
    in.Description = "Gleicher Text";
    in.Cover = FakeBookService::jpegPicture();
    in.Regal = "A";
    // The same input is saved twice with only the title changed, so author, publisher,
    // description, cover and shelf must be found again instead of inserted again.
    for (const char *title : {"Foundation", "Foundation and Empire"}) {
        in.Title = title;
        QVERIFY(InsertBook(in).Inserted);
    }
    RawConnection raw(file());
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 2);
    for (const char *t : {"table_author", "table_publisher", "table_description", "table_thumbnail", "table_regal"})
        QCOMPARE(raw.scalar(QString("SELECT count(*) FROM %1").arg(t)).toInt(), 1);
    // Both books point to the same description row.
    QCOMPARE(raw.scalar("SELECT count(DISTINCT book_description) FROM table_book").toInt(), 1);
}

void TestAddBookInsert::pickedEntryWinsOverFirstNameMatch()
{
    KavuTable *authors = dbTable(KT_Authors);
    // The first "Müller" has no first name; the second gets "Hans", so a look-up by last name
    // alone would be ambiguous.
    const qint64 anna = authors->findOrCreate(QStringLiteral("author_lastname"), QStringLiteral("Müller"));
    QVERIFY(authors->append());
    authors->setValue(QStringLiteral("author_lastname"), QStringLiteral("Müller"));
    authors->setValue(QStringLiteral("author_firstname"), QStringLiteral("Hans"));
    QVERIFY(authors->post());
    const qint64 hans = authors->lastPostedId();
    QVERIFY(anna != hans);

    TAddBookInput in;
    in.Title = "Buch";
    in.Author = "Müller";
    // The picked id must be used even though the last name also matches the other row.
    in.AuthorId = hans;
    QVERIFY(InsertBook(in).Inserted);
    // A picked id whose text no longer matches falls back to the look-up by text.
    in.Title = "Buch 2";
    in.Author = "Meier";
    const TInsertBookResult second = InsertBook(in);
    QVERIFY(second.Inserted);
    RawConnection raw(file());
    QCOMPARE(raw.scalar("SELECT book_author FROM table_book WHERE book_name = 'Buch'").toLongLong(), hans);
    QCOMPARE(raw.scalar("SELECT a.author_lastname FROM table_book b JOIN table_author a ON a.id = b.book_author"
                        " WHERE b.book_name = 'Buch 2'")
                 .toString(),
             QString("Meier"));
}

void TestAddBookInsert::failedInsertLeavesNothing()
{
    TAddBookInput in;
    // 300 characters, so the book row fails after the author and description could already have
    // been written.
    in.Title = QString(300, QLatin1Char('x')); // beyond the column's length check
    in.Author = "Neuer Autor";
    in.Description = "Neue Beschreibung";
    const TInsertBookResult result = InsertBook(in);
    QVERIFY(!result.Inserted);
    QVERIFY(!result.Error.isEmpty());
    RawConnection raw(file());
    // No row from the failed attempt survives in any of the three tables, so the insert is all or
    // nothing.
    for (const char *t : {"table_book", "table_author", "table_description"})
        QCOMPARE(raw.scalar(QString("SELECT count(*) FROM %1").arg(t)).toInt(), 0);
    // The program's in-memory table objects must agree with the file as well.
    QCOMPARE(dbTable(KT_Authors)->allCount(), 0);
    QCOMPARE(dbTable(KT_Books)->allCount(), 0);
}

void TestAddBookInsert::emptyTitleWritesNothing()
{
    TAddBookInput in;
    in.Title = "   ";
    in.Author = "Jemand";
    // An author alone counts as data, yet a whitespace-only title still stops the insert.
    QVERIFY(AddBookHasData(in));
    const TInsertBookResult result = InsertBook(in);
    QVERIFY(!result.Inserted);
    // The refusal is silent: no error text, and the author is not written either.
    QVERIFY(result.Error.isEmpty());
    QCOMPARE(RawConnection(file()).scalar("SELECT count(*) FROM table_author").toInt(), 0);
    // A default input has no data at all.
    QVERIFY(!AddBookHasData(TAddBookInput{}));
}

void TestAddBookInsert::storedPublishDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("full date") << "12.07.2024" << "20240712";
    QTest::newRow("single digits") << "1.7.2024" << "20240701";
    // A two-digit year is expanded: 24 becomes 2024 and 90 becomes 1990.
    QTest::newRow("two-digit year") << "12.07.24" << "20240712";
    QTest::newRow("old two-digit year") << "03.10.90" << "19901003";
    QTest::newRow("year only") << "1999" << "1999";
    // Text that is not a date is kept, only trimmed.
    QTest::newRow("free text") << " Frühjahr 2001 " << "Frühjahr 2001";
    // A date that does not exist is stored exactly as typed instead of being rolled over.
    QTest::newRow("impossible day") << "31.02.2024" << "31.02.2024";
    QTest::newRow("service format") << "2024-07-12" << "2024-07-12";
}

void TestAddBookInsert::storedPublishDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The locale is passed in, so these rows do not depend on the default locale.
    QCOMPARE(StoredPublishDate(typed, QLocale(QLocale::German, QLocale::Germany)), stored);
}

void TestAddBookInsert::duplicates_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("isbn10");
    QTest::addColumn<QString>("isbn13");
    QTest::addColumn<QStringList>("found"); // titles in listing order

    QTest::newRow("same title") << "Der Hobbit" << "" << "" << QStringList{"Der Hobbit"};
    // The title comparison is case-sensitive.
    QTest::newRow("title case differs") << "der hobbit" << "" << "" << QStringList{};
    QTest::newRow("quotes and wildcards") << "O'Brien's \"100%\" _Test_" << "" << ""
                                          << QStringList{"O'Brien's \"100%\" _Test_"};
    // The percent sign and underscore must match only themselves, not "0" or "X" as SQL wildcards
    // would.
    QTest::newRow("wildcards do not widen") << "O'Brien's \"1000\" XTestX" << "" << "" << QStringList{};
    // The hyphenated ISBN-10 still finds the book that was stored without hyphens.
    QTest::newRow("ISBN-10 alone, formatted") << "Anderer Titel" << "0-306-40615-2" << "" << QStringList{"Der Hobbit"};
    QTest::newRow("ISBN-13 alone") << "Anderer Titel" << "" << "978-3-16-148410-0" << QStringList{"Zweites"};
    // A book found by title and by ISBN appears once.
    QTest::newRow("title and ISBN list each once") << "Zweites" << "" << "9783161484100" << QStringList{"Zweites"};
    // Title matches are listed before ISBN matches.
    QTest::newRow("title first, then ISBN") << "Zweites" << "0306406152" << "" << QStringList{"Zweites", "Der Hobbit"};
    QTest::newRow("nothing matches") << "Neu" << "" << "" << QStringList{};
}

void TestAddBookInsert::duplicates()
{
    QFETCH(QString, title);
    QFETCH(QString, isbn10);
    QFETCH(QString, isbn13);
    QFETCH(QStringList, found);
    TAddBookInput in;
    in.Title = "Der Hobbit";
    in.ISBN10 = "0306406152"; // stores 9780306406157 as ISBN-13 too
    QVERIFY(InsertBook(in).Inserted);
    in = TAddBookInput{};
    in.Title = "Zweites";
    in.ISBN13 = "9783161484100";
    QVERIFY(InsertBook(in).Inserted);
    in.Title = "O'Brien's \"100%\" _Test_";
    in.ISBN13.clear();
    // The third book has no ISBN and is found only through its quotes and wildcard characters.
    QVERIFY(InsertBook(in).Inserted);

    QString error;
    const QList<TBookDuplicate> list = FindDuplicateBooks(title, isbn10, isbn13, &error);
    QVERIFY(error.isEmpty());
    QStringList titles;
    for (const TBookDuplicate &d : list) {
        // Each duplicate carries 8 display cells; cell 0 repeats the id and cell 1 holds the
        // title.
        QCOMPARE(d.Cells.size(), 8);
        QCOMPARE(d.Cells.at(0).toLongLong(), d.Id);
        titles << d.Cells.at(1);
    }
    QCOMPARE(titles, found);
}

// No widgets are used here, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestAddBookInsert)
#include "test_addbook_insert.moc"
