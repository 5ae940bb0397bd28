// Files and catalogues that are damaged, hostile or in use by someone else.
#include "base/boundedread.h"
#include "base/installconfig.h"
#include "db/cataloguelock.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/dberrortext.h"
#include "settings/langfile.h"
#include "settings/langtable.h"
#include "settings/xmlconfig.h"
#include "support/fakebookservice.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Succeeds only when the file opened and every byte was written; a short write counts as failure,
// and WriteOnly truncates any existing file first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A path that cannot be opened yields an empty array, so a later comparison against expected bytes
// fails instead of the helper stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRobustFiles : public QObject
{
    Q_OBJECT

private slots:
    // Each test function gets a fresh temporary folder, so catalogues, FIFOs and settings files
    // made by one test never reach the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    // The database is closed before the folder goes, so the open catalogue and the lock it holds
    // are released while their files still exist; resetting the QTemporaryDir then deletes the
    // folder with everything in it.
    void cleanup()
    {
        CloseDatabase();
        m_dir.reset();
    }

    void boundedReadStopsAtTheLimit_data();
    void boundedReadStopsAtTheLimit();
    void boundedReadNeverWaitsForAFifoWriter();

    void leftoverLockFileBlocksNothing();
    void lockFollowsTheFileNotItsPath_data();
    void lockFollowsTheFileNotItsPath();
    void readersOpenBesideAWriter();
    void busyWriterWaitsForAMomentaryOverlap();
    void textIdColumnIsNoCatalogue();
    void brokenRuleNamesTheField();

    void settingsRefuseEntityExpansion();
    void settingsFifoDoesNotHang();
    void settingsKeepModeAndReadOnlyFile();
    void staleSaveTemporariesAreRemoved();
    void languageFileFromAFifoIsRefused();

    void internationalOriginIsConverted();
    void cutPictureIsNoCover_data();
    void cutPictureIsNoCover();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The catalogue file that OpenDatabase(m_dir->path()) opens; the lock, link and digest checks
    // below work on this same path directly.
    QString catalogue() const { return path(kDatabaseFileName); }

    // Recreated in init and dropped in cleanup, one folder per test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each row gives a source, whether streams are allowed, and the expected Ok and TooLarge flags.
// The limit in the test is 1000 bytes, so "small" with 1000 bytes just fits and "large" with 1001
// bytes is one byte over.
void TestRobustFiles::boundedReadStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("streams");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("tooLarge");
    // With streams allowed, the endless device is read until the limit and then reported as too
    // large.
    QTest::newRow("endless device") << "/dev/zero" << true << false << true;
    // With streams off, the same device is refused outright, so it fails without being too large.
    QTest::newRow("device refused for a settings reader") << "/dev/zero" << false << false << false;
    QTest::newRow("regular file within the limit") << "small" << false << true << false;
    QTest::newRow("regular file over the limit") << "large" << false << false << true;
    // A folder and a missing path both fail with an error but are never too large, even with
    // streams allowed.
    QTest::newRow("folder") << "folder" << true << false << false;
    QTest::newRow("missing") << "missing" << true << false << false;
}

void TestRobustFiles::boundedReadStopsAtTheLimit()
{
    QFETCH(QString, source);
    QFETCH(bool, streams);
    QFETCH(bool, ok);
    QFETCH(bool, tooLarge);
    // All three fixtures are made for every row, so each row finds its source regardless of which
    // row ran before.
    QVERIFY(writeFile(path("small"), QByteArray(1000, 'a')));
    QVERIFY(writeFile(path("large"), QByteArray(1001, 'a')));
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    TBoundedReadOptions options;
    options.MaxBytes = 1000;
    options.AllowStreams = streams;
    const TBoundedReadResult read =
        ReadBoundedFile(source.startsWith('/') ? source : path(source), options);
    QCOMPARE(read.Ok, ok);
    QCOMPARE(read.TooLarge, tooLarge);
    // An error text is present exactly when the read failed, the too-large cases included.
    QCOMPARE(read.Error.isEmpty(), ok);
    // Whatever the outcome, the bytes handed back never exceed the limit.
    QVERIFY(read.Bytes.size() <= 1000);
}

// A FIFO with no writer would block a plain open for reading; with streams allowed the read must
// come back successful and empty, well inside 2000 ms.
void TestRobustFiles::boundedReadNeverWaitsForAFifoWriter()
{
    const QString fifo = path("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    TBoundedReadOptions options;
    options.AllowStreams = true;
    const TBoundedReadResult read = ReadBoundedFile(fifo, options);
    QVERIFY(read.Ok);
    QVERIFY(read.Bytes.isEmpty());
    QVERIFY(timer.elapsed() < 2000);
}

void TestRobustFiles::leftoverLockFileBlocksNothing()
{
    // What a writer killed while creating the old lock file left behind.
    QVERIFY(writeFile(catalogue() + ".lock", QByteArray()));
    // The empty leftover lock file must not stop the open; if it does, the last error text becomes
    // the failure message.
    QVERIFY2(OpenDatabase(m_dir->path()) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    CloseDatabase();
}

void TestRobustFiles::lockFollowsTheFileNotItsPath_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("symbolic link") << "symbolic";
    QTest::newRow("hard link") << "hard";
}

// With the catalogue open through its own path, a second path to the same file, made by a symbolic
// or by a hard link, must find the lock busy. A hard link is a second directory entry for the same
// file, so a lock keyed on the path string alone would not see it.
void TestRobustFiles::lockFollowsTheFileNotItsPath()
{
    QFETCH(QString, link);
    QVERIFY(OpenDatabase(m_dir->path()) && OpenTables());
    const QString other = path("other");
    QVERIFY(QDir().mkpath(other));
    const QString alias = QDir(other).filePath(kDatabaseFileName);
    if (link == QLatin1String("symbolic"))
        QVERIFY(QFile::link(catalogue(), alias));
    else
        QCOMPARE(::link(QFile::encodeName(catalogue()).constData(), QFile::encodeName(alias).constData()), 0);

    // Preset to Acquired so the comparison proves acquire itself wrote Busy.
    CatalogueLock::Outcome outcome = CatalogueLock::Outcome::Acquired;
    QVERIFY(!CatalogueLock::acquire(alias, 0, &outcome));
    QCOMPARE(int(outcome), int(CatalogueLock::Outcome::Busy));
    CloseDatabase();
    // Released with the session, not by age or a file's removal.
    QVERIFY(CatalogueLock::acquire(alias, 0, &outcome));
}

// One book is committed, then the test holds the catalogue lock as another writing session would.
// A write open must fail with Locked, while a read open still succeeds and sees the committed row.
void TestRobustFiles::readersOpenBesideAWriter()
{
    QVERIFY(OpenDatabase(m_dir->path()) && OpenTables());
    QVERIFY(ExecSql("INSERT INTO table_book (book_name) VALUES (?)", {QStringLiteral("Momo")}));
    CloseDatabase();

    CatalogueLock::Outcome outcome;
    // The returned object is kept alive to the end of the test, so the lock stays held for both
    // open attempts.
    auto window = CatalogueLock::acquire(catalogue(), 0, &outcome);
    QVERIFY(window);
    QVERIFY(!OpenDatabase(m_dir->path(), kDatabaseFileName, TCatalogueAccess::Write));
    QCOMPARE(int(MyABS_Database.aLastErrorKind), int(TDatabaseError::Locked));
    QVERIFY2(OpenDatabase(m_dir->path(), kDatabaseFileName, TCatalogueAccess::Read) && OpenTables(),
             qPrintable(MyABS_Database.aLastError));
    QCOMPARE(dbTable(KT_Books)->rowCount(), 1);
}

// The test holds the lock and a second thread drops it after 300 ms; OpenDatabase started
// meanwhile must wait the short overlap out instead of failing.
void TestRobustFiles::busyWriterWaitsForAMomentaryOverlap()
{
    CatalogueLock::Outcome outcome;
    auto other = CatalogueLock::acquire(catalogue(), 0, &outcome);
    QVERIFY(other);
    // The lambda captures the lock handle by reference, so the thread must be joined before this
    // function returns and the handle is destroyed.
    QThread *release = QThread::create([&other] {
        QThread::msleep(300);
        other.reset();
    });
    release->start();
    const bool opened = OpenDatabase(m_dir->path()) && OpenTables();
    release->wait();
    // QThread::create hands back a thread without a parent, so it is deleted by hand once it has
    // finished.
    delete release;
    QVERIFY2(opened, qPrintable(MyABS_Database.aLastError));
}

// A database whose table_book has the expected name but a text id is foreign. Opening must refuse
// it as NotACatalogue and leave the file unchanged byte for byte, which the digests before and
// after show.
void TestRobustFiles::textIdColumnIsNoCatalogue()
{
    {
        // Scoped so the raw connection is closed before the digest is taken and before
        // OpenDatabase touches the file.
        RawConnection raw(catalogue());
        QVERIFY(raw.exec("CREATE TABLE table_book (id TEXT PRIMARY KEY, book_name TEXT)"));
        QVERIFY(raw.exec("INSERT INTO table_book VALUES ('a', 'Fremd')"));
    }
    const QByteArray before = fileDigest(catalogue());
    QVERIFY(!(OpenDatabase(m_dir->path()) && OpenTables()));
    QCOMPARE(int(MyABS_Database.aLastErrorKind), int(TDatabaseError::NotACatalogue));
    CloseDatabase();
    QCOMPARE(fileDigest(catalogue()), before);
}

// A 300-character title breaks the 255-character rule, so the post fails. The error must be the
// German message naming the field by its language string, not the database's own constraint text.
void TestRobustFiles::brokenRuleNamesTheField()
{
    QVERIFY(OpenDatabase(m_dir->path()) && OpenTables());
    KavuTable *books = dbTable(KT_Books);
    QVERIFY(books->append());
    books->setValue(QStringLiteral("book_name"), QString(300, 'x'));
    QVERIFY(!books->post());
    const QString error = books->lastError();
    QVERIFY2(!error.contains("constraint"), qPrintable(error));
    QCOMPARE(error, QStringLiteral("Der Text im Feld „%1“ ist zu lang (höchstens 255 Zeichen).")
                        .arg(GetLangString(QStringLiteral("table_book_title"))));
    // A known database message is mapped to a language string; an unknown one such as the disk
    // error passes through unchanged.
    QCOMPARE(DatabaseErrorText("database is locked"), GetLangString(QStringLiteral("sKavu_Db_Busy")));
    QCOMPARE(DatabaseErrorText("disk I/O error"), QStringLiteral("disk I/O error"));
}

void TestRobustFiles::settingsRefuseEntityExpansion()
{
    // A small file whose entities would expand to gigabytes.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Configuration [\n<!ENTITY a \"";
    xml += QByteArray(4000, 'x') + "\">\n]>\n<Configuration><General v=\"";
    // Each &a; stands for 4000 characters, so 100000 references would expand to 400 million
    // characters from a file of a few hundred kilobytes.
    for (int i = 0; i < 100000; ++i)
        xml += "&a;";
    xml += "\"/></Configuration>\n";
    const QString file = path("setup.xml");
    QVERIFY(writeFile(file, xml));
    QElapsedTimer timer;
    timer.start();
    {
        TXMLConfig store(file);
        // The store must reject the document because of its document type declaration, before any
        // expansion, and must say so in its error text.
        QVERIFY(!store.isValid());
        QVERIFY2(store.errorString().contains("document type"), qPrintable(store.errorString()));
        // A write to a store that failed to load is ignored and leaves it unmodified.
        store.WriteString("General", "x", "1");
        QVERIFY(!store.isModified());
    }
    QVERIFY(timer.elapsed() < 5000);
    // Leaving the store's scope must not have written anything, so the file is still byte for byte
    // what was written.
    QCOMPARE(readFile(file), xml);
}

// Opening settings from a FIFO without a writer must not block; the store simply counts as
// invalid.
void TestRobustFiles::settingsFifoDoesNotHang()
{
    const QString file = path("setup.xml");
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    TXMLConfig store(file);
    QVERIFY(!store.isValid());
    QVERIFY(timer.elapsed() < 2000);
}

// A save keeps the file's permission bits, so 0640 before means 0640 after. A read-only file is
// refused even where the process could still write it.
void TestRobustFiles::settingsKeepModeAndReadOnlyFile()
{
    const QString file = path("setup.xml");
    const QByteArray original = "<?xml version=\"1.0\"?>\n<Configuration><General a=\"1\"/></Configuration>\n";
    QVERIFY(writeFile(file, original));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    {
        TXMLConfig store(file);
        store.WriteString("General", "a", "2");
        QVERIFY(store.Save());
    }
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    // Only the permission bits (mask 07777) are compared; the file type bits are masked off.
    QCOMPARE(int(st.st_mode & 07777), 0640);

    // Read-only: refused, also for an administrator whom the system would let write.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const QByteArray before = readFile(file);
    TXMLConfig store(file);
    store.WriteString("General", "a", "3");
    QString error;
    // Passing an error pointer makes Save report why it refused.
    QVERIFY(!store.Save(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(file), before);
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0444);
    // Apart from the untouched file only one other regular file exists, so the refused save left
    // no temporary behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // the file and its backup
}

void TestRobustFiles::staleSaveTemporariesAreRemoved()
{
    const QString file = path("setup.xml");
    QVERIFY(writeFile(file, "<Configuration/>"));
    const QStringList leftovers = {"setup.xml.AbC123", "qt_temp.Xy9876"};
    const QStringList fresh = {"setup.xml.Fresh1"};
    const QStringList unrelated = {"setup.xml.bak", "notes.txt.AbC123"};
    for (const QString &name : leftovers + fresh + unrelated)
        QVERIFY(writeFile(path(name), "x"));
    for (const QString &name : leftovers + unrelated) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Only leftovers and unrelated files are set back one hour; the fresh one keeps its new
        // time, so age alone separates it from the leftovers.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    TXMLConfig::removeStaleTemporaries(file);
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(path(name)), qPrintable(name));
    for (const QString &name : fresh + unrelated)
        QVERIFY2(QFile::exists(path(name)), qPrintable(name));
    QVERIFY(QFile::exists(file));
}

// A language file that is a FIFO must be refused with an error text, not read as empty, and within
// 2 s.
void TestRobustFiles::languageFileFromAFifoIsRefused()
{
    const QString fifo = path("en-us.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    const TLangFileResult result = ReadLangFile(fifo, false);
    QVERIFY(!result.aOk);
    QVERIFY(!result.aError.isEmpty());
    QVERIFY(timer.elapsed() < 2000);
}

// A host with non-ASCII letters in the install configuration must come out in its ASCII-compatible
// IDNA form, with the scheme and path unchanged.
void TestRobustFiles::internationalOriginIsConverted()
{
    const QString file = path("kavu3.ini");
    QVERIFY(writeFile(file, "[BookSearch]\nOrigin=https://bücher.example/api/\n"));
    TInstallConfig config;
    QString error;
    QVERIFY2(ParseInstallConfig(file, &config, &error), qPrintable(error));
    QCOMPARE(config.ServiceOrigin, QStringLiteral("https://xn--bcher-kva.example/api/"));
}

// A 64×64 picture with varying colours is encoded to PNG in memory. The whole data, its first 60
// bytes and its first half give one accepted row and two cut rows.
void TestRobustFiles::cutPictureIsNoCover_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("accepted");
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTest::newRow("whole") << png << true;
    // 60 bytes hold the 8-byte PNG signature and the 25-byte header chunk, but not the whole image
    // data.
    QTest::newRow("cut after 60 bytes") << png.left(60) << false;
    QTest::newRow("cut in the middle") << png.left(png.size() / 2) << false;
}

// The reason text is empty exactly when the picture is accepted, and decoding agrees with the
// check in every row.
void TestRobustFiles::cutPictureIsNoCover()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, accepted);
    QString why;
    QCOMPARE(IsCoverPicture(picture, &why), accepted);
    QCOMPARE(why.isEmpty(), accepted);
    QImage image;
    QCOMPARE(DecodeCover(picture, &image), accepted);
}

QTEST_GUILESS_MAIN(TestRobustFiles)
#include "test_robust_files.moc"
