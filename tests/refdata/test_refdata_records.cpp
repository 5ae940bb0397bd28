/*
 * Tests the reference records for authors, publishers and shelves against a database file that is
 * created fresh for each test. init opens the database and its tables in a new temporary
 * directory, and cleanup closes them and removes the directory, so every test starts with empty
 * tables. Most checks compare two views of the same table: the KavuTable's in-memory rows
 * (allCount, rowAt, visibleRow) and a row count read from the file over a separate connection
 * (fileCount). A change kept only in memory, or only on disk, therefore shows up as a mismatch.
 * The import tests also watch the progress callback and the import-running flags during and after
 * each run.
 */
#include "base/appstate.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "features/refdata/authorrecords.h"
#include "features/refdata/defaultlists.h"
#include "features/refdata/publisherrecords.h"
#include "features/refdata/refimport.h"
#include "features/refdata/reftablemodel.h"
#include "features/refdata/shelfrecords.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot is one Qt Test function; init and cleanup wrap every one of them, including
// every data row of the data-driven tests.
class TestRefdataRecords : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void authorChecks_data();
    void authorChecks();
    void insertRefusesWithoutLastName();
    void duplicates();
    void updateWritesEmptyAndUntrimmedRemarks();
    void filter_data();
    void filter();
    void authorImport();
    void importRollsBackOnDatabaseError();
    void publishers();
    void shelves();
    void shippedListsFitTheirColumns();
    void gridModel();

private:
    // Shorthand for the author table, which is shared by most tests.
    KavuTable *authors() const { return dbTable(KT_Authors); }
    // Inserts an author with only the last name, first name and remarks set, and returns
    // InsertAuthor's id; the tests treat an id of zero or more as a stored row.
    qint64 author(const QString &last, const QString &first = {}, const QString &remarks = {})
    {
        TAuthorValues v;
        v.LastName = last;
        v.FirstName = first;
        v.Remarks = remarks;
        return InsertAuthor(*authors(), v);
    }
    // Counts rows through its own connection to the database file, so the result does not depend
    // on the KavuTable cache. Callers pass only fixed table names, because the name is pasted into
    // the SQL.
    int fileCount(const QString &table)
    {
        RawConnection raw(m_dir->filePath(kDatabaseFileName));
        return raw.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }

    // Owned by the fixture; init creates a new one for every test and cleanup deletes it.
    QTemporaryDir *m_dir = nullptr;
};

void TestRefdataRecords::init()
{
    m_dir = new QTemporaryDir;
    // The database file is placed inside the temporary directory under kDatabaseFileName, which is
    // the path that fileCount and the raw connections open.
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
}

// The database is closed before the directory is deleted, because the file lives inside that
// directory.
void TestRefdataRecords::cleanup()
{
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

// Each row gives the author values, the expected TRefCheck, and the column name reported for
// TooLong; the column name is empty for every other result.
void TestRefdataRecords::authorChecks_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("field");
    QTest::newRow("both names") << "Mann" << "Thomas" << "" << int(TRefCheck::Ok) << "";
    QTest::newRow("last name only") << "Homer" << "" << "" << int(TRefCheck::Ok) << "";
    // Blanks and tabs count as no data at all, so the values are checked after trimming.
    QTest::newRow("blanks only") << "  " << " \t" << "" << int(TRefCheck::NoData) << "";
    // A first name without a last name is refused with NoName, not NoData.
    QTest::newRow("first name only") << "" << "Thomas" << "" << int(TRefCheck::NoName) << "";
    QTest::newRow("255 fits") << QString(255, 'a') << "" << "" << int(TRefCheck::Ok) << "";
    // 255 characters fit and 256 do not, and the check reports the offending column by its SQL
    // name.
    QTest::newRow("256 too long") << QString(256, 'a') << "" << "" << int(TRefCheck::TooLong) << "author_lastname";
    // The birth place is length-checked too; 300 characters exceed the same limit.
    QTest::newRow("place too long") << "Mann" << "" << QString(300, 'x') << int(TRefCheck::TooLong)
                                    << "author_birthplace";
}

// Checks the values first, then inserts the same values, and expects the insert to return the same
// verdict and to store a row only on Ok.
void TestRefdataRecords::authorChecks()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, place);
    QFETCH(int, expected);
    QFETCH(QString, field);
    TAuthorValues v;
    v.LastName = last;
    v.FirstName = first;
    v.BirthPlace = place;
    QString where;
    QCOMPARE(int(CheckAuthorValues(v, &where)), expected);
    QCOMPARE(where, field);
    // A refused author leaves nothing behind, in memory or in the file.
    TRefCheck check = TRefCheck::Ok;
    const qint64 id = InsertAuthor(*authors(), v, &check);
    QCOMPARE(int(check), expected);
    // A refused insert returns a negative id.
    QCOMPARE(id >= 0, expected == int(TRefCheck::Ok));
    QCOMPARE(authors()->allCount(), id >= 0 ? 1 : 0);
    QCOMPARE(fileCount("table_author"), id >= 0 ? 1 : 0);
}

void TestRefdataRecords::insertRefusesWithoutLastName()
{
    // The table requires the last name; the database is never asked to store a half row.
    TAuthorValues v;
    v.FirstName = QStringLiteral("Thomas");
    // author() stores the only row, so rowAt(0) below reads that row after the refused update.
    QVERIFY(UpdateAuthor(*authors(), author("Mann"), v) == TRefCheck::NoName);
    QCOMPARE(authors()->rowAt(0).at(AC_lastname).toString(), QStringLiteral("Mann"));
    // An empty lastError shows that no statement failed, so the update was refused before any SQL
    // ran.
    QCOMPARE(authors()->lastError(), QString());
}

// Expects last names to match only when equal after trimming and in the same letter case, and
// expects results in insertion order. Each result is a list of seven strings with the id first.
void TestRefdataRecords::duplicates()
{
    const qint64 thomas = author("Mann", "Thomas");
    const qint64 heinrich = author("Mann", "Heinrich");
    author("Manning", "Thomas");
    TAuthorValues v;
    v.LastName = QStringLiteral("mann");
    // Lowercase differs from the stored last name, so it finds no duplicate.
    QVERIFY2(FindAuthorDuplicates(*authors(), v).isEmpty(), "a last name in other letter case is new");

    // The padded name matches the two rows with that exact last name but not the longer last name,
    // so this is no prefix match.
    v.LastName = QStringLiteral(" Mann ");
    const QList<QStringList> both = FindAuthorDuplicates(*authors(), v);
    QCOMPARE(both.size(), 2);
    QCOMPARE(both.at(0).at(0), QString::number(thomas));
    QCOMPARE(both.at(1).at(0), QString::number(heinrich));
    QCOMPARE(both.at(1).size(), 7);

    // The first name is compared like SQL LIKE: any letter case, wildcards work.
    v.FirstName = QStringLiteral("THOMAS");
    // An uppercase first name still narrows the two matches down to one row.
    QCOMPARE(FindAuthorDuplicates(*authors(), v).size(), 1);
    v.FirstName = QStringLiteral("H%");
    // The SQL LIKE wildcard % selects the row whose first name starts with H.
    QCOMPARE(FindAuthorDuplicates(*authors(), v).value(0).value(0), QString::number(heinrich));

    // Without a last name the first name has to be equal.
    v.LastName.clear();
    v.FirstName = QStringLiteral("Thomas");
    // With the last name cleared, the first name is compared exactly: two rows share this first
    // name, and the lowercase spelling matches neither.
    QCOMPARE(FindAuthorDuplicates(*authors(), v).size(), 2);
    v.FirstName = QStringLiteral("thomas");
    QCOMPARE(FindAuthorDuplicates(*authors(), v).size(), 0);
}

// Expects an update to write every field: fields left empty in the new values replace stored text
// with empty, non-NULL text. The last name is trimmed, while the remarks are stored exactly as
// given.
void TestRefdataRecords::updateWritesEmptyAndUntrimmedRemarks()
{
    TAuthorValues full;
    full.LastName = QStringLiteral("Mann");
    full.FirstName = QStringLiteral("Thomas");
    full.BirthDate = QStringLiteral("06.06.1875");
    full.URL = QStringLiteral("https://example.org/mann");
    const qint64 id = InsertAuthor(*authors(), full);
    QVERIFY(id >= 0);

    TAuthorValues changed;
    changed.LastName = QStringLiteral("  Mann  ");
    changed.Remarks = QStringLiteral("  Nobelpreis 1929\n");
    QVERIFY(UpdateAuthor(*authors(), id, changed) == TRefCheck::Ok);
    // Reads the file directly, so the checks see what was stored, not the cached row.
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QCOMPARE(raw.scalar("SELECT author_lastname FROM table_author").toString(), QStringLiteral("Mann"));
    const QVariant first = raw.scalar("SELECT author_firstname FROM table_author");
    // The first name was cleared to empty text rather than NULL.
    QVERIFY(!first.isNull());
    QCOMPARE(first.toString(), QString());
    QCOMPARE(raw.scalar("SELECT author_url FROM table_author").toString(), QString());
    // Leading spaces and the trailing newline of the remarks survive the update.
    QCOMPARE(raw.scalar("SELECT author_remarks FROM table_author").toString(), changed.Remarks);
    // An id that no row has gives NotFound.
    QVERIFY(UpdateAuthor(*authors(), id + 100, changed) == TRefCheck::NotFound);
}

// Columns: search text; search first names only; search last names only; match the whole field
// instead of a part. With both flags off, every field is searched, remarks included. The expected
// last names follow insertion order.
void TestRefdataRecords::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("last");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("expected");
    // Rows: Berta Klein; Hans Oberger; Ute Schmidt with a remark mentioning "Bern"; ber Kurz.
    QTest::newRow("any field, any case") << "ber" << false << false << false
                                         << QStringList{"Klein", "Oberger", "Schmidt", "Kurz"};
    QTest::newRow("last name only") << "ber" << false << true << false << QStringList{"Oberger"};
    // First-name search ignores case: BER finds the first names Berta and ber.
    QTest::newRow("first name only") << "BER" << true << false << false << QStringList{"Klein", "Kurz"};
    // Both names, but not the remarks, so the row that matches only through its remark drops out.
    QTest::newRow("both names") << "ber" << true << true << false << QStringList{"Klein", "Oberger", "Kurz"};
    QTest::newRow("whole text, exact case") << "ber" << false << false << true << QStringList{"Kurz"};
    // Whole-field matching is case-sensitive: Ber equals no stored field, while ber equals one
    // first name.
    QTest::newRow("whole text, other case") << "Ber" << false << false << true << QStringList{};
    QTest::newRow("wildcard one character") << "Kl_in" << false << true << true << QStringList{"Klein"};
    QTest::newRow("wildcard run") << "O%er" << false << true << true << QStringList{"Oberger"};
    QTest::newRow("quote character") << "d'Art" << false << false << false << QStringList{"d'Artagnan"};
    // %% matches every one of the five rows, including the one with a quote in its name.
    QTest::newRow("percent signs only") << "%%" << false << false << false
                                        << QStringList{"Klein", "Oberger", "Schmidt", "Kurz", "d'Artagnan"};
}

void TestRefdataRecords::filter()
{
    QFETCH(QString, text);
    QFETCH(bool, first);
    QFETCH(bool, last);
    QFETCH(bool, whole);
    QFETCH(QStringList, expected);
    author("Klein", "Berta");
    author("Oberger", "Hans");
    author("Schmidt", "Ute", "Lebte in Bern.");
    author("Kurz", "ber");
    author("d'Artagnan");
    // The braced values follow TAuthorFilterOptions in the order text, first, last, whole.
    const TAuthorFilterOptions options{text, first, last, whole};
    QVERIFY(AuthorFilterActive(options));
    // Both the predicate and setFiltered(true) are set; rowCount and visibleRow below then cover
    // only the matching rows.
    authors()->setFilterPredicate(MakeAuthorFilter(options));
    authors()->setFiltered(true);
    QStringList shown;
    for (int r = 0; r < authors()->rowCount(); ++r)
        shown << authors()->visibleRow(r).at(AC_lastname).toString();
    QCOMPARE(shown, expected);
    // Text made only of blanks does not count as an active filter.
    QVERIFY(!AuthorFilterActive({QStringLiteral("   "), false, false, false}));
}

// Count trace: 1 existing row plus 6251 imported rows gives 6252. A second import without deleting
// gives 12503. A run that deletes first and then stops leaves 12503. A run that deletes first with
// a limit of 225 leaves 225.
void TestRefdataRecords::authorImport()
{
    QVERIFY(author("Vorher") >= 0);
    int reports = 0;
    int last = 0;
    QElapsedTimer timer;
    timer.start();
    // Loads the built-in list before the import is timed, so the bound below covers only the
    // import.
    DefaultAuthorList();
    qInfo("Reading the built-in author list took %lld ms", timer.restart());
    // The callback returns false, which stops the import, unless the total is 6251 and both flags
    // are set. A successful result therefore proves that the flags are set while the import runs.
    TImportResult result = ImportDefaultAuthors(false, [&](int done, int total) {
        ++reports;
        last = done;
        return total == 6251 && RefImportRunning() && AuthorImportBusy;
    });
    const qint64 ms = timer.elapsed();
    qInfo("Importing the 6251 default authors took %lld ms", ms);
    // A loose bound against a per-row slowdown; `kavu_bench refdata_import_default_authors` gives the figure.
    QVERIFY2(ms < 1500, qPrintable(QString::number(ms)));
    QVERIFY2(result.Ok, qPrintable(result.Error));
    QVERIFY(!RefImportRunning() && !AuthorImportBusy);
    QCOMPARE(result.Added, 6251);
    QCOMPARE(last, 6251);
    // Progress for 6251 rows is reported more than 50 times but fewer than 1000 times.
    QVERIFY2(reports > 50 && reports < 1000, qPrintable(QString::number(reports)));
    QCOMPARE(authors()->allCount(), 6252);
    QCOMPARE(fileCount("table_author"), 6252);
    // The country goes into the birth place; a list row without a value leaves the field NULL.
    const int aBeckett = authors()->indexOfId(authors()->findId(AC_lastname, QStringLiteral("À Beckett")));
    QCOMPARE(authors()->rowAt(aBeckett).at(AC_firstname).toString(), QStringLiteral("Gilbert Abbott"));
    QCOMPARE(authors()->rowAt(aBeckett).at(AC_birthdate).toString(), QStringLiteral("1811"));
    QVERIFY(authors()->rowAt(aBeckett).at(AC_birthplace).isNull());

    // Again without deleting: the rows are doubled. A stop writes nothing.
    QVERIFY(ImportDefaultAuthors(false, {}).Ok);
    QCOMPARE(fileCount("table_author"), 12503);
    // Stops once 3000 rows are done. The earlier deletion is undone as well, so both counts stay
    // at 12503.
    result = ImportDefaultAuthors(true, [](int done, int) { return done < 3000; });
    QVERIFY(result.Stopped && !result.Ok);
    QCOMPARE(authors()->allCount(), 12503);
    QCOMPARE(fileCount("table_author"), 12503);
    // Deleting first, limited as in debug mode.
    QVERIFY(ImportDefaultAuthors(true, {}, 225).Ok);
    QCOMPARE(authors()->allCount(), 225);
    QCOMPARE(fileCount("table_author"), 225);
}

// Expects a database error during an import to roll back everything and to leave the table usable
// again.
void TestRefdataRecords::importRollsBackOnDatabaseError()
{
    author("Vorher");
    // The trigger aborts any insert once the table holds 100 rows. Because the import deletes
    // first, the insert of its 101st row fails.
    QVERIFY(ExecSql("CREATE TRIGGER full_disk BEFORE INSERT ON table_author "
                    "WHEN (SELECT count(*) FROM table_author) >= 100 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const TImportResult result = ImportDefaultAuthors(true, {});
    // A failure is reported as neither Ok nor Stopped, and the error carries the text raised by
    // the trigger.
    QVERIFY(!result.Ok && !result.Stopped);
    QVERIFY2(result.Error.contains("disk full"), qPrintable(result.Error));
    QVERIFY(!RefImportRunning() && !AuthorImportBusy);
    // The deletion before the import is undone as well.
    QCOMPARE(authors()->allCount(), 1);
    QCOMPARE(fileCount("table_author"), 1);
    // The controls are enabled again after the failed import.
    QVERIFY(!authors()->controlsDisabled());
}

// An id of -1 stores a new publisher and reports the new id; any other id stores changes to that
// row. Names are trimmed and must be unique.
void TestRefdataRecords::publishers()
{
    KavuTable *t = dbTable(KT_Publishers);
    TPublisherValues v;
    v.Name = QStringLiteral(" Aufbau ");
    v.Location = QStringLiteral("Berlin");
    qint64 id = -1;
    QVERIFY(SavePublisher(*t, -1, v, &id) == TRefCheck::Ok);
    QCOMPARE(t->rowAt(0).at(PC_name).toString(), QStringLiteral("Aufbau"));
    // Saving the same name again as a new row is refused as a duplicate.
    QVERIFY(SavePublisher(*t, -1, v) == TRefCheck::Duplicate);
    v.Name = QStringLiteral("Rowohlt");
    qint64 other = -1;
    QVERIFY(SavePublisher(*t, -1, v, &other) == TRefCheck::Ok);
    // Storing changes to a row keeps its own name, but not another row's.
    v.Name = QStringLiteral("Aufbau");
    v.Location = QStringLiteral("Leipzig");
    QVERIFY(SavePublisher(*t, id, v) == TRefCheck::Ok);
    QCOMPARE(t->rowAt(0).at(PC_location).toString(), QStringLiteral("Leipzig"));
    // The second row cannot take the first row's name.
    QVERIFY(SavePublisher(*t, other, v) == TRefCheck::Duplicate);
    v.Name = QStringLiteral(" ");
    QVERIFY(SavePublisher(*t, id, v) == TRefCheck::NoName);
    v.Name = QString(256, QLatin1Char('v'));
    QVERIFY(SavePublisher(*t, -1, v) == TRefCheck::TooLong);
    // Only the two accepted saves reached the file.
    QCOMPARE(fileCount("table_publisher"), 2);

    TImportResult result = ImportDefaultPublishers(false, {});
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // The 1329 list rows are added to the 2 rows already stored.
    QCOMPARE(fileCount("table_publisher"), 2 + 1329);
    result = ImportDefaultPublishers(true, {});
    QCOMPARE(t->allCount(), 1329);
    // Empty list values are stored as empty texts.
    const int row = t->indexOfId(t->findId(PC_name, QStringLiteral("Literatur Comptoir")));
    QVERIFY(row >= 0);
    QCOMPARE(t->rowAt(row).at(PC_location).toString(), QStringLiteral("Zürich"));
    QVERIFY(!t->rowAt(row).at(PC_foundingyear).isNull());
}

// Shelf names are trimmed, and duplicates are detected regardless of letter case. Rename and
// delete find the stored name only in its exact letter case.
void TestRefdataRecords::shelves()
{
    KavuTable *t = dbTable(KT_Shelves);
    QVERIFY(AddShelfName(*t, QStringLiteral(" Krimis ")) == TRefCheck::Ok);
    QVERIFY(AddShelfName(*t, QStringLiteral("KRIMIS")) == TRefCheck::Duplicate);
    QVERIFY(AddShelfName(*t, QStringLiteral("   ")) == TRefCheck::NoName);
    QVERIFY(AddShelfName(*t, QString(256, 'k')) == TRefCheck::TooLong);
    // A row may be renamed to a case variant of its own name.
    QVERIFY(RenameShelfName(*t, QStringLiteral("Krimis"), QStringLiteral("krimis")) == TRefCheck::Ok);
    QCOMPARE(ShelfNames(*t), QStringList{"krimis"});
    // After the rename, the old spelling no longer exists.
    QVERIFY(RenameShelfName(*t, QStringLiteral("Krimis"), QStringLiteral("Romane")) == TRefCheck::NotFound);
    QVERIFY(AddShelfName(*t, QStringLiteral("Romane")) == TRefCheck::Ok);
    QVERIFY(RenameShelfName(*t, QStringLiteral("krimis"), QStringLiteral("Romane")) == TRefCheck::Duplicate);
    QVERIFY(RenameShelfName(*t, QStringLiteral("krimis"), QStringLiteral(" ")) == TRefCheck::NoName);
    QVERIFY(DeleteShelfName(*t, QStringLiteral("krimis")) == TRefCheck::Ok);
    QVERIFY(DeleteShelfName(*t, QStringLiteral("krimis")) == TRefCheck::NotFound);

    // A name already stored and the names listed twice are stored once; a second run adds nothing.
    QVERIFY(AddShelfName(*t, QStringLiteral("Zoologie")) == TRefCheck::Ok);
    // Trace: the 318 list names hold 315 distinct names, and one of them is already stored, so 314
    // are added. The file then holds 314 new names, the already stored name and the surviving
    // other name, 316 in all. Deleting first leaves the 315 distinct list names.
    TImportResult result = ImportDefaultShelves(false, {});
    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(result.Added, 314);
    QCOMPARE(fileCount("table_regal"), 316);
    result = ImportDefaultShelves(false, {});
    QCOMPARE(result.Added, 0);
    QCOMPARE(fileCount("table_regal"), 316);
    QVERIFY(ImportDefaultShelves(true, {}).Ok);
    QCOMPARE(fileCount("table_regal"), 315);
}

// Every shipped row must pass the same checks as input typed by a user, so no import can fail on
// length or missing names.
void TestRefdataRecords::shippedListsFitTheirColumns()
{
    for (const QStringList &row : DefaultAuthorList()) {
        // The list columns fill TAuthorValues in the order of its fields, so the country ends up
        // in the fourth field.
        TAuthorValues v{row.at(AuthorFirstName), row.at(AuthorLastName), row.at(AuthorBirth), row.at(AuthorCountry),
                        row.at(AuthorDeath),     row.at(AuthorUrl),      row.at(AuthorRemarks)};
        QString field;
        QVERIFY2(CheckAuthorValues(v, &field) == TRefCheck::Ok, qPrintable(row.join('|') + field));
    }
    for (const QStringList &row : DefaultPublisherList()) {
        // Publisher list columns 0 to 6 map in order onto the seven fields of TPublisherValues.
        TPublisherValues v{row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5), row.at(6)};
        QVERIFY2(CheckPublisherValues(v) == TRefCheck::Ok, qPrintable(row.join('|')));
    }
    for (const QString &name : DefaultShelfList())
        QVERIFY(name.size() <= kRefTextColumnLength);
}

// The tester is attached before any rows exist, so it checks every signal the model emits during
// the inserts, the import and the filtering.
void TestRefdataRecords::gridModel()
{
    RefTableModel model(authors());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    author("Mann", "Thomas", "Erste Zeile\nzweite Zeile");
    author("Kafka", "Franz");
    QCOMPARE(model.rowCount(), 2);
    // The remarks column shows only the first line of a text that has several lines.
    QCOMPARE(model.index(0, AC_remarks).data().toString(), QStringLiteral("Erste Zeile"));
    QCOMPARE(model.index(1, AC_lastname).data().toString(), QStringLiteral("Kafka"));
    // A limit of 40 plus the 2 rows already stored gives 42 model rows.
    QVERIFY(ImportDefaultAuthors(false, {}, 40).Ok);
    QCOMPARE(model.rowCount(), 42);
    // A last-name search ignores case, so the lowercase text finds the one matching row.
    authors()->setFilterPredicate(MakeAuthorFilter({QStringLiteral("kafka"), false, true, false}));
    authors()->setFiltered(true);
    QCOMPARE(model.rowCount(), 1);
}

QTEST_GUILESS_MAIN(TestRefdataRecords)
#include "test_refdata_records.moc"
