/*
 * Runs the command-line program as a separate process, through runTool, and checks its exports.
 * initTestCase builds a four-book catalogue with "books add" and sets one borrower directly in the
 * database. The tests export that catalogue to PDF, HTML and XLSX and read the results back with
 * pdftotext, qpdf and unzip. They also check the exit codes, 2 for bad arguments and 1 for run
 * failures, with the messages on standard error.
 */
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "reports/toolrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ToolRun cli(const QStringList &arguments)
{
    // KAVU_CLI_PATH is the program path fixed at build time; the returned ToolRun carries the exit
    // code and the standard output and error texts.
    return runTool(QStringLiteral(KAVU_CLI_PATH), arguments);
}

} // namespace

class TestExportCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filteredPdf();
    void htmlAndXlsx();
    void badArguments_data();
    void badArguments();
    void failures();

private:
    QTemporaryDir m_dir;
    QString m_catalogue;
};

void TestExportCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("katalog"));
    const QList<QStringList> books = {
        {"--title", "Krimi am See", "--author", "Christie", "--isbn13", "978-3-16-148410-0"},
        {"--title", "Gartenbuch", "--author", "Krimi-Autor"},
        {"--title", "Kochbuch", "--author", "Bocuse"},
        {"--title", "<b>Roman</b>", "--author", "Mann"},
    };
    for (const QStringList &book : books)
        QCOMPARE(cli(QStringList{"--catalogue", m_catalogue, "books", "add"} + book).exitCode, 0);
    QVERIFY(OpenDatabase(m_catalogue) && OpenTables());
    // Writes the borrower straight into the table, because the books are added through the command
    // line only.
    QVERIFY(dbTable(KT_Books)->updateRow(3, {BC_book_borrowto}, {QStringLiteral("Krimi-Fan")}));
    CloseDatabase();
}

void TestExportCli::filteredPdf()
{
    const QString pdf = m_dir.filePath(QStringLiteral("krimi.pdf"));
    const ToolRun exported =
        cli({"--catalogue", m_catalogue, "export", "--pdf", pdf, "--filter", "Krimi", "--author", "--borrower"});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    // Standard output is the written path and two tab-separated numbers; the 2 matches the two
    // books found by author and borrower.
    QCOMPARE(exported.out, pdf + QStringLiteral("\t2\t1\n"));
    // qpdf --check returns 0 only for a structurally sound PDF.
    QCOMPARE(runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).exitCode, 0);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out;
    QVERIFY(text.contains(QStringLiteral("Filtertext: Krimi (gesetzte Filter: Autor, Verborgt an)")));
    QVERIFY(text.contains(QStringLiteral("Titel: Gartenbuch")));
    QVERIFY(text.contains(QStringLiteral("Verborgt an: Krimi-Fan")));
    // Only the chosen fields are searched, so the title match alone does not select this book.
    QVERIFY(!text.contains(QStringLiteral("Krimi am See"))); // found by title only, which is not searched
    QVERIFY(text.contains(QStringLiteral("Seite 1 von 1")));
    QVERIFY(text.contains(QStringLiteral("| Ausdruck vom ")));
}

void TestExportCli::htmlAndXlsx()
{
    const QString html = m_dir.filePath(QStringLiteral("alle.html"));
    ToolRun exported = cli({"--catalogue", m_catalogue, "export", "--html", html});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // The title's markup is escaped in the HTML, not passed through.
    QVERIFY(page.contains(QStringLiteral("Titel: &lt;b&gt;Roman&lt;/b&gt;")));
    // The ISBN-13 barcode picture is written into the "_files" folder next to the page, named
    // after the digits without hyphens.
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("alle_files/ean13_9783161484100.png"))));

    const QString xlsx = m_dir.filePath(QStringLiteral("alle.xlsx"));
    exported = cli({"--catalogue", m_catalogue, "export", "--xlsx", xlsx});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    // unzip -p prints the workbook's shared strings, where the cell texts are stored.
    const QString strings = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")}).out;
    for (const char *title : {"Krimi am See", "Gartenbuch", "Kochbuch", "&lt;b&gt;Roman&lt;/b&gt;"})
        QVERIFY2(strings.contains(QStringLiteral("Titel: ") + QString::fromUtf8(title)), title);
}

void TestExportCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no output") << QStringList{"export"};
    QTest::newRow("two outputs") << QStringList{"export", "--pdf", "a.pdf", "--xlsx", "a.xlsx"};
    // A name of only blanks counts as no file name.
    QTest::newRow("empty file name") << QStringList{"export", "--pdf", " "};
    QTest::newRow("field without filter") << QStringList{"export", "--pdf", "a.pdf", "--author"};
    QTest::newRow("unknown option") << QStringList{"export", "--csv", "a.csv"};
}

void TestExportCli::badArguments()
{
    QFETCH(QStringList, arguments);
    const ToolRun r = cli(QStringList{"--catalogue", m_catalogue} + arguments);
    // Usage errors end with exit code 2 and a message on standard error prefixed with the program
    // name, and write nothing to standard output.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("kavu-cli: ")), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void TestExportCli::failures()
{
    // A catalogue folder that does not exist is reported with exit code 1, and it is not created.
    ToolRun r = cli({"--catalogue", m_dir.filePath(QStringLiteral("leer")), "export", "--pdf",
                 m_dir.filePath(QStringLiteral("x.pdf"))});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(QStringLiteral("no catalogue")));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("leer"))));

    const QString target = m_dir.filePath(QStringLiteral("fehlt/x.pdf"));
    // A target in a folder that does not exist fails with exit code 1, and the message names the
    // target path.
    r = cli({"--catalogue", m_catalogue, "export", "--pdf", target});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(target), qPrintable(r.err));

    // A copy of the program without its PDF module says which part is missing and writes nothing.
    const QString alone = m_dir.filePath(QStringLiteral("ohne-modul"));
    QVERIFY(QDir().mkpath(alone));
    // Only the executable is copied, so the copy runs without the modules that sit beside the
    // original.
    QVERIFY(QFile::copy(QStringLiteral(KAVU_CLI_PATH), alone + QStringLiteral("/kavu-cli")));
    const QString pdf = m_dir.filePath(QStringLiteral("ohne.pdf"));
    r = runTool(alone + QStringLiteral("/kavu-cli"), {"--catalogue", m_catalogue, "export", "--pdf", pdf});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("libkavu_pdfpost.so")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_GUILESS_MAIN(TestExportCli)
#include "test_export_cli.moc"
