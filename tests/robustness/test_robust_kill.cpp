// kavu-cli writers killed (SIGKILL) at random moments, from process start and lock creation to the
// commit: every later start works, the file stays sound, and no book reported as added is lost.
#include "db/database.h"
#include "db/dbtesthelpers.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestRobustKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWritersLoseNothing();
};

// Three complete adds first measure how long one add takes. Then 200 writers start, and each one
// still running after a random delay below that span is killed. Every id reported by a finished
// add must still be in the file at the end.
void TestRobustKill::killedWritersLoseNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // KAVU_CLI_PATH is a compile-time macro naming the command-line program under test.
    const QString cli = QStringLiteral(KAVU_CLI_PATH);
    auto addArguments = [&dir](const QString &title) {
        return QStringList{"--catalogue", dir.path(), "books", "add", "--title", title};
    };

    // How long one uninterrupted add takes here; the kills fall anywhere inside that span.
    QList<qint64> spans;
    QMap<QString, qint64> reported;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        const QString title = QStringLiteral("Vorlauf %1").arg(i);
        process.start(cli, addArguments(title));
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // A successful add prints the new book's id on standard output; it is kept under its title
        // for the final check.
        reported.insert(title, process.readAllStandardOutput().trimmed().toLongLong());
        spans << timer.elapsed();
    }
    std::sort(spans.begin(), spans.end());
    // After sorting, spans.at(1) is the median of three timings, held between 20 and 2000 ms; for
    // example 15, 40 and 90 ms give 40.
    const int span = int(qBound(qint64(20), spans.at(1), qint64(2000)));

    // The seed is logged so that a failing order of kills can be repeated.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u, span %d ms", seed, span);
    QRandomGenerator random(seed);
    int killed = 0;
    for (int i = 0; i < 200; ++i) {
        const QString title = QStringLiteral("Buch %1").arg(i);
        QProcess process;
        process.start(cli, addArguments(title));
        QVERIFY(process.waitForStarted(30000));
        // bounded(span) gives 0 to span−1 ms; a wait of 0 returns false at once unless the process
        // has already finished.
        if (!process.waitForFinished(int(random.bounded(span)))) {
            process.kill();
            QVERIFY(process.waitForFinished(30000));
            ++killed;
            continue;
        }
        // Not killed in time: the add ran to its end and must have worked.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 process.readAllStandardError().constData());
        reported.insert(title, process.readAllStandardOutput().trimmed().toLongLong());
    }
    qInfo("%d of 200 writers killed, %d books reported as added", killed, int(reported.size()));
    // Without a single kill the run would have shown nothing about interruption.
    QVERIFY(killed > 0);

    // After all the kills, a list and one more add must both still work.
    QProcess list;
    list.start(cli, {"--catalogue", dir.path(), "books", "list"});
    QVERIFY(list.waitForFinished(30000));
    QCOMPARE(list.exitCode(), 0);
    QProcess last;
    last.start(cli, addArguments(QStringLiteral("Danach")));
    QVERIFY(last.waitForFinished(30000));
    QVERIFY2(last.exitCode() == 0, last.readAllStandardError().constData());

    RawConnection raw(QDir(dir.path()).filePath(kDatabaseFileName));
    // SQLite's integrity check returns the single row "ok" only for a sound file.
    QCOMPARE(raw.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // Each title reported as added must be found under its own id.
    for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
        QSqlQuery query(raw.db());
        query.prepare(QStringLiteral("SELECT book_name FROM table_book WHERE id = ?"));
        query.addBindValue(it.value());
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toString(), it.key());
    }
}

QTEST_GUILESS_MAIN(TestRobustKill)
#include "test_robust_kill.moc"
