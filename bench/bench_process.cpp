// Figures of whole processes, each beside the sqlite3 program reading the same rows: the time from
// start to the first frame showing the book list, the peak memory with the list shown, and kavu-cli
// listing books. Every process runs several times; the figures are medians. Peak memory comes from
// /usr/bin/time, the same tool anyone can use to check it.
#include "benchregistry.h"

#include "db/database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRuns = 5;

struct Run
{
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

// One run under /usr/bin/time, its standard output thrown away as a shell's > /dev/null would.
Run runOnce(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    QStringList timed{QStringLiteral("-f"), QStringLiteral("KAVU_TIME %e %M"), program};
    timed << arguments;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("/usr/bin/time"), timed);
    Run run;
    if (!process.waitForFinished(600000))
        return run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    const qsizetype at = err.lastIndexOf(QLatin1String("KAVU_TIME "));
    if (at >= 0)
        run.peakMiB = err.mid(at).split(QLatin1Char(' ')).value(2).trimmed().toDouble() / 1024.0;
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && at >= 0;
    if (!run.ok)
        QTextStream(stderr) << program << " failed: " << err.trimmed() << Qt::endl;
    return run;
}

struct Measured
{
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

// The runs of two programs alternate, so a busy moment of the machine hits both alike.
std::pair<Measured, Measured> measurePair(const QString &program, const QStringList &arguments,
                                          const QString &reference, const QStringList &referenceArguments)
{
    std::vector<double> ours, theirs;
    Measured a, b;
    a.ok = b.ok = true;
    for (int i = 0; i < kRuns; ++i) {
        const Run r1 = runOnce(program, arguments);
        const Run r2 = runOnce(reference, referenceArguments);
        a.ok = a.ok && r1.ok;
        b.ok = b.ok && r2.ok;
        ours.push_back(r1.ms);
        theirs.push_back(r2.ms);
        a.peakMiB = std::max(a.peakMiB, r1.peakMiB);
        b.peakMiB = std::max(b.peakMiB, r2.peakMiB);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    a.ms = ours[ours.size() / 2];
    b.ms = theirs[theirs.size() / 2];
    return {a, b};
}

bool toolsThere(BenchContext &context)
{
    for (const QString &tool : {QStringLiteral("/usr/bin/time"), QStringLiteral("/usr/bin/sqlite3")}) {
        if (!QFileInfo::exists(tool)) {
            context.fail(QStringLiteral("%1 is missing (apt-get install time sqlite3)").arg(tool));
            return false;
        }
    }
    return true;
}

void report(BenchContext &context, const QString &name, const Measured &ours, const Measured &reference)
{
    context.figure(context.name(name), ours.ms, QStringLiteral("ms"));
    context.figure(context.name(name + QStringLiteral("_sqlite3")), reference.ms, QStringLiteral("ms"));
    context.figure(context.name(name + QStringLiteral("_ratio")), reference.ms > 0 ? ours.ms / reference.ms : 0,
                   QStringLiteral("x"));
}

const QString kJoinAuthors = QStringLiteral(
    "select b.*, a.* from table_book b left join table_author a on a.id = b.book_author");
// What books list prints: every book column with the four links as names.
const QString kJoinAll = QStringLiteral(
    "select b.id, b.book_name, b.book_publishdate, b.book_price, "
    "a.author_lastname || ifnull(', ' || nullif(a.author_firstname, ''), ''), p.publisher_name, "
    "b.book_borrowto, b.book_borrowdate, b.book_isbn10, b.book_isbn13, b.book_description, "
    "b.book_thumbnail, r.regal_name, f.regalfach_name, b.book_rating from table_book b "
    "left join table_author a on a.id = b.book_author left join table_publisher p on p.id = b.book_publisher "
    "left join table_regal r on r.id = b.book_regal left join table_regalfach f on f.id = b.book_regalfach");

} // namespace

KAVU_BENCH_FIGURE(start_first_list, 5)
{
    const QString folder = context.catalogueFolder();
    if (context.failed() || !toolsThere(context))
        return;
    CloseDatabase();
    const QString file = QDir(folder).filePath(kDatabaseFileName);
    // The catalogue folder serves as the program folder: the program finds buch3.wuf there. The
    // first start writes the settings and any missing indexes; it is not counted.
    const QStringList arguments{QStringLiteral("--kavu-program-folder=") + folder,
                                QStringLiteral("--kavu-quit-after-first-list")};
    if (!runOnce(QStringLiteral(KAVU_PROGRAM_PATH), arguments).ok)
        return context.fail(QStringLiteral("the program did not show the book list"));
    const auto [ours, reference] = measurePair(QStringLiteral(KAVU_PROGRAM_PATH), arguments,
                                               QStringLiteral("/usr/bin/sqlite3"), {file, kJoinAuthors});
    if (!ours.ok || !reference.ok)
        return context.fail(QStringLiteral("start to the first list frame could not be measured"));
    report(context, QStringLiteral("start_first_list"), ours, reference);
    context.figure(context.name(QStringLiteral("peak_memory_list_shown")), ours.peakMiB, QStringLiteral("MiB"));
    context.figure(context.name(QStringLiteral("peak_memory_sqlite3")), reference.peakMiB, QStringLiteral("MiB"));
}

KAVU_BENCH_FIGURE(cli_books_list, 6)
{
    const QString folder = context.catalogueFolder();
    if (context.failed() || !toolsThere(context))
        return;
    CloseDatabase();
    const QString file = QDir(folder).filePath(kDatabaseFileName);
    const QStringList base{QStringLiteral("--catalogue"), folder, QStringLiteral("books"), QStringLiteral("list")};
    auto [ours, reference] =
        measurePair(QStringLiteral(KAVU_CLI_PATH), base, QStringLiteral("/usr/bin/sqlite3"), {file, kJoinAll});
    if (!ours.ok || !reference.ok)
        return context.fail(QStringLiteral("books list could not be measured"));
    report(context, QStringLiteral("cli_books_list"), ours, reference);
    context.figure(context.name(QStringLiteral("cli_books_list_peak_memory")), ours.peakMiB,
                   QStringLiteral("MiB"));

    // The window's rule on one field: a to z in any case, everything else exactly; LIKE folds the
    // same letters.
    const QString filtered =
        kJoinAll + QStringLiteral(" where a.author_lastname like '%mann%' or a.author_firstname like '%mann%' "
                                  "or (a.author_firstname || ' ' || a.author_lastname) like '%mann%' "
                                  "or (a.author_lastname || ' ' || a.author_firstname) like '%mann%'");
    std::tie(ours, reference) = measurePair(
        QStringLiteral(KAVU_CLI_PATH),
        base + QStringList{QStringLiteral("--filter"), QStringLiteral("mann"), QStringLiteral("--author")},
        QStringLiteral("/usr/bin/sqlite3"), {file, filtered});
    if (!ours.ok || !reference.ok)
        return context.fail(QStringLiteral("books list --filter could not be measured"));
    report(context, QStringLiteral("cli_books_list_filter_author"), ours, reference);
}
