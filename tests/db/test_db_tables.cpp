/*
 * Tests the in-memory KavuTable objects that sit over the catalogue, and the BookTableModel built
 * on them. It covers cursor moves, edits, filters, pausing and transactions, the cover and
 * description helpers, and the start-up preload of rows. Each test gets a new temporary folder and
 * therefore a newly created catalogue; init also switches the book filter off and clears its
 * predicate, so no test inherits one. Most tests change data through a table or a helper and then
 * check both the table's view and the file, read over a separate RawConnection, so that both sides
 * agree.
 */
#include "dbtesthelpers.h"

#include "db/booktablemodel.h"
#include "db/cataloguepreload.h"
#include "db/covers.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestDbTables : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cursorMovesStopAtTheEnds();
    void editPostCancelDeleteReachTheFile();
    void refusedWritesChangeNothing();
    void findOrCreateIsExactAndCaseSensitive_data();
    void findOrCreateIsExactAndCaseSensitive();
    void modelFollowsFilterAndChanges();
    void pausedTablesResetViewsOnce();
    void transactionWithoutCommitLeavesNothing();
    void danglingIdsReadAsNotFound();
    void coverDigestIsSha256InChunks();
    void identicalCoversShareOneRow();
    void coverRowSurvivesWhileAnotherBookUsesIt();
    void unusableCoversAreRefused_data();
    void unusableCoversAreRefused();
    void descriptionsAreFoundByExactTrimmedText();
    void rowsReadAtStartServeOnlyAnUnchangedFile();

private:
    // Encodes a square of one colour and the given size as PNG bytes, giving real cover data that
    // can be decoded.
    QByteArray png(QColor colour, int size = 16) const;
    // Owned by the test object. init creates it and cleanup deletes it, so each test works in a
    // new folder.
    QTemporaryDir *m_dir = nullptr;
};

QByteArray TestDbTables::png(QColor colour, int size) const
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TestDbTables::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    dbTable(KT_Books)->setFiltered(false);
    dbTable(KT_Books)->setFilterPredicate({});
}

void TestDbTables::cleanup()
{
    // The database is closed before the folder is deleted, so the file is not removed while it is
    // still open.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

void TestDbTables::cursorMovesStopAtTheEnds()
{
    KavuTable *books = dbTable(KT_Books);
    // An empty table has no current row: recNo is -1 and first fails.
    QCOMPARE(books->recNo(), -1);
    QVERIFY(!books->first());
    for (int i = 1; i <= 25; ++i)
        QVERIFY(addBook(QStringLiteral("Band %1").arg(i)) > 0);
    QSignalSpy scrolled(books, &KavuTable::afterScroll);
    QVERIFY(books->first());
    QCOMPARE(books->recNo(), 1);
    // A refused move stops at the nearest end and returns false. From row 1, moving back 10 stays
    // on 1. From row 21, moving forward 10 would reach 31, so it fails with the cursor on 25.
    QVERIFY(!books->moveBy(-10));
    QCOMPARE(books->recNo(), 1);
    QVERIFY(books->moveBy(10));
    QCOMPARE(books->value(QStringLiteral("book_name")).toString(), QStringLiteral("Band 11"));
    QVERIFY(books->moveBy(10));
    QVERIFY(!books->moveBy(10));
    QCOMPARE(books->recNo(), 25);
    QVERIFY(books->last());
    QVERIFY(!books->next());
    QVERIFY(books->prior());
    QCOMPARE(books->recNo(), 24);
    // The moves above must send at least seven afterScroll signals. The test asks for a lower
    // bound, not an exact count.
    QVERIFY(scrolled.count() >= 7);
    QVERIFY(books->locate(QStringLiteral("book_name"), QStringLiteral("Band 7")));
    QCOMPARE(books->recNo(), 7);
    // locate compares exactly, letter case included. "band 8" finds nothing, and the cursor stays
    // on row 7.
    QVERIFY(!books->locate(QStringLiteral("book_name"), QStringLiteral("band 8")));
    QCOMPARE(books->recNo(), 7);
}

void TestDbTables::editPostCancelDeleteReachTheFile()
{
    KavuTable *books = dbTable(KT_Books);
    const qint64 a = addBook(QStringLiteral("Homo faber"));
    const qint64 b = addBook(QStringLiteral("Stiller"));
    const qint64 c = addBook(QStringLiteral("Mein Name sei Gantenbein"));
    QVERIFY(a > 0 && b > a && c > b);
    // Adding a book leaves the cursor on the new row, so the last one added is current.
    QCOMPARE(books->currentId(), c);

    QVERIFY(books->moveToId(b));
    QVERIFY(books->edit());
    books->setValue(BC_book_borrowto, QStringLiteral("Käthe"));
    QCOMPARE(books->value(BC_book_borrowto).toString(), QStringLiteral("Käthe"));
    // cancel drops the unposted change, so the column reads null again, as it did before the edit.
    books->cancel();
    QVERIFY(books->value(BC_book_borrowto).isNull());
    QVERIFY(books->edit());
    books->setValue(BC_book_borrowto, QStringLiteral("Jörg"));
    books->setValue(BC_book_borrowdate, QStringLiteral("2024-07-12"));
    QVERIFY(books->post());

    QVERIFY(books->deleteCurrent());
    QCOMPARE(books->rowCount(), 2);
    // Deleting b moves the cursor to the row after it, which is c.
    QCOMPARE(books->currentId(), c);

    // The RawConnection reads the file while the program still has it open.
    RawConnection raw(MyABS_Database.aDatabaseFile);
    QCOMPARE(raw.column("SELECT id FROM table_book ORDER BY id"), QVariantList({a, c}));
    QVERIFY(books->moveToId(a));
    QVERIFY(books->edit());
    books->setValue(BC_book_borrowto, QStringLiteral("Jörg"));
    QVERIFY(books->post());
    // In a newly created catalogue the first book, a, gets id 1.
    QCOMPARE(raw.scalar("SELECT book_borrowto FROM table_book WHERE id = 1").toString(),
             QStringLiteral("Jörg"));
    // Only changed columns are written; the others keep their values.
    QCOMPARE(raw.scalar("SELECT book_name FROM table_book WHERE id = 1").toString(),
             QStringLiteral("Homo faber"));
}

void TestDbTables::refusedWritesChangeNothing()
{
    KavuTable *books = dbTable(KT_Books);
    QVERIFY(addBook(QStringLiteral("Irgendwo")) > 0);
    // A 256-character title exceeds the column limit, so addBook returns -1 and the table keeps an
    // error text.
    QCOMPARE(addBook(QString(256, u'ß')), -1);
    QVERIFY(!books->lastError().isEmpty());
    QVERIFY(books->append());
    books->setValue(BC_book_isbn13, QStringLiteral("9783257228007"));
    QVERIFY(!books->post()); // no title
    books->cancel();
    // Both refused writes leave only the first book, both in memory and in the file.
    QCOMPARE(books->rowCount(), 1);
    RawConnection raw(MyABS_Database.aDatabaseFile);
    QCOMPARE(raw.scalar("SELECT COUNT(*) FROM table_book").toInt(), 1);
}

void TestDbTables::findOrCreateIsExactAndCaseSensitive_data()
{
    // Each name is looked up after Mann and Männ already exist. existing says whether findOrCreate
    // must return one of those ids rather than insert a row; letter case, a trailing blank or ae
    // for ä each give a new row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("exact name") << "Mann" << true;
    QTest::newRow("other letter case") << "mann" << false;
    QTest::newRow("trailing blank") << "Mann " << false;
    QTest::newRow("umlaut versus ae") << "Maenn" << false;
    QTest::newRow("umlaut itself") << "Männ" << true;
}

void TestDbTables::findOrCreateIsExactAndCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    KavuTable *authors = dbTable(KT_Authors);
    const qint64 first = authors->findOrCreate(QStringLiteral("author_lastname"), QStringLiteral("Mann"));
    const qint64 umlaut = authors->findOrCreate(QStringLiteral("author_lastname"), QStringLiteral("Männ"));
    // A second row of the same name: the first one keeps being found.
    RawConnection raw(MyABS_Database.aDatabaseFile);
    QVERIFY(raw.exec("INSERT INTO table_author (author_lastname, author_firstname) VALUES ('Mann', 'Golo')"));
    // The raw insert bypasses the table object, so load makes it visible and first puts the cursor
    // back on the first row.
    QVERIFY(authors->load());
    QVERIFY(authors->first());
    const int rows = authors->allCount();

    const qint64 id = authors->findOrCreate(QStringLiteral("author_lastname"), name);
    QVERIFY(id > 0);
    QCOMPARE(authors->currentId(), first); // the current row stays
    if (existing) {
        // With two rows named Mann, the id returned is first, the row that was there before the
        // raw insert.
        QCOMPARE(id, name == QLatin1String("Mann") ? first : umlaut);
        QCOMPARE(authors->allCount(), rows);
    } else {
        QCOMPARE(authors->allCount(), rows + 1);
        QSqlQuery q(raw.db());
        QVERIFY(
            q.exec(QStringLiteral("SELECT author_lastname, author_firstname, author_url FROM table_author "
                                  "WHERE id = %1")
                       .arg(id)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), name);
        // A new row gets only the looked-up column. The other columns stay null, not empty text.
        QVERIFY(q.value(1).isNull() && q.value(2).isNull());
    }
}

void TestDbTables::modelFollowsFilterAndChanges()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *authors = dbTable(KT_Authors);
    // Here findOrCreate and updateRow take column indexes: 1 is the last name and 2 is the first
    // name.
    const qint64 fontane = authors->findOrCreate(1, QStringLiteral("Fontane"));
    QVERIFY(authors->updateRow(fontane, {2}, {QStringLiteral("Theodor")}));
    addBook(QStringLiteral("Effi Briest"), {{"book_author", fontane}});
    addBook(QStringLiteral("Der Stechlin"), {{"book_author", fontane}, {"book_borrowto", "Anna"}});
    addBook(QStringLiteral("Faust"));

    // The book table supplies the rows. The other tables turn the stored ids into names.
    BookTableModel model(books, authors, dbTable(KT_Publishers), dbTable(KT_Shelves),
                         dbTable(KT_Compartments));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.headerData(BC_book_isbn13, Qt::Horizontal).toString(), QStringLiteral("book_isbn13"));
    // The author column shows "last name, first name", and UserRole gives the stored author id.
    QCOMPARE(model.index(0, BC_book_author).data().toString(), QStringLiteral("Fontane, Theodor"));
    QCOMPARE(model.index(0, BC_book_author).data(Qt::UserRole).toLongLong(), fontane);

    // The predicate keeps titles that contain a lowercase e. Effi Briest and Der Stechlin pass and
    // Faust does not, which leaves two visible rows.
    books->setFilterPredicate(
        [](const KavuRow &row) { return row.at(BC_book_name).toString().contains(u'e'); });
    books->setFiltered(true);
    QCOMPARE(model.rowCount(), 2);
    // Turning the filter on puts the cursor on the first visible row.
    QCOMPARE(books->recNo(), 1);

    // Irrungen, Wirrungen and Woyzeck contain an e and Tod does not. That gives two insert
    // signals, four visible rows and six rows in all.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(addBook(QStringLiteral("Irrungen, Wirrungen")) > 0);
    QVERIFY(addBook(QStringLiteral("Woyzeck")) > 0);
    QVERIFY(addBook(QStringLiteral("Tod")) > 0); // hidden by the filter
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(books->allCount(), 6);

    // An edit that no longer passes the filter takes the row out of the view.
    QVERIFY(books->locate(QStringLiteral("book_name"), QStringLiteral("Woyzeck")));
    QVERIFY(books->edit());
    // Lulu has no e, so the row leaves the view and three visible rows remain.
    books->setValue(BC_book_name, QStringLiteral("Lulu"));
    QVERIFY(books->post());
    QCOMPARE(model.rowCount(), 3);

    // A row before the current one leaving or entering the view keeps the same book current.
    QVERIFY(books->setRecNo(2));
    const qint64 current = books->currentId();
    const qint64 effi = books->visibleRow(0).at(0).toLongLong();
    QVERIFY(books->updateRow(effi, {BC_book_name}, {QStringLiteral("Quitt")}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(books->currentId(), current);
    QVERIFY(books->updateRow(effi, {BC_book_name}, {QStringLiteral("Effi Briest")}));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(books->currentId(), current);

    authors->moveToId(fontane);
    QVERIFY(authors->edit());
    authors->setValue(1, QStringLiteral("Fontane-Kühn"));
    QVERIFY(authors->post());
    // The model reads author names from the author table when asked, so the new name shows without
    // any change to the books.
    QCOMPARE(model.index(0, BC_book_author).data().toString(), QStringLiteral("Fontane-Kühn, Theodor"));

    QVERIFY(books->first());
    QVERIFY(books->deleteCurrent());
    QCOMPARE(model.rowCount(), 2);
    books->setFiltered(false);
    // The six books minus the deleted one leave five once the filter is off.
    QCOMPARE(model.rowCount(), 5);
}

void TestDbTables::pausedTablesResetViewsOnce()
{
    KavuTable *books = dbTable(KT_Books);
    BookTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy scrolled(books, &KavuTable::afterScroll);
    // While the tables are paused, the inserts and the cursor move emit no afterScroll. Resuming
    // tells the model with a single reset that covers all five inserts.
    PauseAllTables();
    for (int i = 0; i < 5; ++i)
        QVERIFY(addBook(QStringLiteral("Band %1").arg(i)) > 0);
    books->last();
    QCOMPARE(scrolled.count(), 0);
    ResumeAllTables();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 5);
}

void TestDbTables::transactionWithoutCommitLeavesNothing()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *authors = dbTable(KT_Authors);
    QVERIFY(addBook(QStringLiteral("Bleibt")) > 0);
    {
        // Leaving this scope without commit rolls back both the author and the book. The tables in
        // memory drop them too, so one book and no authors remain.
        KavuTransaction transaction;
        QVERIFY(transaction.isActive());
        QVERIFY(authors->findOrCreate(1, QStringLiteral("Vergessen")) > 0);
        QVERIFY(addBook(QStringLiteral("Geht verloren")) > 0);
        QCOMPARE(books->rowCount(), 2);
    }
    QCOMPARE(books->rowCount(), 1);
    QCOMPARE(authors->allCount(), 0);
    {
        KavuTransaction transaction;
        QVERIFY(addBook(QStringLiteral("Bleibt auch")) > 0);
        // Only an explicit commit keeps the work done inside the transaction.
        QVERIFY(transaction.commit());
    }
    RawConnection raw(MyABS_Database.aDatabaseFile);
    QCOMPARE(raw.scalar("SELECT COUNT(*) FROM table_book").toInt(), 2);
    QCOMPARE(raw.scalar("SELECT COUNT(*) FROM table_author").toInt(), 0);
}

void TestDbTables::danglingIdsReadAsNotFound()
{
    KavuTable *books = dbTable(KT_Books);
    // Every link points at an id that does not exist in the new catalogue.
    addBook(QStringLiteral("Verwaist"), {{"book_author", 999},
                                         {"book_publisher", 77},
                                         {"book_regal", 5},
                                         {"book_regalfach", 6},
                                         {"book_thumbnail", 42}});
    BookTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Links to missing rows read as empty names, not as errors.
    for (int column : {BC_book_author, BC_book_publisher, BC_book_regal, BC_book_regalfach})
        QCOMPARE(model.index(0, column).data().toString(), QString());
    QCOMPARE(dbTable(KT_Authors)->textById(999, 1), QString());
    QVERIFY(CoverBytes(*books).isEmpty());
    QVERIFY(!RemoveCover(*books));
    // With no cover row, nothing can be read or removed, and the link id 42 stays in the book row
    // unchanged.
    QCOMPARE(books->value(BC_book_thumbnail).toInt(), 42);
}

void TestDbTables::coverDigestIsSha256InChunks()
{
    QBuffer abc;
    abc.setData("abc");
    abc.open(QIODevice::ReadOnly);
    // The buffer sits at position 2, yet the digest covers all three bytes and leaves the position
    // at 0. CoverDigest therefore reads from the start, whatever the position was.
    abc.seek(2);
    QCOMPARE(CoverDigest(abc),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    QCOMPARE(abc.pos(), 0);

    // The size is not a whole multiple of 1048576 bytes. The chunked digest must equal a one-shot
    // SHA-256 of the whole array.
    QByteArray big(2 * 1048576 + 12345, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31);
    QBuffer buffer(&big);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(CoverDigest(buffer),
             QString::fromLatin1(QCryptographicHash::hash(big, QCryptographicHash::Sha256).toHex()));
}

void TestDbTables::identicalCoversShareOneRow()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *covers = dbTable(KT_Covers);
    const qint64 a = addBook(QStringLiteral("Der Prozess"));
    const qint64 b = addBook(QStringLiteral("Das Schloss"));
    const QByteArray picture = png(Qt::darkRed);
    QVERIFY(books->moveToId(a) && StoreCover(*books, picture));
    QVERIFY(books->moveToId(b) && StoreCover(*books, picture));
    // Storing the same bytes for the second book finds the existing row by its digest instead of
    // adding another.
    QCOMPARE(covers->allCount(), 1);
    QCOMPARE(books->value(BC_book_thumbnail), covers->rowAt(0).at(0));
    QCOMPARE(CoverBytes(*books), picture);
    QImage image;
    QVERIFY(DecodeCover(CoverBytes(*books), &image));
    QCOMPARE(image.size(), QSize(16, 16));

    RawConnection raw(MyABS_Database.aDatabaseFile);
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(raw.scalar("SELECT thumbnail_sha512 FROM table_thumbnail").toString(), CoverDigest(buffer));
    QCOMPARE(raw.scalar("SELECT COUNT(DISTINCT book_thumbnail) FROM table_book").toInt(), 1);
    // The stored digest is the CoverDigest of the picture bytes, and the picture itself is stored
    // unchanged.
    QCOMPARE(raw.scalar("SELECT thumbnail_picture FROM table_thumbnail").toByteArray(), picture);
}

void TestDbTables::coverRowSurvivesWhileAnotherBookUsesIt()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *covers = dbTable(KT_Covers);
    const qint64 a = addBook(QStringLiteral("Siddhartha"));
    const qint64 b = addBook(QStringLiteral("Der Steppenwolf"));
    const QByteArray shared = png(Qt::darkGreen);
    QVERIFY(books->moveToId(a) && StoreCover(*books, shared));
    QVERIFY(books->moveToId(b) && StoreCover(*books, shared));
    const qint64 cover = books->value(BC_book_thumbnail).toLongLong();

    // Removing a shared cover only clears this book's link. The row stays, because b still uses
    // it.
    QVERIFY(books->moveToId(a) && RemoveCover(*books));
    QVERIFY(books->value(BC_book_thumbnail).isNull());
    QCOMPARE(covers->allCount(), 1);
    QVERIFY(books->moveToId(b));
    QCOMPARE(CoverBytes(*books), shared);

    // Replacing an unshared cover by the same picture gives a new row with the same digest.
    QVERIFY(RemoveCover(*books));
    // Once no book uses the cover, removing it deletes its row.
    QCOMPARE(covers->allCount(), 0);
    QVERIFY(StoreCover(*books, shared));
    // The new row gets a larger id than the deleted one, so ids are not reused.
    QVERIFY(books->value(BC_book_thumbnail).toLongLong() > cover);
    QVERIFY(books->moveToId(a));
    QVERIFY(!RemoveCover(*books)); // a has no cover any more

    RawConnection raw(MyABS_Database.aDatabaseFile);
    QCOMPARE(raw.scalar("SELECT COUNT(*) FROM table_thumbnail").toInt(), 1);
    QCOMPARE(
        raw.scalar(QStringLiteral("SELECT COUNT(*) FROM table_book WHERE book_thumbnail IS NULL")).toInt(),
        1);
}

void TestDbTables::unusableCoversAreRefused_data()
{
    // Each row is a picture that StoreCover and DecodeCover must both refuse.
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("<html>404</html>");
    QTest::newRow("truncated PNG") << png(Qt::blue).left(20);
    QTest::newRow("beyond the size limit") << QByteArray(int(kMaxCoverBytes) + 1, 'x');
    QByteArray huge = png(Qt::blue);
    // IHDR claims 100000 x 100000 pixels: refused from the header, before decoding.
    huge.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
    QTest::newRow("huge dimensions") << huge;
}

void TestDbTables::unusableCoversAreRefused()
{
    QFETCH(QByteArray, picture);
    KavuTable *books = dbTable(KT_Books);
    QVERIFY(!StoreCover(*books, picture)); // no book yet
    addBook(QStringLiteral("Momo"));
    QVERIFY(!StoreCover(*books, picture));
    // A refused store leaves the book's cover link null and adds no cover row.
    QVERIFY(books->value(BC_book_thumbnail).isNull());
    QCOMPARE(dbTable(KT_Covers)->allCount(), 0);
    QImage image;
    QVERIFY(!DecodeCover(picture, &image));
    QVERIFY(books->append());
    QVERIFY(!StoreCover(*books, png(Qt::red))); // a row still being inserted
    books->cancel();
}

void TestDbTables::descriptionsAreFoundByExactTrimmedText()
{
    // Leading blanks and the trailing newline are trimmed before storing and searching, so the
    // trimmed text finds the same id. Otherwise the match is exact: a lowercase first letter makes
    // a new row, and text that is only blanks is refused with -1.
    const qint64 id = FindOrCreateDescription(QStringLiteral("  Ein Roman über das Meer.\n"));
    QVERIFY(id > 0);
    QCOMPARE(FindOrCreateDescription(QStringLiteral("Ein Roman über das Meer.")), id);
    QVERIFY(FindOrCreateDescription(QStringLiteral("ein Roman über das Meer.")) > id);
    QCOMPARE(FindOrCreateDescription(QStringLiteral("   ")), -1);
    KavuTable *descriptions = dbTable(KT_Descriptions);
    // Two rows remain: the original text and the lowercase variant.
    QCOMPARE(descriptions->allCount(), 2);
    QCOMPARE(descriptions->fetchValue(id, 1).toString(), QStringLiteral("Ein Roman über das Meer."));
}


namespace {

// Every kept cell of every row, as the table reads them.
QList<QVariantList> tableCells(const KavuTable &table)
{
    QList<QVariantList> rows;
    for (int i = 0; i < table.allCount(); ++i) {
        // Column 0 comes from idAt and the rest from cell, so a preloaded table and a loaded one
        // are compared in the same way.
        QVariantList cells{table.idAt(i)};
        for (int c = 1; c < table.columnCount(); ++c)
            cells << table.cell(i, c);
        rows << cells;
    }
    return rows;
}

} // namespace

void TestDbTables::rowsReadAtStartServeOnlyAnUnchangedFile()
{
    // Plain ASCII, umlauts, a character beyond the basic plane, empty and null texts, a number
    // where a text belongs.
    for (const QString &title : {QStringLiteral("Momo"), QStringLiteral("Die Blechtrommel – Günter"),
                                 QStringLiteral("Emoji \U0001F600 im Titel"), QStringLiteral("")})
        QVERIFY(addBook(title) > 0);
    QVERIFY(ExecSql(QStringLiteral("UPDATE table_book SET book_price = 12 WHERE id = 1"), {}, nullptr));
    QVERIFY(dbTable(KT_Books)->load());
    // These reference rows come from a normal load, taken before closing, so the preloaded rows
    // can be compared with them.
    const QList<QVariantList> expected = tableCells(*dbTable(KT_Books));
    const QString file = MyABS_Database.aDatabaseFile;
    CloseDatabase();

    // Unchanged: the rows read beside are the rows a load reads, and the open takes them.
    StartCataloguePreload(file);
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    QCOMPARE(tableCells(*dbTable(KT_Books)), expected);
    dbTable(KT_Books)->keepFoldedColumn(BC_book_name);
    // Row 1 is "Die Blechtrommel – Günter". In the folded copy its ASCII letters are uppercased
    // while ü stays lowercase.
    QCOMPARE(dbTable(KT_Books)->foldedColumn(BC_book_name)->at(1), QStringLiteral("DIE BLECHTROMMEL – GüNTER"));
    CloseDatabase();

    StartCataloguePreload(file);
    KavuTableRows rows;
    // A preload hands each table's rows over only once. A second take, or a take under another
    // file name, finds nothing.
    QVERIFY(TakePreloadedRows(file, KT_Books, &rows));
    QCOMPARE(rows.ids.size(), expected.size());
    QVERIFY(!TakePreloadedRows(file, KT_Books, &rows)); // handed over once
    QVERIFY(!TakePreloadedRows(file + QStringLiteral("x"), KT_Authors, &rows));

    // Written by another program after the read: the read is stale and the open reads again.
    StartCataloguePreload(file);
    {
        RawConnection other(file);
        QVERIFY(other.exec(QStringLiteral("INSERT INTO table_book (book_name) VALUES ('Nachzügler')")));
    }
    // The insert after the preload makes its rows stale, so the take is refused.
    QVERIFY(!TakePreloadedRows(file, KT_Books, &rows));
    StartCataloguePreload(file);
    {
        RawConnection other(file);
        QVERIFY(other.exec(QStringLiteral("UPDATE table_book SET book_name = 'Neu' WHERE id = 1")));
    }
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    // OpenTables reads the file itself, so it sees the extra row from the earlier insert and the
    // new title written after this preload.
    QCOMPARE(dbTable(KT_Books)->allCount(), expected.size() + 1);
    QCOMPARE(dbTable(KT_Books)->cell(0, BC_book_name).toString(), QStringLiteral("Neu"));
    CloseDatabase();

    // No file, or a file that is no database: nothing is read, nothing is created.
    const QString missing = m_dir->filePath(QStringLiteral("fehlt.wuf"));
    StartCataloguePreload(missing);
    QVERIFY(!TakePreloadedRows(missing, KT_Books, &rows));
    // The preload must not create a file that does not exist.
    QVERIFY(!QFile::exists(missing));
    const QString text = m_dir->filePath(QStringLiteral("text.wuf"));
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Four kilobytes of letters carry no database header, so the preload has nothing to read.
    f.write(QByteArray(4096, 'x'));
    f.close();
    StartCataloguePreload(text);
    QVERIFY(!TakePreloadedRows(text, KT_Books, &rows));
    // The folder's own catalogue still opens after the failed preloads beside it.
    QVERIFY(OpenDatabase(m_dir->path()));
}

QTEST_MAIN(TestDbTables)
#include "test_db_tables.moc"
