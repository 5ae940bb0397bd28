/*
 * Checks the catalogue services with no widgets: UpdateBook writing a book and its linked rows,
 * the author helpers that split, format, create and find names, and LoadCoverFile's fault codes.
 * Each test runs against a fresh catalogue that init opens in its own temporary folder and cleanup
 * closes and deletes. Books come from addBook, so every book starts with the same publisher and
 * PNG cover. Results are read back through a RawConnection on the database file, and also from the
 * in-memory KavuTable. This shows that the file and memory agree after both success and rollback.
 */
#include "db/covers.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "features/catalogue/authorservice.h"
#include "features/catalogue/bookwriter.h"
#include "features/catalogue/coverfile.h"
#include "settings/langtable.h"
#include "support/fakebookservice.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

// The book writer's update, the author service and the cover-file loader, without widgets.
class TestCatalogueServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void updateWritesEveryColumn();
    void updateKeepsAndSharesRows();
    void updateCreatesAuthorInsideTransaction();
    void failedUpdateLeavesBookAsItWas();
    void updateRefusesUnknownBookAndEmptyTitle();
    void updateKeepsFilterAndCurrentBook();
    void splitAuthorName_data();
    void splitAuthorName();
    void authorTexts();
    void createAndFindAuthors();
    void coverFile_data();
    void coverFile();

private:
    // Path of the catalogue file inside this test's folder, so RawConnection can open it
    // separately from the program's own connection.
    QString file() const { return m_dir->filePath(kDatabaseFileName); }
    qint64 addBook(const QString &title, const QString &author = QString());
    QTemporaryDir *m_dir = nullptr;
};

// A new temporary folder per test keeps the tables of one test from leaking into the next.
void TestCatalogueServices::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
}

void TestCatalogueServices::cleanup()
{
    // The database is closed before its folder is deleted, so no open connection is left on a
    // removed file.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

// Every book gets the same publisher and the same PNG cover, so later tests can check that these
// rows are shared and not duplicated. Returns -1 when the insert fails.
qint64 TestCatalogueServices::addBook(const QString &title, const QString &author)
{
    TAddBookInput in;
    in.Title = title;
    in.Author = author;
    in.Publisher = "Alter Verlag";
    in.Cover = FakeBookService::pngPicture();
    const TInsertBookResult result = InsertBook(in);
    return result.Inserted ? result.BookId : -1;
}

void TestCatalogueServices::updateWritesEveryColumn()
{
    const qint64 id = addBook("Alt", "Tolkien");
    QVERIFY(id >= 0);
    // German locale so that "12,99" and "1.7.2024" parse as German input; it is reset to C right
    // after the call so later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TEditBookInput in;
    in.Title = "  Der Hobbit ";
    in.Publisher = "Klett-Cotta";
    in.PublishDate = "1.7.2024";
    in.Price = " 12,99 ";
    in.ISBN10 = "0-306-40615-2";
    in.Description = " Hin und zurück ";
    in.Regal = "Wohnzimmer";
    in.RegalFach = "Oben";
    in.Cover = FakeBookService::jpegPicture();
    // No author link is set here, so the row from addBook, "Tolkien", stays linked.
    const TUpdateBookResult result = UpdateBook(id, in);
    QLocale::setDefault(QLocale::c());
    QVERIFY2(result.Written, qPrintable(result.Error));

    RawConnection raw(file());
    QSqlQuery q(raw.db());
    QVERIFY(q.exec("SELECT b.book_name, b.book_publishdate, b.book_price, a.author_lastname, p.publisher_name,"
                   " b.book_isbn10, b.book_isbn13, d.description_memo, r.regal_name, f.regalfach_name,"
                   " t.thumbnail_sha512"
                   " FROM table_book b LEFT JOIN table_author a ON a.id = b.book_author"
                   " LEFT JOIN table_publisher p ON p.id = b.book_publisher"
                   " LEFT JOIN table_description d ON d.id = b.book_description"
                   " LEFT JOIN table_regal r ON r.id = b.book_regal"
                   " LEFT JOIN table_regalfach f ON f.id = b.book_regalfach"
                   " LEFT JOIN table_thumbnail t ON t.id = b.book_thumbnail"));
    QVERIFY(q.next());
    // Title and description come back trimmed, "1.7.2024" is stored as "20240701", and the ISBN-10
    // is reduced to digits "0306406152" with the ISBN-13 "9780306406157" derived from it.
    const QStringList expected{"Der Hobbit", "20240701", "12,99",      "Tolkien", "Klett-Cotta",
                               "0306406152", "9780306406157", "Hin und zurück", "Wohnzimmer", "Oben"};
    for (int c = 0; c < expected.size(); ++c)
        QCOMPARE(q.value(c).toString(), expected.at(c));
    // The thumbnail row's hash column must equal the hex digest of the new JPEG bytes, showing
    // that the new cover replaced the old one.
    QCOMPARE(q.value(10).toByteArray(),
             QCryptographicHash::hash(FakeBookService::jpegPicture(), QCryptographicHash::Sha256).toHex());
    // The old picture had no other book, so it went with the change.
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_thumbnail").toInt(), 1);
    // The in-memory books table must show the new title as well, not only the file.
    QCOMPARE(dbTable(KT_Books)->textById(id, BC_book_name), QString("Der Hobbit"));
}

// Both books use the author "Asimov" and, through addBook, the same publisher and PNG cover.
void TestCatalogueServices::updateKeepsAndSharesRows()
{
    const qint64 first = addBook("Eins", "Asimov");
    const qint64 second = addBook("Zwei", "Asimov");
    TEditBookInput in;
    in.Title = "Zwei";
    in.Publisher = "Alter Verlag"; // found, not created again
    in.Cover = FakeBookService::pngPicture(); // the first book's picture: stored once
    // The second book already pointed at that picture, so no second thumbnail row may appear.
    QVERIFY(UpdateBook(second, in).Written);
    in.Title = "Eins";
    in.Cover.clear(); // removes the cover of the first book only
    // The first book loses its cover, but the thumbnail row survives because the second book still
    // refers to it.
    QVERIFY(UpdateBook(first, in).Written);

    RawConnection raw(file());
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_publisher").toInt(), 1);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_thumbnail").toInt(), 1);
    QVERIFY(raw.scalar(QString("SELECT book_thumbnail FROM table_book WHERE id = %1").arg(first)).isNull());
    QVERIFY(!raw.scalar(QString("SELECT book_thumbnail FROM table_book WHERE id = %1").arg(second)).isNull());
    // Keep leaves the author link; empty texts keep the stored values.
    QCOMPARE(raw.scalar("SELECT count(DISTINCT book_author) FROM table_book").toInt(), 1);
    QVERIFY(!raw.scalar(QString("SELECT book_author FROM table_book WHERE id = %1").arg(first)).isNull());
}

// The book starts linked to author "Alt"; Create must add a new author row and link it in the same
// save.
void TestCatalogueServices::updateCreatesAuthorInsideTransaction()
{
    const qint64 id = addBook("Buch", "Alt");
    TEditBookInput in;
    in.Title = "Buch";
    in.Author.Do = TBookAuthorLink::Create;
    in.Author.Fields = {"Lem", "Stanisław", "1921", "Lwów", "2006", "https://example.org/lem"};
    QVERIFY(UpdateBook(id, in).Written);
    RawConnection raw(file());
    QSqlQuery q(raw.db());
    QVERIFY(q.exec("SELECT a.author_lastname, a.author_firstname, a.author_birthdate, a.author_birthplace,"
                   " a.author_deathdate, a.author_url FROM table_book b JOIN table_author a ON a.id = b.book_author"));
    QVERIFY(q.next());
    // All six fields, in the order last name, first name, birth date, birthplace, death date and
    // URL, reach the author row unchanged.
    const QStringList expected{"Lem", "Stanisław", "1921", "Lwów", "2006", "https://example.org/lem"};
    for (int c = 0; c < expected.size(); ++c)
        QCOMPARE(q.value(c).toString(), expected.at(c));
    q.finish(); // a reading statement would keep the file locked for the next save

    // Linking to an existing author replaces the link and creates nothing.
    const qint64 alt = FindAuthorByLastName("Alt");
    // Resetting Author first clears the Create fields, so only Link and the id take effect.
    in.Author = {};
    in.Author.Do = TBookAuthorLink::Link;
    in.Author.Id = alt;
    QVERIFY(alt >= 0);
    const TUpdateBookResult linked = UpdateBook(id, in);
    QVERIFY2(linked.Written, qPrintable(linked.Error));
    QCOMPARE(raw.scalar("SELECT book_author FROM table_book").toLongLong(), alt);
    // Both "Alt" and "Lem" remain: relinking does not delete the author that was left behind.
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_author").toInt(), 2);
}

// The update asks for a new author, publisher and description; the overlong shelf name then makes
// the save fail after those steps.
void TestCatalogueServices::failedUpdateLeavesBookAsItWas()
{
    const qint64 id = addBook("Bleibt", "Alt");
    TEditBookInput in;
    in.Title = "Bleibt";
    in.Author.Do = TBookAuthorLink::Create;
    in.Author.Fields.LastName = "Neu";
    in.Publisher = "Neuer Verlag";
    in.Description = "Neuer Text";
    in.Regal = QString(300, QLatin1Char('x')); // beyond the column's length check: fails late
    const TUpdateBookResult result = UpdateBook(id, in);
    QVERIFY(!result.Written);
    QVERIFY(!result.Error.isEmpty());
    RawConnection raw(file());
    // The counts are those from addBook alone: one author, one publisher, no description and one
    // thumbnail, so every earlier step was undone.
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_author").toInt(), 1);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_publisher").toInt(), 1);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_description").toInt(), 0);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_thumbnail").toInt(), 1);
    // Memory was rolled back with the file.
    QCOMPARE(dbTable(KT_Authors)->allCount(), 1);
    QCOMPARE(dbTable(KT_Publishers)->allCount(), 1);
    // -1 is the not-found result, so the author "Neu" is gone from memory too.
    QCOMPARE(FindAuthorByLastName("Neu"), qint64(-1));
}

void TestCatalogueServices::updateRefusesUnknownBookAndEmptyTitle()
{
    const qint64 id = addBook("Titel");
    TEditBookInput in;
    in.Title = "Anders";
    // An id of -1 and an id past the last book are both refused without an error text, which tells
    // "no such book" apart from a failed save.
    for (qint64 unknown : {qint64(-1), id + 100}) {
        const TUpdateBookResult result = UpdateBook(unknown, in);
        QVERIFY(!result.Written && result.Error.isEmpty());
    }
    // A title of only blanks counts as empty and is refused; the stored title must stay "Titel".
    in.Title = "   ";
    QVERIFY(!UpdateBook(id, in).Written);
    QCOMPARE(RawConnection(file()).scalar("SELECT book_name FROM table_book").toString(), QString("Titel"));
}

void TestCatalogueServices::updateKeepsFilterAndCurrentBook()
{
    const qint64 a = addBook("Apfel");
    const qint64 b = addBook("Birne");
    KavuTable *books = dbTable(KT_Books);
    // The filter shows only "Apfel", and the current row is placed on it before the other book is
    // changed.
    books->setFilterPredicate([](const KavuRow &row) { return row.value(BC_book_name).toString() == "Apfel"; });
    books->setFiltered(true);
    QVERIFY(books->moveToId(a));
    TEditBookInput in;
    in.Title = "Birne neu"; // the book outside the filter
    QVERIFY(UpdateBook(b, in).Written);
    QVERIFY(books->isFiltered());
    // rowCount counts the visible rows, so the update must neither drop the filter nor show "Birne
    // neu".
    QCOMPARE(books->rowCount(), 1);
    QCOMPARE(books->currentId(), a);
    // textById still reaches the hidden book and returns its new title.
    QCOMPARE(books->textById(b, BC_book_name), QString("Birne neu"));
}

void TestCatalogueServices::splitAuthorName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::newRow("first and last") << "Isaac Asimov" << "Asimov" << "Isaac";
    // The last word becomes the last name and the rest becomes the first name, trimmed: the double
    // blank before "Tolkien" and the outer blanks disappear.
    QTest::newRow("initials") << " J. R. R.  Tolkien " << "Tolkien" << "J. R. R.";
    QTest::newRow("one word") << "Homer" << "Homer" << "";
    QTest::newRow("blank") << "   " << "" << "";
}

void TestCatalogueServices::splitAuthorName()
{
    QFETCH(QString, text);
    const TAuthorFields fields = SplitAuthorName(text);
    QTEST(fields.LastName, "last");
    QTEST(fields.FirstName, "first");
}

void TestCatalogueServices::authorTexts()
{
    // Both parts give "Last, First"; when one part is empty only the other appears, with no comma.
    QCOMPARE(AuthorListText("Tolkien", "J. R. R."), QString("Tolkien, J. R. R."));
    QCOMPARE(AuthorListText("Homer", ""), QString("Homer"));
    QCOMPARE(AuthorListText("", "Anna"), QString("Anna"));
    // Row layout here: id, last name, first name, birth date, birthplace, death date.
    const KavuRow both{1, "Lem", "Stanisław", "1921", "Lwów", "2006"};
    // Both dates give "(1921-2006)"; birth alone gives "(* 1921)"; death alone gives "(+ 2006)";
    // neither gives the bare name.
    QCOMPARE(AuthorDetailText(both), QString("Lem, Stanisław (1921-2006)"));
    QCOMPARE(AuthorDetailText(KavuRow{1, "Lem", "", "1921", "", ""}), QString("Lem (* 1921)"));
    QCOMPARE(AuthorDetailText(KavuRow{1, "Lem", "", "", "", "2006"}), QString("Lem (+ 2006)"));
    QCOMPARE(AuthorDetailText(KavuRow{1, "Lem"}), QString("Lem"));
}

void TestCatalogueServices::createAndFindAuthors()
{
    QString error;
    const qint64 anna = CreateAuthor({"Müller", "Anna", "", "", "", ""}, &error);
    QVERIFY2(anna >= 0, qPrintable(error));
    // Hans is created on the first call; the second call must find him and return the same id.
    const qint64 hans = FindOrCreateAuthor("Müller", "Hans");
    QVERIFY(hans >= 0 && hans != anna);
    QCOMPARE(FindOrCreateAuthor("Müller", "Hans"), hans);
    QCOMPARE(FindAuthorExact("Müller", "Anna"), anna);
    // Exact lookup is case-sensitive, so "müller" does not find "Müller".
    QCOMPARE(FindAuthorExact("müller", "Anna"), qint64(-1));
    QCOMPARE(FindAuthorByLastName("Müller"), anna);
    // Plain text matches both Müllers in creation order, and "%" in the pattern acts as a
    // wildcard.
    QCOMPARE(FindAuthorsLike("Müller", ""), (QList<qint64>{anna, hans}));
    QCOMPARE(FindAuthorsLike("Mül%", "H%"), QList<qint64>{hans});
    QCOMPARE(FindAuthorsLike("O'Brien", ""), QList<qint64>{}); // a quote is text, not SQL
    // The third argument limits the rows; each row holds the id, last name and first name.
    const QList<QVariantList> rows = FindAuthorRowsLike("Müller", "Anna", 3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first(), (QVariantList{anna, "Müller", "Anna"}));

    // The authors table keeps its current row; an empty last name creates nothing.
    KavuTable *authors = dbTable(KT_Authors);
    QVERIFY(authors->moveToId(anna));
    // Creating an author must not move the authors table's current row away from Anna.
    QVERIFY(CreateAuthor({"Weber", "", "", "", "", ""}) >= 0);
    QCOMPARE(authors->currentId(), anna);
    // Empty fields, meaning no last name, give -1, and so does an overlong last name, which also
    // sets an error text.
    QCOMPARE(CreateAuthor({}), qint64(-1));
    const QString tooLong(300, QLatin1Char('x'));
    QCOMPARE(CreateAuthor({tooLong, "", "", "", "", ""}, &error), qint64(-1));
    QVERIFY(!error.isEmpty());
    // Only Anna, Hans and Weber were stored; the failed calls left no rows.
    QCOMPARE(RawConnection(file()).scalar("SELECT count(*) FROM table_author").toInt(), 3);
}

void TestCatalogueServices::coverFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written unless empty
    // A size of -1 writes no file at all, so the path stays missing.
    QTest::addColumn<qint64>("size");        // a sparse file of this size when content is empty
    QTest::addColumn<int>("fault");
    QTest::newRow("png") << "a.png" << FakeBookService::pngPicture() << qint64(0) << int(TCoverFileFault::None);
    // The file is accepted by its content, so a JPEG named ".txt" loads.
    QTest::newRow("jpeg named .txt") << "a.txt" << FakeBookService::jpegPicture() << qint64(0)
                                     << int(TCoverFileFault::None);
    QTest::newRow("text") << "b.png" << QByteArray("kein Bild") << qint64(0) << int(TCoverFileFault::Unreadable);
    // The first 40 bytes of a valid PNG are not enough to decode, so the result is Unreadable.
    QTest::newRow("cut picture") << "c.png" << FakeBookService::pngPicture().left(40) << qint64(0)
                                 << int(TCoverFileFault::Unreadable);
    QTest::newRow("empty file") << "d.png" << QByteArray() << qint64(0) << int(TCoverFileFault::Unreadable);
    // A sparse file one byte over kMaxCoverBytes is refused as TooLarge.
    QTest::newRow("too large") << "e.png" << QByteArray() << kMaxCoverBytes + 1 << int(TCoverFileFault::TooLarge);
    QTest::newRow("missing") << "" << QByteArray() << qint64(-1) << int(TCoverFileFault::CannotOpen);
}

void TestCatalogueServices::coverFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(int, fault);
    // An empty name maps to "fehlt.png", which is never created, for the CannotOpen case.
    QString path = m_dir->filePath(name.isEmpty() ? QStringLiteral("fehlt.png") : name);
    if (size >= 0) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        // resize extends the still-empty file to the requested size without writing that many
        // bytes.
        if (size > 0)
            QVERIFY(out.resize(size));
    }
    const TCoverFile cover = LoadCoverFile(path);
    QCOMPARE(int(cover.Fault), fault);
    // ok() must be true exactly when the fault is None.
    QCOMPARE(cover.ok(), fault == int(TCoverFileFault::None));
    if (cover.ok()) {
        // On success the loader keeps the exact file bytes plus a decoded image; on failure it
        // keeps no bytes and always has an error text.
        QCOMPARE(cover.Bytes, content);
        QVERIFY(!cover.Image.isNull());
        QVERIFY(cover.Error.isEmpty());
    } else {
        QVERIFY(cover.Bytes.isEmpty());
        QVERIFY(!cover.Error.isEmpty());
    }
    // One text per fault, whichever page asks.
    if (fault == int(TCoverFileFault::TooLarge))
        QCOMPARE(cover.Error, GetLangString("sKavu_Cover_TooLarge").arg(16));
    if (fault == int(TCoverFileFault::Unreadable))
        QCOMPARE(cover.Error, GetLangString("sKavu_Picture_Unreadable"));
    // A folder cannot be opened as a picture.
    QCOMPARE(LoadCoverFile(m_dir->path()).Fault, TCoverFileFault::CannotOpen);
}

QTEST_GUILESS_MAIN(TestCatalogueServices)
#include "test_catalogue_services.moc"
