/*
 * Checks how the catalogue file is created, upgraded and refused on open. Each test works in one
 * temporary folder holding one catalogue file and opens it with OpenDatabase followed by
 * OpenTables. It then reads the result flags and table objects kept in MyABS_Database and
 * MyABS_Tables. After CloseDatabase it reads the file directly over a RawConnection to see what
 * really reached disk. cleanup closes the database and gives write permission back before wiping
 * the folder, so a test that made the file or folder read-only cannot break the next one. Several
 * tests start from an older catalogue built from an SQL script, to check the columns, tables and
 * indexes that are added on open.
 */
#include "dbtesthelpers.h"

#include "db/booktablemodel.h"
#include "db/cataloguelock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestDbSchema : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registryHoldsTheCatalogueLayout();
    void freshFolderGetsTheSevenTables();
    void missingColumnIsAddedWithRowsIntact();
    void foreignOrUnusableFilesFailAndStayUntouched_data();
    void foreignOrUnusableFilesFailAndStayUntouched();
    void reopeningAfterCloseWorks();
    void emptyTableKeepsBooksAndLeavesDanglingLinks();
    void lookupsUseIndexesCreatedOnOpen();
    void rowsInMemoryEqualWhatSqlReads();

private:
    // The catalogue of an older program version: fewer tables and columns, no indexes.
    void writeOldCatalogue()
    {
        // The script lies below the folder named by KAVU_TEST_DATA. If the script cannot be
        // opened, the QVERIFY ends only this helper, not the test.
        QFile sql(qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/db/old_catalogue.sql"));
        QVERIFY(sql.open(QIODevice::ReadOnly));
        RawConnection raw(file());
        // The script is split at every semicolon, so no statement in it may hold a semicolon
        // inside a literal or a trigger body. Pieces that are only whitespace, such as the tail
        // after the last statement, are skipped instead of being run as empty statements.
        for (const QString &statement :
             QString::fromUtf8(sql.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!statement.trimmed().isEmpty())
                QVERIFY2(raw.exec(statement), qPrintable(statement));
        }
    }
    // OpenDatabase is only ever given the folder, and the tests then read this name inside it, so
    // the catalogue is expected to land at exactly this path.
    QString file() const { return m_dir.filePath(QStringLiteral("buch3.wuf")); }
    // Lives for the whole run. cleanup empties and recreates the folder at the same path instead
    // of making a new one, so every test sees the same empty folder.
    QTemporaryDir m_dir;
};

void TestDbSchema::init()
{
    InitTableRegistry();
    // If the temporary directory could not be made, every test fails here rather than later at the
    // open.
    QVERIFY(m_dir.isValid());
}

void TestDbSchema::cleanup()
{
    // Closing comes first so the connection releases the file before its permissions change and it
    // is deleted.
    CloseDatabase();
    // The read-only cases of foreignOrUnusableFilesFailAndStayUntouched take away owner write
    // permission from the folder or the file. Without restoring it, removeRecursively could not
    // delete them.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    QDir(m_dir.path()).removeRecursively();
    // The folder is recreated because m_dir keeps pointing at this path for the next test.
    QDir().mkpath(m_dir.path());
}

void TestDbSchema::registryHoldsTheCatalogueLayout()
{
    const auto &t = MyABS_Tables.atable_construct;
    const QStringList names = {"table_book",      "table_author", "table_publisher", "table_description",
                               "table_thumbnail", "table_regal",  "table_regalfach"};
    // These are the column counts per table, in registry order. The loop pairs index i with
    // names.at(i) and columns.at(i), so KT_Count must not exceed these seven entries and the KT_
    // order must match the names.
    const QList<int> columns = {15, 8, 8, 2, 3, 2, 2};
    for (int i = 0; i < KT_Count; ++i) {
        QCOMPARE(t[i].TableName, names.at(i));
        QCOMPARE(t[i].FieldNames.size(), columns.at(i));
        QCOMPARE(t[i].FieldTypes.size(), columns.at(i));
        QCOMPARE(t[i].FieldNames_Caption.size(), columns.at(i));
        QCOMPARE(t[i].FieldNames_Caption_Width_RAW.size(), columns.at(i));
        QCOMPARE(t[i].FieldNames.first(), QStringLiteral("id"));
        // Every stored type text must begin with a blank. A type without one fails here and prints
        // the offending text.
        for (const QString &type : t[i].FieldTypes)
            QVERIFY2(type.startsWith(QLatin1Char(' ')), qPrintable(type));
    }
    QCOMPARE(t[KT_Books].FieldNames.last(), QStringLiteral("book_rating"));
    QCOMPARE(t[KT_Books].FieldTypes.last(), QStringLiteral(" INTEGER"));
    QCOMPARE(t[KT_Books].FieldNames_Caption.at(BC_book_publishdate),
             QStringLiteral("table_book_publishyear"));
    // The book table keeps two width lists that differ. For example, column 1 is 225 against 175
    // raw, and column 4 is 0 against 150 raw.
    QCOMPARE(t[KT_Books].FieldNames_Caption_Width,
             QList<int>({35, 225, 125, 40, 0, 0, 175, 90, 120, 120, 0, 0, 0, 0, 0}));
    QCOMPARE(t[KT_Books].FieldNames_Caption_Width_RAW,
             QList<int>({35, 175, 125, 40, 150, 170, 175, 70, 120, 120, 10, 10, 35, 35, 35}));
    QCOMPARE(t[KT_Authors].FieldNames_Caption_Width_RAW, QList<int>({25, 175, 175, 40, 175, 40, 175, 175}));
    QCOMPARE(t[KT_Publishers].FieldNames_Caption_Width, QList<int>({45, 175, 175, 40, 0, 175, 170, 145}));
    QCOMPARE(t[KT_Publishers].FieldNames_Caption_Width_RAW, QList<int>({45, 75, 75, 40, 40, 175, 20, 45}));
    QCOMPARE(t[KT_Covers].FieldNames.at(2), QStringLiteral("thumbnail_sha512"));
    QCOMPARE(t[KT_Covers].FieldNames_Caption.at(1), QStringLiteral("table_thumbnail_thumbnail"));
    QCOMPARE(t[KT_Descriptions].FieldNames_Caption.at(1), QStringLiteral("table_description_description"));
    QCOMPARE(GridCaptionKeys(KT_Authors).at(1), QStringLiteral("table_author_lastname"));
    QCOMPARE(GridWidths(KT_Compartments), QList<int>({45, 145}));
}

void TestDbSchema::freshFolderGetsTheSevenTables()
{
    // After cleanup the folder is empty, so this open takes the create path and Create_Database
    // must be set.
    QVERIFY(!QFile::exists(file()));
    QVERIFY2(OpenDatabase(m_dir.path()), qPrintable(MyABS_Database.aLastError));
    QVERIFY2(OpenTables(), qPrintable(MyABS_Database.aLastError));
    QVERIFY(MyABS_Database.aResult.Create_Database);
    QCOMPARE(MyABS_Database.aDatabasePath, m_dir.path());
    // Every table is newly made, so none of them reports an added column, and each one opens with
    // no rows.
    for (const TTable_Construct &t : MyABS_Tables.atable_construct) {
        QVERIFY(t.aResult.Create_Table);
        QVERIFY(!t.aResult.Add_Field);
        QVERIFY(t.Table && t.Table->isOpen() && t.Table->isEmpty());
    }
    // The database is closed before the raw connection opens the file, so the checks below read
    // what was written to disk.
    CloseDatabase();

    RawConnection raw(file());
    QVariantList tables = raw.column(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    QCOMPARE(tables.size(), 7);
    for (const TTable_Construct &t : MyABS_Tables.atable_construct) {
        QStringList columns;
        for (const QVariant &v :
             raw.column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(t.TableName)))
            columns << v.toString();
        // The column order in the file must equal FieldNames, because columns are addressed by
        // position elsewhere, for example by the BC_ indexes and the cid checks below.
        QCOMPARE(columns, t.FieldNames);
    }
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(raw.scalar("PRAGMA page_size").toInt(), 4096);
    // In delete journal mode the rollback journal is removed at the end of each transaction. A
    // clean close therefore leaves no extra file beside the catalogue.
    QCOMPARE(raw.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    // Text lengths are enforced by the file itself.
    QVERIFY(!raw.exec(
        QStringLiteral("INSERT INTO table_book (book_name) VALUES ('%1')").arg(QString(256, u'x'))));
    // 256 plain letters are refused, while 255 umlauts are accepted even though they take 510
    // bytes in UTF-8. The limit therefore counts characters, not bytes.
    QVERIFY(
        raw.exec(QStringLiteral("INSERT INTO table_book (book_name) VALUES ('%1')").arg(QString(255, u'ä'))));

    // The command-line shell gives a second, separate reader. If it is absent, the rest is skipped
    // rather than failed, and every check above has already passed.
    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (cli.isEmpty())
        QSKIP("sqlite3 is not installed");
    QProcess process;
    // The shell runs the integrity check and then .tables. Output starting with ok means no
    // problems were found, and every table name must appear in the listing.
    process.start(cli, {file(), QStringLiteral("PRAGMA integrity_check;"), QStringLiteral(".tables")});
    QVERIFY(process.waitForFinished());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.startsWith(QLatin1String("ok")), qPrintable(out));
    for (const TTable_Construct &t : MyABS_Tables.atable_construct)
        QVERIFY2(out.contains(t.TableName), qPrintable(out));
}

void TestDbSchema::missingColumnIsAddedWithRowsIntact()
{
    writeOldCatalogue();
    // A QVERIFY inside writeOldCatalogue returns only from that helper, so the test has to check
    // for failure itself before opening.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(OpenDatabase(m_dir.path()), qPrintable(MyABS_Database.aLastError));
    QVERIFY2(OpenTables(), qPrintable(MyABS_Database.aLastError));
    // The old file exists, so nothing is created. The book table gains a column, the compartment
    // table is created because the old catalogue lacks it, and the author table is left as it was.
    QVERIFY(!MyABS_Database.aResult.Create_Database);
    QVERIFY(MyABS_Tables.atable_construct[KT_Books].aResult.Add_Field);
    QVERIFY(MyABS_Tables.atable_construct[KT_Compartments].aResult.Create_Table);
    QVERIFY(!MyABS_Tables.atable_construct[KT_Authors].aResult.Add_Field);
    QVERIFY(FieldExists(QStringLiteral("table_book"), QStringLiteral("book_rating")));

    KavuTable *books = dbTable(KT_Books);
    // Both rows written by the old script survive with their non-ASCII text. The new column reads
    // as null until it is set.
    QCOMPARE(books->rowCount(), 2);
    QCOMPARE(books->value(BC_book_name).toString(), QStringLiteral("Emil und die Detektive"));
    QCOMPARE(books->value(BC_book_borrowto).toString(), QStringLiteral("Jürgen"));
    QCOMPARE(books->value(BC_book_isbn13).toString(), QStringLiteral("9783791530123"));
    QVERIFY(books->value(BC_book_rating).isNull());
    // Editing and posting the new column shows that it can be written, not only that it exists.
    QVERIFY(books->edit());
    books->setValue(BC_book_rating, 4);
    QVERIFY(books->post());
    CloseDatabase();

    RawConnection raw(file());
    // cid 14 is the fifteenth and last book column, so the added column is appended and the
    // existing columns keep their positions.
    QCOMPARE(raw.scalar("SELECT name FROM pragma_table_info('table_book') WHERE cid = 14").toString(),
             QStringLiteral("book_rating"));
    QCOMPARE(raw.scalar("SELECT book_rating FROM table_book WHERE id = 1").toInt(), 4);
    QCOMPARE(raw.scalar("SELECT book_publishdate FROM table_book WHERE id = 2").toString(),
             QStringLiteral("1933"));
    QCOMPARE(raw.scalar("SELECT author_lastname FROM table_author").toString(), QStringLiteral("Kästner"));
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void TestDbSchema::foreignOrUnusableFilesFailAndStayUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    // Garbage without a header counts as not a catalogue. The same garbage behind a valid SQLite
    // header counts as damaged instead.
    QTest::newRow("garbage bytes") << "garbage" << int(TDatabaseError::NotACatalogue);
    QTest::newRow("garbage behind a database header") << "badheader" << int(TDatabaseError::Damaged);
    QTest::newRow("other program's database") << "foreign" << int(TDatabaseError::NotACatalogue);
    QTest::newRow("read-only file") << "readonlyfile" << int(TDatabaseError::ReadOnly);
    QTest::newRow("read-only folder") << "readonlyfolder" << int(TDatabaseError::ReadOnly);
    QTest::newRow("open in another running copy") << "lockfile" << int(TDatabaseError::Locked);
    QTest::newRow("being written by another program") << "sqlitelock" << int(TDatabaseError::Locked);
}

void TestDbSchema::foreignOrUnusableFilesFailAndStayUntouched()
{
    QFETCH(QString, kind);
    QFETCH(int, error);

    if (kind == QLatin1String("garbage") || kind == QLatin1String("badheader")) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // This makes 8192 bytes of a repeating pattern. For badheader the first 16 bytes become
        // the SQLite header text, so the file looks like a database at first glance but its pages
        // cannot be read.
        QByteArray bytes(8192, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919) % 251);
        if (kind == QLatin1String("badheader"))
            bytes.replace(0, 16, QByteArray("SQLite format 3\0", 16));
        f.write(bytes);
    } else if (kind == QLatin1String("foreign")) {
        RawConnection raw(file());
        QVERIFY(raw.exec("CREATE TABLE invoices (id INTEGER PRIMARY KEY, amount REAL)"));
        QVERIFY(raw.exec("INSERT INTO invoices (amount) VALUES (12.5)"));
    } else {
        // The remaining kinds need a valid catalogue with one book, made by the program itself and
        // closed before it is spoiled.
        QVERIFY(OpenDatabase(m_dir.path()) && OpenTables());
        QVERIFY(addBook(QStringLiteral("Der Zauberberg")) > 0);
        CloseDatabase();
    }
    // Both holders are declared at this level so they stay alive through the open attempt and are
    // released only after it.
    std::unique_ptr<CatalogueLock> otherCopy;
    std::unique_ptr<RawConnection> writer;
    if (kind == QLatin1String("readonlyfile"))
        QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup);
    if (kind == QLatin1String("readonlyfolder"))
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (kind == QLatin1String("lockfile")) {
        CatalogueLock::Outcome outcome;
        // The lock is taken on the catalogue the way another running copy would take it, and
        // otherCopy keeps it until the test ends.
        otherCopy = CatalogueLock::acquire(file(), 0, &outcome);
        QVERIFY(otherCopy);
    }
    // The digest is taken before the writer's transaction starts. The writer is rolled back before
    // the last comparison, so any remaining difference would come from the failed open.
    const QByteArray before = fileDigest(file());
    if (kind == QLatin1String("sqlitelock")) {
        writer = std::make_unique<RawConnection>(file());
        QVERIFY(writer->exec("BEGIN EXCLUSIVE"));
        QVERIFY(writer->exec("INSERT INTO table_regal (regal_name) VALUES ('Flur')"));
    }

    // OpenTables runs only if OpenDatabase succeeded. A failure in either one counts, and the
    // reported kind must match the data row.
    const bool opened = OpenDatabase(m_dir.path()) && OpenTables();
    QVERIFY(!opened);
    QCOMPARE(int(MyABS_Database.aLastErrorKind), error);
    QVERIFY(!MyABS_Database.aLastError.isEmpty());
    // CloseDatabase is also called after a failed open, so the test needs it to cope with a
    // half-opened state.
    CloseDatabase();
    if (writer)
        QVERIFY(writer->exec("ROLLBACK"));
    writer.reset();
    QCOMPARE(fileDigest(file()), before);
    // No -journal file may remain once the writer has rolled back.
    QVERIFY(!QFile::exists(file() + QStringLiteral("-journal")));
}

void TestDbSchema::reopeningAfterCloseWorks()
{
    QVERIFY(OpenDatabase(m_dir.path()) && OpenTables());
    QVERIFY(addBook(QStringLiteral("Effi Briest")) > 0);
    CloseDatabase();
    QVERIFY(!DatabaseIsOpen());
    QVERIFY2(OpenDatabase(m_dir.path()) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    // The reopened table must hold the row written before the close, with the cursor on it. recNo
    // counts from 1, so 1 is the single row.
    QCOMPARE(dbTable(KT_Books)->rowCount(), 1);
    QCOMPARE(dbTable(KT_Books)->recNo(), 1);
}

void TestDbSchema::emptyTableKeepsBooksAndLeavesDanglingLinks()
{
    QVERIFY(OpenDatabase(m_dir.path()) && OpenTables());
    KavuTable *publishers = dbTable(KT_Publishers);
    KavuTable *books = dbTable(KT_Books);
    const qint64 publisher =
        publishers->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Rowohlt"));
    QVERIFY(publisher > 0);
    QVERIFY(addBook(QStringLiteral("Berlin Alexanderplatz"), {{"book_publisher", publisher}}) > 0);
    BookTableModel model;
    // QAbstractItemModelTester checks every change signal the model emits against its data and
    // fails the test as soon as they disagree.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, BC_book_publisher).data().toString(), QStringLiteral("Rowohlt"));

    QVERIFY2(EmptyTable(KT_Publishers), qPrintable(MyABS_Database.aLastError));
    // The table object keeps its address, so the pointers held by the model and by this test stay
    // valid after emptying.
    QCOMPARE(dbTable(KT_Publishers), publishers);
    QVERIFY(publishers->isEmpty());
    QCOMPARE(books->rowCount(), 1);
    // The book row is not touched: it still holds the old publisher id. The model shows an empty
    // name for it because the lookup finds nothing.
    QCOMPARE(books->value(BC_book_publisher).toLongLong(), publisher);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, BC_book_publisher).data().toString(), QString());
    QVERIFY(MyABS_Database.aResult.Compact_DataBase);
    // Ids are not reused, so the old link cannot point at a new, unrelated publisher.
    QVERIFY(publishers->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Hanser")) > publisher);
    CloseDatabase();
    RawConnection raw(file());
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// An old catalogue without indexes gets them on open, its columns stay in place, and the
// duplicate check's and the name lookups' queries use them instead of scanning.
void TestDbSchema::lookupsUseIndexesCreatedOnOpen()
{
    writeOldCatalogue();
    if (QTest::currentTestFailed())
        return;
    {
        RawConnection raw(file());
        // Only indexes made by CREATE INDEX have SQL text. The automatic ones behind primary keys
        // or unique constraints have null sql and are not counted.
        QCOMPARE(raw.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL").toInt(),
                 0);
    }
    QVERIFY2(OpenDatabase(m_dir.path()) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    QVERIFY(MyABS_Tables.atable_construct[KT_Books].aResult.Add_Index);
    CloseDatabase();
    // A second open finds them and adds nothing.
    QVERIFY2(OpenDatabase(m_dir.path()) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    QVERIFY(!MyABS_Tables.atable_construct[KT_Books].aResult.Add_Index);
    CloseDatabase();

    RawConnection raw(file());
    // book_name is still at cid 1, which shows that adding indexes did not rebuild the table in
    // another column order.
    QCOMPARE(raw.scalar("SELECT name FROM pragma_table_info('table_book') WHERE cid = 1").toString(),
             QStringLiteral("book_name"));
    const struct
    {
        const char *table;
        const char *where;
    } lookups[] = {{"table_book", "book_name = 'x'"},          {"table_book", "book_isbn10 = 'x'"},
                   {"table_book", "book_isbn13 = 'x'"},        {"table_author", "author_lastname = 'x'"},
                   {"table_publisher", "publisher_name = 'x'"}, {"table_regal", "regal_name = 'x'"},
                   {"table_regalfach", "regalfach_name = 'x'"}, {"table_thumbnail", "thumbnail_sha512 = 'x'"}};
    // The literal 'x' matches nothing, because only the plan matters. Column 3 of each EXPLAIN
    // QUERY PLAN row is its detail text, and the joined details must name an index whose name
    // starts with index_; a plan that only scans fails and prints itself.
    for (const auto &lookup : lookups) {
        QSqlQuery q(raw.db());
        QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM %1 WHERE %2 ORDER BY id")
                           .arg(QLatin1String(lookup.table), QLatin1String(lookup.where))));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY2(plan.join(QLatin1Char('|')).contains(QLatin1String("INDEX index_")),
                 qPrintable(QLatin1String(lookup.where) + QLatin1Char(' ') + plan.join(QLatin1Char('|'))));
    }
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// SQLite types values, not columns: whatever a cell holds (null, number, fraction, text with
// umlauts and characters beyond 16 bits, bytes) reads back from memory as the SQL driver gives
// it, also after edits, inserts and deletes around it.
void TestDbSchema::rowsInMemoryEqualWhatSqlReads()
{
    QVERIFY2(OpenDatabase(m_dir.path()) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    // The values disagree with the column types on purpose. The first row has an integer and a
    // real, the second has an empty text, a blob and a word in numeric columns, and the third has
    // a negative integer too large in size for a double to hold exactly.
    const QStringList inserts = {
        QStringLiteral("INSERT INTO table_book (book_name, book_publishdate, book_price, book_author, "
                       "book_borrowto) VALUES ('Der Schimmelreiter', 1888, 9.5, 3, NULL)"),
        QStringLiteral("INSERT INTO table_book (book_name, book_publishdate, book_price, book_author, "
                       "book_borrowto) VALUES ('Ölmühle 𝄞 Straße', '', x'00ff10', 'sieben', 'Jürgen')"),
        QStringLiteral("INSERT INTO table_book (book_name, book_author) VALUES ('', -9007199254740993)"),
    };
    for (const QString &insert : inserts)
        QVERIFY2(ExecSql(insert), qPrintable(insert));
    KavuTable *books = dbTable(KT_Books);
    // ExecSql writes past the table object, so load reads the table again from the file before the
    // comparison.
    QVERIFY(books->load());
    QCOMPARE(books->allCount(), 3);

    // Returns an empty string when every compared cell agrees, and otherwise a description of the
    // first difference it meets.
    auto sameAsSql = [&]() -> QString {
        QSqlQuery q(MyABS_Database.aDataBase);
        if (!q.exec(QStringLiteral("SELECT * FROM table_book ORDER BY id")))
            return q.lastError().text();
        int index = 0;
        for (; q.next(); ++index) {
            for (int c = 0; c < BC_Count; ++c) {
                if (c == BC_book_description || c == BC_book_thumbnail)
                    continue;
                const QVariant sqlValue = q.value(c);
                const QVariant memory = books->cell(index, c);
                // Type, value and nullness must all match, and isNullAt must agree as well. An
                // empty text must not come back as null, and an integer must not come back as a
                // double.
                if (memory.typeId() != sqlValue.typeId() || memory != sqlValue ||
                    memory.isNull() != sqlValue.isNull() || books->isNullAt(index, c) != sqlValue.isNull())
                    return QStringLiteral("row %1 column %2: %3 in memory, %4 in the file")
                        .arg(index)
                        .arg(c)
                        .arg(memory.toString(), sqlValue.toString());
                // Text cells also have a separate text view, which must give the same string as
                // the driver.
                if (sqlValue.typeId() == QMetaType::QString && books->textAt(index, c) != sqlValue.toString())
                    return QStringLiteral("row %1 column %2: text view differs").arg(index).arg(c);
            }
        }
        // The loop ends when the file runs out of rows, so a different row count in memory shows
        // up here.
        return index == books->allCount() ? QString() : QStringLiteral("%1 rows in the file").arg(index);
    };
    QString difference = sameAsSql();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Edits write many texts so that the text block is rewritten; the other rows keep theirs.
    QVERIFY(books->moveToId(2));
    // updateRow takes a row id, so these writes go to the book with id 1 while the cursor stays on
    // id 2, which deleteCurrent then removes.
    for (int i = 0; i < 400; ++i)
        QVERIFY(books->updateRow(1, {BC_book_name, BC_book_price},
                                 {QStringLiteral("Titel %1 ").arg(i).repeated(8), QString::number(i)}));
    QVERIFY(books->deleteCurrent());
    QVERIFY(books->append());
    books->setValue(BC_book_name, QStringLiteral("Effi Briest"));
    books->setValue(BC_book_rating, 5);
    QVERIFY(books->post());
    difference = sameAsSql();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Comparing once more after a fresh load shows that the edited rows in memory equal a clean
    // read of the file.
    QVERIFY(books->load());
    difference = sameAsSql();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestDbSchema)
#include "test_db_schema.moc"
