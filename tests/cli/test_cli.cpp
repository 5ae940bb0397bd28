/*
 * Runs the built kavu-cli program as a child process and checks its stdout, stderr and exit codes
 * for the isbn, parse, lookup, search and books commands. initTestCase starts a local
 * FakeBookService, writes a config whose origin points at it, and builds a small filter catalogue
 * with four books. The lookup and search tests then check both the printed rows and the requests
 * the fake service recorded. The books tests work on their own catalogue folders and sometimes
 * open the same catalogue in this process to set fields or hold it locked. booksFilter also runs
 * the parsed options through BookFilter on the window's books table, so the command line and the
 * window must select the same books.
 */
#include "cli/kavucli.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "lookup/volumes.h"
#include "support/clirun.h"
#include "support/fakebookservice.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

CliRun runCli(const QStringList &arguments)
{
    // KAVU_CLI_PATH is a build-time path to the program under test.
    return runKavuCli(QStringLiteral(KAVU_CLI_PATH), arguments);
}

QString dataFile(const QString &name)
{
    // Fixture files are found under the folder named by the KAVU_TEST_DATA environment variable.
    return qEnvironmentVariable("KAVU_TEST_DATA") + QLatin1Char('/') + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so a missing fixture shows up as a
    // failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The parse output of an answer, as the search rows must repeat it.
QByteArray gridLines(const QByteArray &json, int first, int count)
{
    // Builds the expected search rows from the same parser and row functions the program uses, for
    // items first to first + count - 1 of the answer.
    const TMyJSON parsed = ParseVolumes(QString::fromUtf8(json));
    QByteArray lines;
    for (int i = first; i < first + count; ++i)
        lines += CliLine(ResultGridRow(parsed.ItemsArray.at(i))).toUtf8() + '\n';
    return lines;
}

// The header line that "books list" prints: fifteen tab-separated column names.
const QByteArray BookHeader = "id\tbook_name\tbook_publishdate\tbook_price\tbook_author\tbook_publisher\t"
                              "book_borrowto\tbook_borrowdate\tbook_isbn10\tbook_isbn13\tbook_description\t"
                              "book_thumbnail\tbook_regal\tbook_regalfach\tbook_rating\n";

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isbnCommands_data();
    void isbnCommands();
    void badArguments_data();
    void badArguments();
    void helpGoesToStdout();
    void foldedFields_data();
    void foldedFields();
    void parseFixtures_data();
    void parseFixtures();
    void parseUnreadableFile();
    void lookupAgainstFakeService();
    void lookupFailures();
    void searchAgainstFakeService_data();
    void searchAgainstFakeService();
    void searchWithoutService();
    void booksAddThenList();
    void booksFilter_data();
    void booksFilter();
    void booksDuplicatesAreNotSaved();
    void booksFailures();

private:
    QString writeConfig(const QString &origin);

    // One temporary folder serves the whole test case; the configs and catalogues created below
    // live in it.
    QTemporaryDir m_dir;
    FakeBookService m_service;
    QString m_config;
    QString m_filterCatalogue;
};

void TestCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo::exists(QStringLiteral(KAVU_CLI_PATH)));
    QVERIFY(m_service.start());
    // Later lookups and searches pass this config so the program talks to the fake service.
    m_config = writeConfig(m_service.origin());

    // A small catalogue for the filter cases: a first name and a borrower can only be set directly.
    m_filterCatalogue = m_dir.filePath(QStringLiteral("filter"));
    // Books 1 and 2 are by Tolkien, book 3 has a capitalised title with umlauts, and book 4 is
    // titled "hobbit" with no author.
    const QList<QStringList> books = {
        {"--title", "Der Hobbit", "--author", "Tolkien", "--publisher", "Klett-Cotta"},
        {"--title", "Das Silmarillion", "--author", "Tolkien", "--publisher", "Hobbit Presse"},
        {"--title", "ÜBER DEN WOLKEN", "--author", "Ärger", "--publisher", "Penguin"},
        {"--title", "hobbit"},
    };
    for (const QStringList &book : books) {
        const CliRun run = runCli(QStringList{"--catalogue", m_filterCatalogue, "books", "add"} + book);
        QCOMPARE(run.exitCode, 0);
    }
    QVERIFY(OpenDatabase(m_filterCatalogue) && OpenTables());
    KavuTable *authors = dbTable(KT_Authors);
    // Column 2 of the author row receives the first name, so "j. r. r. tolkien" can match a
    // whole-name filter.
    QVERIFY(authors->updateRow(authors->findId(1, "Tolkien"), {2}, {QStringLiteral("J. R. R.")}));
    // Book 1 gets the borrower that the borrower filter cases look for.
    QVERIFY(dbTable(KT_Books)->updateRow(1, {BC_book_borrowto}, {QStringLiteral("Max Müller")}));
    // Closed before any filter test runs the program on this catalogue.
    CloseDatabase();
}

QString TestCli::writeConfig(const QString &origin)
{
    // The counter gives each written config its own file name, so an earlier config is never
    // overwritten.
    static int number = 0;
    const QString path = m_dir.filePath(QStringLiteral("kavu3-%1.ini").arg(++number));
    writeFile(path, "; test configuration\n[BookSearch]\nOrigin=" + origin.toUtf8() + "\n");
    return path;
}

void TestCli::isbnCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("check, one line per text")
        << QStringList{"isbn", "check", "0-8044-2957-x", "978-3-16-148410-0", "9783161484101", "Buch"}
        << QByteArray("valid\nvalid\ninvalid\ninvalid\n");
    QTest::newRow("digits, empty result is an empty line")
        << QStringList{"isbn", "digits", "ISBN 0-8044-2957-x", "keine", "978 3 16"}
        << QByteArray("080442957X\n\n978316\n");
    QTest::newRow("format") << QStringList{"isbn", "format", "9783161484100", "080442957X", "97912345678", ""}
                            << QByteArray("978-3-16-148410-0\n0-8044-2957-X\n979-1-234-5678-\n\n");
    QTest::newRow("pair from an isbn-10") << QStringList{"isbn", "pair", "3161484100", "3161484100"}
                                          << QByteArray("316148410X\t9783161484100\n");
    QTest::newRow("pair with short sources")
        << QStringList{"isbn", "pair", "", "12345"} << QByteArray("\t\n");
    QTest::newRow("-- lets a text start with a dash")
        << QStringList{"isbn", "digits", "--", "-3-16-148410-0"} << QByteArray("3161484100\n");
    QTest::newRow("global option after the command")
        << QStringList{"isbn", "check", "--config", "/nowhere.ini", "3551551677"} << QByteArray("valid\n");
}

void TestCli::isbnCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.out, output);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
}

void TestCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing") << QStringList{} << "no command given";
    QTest::newRow("group only") << QStringList{"isbn"} << "isbn needs one of check, digits, format, pair";
    QTest::newRow("unknown subcommand") << QStringList{"books", "delete"} << "unknown command books delete";
    QTest::newRow("unknown command") << QStringList{"import"} << "unknown command import";
    QTest::newRow("check without text") << QStringList{"isbn", "check"} << "isbn check needs TEXT";
    QTest::newRow("pair with one source") << QStringList{"isbn", "pair", "1"} << "isbn pair needs";
    QTest::newRow("pair with three") << QStringList{"isbn", "pair", "1", "2", "3"} << "isbn pair takes only";
    QTest::newRow("parse two files") << QStringList{"parse", "a", "b"} << "parse takes only FILE";
    QTest::newRow("lookup without isbn") << QStringList{"lookup"} << "lookup needs --isbn";
    QTest::newRow("option without value") << QStringList{"lookup", "--isbn"} << "--isbn needs a value";
    QTest::newRow("add without title") << QStringList{"books", "add", "--author", "X"} << "needs a --title";
    QTest::newRow("add with blank title")
        << QStringList{"books", "add", "--title", "  "} << "needs a --title";
    QTest::newRow("field flag without filter")
        << QStringList{"books", "list", "--author"} << "--author only applies together with --filter";
    QTest::newRow("option of another command")
        << QStringList{"books", "list", "--pdf"} << "unknown option --pdf for books list";
    QTest::newRow("option given twice")
        << QStringList{"books", "list", "--filter", "a", "--filter=b"} << "--filter is given twice";
    QTest::newRow("flag with a value") << QStringList{"search", "--pdf=yes"} << "--pdf takes no value";
    QTest::newRow("limit not a number") << QStringList{"search", "--limit", "ten"} << "--limit";
    QTest::newRow("negative limit") << QStringList{"search", "--limit", "-5"} << "--limit";
    QTest::newRow("catalogue without value")
        << QStringList{"books", "list", "--catalogue"} << "--catalogue needs a value";
    QTest::newRow("short option") << QStringList{"-x", "parse", "f"} << "unknown option -x";
    QTest::newRow("stray operand") << QStringList{"books", "list", "extra"} << "takes no further arguments";
}

void TestCli::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CliRun run = runCli(arguments);
    // Exit code 2 marks a usage error; nothing goes to stdout, and stderr carries the reason plus
    // the usage text.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith(QStringLiteral("kavu-cli: ")) && err.contains(reason), qPrintable(err));
    QVERIFY(err.contains(QStringLiteral("Usage: kavu-cli")));
}

void TestCli::helpGoesToStdout()
{
    // --help exits with 0 and prints the usage on stdout, not stderr.
    const CliRun run = runCli({"books", "add", "--help"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("Usage: kavu-cli"));
    QCOMPARE(run.err, QByteArray());
}

void TestCli::foldedFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folded");

    // Each tab and line break becomes one space; CR LF counts as a single break, and blanks are
    // kept.
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    QTest::newRow("each tab on its own") << "a\t\tb"
                                         << "a  b";
    QTest::newRow("CR LF is one break") << "a\r\nb"
                                        << "a b";
    QTest::newRow("LF CR are two") << "a\n\rb"
                                   << "a  b";
    QTest::newRow("lone CR, trailing LF") << "a\rb\n"
                                          << "a b ";
    QTest::newRow("unicode line separators") << QString::fromUtf8("a\u2028b\u2029c") << "a b c";
    QTest::newRow("blanks stay") << "  a  "
                                 << "  a  ";
}

void TestCli::foldedFields()
{
    QFETCH(QString, value);
    QFETCH(QString, folded);
    QCOMPARE(CliField(value), folded);
    // A line joins the folded fields with tabs, so a tab inside a value cannot add a column.
    QCOMPARE(CliLine({value, value}), folded + QLatin1Char('\t') + folded);
}

void TestCli::parseFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("single real answer") << dataFile("lookup/isbn_9780008117498_single.json")
                                        << readFile(dataFile("cli/isbn_9780008117498_single.tsv"));
    QTest::newRow("edge items, answer order")
        << dataFile("lookup/edge_items.json") << readFile(dataFile("cli/edge_items.tsv"));
    QTest::newRow("no items") << dataFile("lookup/totalitems_zero_no_items.json")
                              << QByteArray("totalItems\t0\n");
    QTest::newRow("tabs and breaks folded")
        << dataFile("cli/folded_values.json")
        << QByteArray("totalItems\t2\n"
                      "Tabs and breaks\tErste Zeile\tVerlag  zwei Tabs\t\t\t3-551-55167-7\t\t"
                      "Eins Zwei Drei Vier Fünf\t\t\t\t\t\n"
                      "Zweites Buch\tÜmit Ärger\t-unbekannter Verlag-\t\t\t\t\t\t\t\t\t\t\n");
}

void TestCli::parseFixtures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, output);
    // Guards against an empty expectation from a fixture that could not be read.
    QVERIFY(output.size() > 0);
    const CliRun run = runCli({"parse", file});
    QCOMPARE(run.out, output);
    QCOMPARE(run.exitCode, 0);
}

void TestCli::parseUnreadableFile()
{
    // A missing file and a folder both give exit code 1 and a "cannot read" message without the
    // usage text, since the arguments were valid.
    for (const QString &path : {m_dir.filePath("missing.json"), m_dir.path()}) {
        const CliRun run = runCli({"parse", path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("kavu-cli: cannot read "));
        QVERIFY(!run.err.contains("Usage"));
    }
}

void TestCli::lookupAgainstFakeService()
{
    m_service.clearRequests();
    QVERIFY(m_service.addVolumesFile("isbn:9780008117498", "isbn_9780008117498_single.json"));
    CliRun run = runCli({"--config", m_config, "lookup", "--isbn", "9780008117498"});
    QCOMPARE(run.exitCode, 0);
    // Lookup first prints the HTTP status line, then the same rows parse gives for that answer.
    QCOMPARE(run.out, "status\t200\n" + readFile(dataFile("cli/isbn_9780008117498_single.tsv")));
    QCOMPARE(m_service.volumeRequests().size(), 1);
    QCOMPARE(m_service.volumeRequests().at(0).q, QStringLiteral("isbn:9780008117498"));
    // The fake service records the request headers, which lets the test check the user agent sent.
    QVERIFY(m_service.volumeRequests().at(0).headers.value("user-agent").startsWith("Mozilla/5.0"));

    // An unknown ISBN is a normal, empty answer.
    run = runCli({"lookup", "--isbn", "978-0-00-000000-2", "--config", m_config});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("status\t200\ntotalItems\t0\n"));

    // An error status is printed as answered, and the exit code tells the script it failed.
    m_service.setVolumesAnswer("isbn:1", FakeBookService::statusAnswer(429));
    run = runCli({"--config", m_config, "lookup", "--isbn", "1"});
    QCOMPARE(run.exitCode, 1);
    // The status is printed as received, with totalItems -1, while exit code 1 and the status text
    // on stderr report the failure.
    QCOMPARE(run.out, QByteArray("status\t429\ntotalItems\t-1\n"));
    QVERIFY2(run.err.contains("429 Too Many Requests"), run.err.constData());
}

void TestCli::lookupFailures()
{
    // A port that was free a moment ago: nothing answers there.
    QTcpServer probe;
    // Port 0 lets the system pick a free port; it is closed at once, so connecting there most
    // likely finds no listener.
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString deadConfig = writeConfig(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    CliRun run = runCli({"--config", deadConfig, "lookup", "--isbn", "9780008117498"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith("kavu-cli: no answer from http://127.0.0.1:"));

    m_service.clearRequests();
    const QString broken = m_dir.filePath("broken.ini");
    QVERIFY(writeFile(broken, "[BookSearch]\nOrigin=ftp://example.org/\n"));
    // An origin with the ftp scheme and a config file that does not exist both fail with exit code
    // 1.
    for (const QString &config : {broken, m_dir.filePath("absent.ini")}) {
        run = runCli({"--config", config, "lookup", "--isbn", "9780008117498"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("kavu-cli: "));
    }
    // Neither bad config may reach the fake service.
    QVERIFY(m_service.requests().isEmpty());
}

void TestCli::searchAgainstFakeService_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("requests"); // q / maxResults / startIndex of each request

    // Answers are registered here because the service lives for the whole test case; 250 generated
    // matches for the title and five for the author.
    const QByteArray many = FakeBookService::generatedVolumes(250, 2);
    m_service.addVolumes("intitle:Kochbuch", many);
    const QByteArray five = FakeBookService::generatedVolumes(5, 2);
    m_service.addVolumes("inauthor:Fünf", five);

    QTest::newRow("limit below the matches")
        << QStringList{"search", "--title", " Kochbuch ", "--limit", "3"} << gridLines(many, 0, 3)
        << QStringList{"intitle:Kochbuch/-1/-1", "intitle:Kochbuch/3/0"};
    QTest::newRow("default limit 10")
        << QStringList{"search", "--title", "Kochbuch"} << gridLines(many, 0, 10)
        << QStringList{"intitle:Kochbuch/-1/-1", "intitle:Kochbuch/10/0"};
    QTest::newRow("pdf filter keeps every second")
        << QStringList{"search", "--author", "Fünf", "--pdf"} << gridLines(five, 1, 1) + gridLines(five, 3, 1)
        << QStringList{"inauthor:Fünf/-1/-1", "inauthor:Fünf/5/0"};
    QTest::newRow("two-character general hides the title")
        << QStringList{"search", "--general", "ab", "--title", "Kochbuch"}
        << QByteArray("message\tEs wurde kein Eintrag in der Onlinedatenbank gefunden.\n")
        << QStringList{"ab/-1/-1"};
    QTest::newRow("no search fields")
        << QStringList{"search"} << QByteArray("message\tOhne Suchparameter kann nichts gefunden werden.\n")
        << QStringList{};
}

void TestCli::searchAgainstFakeService()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, requests);
    m_service.clearRequests();
    const CliRun run = runCli(QStringList{"--config", m_config} + arguments);
    QCOMPARE(run.out, output);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QStringList seen;
    for (const FakeRequest &request : m_service.volumeRequests())
        seen << QStringLiteral("%1/%2/%3").arg(request.q).arg(request.maxResults).arg(request.startIndex);
    QCOMPARE(seen, requests);
}

void TestCli::searchWithoutService()
{
    // Same free-then-closed port trick as in lookupFailures, so the search cannot connect.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const CliRun run = runCli({"--config", writeConfig(QStringLiteral("http://127.0.0.1:%1/").arg(port)),
                               "search", "--title", "Kochbuch"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith("kavu-cli: the search failed: "));
}

void TestCli::booksAddThenList()
{
    const QString catalogue = m_dir.filePath("addlist");
    const QString cover = m_dir.filePath("cover.png");
    QVERIFY(writeFile(cover, FakeBookService::pngPicture()));
    const QStringList base{"--catalogue", catalogue};

    // Listing a catalogue folder that has no database yet creates buch3.wuf and prints only the
    // header.
    CliRun run = runCli(base + QStringList{"books", "list"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, BookHeader);
    QVERIFY(QFileInfo::exists(catalogue + "/buch3.wuf"));

    run = runCli(base + QStringList{"books",         "add",
                                    "--title",       " Märchen\tund Sagen ",
                                    "--author",      "Tolkien",
                                    "--publisher",   "Klett-Cotta",
                                    "--date",        "12.07.2024",
                                    "--price",       "12,99 EUR",
                                    "--isbn10",      "0-306-40615-2",
                                    "--shelf",       "Wohnzimmer",
                                    "--compartment", "Oben links",
                                    "--description", "Hin und\nzurück",
                                    "--cover",       cover});
    QCOMPARE(run.err, QByteArray());
    // add prints the new book's id, 1 for the first book.
    QCOMPARE(run.out, QByteArray("1\n"));
    QCOMPARE(run.exitCode, 0);
    // The second book reuses the author, description text, cover and shelf of the first, so these
    // rows must be shared.
    run = runCli(base + QStringList{"books", "add", "--title", "Das Silmarillion", "--author", "Tolkien",
                                    "--date", "1977", "--isbn13", "978-3-16-148410-0", "--description",
                                    "Hin und\nzurück", "--cover", cover, "--shelf", "Wohnzimmer"});
    QCOMPARE(run.out, QByteArray("2\n"));

    // Shared rows were found, not created again; a first name shows as "Last, First".
    QVERIFY(OpenDatabase(catalogue) && OpenTables());
    QCOMPARE(dbTable(KT_Authors)->allCount(), 1);
    QCOMPARE(dbTable(KT_Descriptions)->allCount(), 1);
    QCOMPARE(dbTable(KT_Covers)->allCount(), 1);
    QCOMPARE(dbTable(KT_Shelves)->allCount(), 1);
    // The first name can only be set directly, so it is written into column 2 of author 1 before
    // listing.
    QVERIFY(dbTable(KT_Authors)->updateRow(1, {2}, {QStringLiteral("J. R. R.")}));
    CloseDatabase();

    run = runCli(base + QStringList{"books", "list"});
    QCOMPARE(run.exitCode, 0);
    // The title is trimmed with its tab folded to a space, "12.07.2024" becomes "20240712", the
    // price stays as given, and the description and cover columns show row id 1.
    QCOMPARE(run.out,
             BookHeader +
                 QByteArray("1\tMärchen und Sagen\t20240712\t12,99 EUR\tTolkien, J. R. R.\tKlett-Cotta\t\t\t"
                            "0306406152\t9780306406157\t1\t1\tWohnzimmer\tOben links\t\n"
                            "2\tDas Silmarillion\t1977\t\tTolkien, J. R. R.\t\t\t\t\t9783161484100\t1\t1\t"
                            "Wohnzimmer\t\t\n"));
}

void TestCli::booksFilter_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<QList<int>>("ids");

    QTest::newRow("no filter") << QStringList{} << QList<int>{1, 2, 3, 4};
    QTest::newRow("empty filter lists all") << QStringList{"--filter", ""} << QList<int>{1, 2, 3, 4};
    QTest::newRow("all four fields by default") << QStringList{"--filter", "hobbit"} << QList<int>{1, 2, 4};
    QTest::newRow("title only") << QStringList{"--filter", "HOBBIT", "--title"} << QList<int>{1, 4};
    // --case makes the match case-sensitive, so only "hobbit" (book 4) matches.
    QTest::newRow("exact case") << QStringList{"--filter", "hobbit", "--title", "--case"} << QList<int>{4};
    QTest::newRow("whole title, any case")
        << QStringList{"--filter", "HOBBIT", "--title", "--whole"} << QList<int>{4};
    // Case folding leaves umlauts alone: "über" does not match "ÜBER", but "MüLLER" still matches
    // "Max Müller" because the ü agrees.
    QTest::newRow("umlauts are not folded") << QStringList{"--filter", "über", "--title"} << QList<int>{};
    QTest::newRow("umlaut in capitals") << QStringList{"--filter", "ÜBER", "--title"} << QList<int>{3};
    QTest::newRow("author last name") << QStringList{"--filter", "tolkien", "--author"} << QList<int>{1, 2};
    QTest::newRow("author first and last, whole")
        << QStringList{"--filter", "j. r. r. tolkien", "--author", "--whole"} << QList<int>{1, 2};
    QTest::newRow("publisher") << QStringList{"--filter", "presse", "--publisher"} << QList<int>{2};
    QTest::newRow("borrower") << QStringList{"--filter", "MüLLER", "--borrower"} << QList<int>{1};
    QTest::newRow("borrower is not a title") << QStringList{"--filter", "Müller", "--title"} << QList<int>{};
    // "%" is matched literally, so it finds no book.
    QTest::newRow("wildcards are plain text") << QStringList{"--filter", "%"} << QList<int>{};
}

void TestCli::booksFilter()
{
    QFETCH(QStringList, filter);
    QFETCH(QList<int>, ids);
    const CliRun run = runCli(QStringList{"--catalogue", m_filterCatalogue, "books", "list"} + filter);
    QCOMPARE(run.exitCode, 0);
    QList<QByteArray> lines = run.out.split('\n');
    // After the header, the last piece of the split must be empty, so the output ends with a
    // newline.
    QCOMPARE(lines.takeFirst() + '\n', BookHeader);
    QCOMPARE(lines.takeLast(), QByteArray());
    QList<int> seen;
    for (const QByteArray &line : std::as_const(lines)) {
        // 14 tabs means the 15 columns of the header.
        QCOMPARE(line.count('\t'), 14);
        seen << line.left(line.indexOf('\t')).toInt();
    }
    QCOMPARE(seen, ids);

    // The window's book list, filtered by the same options, shows the same books.
    TCliCommand command;
    QString error;
    QVERIFY(ParseCliArguments(QStringList{"books", "list"} + filter, &command, &error));
    QVERIFY(OpenDatabase(m_filterCatalogue) && OpenTables());
    KavuTable *books = dbTable(KT_Books);
    const TBookFilterOptions options = CliBookFilterOptions(command);
    // The same options are applied in-process to the books table, using the author and publisher
    // tables for the name filters.
    BookFilter::apply(*books, true, options, dbTable(KT_Authors), dbTable(KT_Publishers));
    QList<int> shown;
    for (int row = 0; row < books->rowCount(); ++row)
        shown << int(books->idAt(books->visibleToIndex(row)));
    // The filter is switched off again before the database is closed.
    books->setFiltered(false);
    CloseDatabase();
    QCOMPARE(shown, ids);
}

void TestCli::booksDuplicatesAreNotSaved()
{
    const QString catalogue = m_dir.filePath("duplicates");
    const QStringList add{"--catalogue", catalogue, "books", "add"};
    QCOMPARE(runCli(add + QStringList{"--title", "Der Hobbit", "--isbn10", "0306406152", "--price", "9"}).out,
             QByteArray("1\n"));
    QCOMPARE(runCli(add + QStringList{"--title", "Anderes Buch", "--isbn13", "9783161484100"}).out,
             QByteArray("2\n"));

    struct Case
    {
        QStringList arguments;
        QByteArray listed;
    };
    // Book 1 stores the ISBN-13 derived from its ISBN-10; book 2 has only an ISBN-13.
    const QByteArray first = "1\tDer Hobbit\t\t9\t\t\t\t\t0306406152\t9780306406157\t\t\t\t\t\n";
    const QByteArray second = "2\tAnderes Buch\t\t\t\t\t\t\t\t9783161484100\t\t\t\t\t\n";
    const QList<Case> cases = {
        {{"--title", " Der Hobbit "}, first},
        // The ISBN-13 derived from an ISBN-10 finds the second book as well.
        {{"--title", "Der Hobbit", "--isbn10", "3-16-148410-0"}, first + second},
        {{"--title", "The Hobbit", "--isbn10", "0-306-40615-2"}, first},
        {{"--title", "Neu", "--isbn13", "978-3-16-148410-0"}, second},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(add + c.arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, c.listed);
        QVERIFY2(run.err.startsWith("kavu-cli: not saved: "), run.err.constData());
    }
    // Another letter case is another title.
    QCOMPARE(runCli(add + QStringList{"--title", "der hobbit"}).out, QByteArray("3\n"));
    const CliRun list = runCli({"--catalogue", catalogue, "books", "list"});
    // The header plus three books gives four newlines; none of the refused attempts was stored.
    QCOMPARE(list.out.count('\n'), 4);
}

void TestCli::booksFailures()
{
    const QString catalogue = m_dir.filePath("failures");
    const QString notPicture = m_dir.filePath("cover.txt");
    QVERIFY(writeFile(notPicture, "no picture at all"));

    CliRun run = runCli({"--catalogue", catalogue, "books", "add", "--title", "A", "--cover", notPicture});
    QCOMPARE(run.exitCode, 1);
    // A file that is not a picture and a missing file give different messages, and neither adds a
    // book.
    QVERIFY(run.err.startsWith("kavu-cli: the cover "));
    run = runCli(
        {"--catalogue", catalogue, "books", "add", "--title", "A", "--cover", m_dir.filePath("none.png")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith("kavu-cli: cannot read the cover "));
    QCOMPARE(runCli({"--catalogue", catalogue, "books", "list"}).out, BookHeader);

    // A file where the folder should be, and a catalogue the windowed program holds open.
    run = runCli({"--catalogue", notPicture, "books", "list"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith("kavu-cli: "));

    // This process holds the catalogue open, and the CLI must refuse to add while it is open.
    QVERIFY(OpenDatabase(catalogue));
    run = runCli({"--catalogue", catalogue, "books", "add", "--title", "B"});
    CloseDatabase();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains("anderen laufenden Kavu"), run.err.constData());
    // After the lock is released the catalogue is still empty.
    QCOMPARE(runCli({"--catalogue", catalogue, "books", "list"}).out, BookHeader);
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
