/*
 * Runs the command-line import as a separate process against a temporary catalogue folder and a
 * local fake book service. init writes a config file that points the BookSearch origin at the fake
 * service, and arguments passes that config, the folder and the import-isbns command with a list
 * file. Each test reads the process's tab-separated output lines (ISBN, outcome, detail) and its
 * exit code. One test covers each outcome and the exit code rules; the other kills the process
 * while it adds books and then inspects the database file directly. cleanup deletes the service
 * and folder after every test, so each test starts empty.
 */
#include "batchfixtures.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "support/fakebookservice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestBatchCli : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneLinePerIsbnAndExitCode();
    void killedInTheMiddleKeepsEveryReportedBook();

private:
    QStringList arguments(const QString &listFile) const
    {
        return {"--catalogue", m_dir->path(), "--config", m_dir->filePath("kavu3.ini"), "import-isbns", listFile};
    }
    QString writeList(const QStringList &lines) const
    {
        const QString path = m_dir->filePath("list.txt");
        QFile file(path);
        // An open failure is not reported here; the path is returned either way.
        if (file.open(QIODevice::WriteOnly))
            file.write(lines.join('\n').toUtf8() + '\n');
        return path;
    }
    QTemporaryDir *m_dir = nullptr;
    FakeBookService *m_service = nullptr;
};

void TestBatchCli::init()
{
    m_dir = new QTemporaryDir;
    m_service = new FakeBookService;
    QVERIFY(m_service->start());
    QFile config(m_dir->filePath("kavu3.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The command reads its search origin from this file, so its requests reach the fake service.
    config.write("[BookSearch]\nOrigin=" + m_service->origin().toUtf8() + "\n");
}

void TestBatchCli::cleanup()
{
    delete m_service;
    m_service = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestBatchCli::oneLinePerIsbnAndExitCode()
{
    const QStringList list = {fixtureIsbn(1), fixtureIsbn(2), fixtureIsbn(3), fixtureIsbn(4)};
    m_service->addVolumes("isbn:" + list[0], volumesAnswer({{"Momo", ISBNDigits(list[0])}}));
    m_service->addVolumes("isbn:" + list[1], volumesAnswer({{"Momo", ISBNDigits(list[1])}}));
    // Two volumes in one answer make the entry ambiguous.
    m_service->addVolumes("isbn:" + list[2], volumesAnswer({{"A", ""}, {"B", ""}}));
    // With --tries 1 the 503 is asked once and then reported as failed.
    m_service->setVolumesAnswer("isbn:" + list[3], FakeBookService::statusAnswer(503));

    QProcess cli;
    cli.start(KAVU_CLI_PATH, arguments(writeList(list)) << "--tries" << "1");
    QVERIFY(cli.waitForFinished(30000));
    // Exit code 1, because not every entry was handled: one failed and one is ambiguous.
    QCOMPARE(cli.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // Lines come in reverse list order: the last ISBN is handled first.
    QVERIFY(lines[0].startsWith(list[3] + "\tfailed\tthe service answered 503"));
    QCOMPARE(lines[1].section('\t', 0, 1), list[2] + "\tambiguous");
    QVERIFY(lines[2].startsWith(list[1] + "\tadded\t"));
    // The first ISBN has the same title as the second, which was added just before, so it is
    // reported as a duplicate of Momo.
    QCOMPARE(lines[3], list[0] + "\tduplicate\talready in the catalogue: Momo");

    // Everything handled: exit 0; the book added before stays a duplicate now.
    cli.start(KAVU_CLI_PATH, arguments(writeList({list[1]})));
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).section('\t', 1, 1), QStringLiteral("duplicate"));

    // A list file that does not exist gives exit code 1 and a message on standard error.
    cli.start(KAVU_CLI_PATH, arguments(m_dir->filePath("missing.txt")));
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY(cli.readAllStandardError().contains("cannot read the list"));
}

// The import is killed while it adds books: the catalogue is intact and holds every book the
// command reported as added, because each book is committed before its line is printed.
void TestBatchCli::killedInTheMiddleKeepsEveryReportedBook()
{
    const int count = 300;
    QStringList list;
    for (int i = 1; i <= count; ++i) {
        list << fixtureIsbn(100 + i);
        // A slow cover keeps the adding phase long enough to be cut into.
        const QString cover = QStringLiteral("/images/c%1.png").arg(i);
        // Each book's cover comes back slowly, from its own path on the fake service.
        FakeAnswer picture = FakeBookService::slowAnswer(30, FakeBookService::pngPicture());
        picture.contentType = "image/png";
        m_service->setRoute(cover, picture);
        m_service->addVolumes("isbn:" + list.last(),
                              volumesAnswer({{QStringLiteral("Buch %1").arg(i), ISBNDigits(list.last()),
                                              m_service->origin() + cover.mid(1)}}));
    }
    QProcess cli;
    cli.start(KAVU_CLI_PATH, arguments(writeList(list)));
    QVERIFY(cli.waitForStarted());
    QStringList added;
    QByteArray pending;
    QElapsedTimer clock;
    clock.start();
    // Reads until 20 added lines arrive, a minute passes or the process ends.
    while (added.size() < 20 && clock.elapsed() < 60000 && cli.state() == QProcess::Running) {
        cli.waitForReadyRead(200);
        pending += cli.readAllStandardOutput();
        // Partial output stays in pending until its newline arrives, so a line split across reads
        // is parsed whole.
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            const QStringList cells = QString::fromUtf8(pending.left(end)).split('\t');
            pending.remove(0, end + 1);
            // The third cell of an added line is the new book's id, checked in the database below.
            if (cells.value(1) == QLatin1String("added"))
                added << cells.value(2);
        }
    }
    QVERIFY2(cli.state() == QProcess::Running, "the import ended before it could be killed");
    // kill ends the process at once; the exit status must then be a crash.
    cli.kill();
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    QVERIFY(added.size() >= 20);

    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const int stored = raw.scalar("SELECT count(*) FROM table_book").toInt();
    // At least every reported book is stored, and fewer than all 300, so the run was cut short.
    QVERIFY2(stored >= added.size() && stored < count, qPrintable(QString::number(stored)));
    // Each reported id exists with its cover already linked.
    for (const QString &id : std::as_const(added))
        QCOMPARE(raw.scalar("SELECT count(*) FROM table_book WHERE id = " + QString::number(id.toLongLong()) +
                            " AND book_thumbnail IS NOT NULL")
                     .toInt(),
                 1);
}

QTEST_GUILESS_MAIN(TestBatchCli)
#include "test_batch_cli.moc"
