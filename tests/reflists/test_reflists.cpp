/*
 * Checks the built-in shelf, author and publisher lists. The lists must load once and quickly,
 * have the expected sizes and exact shelf contents, and hold seven trimmed values per author or
 * publisher row, with no tabs or line breaks and with well-formed links. Sample rows must sit in
 * the expected columns. When python3 and the source tables are present, the committed resource
 * files must equal a fresh run of the converter.
 */
#include "features/refdata/defaultlists.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

// Test functions run in declaration order, which loadsOnceAndFast relies on to time the first
// load.
class TestRefLists : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, so it measures the one real load of all three lists.
    void loadsOnceAndFast()
    {
        // Processor time of this thread, so that a busy machine does not fail the test.
        const auto cpuMs = [] {
            timespec ts{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
            // Converts seconds and nanoseconds to milliseconds; for example, 2 s and 5,400,000 ns
            // give 2000 + 5 = 2005.
            return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
        };
        const qint64 start = cpuMs();
        const QStringList &shelves = DefaultShelfList();
        const QList<QStringList> &authors = DefaultAuthorList();
        const QList<QStringList> &publishers = DefaultPublisherList();
        const qint64 ms = cpuMs() - start;
        qInfo("Loading the three lists took %lld ms", ms);
        QVERIFY2(ms < 300, qPrintable(QStringLiteral("load took %1 ms").arg(ms)));

        // A second call returning the same address shows the list is kept and not rebuilt on each
        // call.
        QCOMPARE(&DefaultShelfList(), &shelves);
        QCOMPARE(&DefaultAuthorList(), &authors);
        QCOMPARE(&DefaultPublisherList(), &publishers);
    }

    void countsMatchTheData()
    {
        // The 318 shelf names include three names listed twice, leaving 315 distinct names.
        QCOMPARE(DefaultShelfList().size(), 318);
        QCOMPARE(DefaultAuthorCount(), 6251);
        QCOMPARE(DefaultPublisherCount(), 1329);
        // The count functions must agree with the sizes of the loaded lists.
        QCOMPARE(DefaultAuthorCount(), int(DefaultAuthorList().size()));
        QCOMPARE(DefaultPublisherCount(), int(DefaultPublisherList().size()));
    }

    void shelfListIsExact()
    {
        const QStringList &shelves = DefaultShelfList();
        const QStringList first = {QStringLiteral("Abenteuerromane"), QStringLiteral("Aktuelle Ereignisse"),
                                   QStringLiteral("Algebra"), QStringLiteral("Alternativmedizin"),
                                   QStringLiteral("Analytische Psychologie")};
        QCOMPARE(shelves.mid(0, 5), first);
        QCOMPARE(shelves.at(316), QStringLiteral("Zivilrecht"));
        QCOMPARE(shelves.at(317), QStringLiteral("Zoologie"));

        // Exactly three names occur twice; near-duplicates stay separate rows.
        QHash<QString, int> seen;
        for (const QString &name : shelves) {
            ++seen[name];
            // Shelf names are held to 30 characters, well below the 255-character column limit.
            QVERIFY2(!name.isEmpty() && name.size() <= 30, qPrintable(name));
            QCOMPARE(name.trimmed(), name);
        }
        QStringList twice;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            QVERIFY(it.value() <= 2);
            if (it.value() == 2)
                twice.append(it.key());
        }
        twice.sort();
        QCOMPARE(twice, QStringList({QStringLiteral("Detektivgeschichten"),
                                     QStringLiteral("Historische Fiktion"), QStringLiteral("Medizinrecht")}));
        // The two copies of this name are not adjacent: they sit at positions 43 and 45.
        QCOMPARE(shelves.indexOf(QStringLiteral("Detektivgeschichten")), 43);
        QCOMPARE(shelves.lastIndexOf(QStringLiteral("Detektivgeschichten")), 45);
        // Both spellings are kept as separate names.
        QVERIFY(shelves.contains(QStringLiteral("Autobiographie")));
        QVERIFY(shelves.contains(QStringLiteral("Autobiografie")));
        QVERIFY(shelves.contains(QStringLiteral("Körper, Geist und Seele")));
        QVERIFY(shelves.contains(QStringLiteral("Tätowierung und Körperkunst")));
    }

    // list selects the list (0 for authors, 1 for publishers); the other two columns name the
    // required key column and the link column.
    void rowsAreWellFormed_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<int>("urlColumn");
        QTest::newRow("authors") << 0 << int(AuthorLastName) << int(AuthorUrl);
        QTest::newRow("publishers") << 1 << int(PublisherName) << int(PublisherUrl);
    }

    void rowsAreWellFormed()
    {
        QFETCH(int, list);
        QFETCH(int, keyColumn);
        QFETCH(int, urlColumn);
        const QList<QStringList> &rows = list == 0 ? DefaultAuthorList() : DefaultPublisherList();
        // Static, so each pattern is compiled once and reused for every row of both data rows.
        static const QRegularExpression wikipedia(
            QStringLiteral("^https://[a-z-]+\\.wikipedia\\.org/wiki/\\S+$"));
        static const QRegularExpression controls(QStringLiteral("[\\t\\r\\n]"));
        int urls = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList &row = rows.at(i);
            const QString where = QStringLiteral("row %1: %2").arg(i).arg(row.join(QLatin1Char('|')));
            // Every row must have exactly seven values, whatever the list, because the import and
            // the checks index up to column 6.
            QVERIFY2(row.size() == 7, qPrintable(where));
            QVERIFY2(!row.at(keyColumn).isEmpty(), qPrintable(where));
            for (const QString &value : row) {
                QVERIFY2(!value.contains(controls), qPrintable(where));
                QVERIFY2(value.trimmed() == value, qPrintable(where));
            }
            // The link is optional, but when present it must be a single Wikipedia article address
            // with no whitespace.
            if (!row.at(urlColumn).isEmpty()) {
                QVERIFY2(wikipedia.match(row.at(urlColumn)).hasMatch(), qPrintable(where));
                ++urls;
            }
            // Shipped publisher rows carry no remarks.
            if (list == 1)
                QVERIFY2(row.at(PublisherRemarks).isEmpty(), qPrintable(where));
        }
        // Author addresses come from the sources; guard against a converter that lost them.
        if (list == 0)
            QVERIFY(urls > rows.size() / 2);
    }

    void sampleRowsCarryTheirSourceData()
    {
        // Spot checks that the columns did not shift: one row per source.
        const auto find = [](const QString &first, const QString &last) -> QStringList {
            // Linear search. A missing row yields an empty list, so value() returns empty strings
            // and the comparisons fail instead of reading out of range.
            for (const QStringList &row : DefaultAuthorList())
                if (row.at(AuthorFirstName) == first && row.at(AuthorLastName) == last)
                    return row;
            return {};
        };
        const QStringList goethe = find(QStringLiteral("Johann Wolfgang von"), QStringLiteral("Goethe"));
        QCOMPARE(goethe.value(AuthorBirth), QStringLiteral("1749"));
        QCOMPARE(goethe.value(AuthorDeath), QStringLiteral("1832"));
        QCOMPARE(goethe.value(AuthorCountry), QStringLiteral("D"));
        QVERIFY(goethe.value(AuthorRemarks).startsWith(QStringLiteral("deutscher")));

        const QStringList plato = find(QString(), QStringLiteral("Plato"));
        QCOMPARE(plato.value(AuthorBirth), QStringLiteral("428 v. Chr."));

        const QStringList friedell = find(QStringLiteral("Egon"), QStringLiteral("Friedell"));
        QCOMPARE(friedell.value(AuthorBirth), QStringLiteral("21. Januar 1878"));
        QCOMPARE(friedell.value(AuthorUrl), QStringLiteral("https://de.wikipedia.org/wiki/Egon_Friedell"));

        // Set if any publisher row has both this exact name and this exact location.
        bool vegaar = false;
        for (const QStringList &row : DefaultPublisherList())
            vegaar |=
                row.at(PublisherName) == QStringLiteral("Verlagsgenossenschaft ausländischer Arbeiter") &&
                row.at(PublisherLocation) == QStringLiteral("Moskau");
        QVERIFY(vegaar);
    }

    // The committed files must be what the converter makes from the sources, so that a change
    // to one is never shipped without the other. Needs python3 and the shared sources beside
    // the repository.
    void committedFilesMatchTheConverter()
    {
        // If the variable is unset, the path becomes /sources, which normally lacks the file, so
        // the test skips.
        const QString sources = qEnvironmentVariable("KAVU_SHARED_DATA") + QStringLiteral("/sources");
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!QFile::exists(sources + QStringLiteral("/gutenberg_authors.csv")) || python.isEmpty())
            QSKIP("source tables or python3 not available");
        // Loading the author list makes the :/reflists/ resources readable below.
        DefaultAuthorList(); // registers the resources read below
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess converter;
        converter.start(python, {QStringLiteral(KAVU_SOURCE_DIR "/tools/make_reflists.py"), sources,
                                 QStringLiteral("--out"), out.path()});
        // Allows the converter up to 120 seconds.
        QVERIFY(converter.waitForFinished(120000));
        QVERIFY2(converter.exitCode() == 0, converter.readAllStandardError().constData());
        for (const QString &name : {QStringLiteral("authors.tsv"), QStringLiteral("publishers.tsv")}) {
            QFile made(out.filePath(name));
            QFile committed(QStringLiteral(":/reflists/") + name);
            QVERIFY(made.open(QIODevice::ReadOnly));
            QVERIFY(committed.open(QIODevice::ReadOnly));
            // The files are compared byte for byte, so even a different line ending fails the
            // test.
            QVERIFY2(made.readAll() == committed.readAll(), qPrintable(name + QStringLiteral(" differs")));
        }
    }
};

QTEST_GUILESS_MAIN(TestRefLists)
#include "test_reflists.moc"
