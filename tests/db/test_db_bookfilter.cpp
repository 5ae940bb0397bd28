/*
 * Tests the book filter on a catalogue built in a temporary directory. initTestCase adds five
 * books with linked authors and publishers, and each test applies filter options to the book table
 * and checks which rows stay visible. All tests share one database and run in declaration order,
 * so later tests see the books, renames and emptied author table that earlier ones leave behind.
 * BookFilter::apply takes the book table, an on/off switch, the options and the author and
 * publisher tables. Once applied, a write to a book row re-tests that row, and refilter re-tests
 * every row against the names the tables hold at that moment.
 */
#include "dbtesthelpers.h"

#include "features/catalogue/bookfilter.h"
#include "db/booktablemodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Books of the fixture, by id:
// 1 "Über den Fluss"  author Thomas Müller, publisher Süddeutscher Verlag, lent to Ülrike
// 2 "Ueber den Fluss" no author
// 3 "Haus"            author Heinrich Mann
// 4 "Das Haus am See" author Heinrich Mann, publisher Rowohlt
// 5 "Zeit"            author 999 and publisher 77 (both missing), lent to Klaus Meier
class TestBookFilter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void predicate_data();
    void predicate();
    void applySwitchesFilteringOnlyWithText();
    void foldingTouchesOnlyAtoZ();
    void renamedOrRemovedAuthorsCountAtOnce();
    void keptCopiesFollowEveryWrite();
    void largeTableFiltersBesideTheWindow();

private:
    // The catalogue lives here and starts empty on every run, so the book ids begin at 1.
    QTemporaryDir m_dir;
};

void TestBookFilter::initTestCase()
{
    QVERIFY(OpenDatabase(m_dir.path()) && OpenTables());
    KavuTable *authors = dbTable(KT_Authors);
    // findOrCreate searches column 1 (last name); column 2 is then set to the first name, and the
    // author rows below expect the filter to search both together.
    const qint64 mueller = authors->findOrCreate(1, QStringLiteral("Müller"));
    const qint64 mann = authors->findOrCreate(1, QStringLiteral("Mann"));
    QVERIFY(authors->updateRow(mueller, {2}, {QStringLiteral("Thomas")}));
    QVERIFY(authors->updateRow(mann, {2}, {QStringLiteral("Heinrich")}));
    KavuTable *publishers = dbTable(KT_Publishers);
    const qint64 sued = publishers->findOrCreate(1, QStringLiteral("Süddeutscher Verlag"));
    const qint64 rowohlt = publishers->findOrCreate(1, QStringLiteral("Rowohlt"));
    // The ids 1 to 5 rely on a fresh database numbering rows in insertion order; predicate_data
    // lists its expected rows by these ids.
    QCOMPARE(addBook(QStringLiteral("Über den Fluss"),
                     {{"book_author", mueller}, {"book_publisher", sued}, {"book_borrowto", "Ülrike"}}),
             1);
    QCOMPARE(addBook(QStringLiteral("Ueber den Fluss")), 2);
    QCOMPARE(addBook(QStringLiteral("Haus"), {{"book_author", mann}}), 3);
    QCOMPARE(addBook(QStringLiteral("Das Haus am See"), {{"book_author", mann}, {"book_publisher", rowohlt}}),
             4);
    // No author or publisher row has id 999 or 77, so book 5's links point nowhere; "publisher,
    // missing row" checks that the raw id 77 is not matched as text.
    QCOMPARE(addBook(QStringLiteral("Zeit"),
                     {{"book_author", 999}, {"book_publisher", 77}, {"book_borrowto", "Klaus Meier"}}),
             5);
}

void TestBookFilter::cleanupTestCase()
{
    CloseDatabase();
}

void TestBookFilter::predicate_data()
{
    // Options: n title, a author, p publisher, b borrower, c exact case, w whole text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("expected");
    // Folding turns only a–z into capitals: "über" becomes "üBER" while the title folds to "ÜBER
    // DEN FLUSS", so only "ÜBER" finds book 1, and the ue spelling finds only book 2.
    QTest::newRow("small ü does not find capital Ü") << "über"
                                                     << "n" << QList<int>{};
    QTest::newRow("capital Ü with folded rest") << "üBER"
                                                << "n" << QList<int>{};
    QTest::newRow("Ü exact, rest folded") << "ÜBER"
                                          << "n" << QList<int>{1};
    QTest::newRow("ue spelling, small") << "ueber"
                                        << "n" << QList<int>{2};
    QTest::newRow("ue spelling, capitals") << "UEBER"
                                           << "n" << QList<int>{2};
    QTest::newRow("title, any case") << "haus"
                                     << "n" << QList<int>{3, 4};
    QTest::newRow("title, exact case misses") << "haus"
                                              << "nc" << QList<int>{};
    QTest::newRow("title, exact case hits") << "Haus"
                                            << "nc" << QList<int>{3, 4};
    // Whole text compares the full folded field: "HAUS" and "Haus" both fold to "HAUS", so book 3
    // matches, but "Das Haus am See" does not.
    QTest::newRow("whole title, other case") << "HAUS"
                                             << "nw" << QList<int>{3};
    QTest::newRow("first word is not the whole title") << "Das"
                                                       << "nw" << QList<int>{};
    QTest::newRow("whole title with exact case, other case") << "HAUS"
                                                             << "nwc" << QList<int>{};
    // The rows expect the author text to match with first name before last name and also after it.
    QTest::newRow("author first and last name") << "thomas müller"
                                                << "a" << QList<int>{1};
    QTest::newRow("author first and last name, whole") << "Thomas Müller"
                                                       << "aw" << QList<int>{1};
    QTest::newRow("author last and first name, whole") << "MANN HEINRICH"
                                                       << "aw" << QList<int>{3, 4};
    QTest::newRow("author first name alone, whole") << "thomas"
                                                    << "aw" << QList<int>{1};
    QTest::newRow("author part, whole") << "Mül"
                                        << "aw" << QList<int>{};
    // "MÜLLER" folds to itself while the stored last name folds to "MüLLER", so the capital Ü
    // never meets the small one.
    QTest::newRow("author umlaut not folded") << "MÜLLER"
                                              << "a" << QList<int>{};
    QTest::newRow("publisher") << "verlag"
                               << "p" << QList<int>{1};
    QTest::newRow("publisher, missing row") << "77"
                                            << "p" << QList<int>{};
    QTest::newRow("borrower") << "meier"
                              << "b" << QList<int>{5};
    QTest::newRow("borrower, whole") << "Klaus Meier"
                                     << "bw" << QList<int>{5};
    QTest::newRow("borrower umlaut") << "ülrike"
                                     << "b" << QList<int>{};
    // "ei" folds to "EI" and hits the first name of the author of books 3 and 4, and the title and
    // borrower of book 5; book 1's publisher has "EU", not "EI".
    QTest::newRow("all four fields") << "ei"
                                     << "napb" << QList<int>{3, 4, 5};
    // With no field chosen nothing matches, yet the filter still counts as on.
    QTest::newRow("all options off") << "Haus"
                                     << "" << QList<int>{};
    QTest::newRow("only case and whole switches") << "Haus"
                                                  << "cw" << QList<int>{};
}

void TestBookFilter::predicate()
{
    QFETCH(QString, text);
    QFETCH(QString, options);
    QFETCH(QList<int>, expected);
    TBookFilterOptions o;
    o.Edit_books_filter = text;
    o.CheckBox_books_filter_name = options.contains(u'n');
    o.CheckBox_books_filter_author = options.contains(u'a');
    o.CheckBox_books_filter_publisher = options.contains(u'p');
    o.CheckBox_books_filter_borrow = options.contains(u'b');
    o.CheckBox_books_filter_bigsmall = options.contains(u'c');
    o.CheckBox_books_filter_wholeword = options.contains(u'w');
    KavuTable *books = dbTable(KT_Books);
    BookFilter::apply(*books, true, o, dbTable(KT_Authors), dbTable(KT_Publishers));
    QVERIFY(books->isFiltered());
    QList<int> ids;
    // The first value of a visible row is read as the book id.
    for (int v = 0; v < books->rowCount(); ++v)
        ids << int(books->visibleRow(v).at(0).toLongLong());
    QCOMPARE(ids, expected);
    // After filtering, the cursor is expected on record 1 when rows are visible and on -1 when
    // none are.
    QCOMPARE(books->recNo(), expected.isEmpty() ? -1 : 1);
}

void TestBookFilter::applySwitchesFilteringOnlyWithText()
{
    KavuTable *books = dbTable(KT_Books);
    BookTableModel model;
    // The tester checks that the row changes the model reports while the filter changes leave it
    // consistent.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    TBookFilterOptions o;
    o.CheckBox_books_filter_name = true;
    o.Edit_books_filter = QStringLiteral("Fluss");
    BookFilter::apply(*books, true, o, dbTable(KT_Authors), dbTable(KT_Publishers));
    // "Fluss" hits both spellings of the title, books 1 and 2.
    QCOMPARE(model.rowCount(), 2);
    o.Edit_books_filter.clear();
    // An empty text switches filtering off even though true is passed.
    BookFilter::apply(*books, true, o, dbTable(KT_Authors), dbTable(KT_Publishers));
    QVERIFY(!books->isFiltered());
    QCOMPARE(model.rowCount(), 5);
    o.Edit_books_filter = QStringLiteral("Fluss");
    // With the switch false the text is ignored and all five books stay.
    BookFilter::apply(*books, false, o, dbTable(KT_Authors), dbTable(KT_Publishers));
    QVERIFY(!books->isFiltered());
    QCOMPARE(model.rowCount(), 5);

    // A book added under an active filter is tested with an author created after the filter.
    o.CheckBox_books_filter_name = false;
    o.CheckBox_books_filter_author = true;
    o.Edit_books_filter = QStringLiteral("kafka");
    BookFilter::apply(*books, true, o, dbTable(KT_Authors), dbTable(KT_Publishers));
    QCOMPARE(model.rowCount(), 0);
    // This author exists only after apply, yet the new book shows, so the row test reads author
    // names as they are at insert time.
    const qint64 kafka = dbTable(KT_Authors)->findOrCreate(1, QStringLiteral("Kafka"));
    QVERIFY(addBook(QStringLiteral("Das Schloss"), {{"book_author", kafka}}) > 0);
    QCOMPARE(model.rowCount(), 1);
    // Switching off with null tables leaves an unfiltered list for the next test.
    BookFilter::apply(*books, false, o, nullptr, nullptr);
}

void TestBookFilter::foldingTouchesOnlyAtoZ()
{
    QCOMPARE(BookFilter::foldAZ(QStringLiteral("abzäöüßé AZ")), QStringLiteral("ABZäöüßé AZ"));
    QVERIFY(BookFilter::equals(QStringLiteral("straße"), QStringLiteral("STRAßE")));
    QVERIFY(!BookFilter::equals(QStringLiteral("STRASSE"), QStringLiteral("straße")));
    QVERIFY(BookFilter::contains(QStringLiteral("abc"), QString(), false));
    QVERIFY(!BookFilter::contains(QStringLiteral("ab"), QStringLiteral("abc"), false));
}

// The filter keeps answering for the names the author and publisher tables hold now, also when a
// book row is re-tested later (an edit, a reload) without the filter being set up again.
void TestBookFilter::renamedOrRemovedAuthorsCountAtOnce()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *authors = dbTable(KT_Authors);
    KavuTable *publishers = dbTable(KT_Publishers);
    TBookFilterOptions o;
    o.CheckBox_books_filter_author = true;
    o.CheckBox_books_filter_publisher = true;
    o.Edit_books_filter = QStringLiteral("mann");
    BookFilter::apply(*books, true, o, authors, publishers);
    QCOMPARE(books->rowCount(), 2); // books 3 and 4 by Heinrich Mann

    const qint64 mann = authors->findId(1, QStringLiteral("Mann"));
    QVERIFY(mann > 0);
    // After the rename, refilter re-tests every row against the current names, so books 3 and 4
    // drop out.
    QVERIFY(authors->updateRow(mann, {1}, {QStringLiteral("Fontane")}));
    books->refilter();
    QCOMPARE(books->rowCount(), 0);

    const qint64 rowohlt = publishers->findId(1, QStringLiteral("Rowohlt"));
    QVERIFY(publishers->updateRow(rowohlt, {1}, {QStringLiteral("Rowohlt Mannheim")}));
    // Writing book 4 re-tests it, and "mann" now hits its renamed publisher.
    QVERIFY(books->updateRow(4, {BC_book_price}, {QStringLiteral("9,90")}));
    QCOMPARE(books->rowCount(), 1);

    // Emptying the author table reloads the books under the same filter; the links then dangle.
    o.CheckBox_books_filter_publisher = false;
    o.Edit_books_filter = QStringLiteral("Thomas");
    // Only book 1 matches the first name.
    BookFilter::apply(*books, true, o, authors, publishers);
    QCOMPARE(books->rowCount(), 1);
    QVERIFY(EmptyTable(KT_Authors));
    // Six rows remain: the five fixture books and "Das Schloss" from
    // applySwitchesFilteringOnlyWithText. None matches, because no author id resolves any more.
    QCOMPARE(books->allCount(), 6);
    QCOMPARE(books->rowCount(), 0);
    BookFilter::apply(*books, false, o, nullptr, nullptr);
}

namespace {

// Every kept copy of the table against its rows.
bool copiesMatchRows(const KavuTable *table)
{
    // For each column, a kept folded copy must have one entry per row, equal to foldAZ of the cell
    // (a non-string cell compares with the fold of an empty string). A kept id copy must equal the
    // cell as an integer, with null as 0. Columns without copies are skipped.
    for (int column = 0; column < table->columnCount(); ++column) {
        const KavuFoldedColumn *folded = table->foldedColumn(column);
        const qint64 *ids = table->idColumn(column);
        if (folded && folded->size() != table->allCount())
            return false;
        for (int i = 0; i < table->allCount(); ++i) {
            const QVariant cell = table->cell(i, column);
            const QString text = cell.typeId() == QMetaType::QString ? cell.toString() : QString();
            if (folded && folded->at(i) != BookFilter::foldAZ(text))
                return false;
            if (ids && ids[i] != (cell.isNull() ? 0 : cell.toLongLong()))
                return false;
        }
    }
    return true;
}

} // namespace

// The filter reads titles, borrowers, links and names from copies beside the rows; an edit, a
// rename, an insert, a delete and a reload each have to reach them.
void TestBookFilter::keptCopiesFollowEveryWrite()
{
    KavuTable *books = dbTable(KT_Books);
    KavuTable *authors = dbTable(KT_Authors);
    // The filter reads the book table in place; the name tables keep folded copies from the
    // start. A reader may ask the book table for copies as well (then the filter reads those).
    QVERIFY(!books->foldedColumn(BC_book_name) && !books->idColumn(BC_book_author));
    // From here on the filter reads these book copies; the reload at the end shows that they stay
    // kept.
    books->keepFoldedColumn(BC_book_name);
    books->keepFoldedColumn(BC_book_borrowto);
    books->keepIdColumn(BC_book_author);
    books->keepIdColumn(BC_book_publisher);
    QVERIFY(authors->foldedColumn(1) && authors->foldedColumn(2));
    // The previous test emptied the author table, so this author is created fresh.
    const qint64 storm = authors->findOrCreate(1, QStringLiteral("Storm"));
    QVERIFY(authors->updateRow(storm, {2}, {QStringLiteral("Theodor")}));
    const qint64 rider = addBook(QStringLiteral("Der Schimmelreiter"), {{"book_author", storm}});
    QVERIFY(rider > 0);

    TBookFilterOptions o;
    o.CheckBox_books_filter_name = true;
    o.CheckBox_books_filter_author = true;
    o.CheckBox_books_filter_borrow = true;
    o.Edit_books_filter = QStringLiteral("schimmel");
    BookFilter::apply(*books, true, o, authors, dbTable(KT_Publishers));
    QCOMPARE(books->rowCount(), 1);

    // A long title edited often enough that the folded block is rewritten in between.
    const QString filler(200, u'x');
    for (int i = 0; i < 40; ++i)
        QVERIFY(books->updateRow(rider, {BC_book_name}, {filler + QString::number(i)}));
    // None of the long titles contains "schimmel", so the book drops out.
    QCOMPARE(books->rowCount(), 0);
    // The title still misses, but the borrower matches, so the book shows again through the
    // borrower copy.
    QVERIFY(books->updateRow(rider, {BC_book_name, BC_book_borrowto},
                             {QStringLiteral("Immensee"), QStringLiteral("Schimmelpfennig")}));
    QCOMPARE(books->rowCount(), 1);
    QVERIFY(copiesMatchRows(books));

    // The search text gives first name then last name.
    o.Edit_books_filter = QStringLiteral("theodor storm");
    BookFilter::apply(*books, true, o, authors, dbTable(KT_Publishers));
    QCOMPARE(books->rowCount(), 1);
    // "THEODORA FONTANE" does not contain "THEODOR STORM", so refilter hides the book.
    QVERIFY(authors->updateRow(storm, {1, 2}, {QStringLiteral("Fontane"), QStringLiteral("Theodora")}));
    books->refilter();
    QCOMPARE(books->rowCount(), 0);
    QVERIFY(copiesMatchRows(authors));

    o.Edit_books_filter = QStringLiteral("theodora");
    BookFilter::apply(*books, true, o, authors, dbTable(KT_Publishers));
    QCOMPARE(books->rowCount(), 1);
    QVERIFY(books->moveToId(rider));
    // Deleting the only visible book leaves the list empty.
    QVERIFY(books->deleteCurrent());
    QCOMPARE(books->rowCount(), 0);
    // The new book shares the renamed author and passes the filter as it is inserted.
    QVERIFY(addBook(QStringLiteral("Effi Briest"), {{"book_author", storm}}) > 0);
    QCOMPARE(books->rowCount(), 1);
    QVERIFY(copiesMatchRows(books));

    // The filter is still on after the reload, so only "Effi Briest" shows.
    QVERIFY(books->load() && authors->load());
    QCOMPARE(books->rowCount(), 1);
    // A reload keeps the copies the table was asked for.
    QVERIFY(books->foldedColumn(BC_book_name) && books->idColumn(BC_book_author));
    QVERIFY(copiesMatchRows(books));
    QVERIFY(copiesMatchRows(authors));
    BookFilter::apply(*books, false, o, nullptr, nullptr);
}

namespace {

QList<qint64> visibleIds(const KavuTable &table)
{
    QList<qint64> ids;
    // Each visible row is mapped to its index in the full table and then to its id, giving ids in
    // display order.
    for (int row = 0; row < table.rowCount(); ++row)
        ids << table.idAt(table.visibleToIndex(row));
    return ids;
}

} // namespace

void TestBookFilter::largeTableFiltersBesideTheWindow()
{
    KavuTable *books = dbTable(KT_Books);
    // Adds 30000 titles, "Haus i" for multiples of 7 and "Baum i" otherwise, straight through SQL;
    // load() then brings them into the in-memory table.
    QVERIFY(ExecSql(QStringLiteral("INSERT INTO table_book (book_name) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                   "SELECT i + 1 FROM n WHERE i < 30000) SELECT CASE WHEN i % 7 = 0 THEN 'Haus ' "
                                   "ELSE 'Baum ' END || i FROM n")));
    QVERIFY(books->load());
    TBookFilterOptions options;
    options.CheckBox_books_filter_name = true;
    // The last argument chooses whether the scan runs in the background.
    auto filterBy = [&](const QString &text, bool inBackground) {
        options.Edit_books_filter = text;
        BookFilter::apply(*books, true, options, dbTable(KT_Authors), dbTable(KT_Publishers), inBackground);
    };
    // Filters synchronously, then switches filtering off, so the result serves as the reference
    // for a background run.
    auto expectedFor = [&](const QString &text) {
        filterBy(text, false);
        const QList<qint64> ids = visibleIds(*books);
        books->setFiltered(false);
        return ids;
    };
    const QList<qint64> houses = expectedFor(QStringLiteral("haus"));
    // 30000 / 7 gives 4285 generated "Haus" titles, and books 3 and 4 add 2, making 4287.
    QCOMPARE(houses.size(), 30000 / 7 + 2);

    // The list stays as it is until the scan is done, then shows its result at once.
    QSignalSpy applied(books, &KavuTable::filterApplied);
    filterBy(QStringLiteral("haus"), true);
    QVERIFY(books->filterPending());
    // expectedFor left filtering off, so while the scan is pending every row is still shown.
    QCOMPARE(books->rowCount(), books->allCount());
    QVERIFY(applied.wait(10000));
    QCOMPARE(visibleIds(*books), houses);

    // A newer filter replaces one still running: only the newest is shown.
    const QList<qint64> seventies = expectedFor(QStringLiteral("haus 7"));
    filterBy(QStringLiteral("baum"), true);
    filterBy(QStringLiteral("haus 7"), true);
    QVERIFY(applied.wait(10000));
    // The short wait gives a late signal from the replaced "baum" scan time to arrive. A count of
    // 2 is the earlier "haus" result plus the newest one, so the replaced scan emitted nothing.
    QTest::qWait(50);
    QCOMPARE(applied.count(), 2);
    QCOMPARE(visibleIds(*books), seventies);

    // A write while a scan runs waits for it; the new book is tested against the filter.
    filterBy(QStringLiteral("haus"), true);
    QVERIFY(books->filterPending());
    // addBook waits for the running scan, so afterwards nothing is pending and the new book
    // follows the scan result.
    const qint64 added = addBook(QStringLiteral("Haus am Meer"));
    QVERIFY(added > 0);
    QVERIFY(!books->filterPending());
    QCOMPARE(visibleIds(*books), houses + QList<qint64>{added});
    // Leaves the table unfiltered, as the other tests do.
    books->setFiltered(false);
}

QTEST_MAIN(TestBookFilter)
#include "test_db_bookfilter.moc"
