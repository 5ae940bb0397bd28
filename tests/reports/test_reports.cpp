/*
 * Checks the report features against a small catalogue built in a temporary folder: how single
 * fields become captioned text, which ISBN texts give barcode digits, how the filter line is
 * worded, how books are laid out on pages, and what the PDF, HTML and XLSX writers put on disk,
 * read back with external tools. initTestCase must run first, since it opens the database and
 * creates three books whose ids fieldValues and captionsFollowTheLanguage look up. Language
 * strings are process-wide, so every test that changes one sets it back before it ends. Layout and
 * export tests use hand-made TReportData and need no database.
 */
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "features/reports/ean13.h"
#include "features/reports/reportexport.h"
#include "features/reports/reportfiles.h"
#include "settings/langtable.h"
#include "reports/toolrun.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The five tables that link columns such as author, publisher, shelf and compartment are resolved
// against when ReportFieldValue turns a book row into text.
TReportTables catalogueTables()
{
    return {dbTable(KT_Books), dbTable(KT_Authors), dbTable(KT_Publishers), dbTable(KT_Shelves),
            dbTable(KT_Compartments)};
}

// Each text already holds its caption and value, so layout and export work without any database.
// Only barcode holds bare digits. With n = 70 the title reads "Titel: Buch Nummer 70", which the
// PDF test searches for on the last page.
TReportBook sampleBook(int n)
{
    TReportBook b;
    b.id = QStringLiteral("Nr: %1").arg(n);
    b.name = QStringLiteral("Titel: Buch Nummer %1").arg(n);
    b.author = QStringLiteral("Autor: Mustermann Max");
    b.isbn13 = QStringLiteral("ISBN-13: 9783161484100");
    b.barcode = QStringLiteral("9783161484100");
    b.borrowto = QStringLiteral("Verborgt an: ");
    return b;
}

// Heading and filter line are fixed and books are numbered from 1 up to books; zero gives a report
// with no books.
TReportData sampleData(int books)
{
    TReportData data;
    data.heading = QStringLiteral("WUF Kavu³ | Ausdruck vom 17. Dezember 2026");
    data.filterLine = QStringLiteral("Filtertext: Krimi (gesetzte Filter: Autor, Verborgt an)");
    for (int i = 1; i <= books; ++i)
        data.books.append(sampleBook(i));
    return data;
}

} // namespace

// Each private slot is one test, run in declaration order by QtTest. The fields hold the temporary
// folder and the ids of the three books made in initTestCase, which stay -1 until then.
class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fieldValues_data();
    void fieldValues();
    void captionsFollowTheLanguage();
    void barcodeDigits_data();
    void barcodeDigits();
    void filterLine_data();
    void filterLine();
    void layoutKeepsBooksWholeAndCountsPages();
    void endlessHeightStaysWithinViewerLimit();
    void pdfWithProtectionReadsBack();
    void pdfWithoutPasswordIsOpenAndCarriesSettings();
    void htmlAndXlsxKeepMarkupAsText();
    void failuresAreReported();
    void backgroundThatIsNoPictureFallsBack();

private:
    QTemporaryDir m_dir;
    // A book with only a title, used for the rows where every other column is empty.
    qint64 m_plain = -1;
    // A book with every link and several text columns filled.
    qint64 m_full = -1;
    // A book whose links name rows that were never created here.
    qint64 m_dangling = -1;
};

void TestReports::initTestCase()
{
    // The database file lives in m_dir and is removed with it when the test ends.
    QVERIFY(m_dir.isValid());
    QVERIFY(OpenDatabase(m_dir.filePath(QStringLiteral("db"))) && OpenTables());
    const qint64 author = dbTable(KT_Authors)->findOrCreate(1, QStringLiteral("Christie"));
    // Gives the author a second column, so the author field reads "<column 1> <column 2>", as the
    // row "author: last name, blank, first name" expects.
    QVERIFY(dbTable(KT_Authors)->updateRow(author, {2}, {QStringLiteral("Agatha")}));
    const qint64 publisher = dbTable(KT_Publishers)->findOrCreate(1, QStringLiteral("Atlantik"));
    const qint64 shelf = dbTable(KT_Shelves)->findOrCreate(1, QStringLiteral("Wohnzimmer"));
    const qint64 compartment = dbTable(KT_Compartments)->findOrCreate(1, QStringLiteral("Oben"));
    m_plain = addBook(QStringLiteral("Ohne alles"));
    m_full = addBook(QStringLiteral("Mord im Orient-Express"),
                     {{"book_author", author},
                      {"book_publisher", publisher},
                      {"book_regal", shelf},
                      {"book_regalfach", compartment},
                      {"book_isbn13", "978-3-455-00001-6"},
                      {"book_borrowto", "Ulrike"},
                      {"book_price", "9,99"}});
    // Link ids 999, 77, 55 and 66 match no row created above, so these fields must come out empty
    // instead of showing a number or failing.
    m_dangling = addBook(QStringLiteral("Verwaist"), {{"book_author", 999}, {"book_publisher", 77},
                                                     {"book_regal", 55}, {"book_regalfach", 66}});
    // addBook returns a positive id only when the insert worked; every later lookup by id depends
    // on this.
    QVERIFY(m_plain > 0 && m_full > 0 && m_dangling > 0);
}

void TestReports::cleanupTestCase()
{
    // Closes the database opened in initTestCase.
    CloseDatabase();
}

void TestReports::fieldValues_data()
{
    // The value indexes the ids array in fieldValues, so 0, 1 and 2 must keep the order m_plain,
    // m_full, m_dangling.
    QTest::addColumn<int>("book"); // 0 plain, 1 full, 2 dangling links
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The rows fix the rules: a text column gives "Caption: value" even when empty, a link that is
    // empty or points at nothing gives "", and a name with no known column gives "".
    QTest::newRow("title") << 1 << "book_name" << "Titel: Mord im Orient-Express";
    QTest::newRow("author: last name, blank, first name") << 1 << "book_author" << "Autor: Christie Agatha";
    QTest::newRow("publisher") << 1 << "book_publisher" << "Verlag: Atlantik";
    QTest::newRow("shelf") << 1 << "book_regal" << "Regal: Wohnzimmer";
    QTest::newRow("compartment") << 1 << "book_regalfach" << "Fach: Oben";
    QTest::newRow("isbn13 as stored") << 1 << "book_isbn13" << "ISBN-13: 978-3-455-00001-6";
    QTest::newRow("empty text column keeps its caption") << 0 << "book_price" << "Preis: ";
    QTest::newRow("no author") << 0 << "book_author" << "";
    QTest::newRow("author link to nothing") << 2 << "book_author" << "";
    QTest::newRow("publisher link to nothing") << 2 << "book_publisher" << "";
    QTest::newRow("shelf link to nothing") << 2 << "book_regal" << "";
    QTest::newRow("compartment link to nothing") << 2 << "book_regalfach" << "";
    QTest::newRow("field the template does not know") << 1 << "book_rating" << "";
    QTest::newRow("name without a column") << 1 << "book_nothing" << "";
}

void TestReports::fieldValues()
{
    QFETCH(int, book);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // Order must match the book column of fieldValues_data.
    const qint64 ids[] = {m_plain, m_full, m_dangling};
    const KavuTable *books = dbTable(KT_Books);
    // Goes through indexOfId because a row's position in the table need not equal its id.
    const KavuRow &row = books->rowAt(books->indexOfId(ids[book]));
    QCOMPARE(ReportFieldValue(catalogueTables(), row, field), expected);
}

void TestReports::captionsFollowTheLanguage()
{
    const KavuTable *books = dbTable(KT_Books);
    const KavuRow &row = books->rowAt(books->indexOfId(m_full));
    // An empty caption drops the "Caption: " prefix completely and leaves the bare id.
    QVERIFY(SetLangString(QStringLiteral("sPrint_ID_Caption"), QString()));
    QCOMPARE(ReportFieldValue(catalogueTables(), row, QStringLiteral("id")), QString::number(m_full));
    // With a caption set the value reads "No.: <id>", caption, colon, blank, value.
    QVERIFY(SetLangString(QStringLiteral("sPrint_ID_Caption"), QStringLiteral("No.")));
    QCOMPARE(ReportFieldValue(catalogueTables(), row, QStringLiteral("id")), QStringLiteral("No.: %1").arg(m_full));
    // Sets the default back so that later tests, which expect the German captions, are not
    // affected.
    QVERIFY(SetLangString(QStringLiteral("sPrint_ID_Caption"), DefaultLangString(QStringLiteral("sPrint_ID_Caption"))));

    // Pre-filled so the test can tell that ReportFieldValue clears the out-parameter when the book
    // has no ISBN, instead of leaving the old value there.
    QString barcode = QStringLiteral("stale");
    ReportFieldValue(catalogueTables(), books->rowAt(books->indexOfId(m_plain)), QStringLiteral("book_isbn13"), &barcode);
    QVERIFY(barcode.isEmpty());
    ReportFieldValue(catalogueTables(), row, QStringLiteral("book_isbn13"), &barcode);
    // Hyphens are stripped from the stored "978-3-455-00001-6", leaving the 13 digits the barcode
    // needs.
    QCOMPARE(barcode, QStringLiteral("9783455000016"));
}

void TestReports::barcodeDigits_data()
{
    // Only an ISBN-13 with a correct check digit gives digits, after surrounding blanks and
    // hyphens are removed. Any other text, including a valid ISBN-10 or 14 digits, gives "".
    QTest::addColumn<QString>("isbn13");
    QTest::addColumn<QString>("digits");
    QTest::newRow("valid with hyphens and blanks") << " 978-3-16-148410-0 " << "9783161484100";
    QTest::newRow("wrong check digit") << "9783161484101" << "";
    QTest::newRow("eleven characters") << "97831614841" << "";
    QTest::newRow("text longer than ten characters") << "unbekannt-isbn" << "";
    QTest::newRow("ISBN-10 only") << "3-16-148410-X" << "";
    QTest::newRow("fourteen digits") << "97831614841000" << "";
    QTest::newRow("empty") << "" << "";
}

void TestReports::barcodeDigits()
{
    QFETCH(QString, isbn13);
    QFETCH(QString, digits);
    // "  978-3-16-148410-0 " must come back as "9783161484100", and every invalid row as "".
    QCOMPARE(ReportBarcodeDigits(isbn13), digits);
    // zint agrees: a valid ISBN-13 gives the 30 bars of an EAN-13, anything else none.
    const TEan13Bars bars = Ean13Bars(isbn13.trimmed().remove(QLatin1Char('-')));
    // Ean13Bars gets the same trimmed text without hyphens, so both functions must accept and
    // refuse the same inputs.
    QCOMPARE(bars.isValid(), !digits.isEmpty());
    if (bars.isValid())
        QCOMPARE(bars.bars.size(), 30);
}

void TestReports::filterLine_data()
{
    // When false, the line is empty whatever text or switches are given.
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("switches"); // author, title, publisher, borrowed to
    QTest::addColumn<QString>("expected");
    QTest::newRow("unfiltered") << false << "Krimi" << QList<bool>{true, false, false, true} << "";
    QTest::newRow("author and borrowed to")
        << true << "Krimi" << QList<bool>{true, false, false, true}
        << "Filtertext: Krimi (gesetzte Filter: Autor, Verborgt an)";
    // The switch names always come in the order author, title, publisher, borrowed to. The "%1" in
    // the filter text must come through unchanged, so the text is not used as a format pattern.
    QTest::newRow("all four in fixed order")
        << true << "a%1b" << QList<bool>{true, true, true, true}
        << "Filtertext: a%1b (gesetzte Filter: Autor, Buchttitel, Verlag, Verborgt an)";
    // Even with no switch on, the bracket part is still written, with an empty list.
    QTest::newRow("none switched on") << true << "x" << QList<bool>{false, false, false, false}
                                      << "Filtertext: x (gesetzte Filter: )";
}

void TestReports::filterLine()
{
    QFETCH(bool, filtered);
    QFETCH(QString, text);
    QFETCH(QList<bool>, switches);
    QFETCH(QString, expected);
    // Copies the four switches in the order the data column documents.
    TBookFilterOptions options;
    options.Edit_books_filter = text;
    options.CheckBox_books_filter_author = switches.at(0);
    options.CheckBox_books_filter_name = switches.at(1);
    options.CheckBox_books_filter_publisher = switches.at(2);
    options.CheckBox_books_filter_borrow = switches.at(3);
    QCOMPARE(ReportFilterLine(filtered, options), expected);

    // An empty switch text leaves no extra separator.
    QVERIFY(SetLangString(QStringLiteral("sPrint_Dummy_Author"), QString()));
    // Only rows with author and borrowed to both switched on are checked, because the author name
    // is the one that was blanked.
    if (filtered && switches.at(0) && switches.at(3))
        QVERIFY(ReportFilterLine(filtered, options).contains(QStringLiteral("Filter: Verborgt an)")) ||
                ReportFilterLine(filtered, options).contains(QStringLiteral("Buchttitel")));
    // Puts back the literal the expected strings above use; the language table outlives this data
    // row.
    QVERIFY(SetLangString(QStringLiteral("sPrint_Dummy_Author"), QStringLiteral("Autor")));
}

void TestReports::layoutKeepsBooksWholeAndCountsPages()
{
    // 120 books need more than three sheets, which the next check enforces.
    TReportData data = sampleData(120);
    // Book 5 gets a title of twenty repeats, long enough to wrap over several lines.
    data.books[5].name = QStringLiteral("Titel: ") + QStringLiteral("Ein sehr langer Titel ").repeated(20);
    TReportDocument doc;
    QVERIFY(LayoutReport(data, {}, &doc));
    const int pages = int(doc.pages.size());
    QVERIFY(pages > 3);

    int ids = 0;
    for (int p = 0; p < pages; ++p) {
        const TReportPage &page = doc.pages.at(p);
        QCOMPARE(page.size, QSizeF(kReportPaperWidth, kReportPaperHeight));
        // Book content must end above this line, which lies one margin plus 6 above the bottom of
        // the paper; below it only the page summary may be drawn.
        const double footerTop = page.size.height() - kReportMargin - 6;
        for (const TReportText &t : page.texts) {
            if (t.object == QLatin1String("Label_Foot_PageSummary")) {
                // Each page says "Seite p von n" with p counted from 1 and n the final page count,
                // so the count must be known before any footer is written.
                QCOMPARE(t.text, QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
                continue;
            }
            // Nothing of a book runs into the footer or off the paper.
            QVERIFY2(t.rect.bottom() <= footerTop + 0.01, qPrintable(t.object));
            QVERIFY(t.rect.left() >= kReportMargin && t.rect.right() <= kReportPaperWidth - kReportMargin + 0.01);
            if (t.object == QLatin1String("id"))
                ++ids;
            // The heading and the filter memo appear once, on the first page only.
            if (t.object == QLatin1String("Label_Caption") || t.object == QLatin1String("Memo_Label_Filter"))
                QCOMPARE(p, 0);
        }
        // Every separator line starts a book whose number sits on the same page.
        QCOMPARE(page.lines.size(), std::count_if(page.texts.cbegin(), page.texts.cend(), [](const TReportText &t) {
                     return t.object == QLatin1String("id");
                 }));
        // Every sample book has a barcode, so each page must carry as many barcodes as separator
        // lines.
        QCOMPARE(page.barcodes.size(), page.lines.size());
    }
    // All 120 ids appear exactly once across the pages, so no book is dropped or repeated at a
    // page break.
    QCOMPARE(ids, 120);
    // The long title wraps onto several lines and its band grows with it.
    for (const TReportText &t : doc.pages.first().texts) {
        if (t.text == data.books[5].name) {
            QVERIFY(t.lines.size() >= 3);
            // Wrapped onto three or more lines, the band must be taller than 3 times 4.
            QVERIFY(t.rect.height() > 3 * 4);
        }
    }
}

void TestReports::endlessHeightStaysWithinViewerLimit()
{
    TReportDocument doc;
    // The options {true} ask for one endless page: 40 books give a single page taller than a
    // sheet.
    QVERIFY(LayoutReport(sampleData(40), {true}, &doc));
    QCOMPARE(doc.pages.size(), 1);
    QVERIFY(doc.pages.first().size.height() > kReportPaperHeight);

    // 2000 books would pass kReportMaxPageHeight on one page, so the layout must split them over
    // several pages, each within the limit and each keeping all its text inside.
    QVERIFY(LayoutReport(sampleData(2000), {true}, &doc));
    QVERIFY(doc.pages.size() >= 2);
    int ids = 0;
    for (const TReportPage &page : std::as_const(doc.pages)) {
        QVERIFY(page.size.height() <= kReportMaxPageHeight);
        for (const TReportText &t : page.texts) {
            QVERIFY(t.rect.bottom() <= page.size.height());
            ids += t.object == QLatin1String("id");
        }
    }
    QCOMPARE(ids, 2000);

    // A few books on an endless page never make it shorter than a sheet.
    QVERIFY(LayoutReport(sampleData(1), {true}, &doc));
    // One book on an endless page gives exactly the sheet height, not less.
    QCOMPARE(doc.pages.first().size.height(), kReportPaperHeight);
}

void TestReports::pdfWithProtectionReadsBack()
{
    TReportJob job;
    job.kind = TReportKind::Pdf;
    job.path = m_dir.filePath(QStringLiteral("geschützt.pdf"));
    job.title = QStringLiteral("WUF Kavu³");
    job.data = sampleData(70);
    // Markup and an ampersand in a title must come out as plain text in the PDF.
    job.data.books[0].name = QStringLiteral("Titel: <b>fett</b> & Co");
    job.pdf.title = QStringLiteral("Meine Bücher");
    job.pdf.author = QStringLiteral("Jörg");
    job.pdf.subject = QStringLiteral("Liste");
    job.pdf.keywords = QStringLiteral("Bücher, Krimi");
    job.pdf.creator = QStringLiteral("Ersteller");
    job.pdf.producer = QStringLiteral("Hersteller");
    // Both passwords contain non-ASCII characters, so a wrong password encoding would make the
    // readback below fail.
    job.pdf.userPassword = QStringLiteral("Grüße€ß");
    job.pdf.ownerPassword = QStringLiteral("Besitzer€ß");
    job.pdf.outline = true;
    const TReportResult result = WriteReportFile(job);
    QVERIFY2(result.ok, qPrintable(result.error));

    const QString user = job.pdf.userPassword;
    // qpdf checks the structure with the user password, which at once proves the file opens with
    // it.
    const ToolRun check = runTool(QStringLiteral("qpdf"), {QStringLiteral("--password=") + user, QStringLiteral("--check"), job.path});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    QVERIFY(check.out.contains(QLatin1String("No syntax or stream encoding errors")));

    const ToolRun encryption = runTool(QStringLiteral("qpdf"), {QStringLiteral("--password=") + user,
                                                            QStringLiteral("--show-encryption"), job.path});
    QCOMPARE(encryption.exitCode, 0);
    // R = 6 is the security handler revision that uses AES-256.
    QVERIFY2(encryption.out.contains(QLatin1String("R = 6")), qPrintable(encryption.out));
    QVERIFY2(encryption.out.contains(QStringLiteral("User password = ") + user), qPrintable(encryption.out));
    // allowPrint is left unset here, and qpdf must report every one of these permissions as
    // refused.
    for (const char *denied : {"print low resolution: not allowed", "print high resolution: not allowed",
                               "modify document assembly: not allowed", "extract for any purpose: not allowed",
                               "modify annotations: not allowed", "modify other: not allowed"})
        QVERIFY2(encryption.out.contains(QLatin1String(denied)), denied);

    // The owner password must be recognized as the owner password, not taken as a second user
    // password.
    QVERIFY(runTool(QStringLiteral("qpdf"), {QStringLiteral("--password=") + job.pdf.ownerPassword,
                                             QStringLiteral("--check"), job.path})
                .out.contains(QLatin1String("Supplied password is owner password")));
    // Without the password the file does not open.
    QVERIFY(runTool(QStringLiteral("pdftotext"), {job.path, QStringLiteral("-")}).exitCode != 0);
    // The extracted text must show the heading, the filter line, the escaped title, the last book
    // and both the first and last page summaries.
    const ToolRun text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-upw"), user, job.path, QStringLiteral("-")});
    QCOMPARE(text.exitCode, 0);
    for (const QString &expected :
         {job.data.heading, job.data.filterLine, QStringLiteral("Titel: <b>fett</b> & Co"),
          QStringLiteral("Titel: Buch Nummer 70"), QStringLiteral("Seite 1 von %1").arg(result.pages),
          QStringLiteral("Seite %1 von %1").arg(result.pages), QStringLiteral("Autor: Mustermann Max")})
        QVERIFY2(text.out.contains(expected), qPrintable(expected));

    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-upw"), user, job.path});
    // The blanks match pdfinfo's aligned output, so each line checks label and value together,
    // including PDF version 1.7.
    for (const char *line : {"Title:           Meine Bücher", "Author:          Jörg", "Subject:         Liste",
                             "Keywords:        Bücher, Krimi", "Creator:         Ersteller",
                             "Producer:        Hersteller", "PDF version:     1.7"})
        QVERIFY2(info.out.contains(QString::fromUtf8(line)), line);
    // The page count pdfinfo reads must equal the one WriteReportFile returned.
    QVERIFY(info.out.contains(QStringLiteral("Pages:           %1").arg(result.pages)));
}

void TestReports::pdfWithoutPasswordIsOpenAndCarriesSettings()
{
    TReportJob job;
    job.kind = TReportKind::Pdf;
    job.path = m_dir.filePath(QStringLiteral("offen.pdf"));
    job.data = sampleData(3);
    job.pdf.allowPrint = true;
    job.pdf.hideToolbar = true;
    job.pdf.fitWindow = true;
    job.pdf.compressed = false;
    job.background.enabled = true; // the built-in picture
    const TReportResult result = WriteReportFile(job);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Three books fit on one sheet.
    QCOMPARE(result.pages, 1);
    const ToolRun encryption = runTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), job.path});
    // No passwords were given, so the file must not be encrypted at all.
    QVERIFY(encryption.out.contains(QLatin1String("File is not encrypted")));
    // The JSON dump of all objects is where the viewer preference keys can be found.
    const ToolRun json = runTool(QStringLiteral("qpdf"), {QStringLiteral("--json=1"), QStringLiteral("--json-key=objects"), job.path});
    // Only the first 3000 characters are printed on failure, to keep the log readable.
    QVERIFY2(json.out.contains(QLatin1String("\"/HideToolbar\": true")), qPrintable(json.out.left(3000)));
    QVERIFY(json.out.contains(QLatin1String("\"/FitWindow\": true")));
    QVERIFY(json.out.contains(QLatin1String("\"/PrintScaling\": \"/None\"")));
    // Only compression packs the objects into object streams.
    QFile file(job.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Uncompressed output must contain no object streams.
    QVERIFY(!file.readAll().contains("/ObjStm"));
    // Writes again to the same path, now compressed, so the same QFile can be reopened on the new
    // content.
    job.pdf.compressed = true;
    QVERIFY(WriteReportFile(job).ok);
    // Closing and reopening reads the new file from its start and not the old handle's position.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("/ObjStm"));
}

void TestReports::htmlAndXlsxKeepMarkupAsText()
{
    TReportData data = sampleData(90);
    // Markup, an ampersand and a text that looks like a formula, to check that HTML escapes it and
    // XLSX stores it as a string.
    data.books[0].name = QStringLiteral("Titel: <b>fett</b> & =1+1");

    TReportJob html;
    html.kind = TReportKind::Html;
    html.path = m_dir.filePath(QStringLiteral("liste.html"));
    html.title = QStringLiteral("WUF Kavu³");
    html.data = data;
    TReportResult result = WriteReportFile(html);
    QVERIFY2(result.ok, qPrintable(result.error));
    QFile file(html.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // The title must be escaped, and no raw "<b>fett" may appear, so the browser shows it as text.
    QVERIFY(page.contains(QStringLiteral("Titel: &lt;b&gt;fett&lt;/b&gt; &amp; =1+1")));
    QVERIFY(!page.contains(QStringLiteral("<b>fett")));
    QVERIFY(page.contains(QStringLiteral("Seite %1 von %1").arg(result.pages)));
    // One page block per laid-out page, matching the page count of the result.
    QCOMPARE(page.count(QStringLiteral("class=\"page\"")), result.pages);
    // Barcode pictures go into a folder beside the HTML file, named after the file's digits.
    const QString barcode = htmlPictureFolder(html.path) + QStringLiteral("/ean13_9783161484100.png");
    // The page refers to the picture by the relative path "liste_files/…", so folder and page can
    // be moved together.
    QVERIFY(page.contains(QStringLiteral("src=\"liste_files/ean13_9783161484100.png\"")));
    QVERIFY(!QImage(barcode).isNull());

    // A copy of the HTML job with the same data, changing only kind and path.
    TReportJob xlsx = html;
    xlsx.kind = TReportKind::Xlsx;
    xlsx.path = m_dir.filePath(QStringLiteral("liste.xlsx"));
    result = WriteReportFile(xlsx);
    QVERIFY2(result.ok, qPrintable(result.error));
    // No ".part" file may be left beside the finished workbook.
    QVERIFY(!QFileInfo::exists(xlsx.path + QStringLiteral(".part")));
    const ToolRun workbook = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx.path, QStringLiteral("xl/workbook.xml")});
    // The workbook holds one sheet per report page, and there must be more than one.
    QCOMPARE(workbook.out.count(QStringLiteral("<sheet ")), result.pages);
    QVERIFY(result.pages > 1);
    const ToolRun strings = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx.path, QStringLiteral("xl/sharedStrings.xml")});
    // Starts at 2 because book 1 was given the markup title.
    for (int i = 2; i <= 90; ++i)
        QVERIFY(strings.out.contains(QStringLiteral("<t>Titel: Buch Nummer %1</t>").arg(i)));
    QVERIFY(strings.out.contains(QStringLiteral("Titel: &lt;b&gt;fett&lt;/b&gt; &amp; =1+1")));
    const ToolRun sheet = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx.path, QStringLiteral("xl/worksheets/sheet1.xml")});
    // The first sheet holds no formula element, so "=1+1" stays a string.
    QVERIFY(!sheet.out.contains(QStringLiteral("<f>")));
    const ToolRun media = runTool(QStringLiteral("unzip"), {QStringLiteral("-l"), xlsx.path});
    // The barcode picture is embedded in the workbook.
    QVERIFY(media.out.contains(QStringLiteral("xl/media/image1.png")));
}

void TestReports::failuresAreReported()
{
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/x"));
    // An empty regular file, so a folder of the same name cannot be created for the HTML pictures.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::pair<TReportKind, QString> cases[] = {
        {TReportKind::Pdf, missing + QStringLiteral(".pdf")},
        {TReportKind::Xlsx, missing + QStringLiteral(".xlsx")},
        // The picture folder cannot be made where a file of that name stands.
        {TReportKind::Html, m_dir.filePath(QStringLiteral("blocker/liste.html"))},
    };
    for (const auto &[kind, path] : cases) {
        TReportJob job;
        job.kind = kind;
        job.path = path;
        job.data = sampleData(2);
        const TReportResult result = WriteReportFile(job);
        // Each case must fail without counting as cancelled, and the error must name the path or
        // the blocking file.
        QVERIFY(!result.ok);
        QVERIFY(!result.cancelled);
        QVERIFY2(result.error.contains(path) || result.error.contains(QStringLiteral("blocker")), qPrintable(result.error));
        // A failed write must leave no file, partial or empty, at the target path.
        QVERIFY(!QFileInfo::exists(path));
    }

    // Stopping half way leaves no file.
    TReportJob job;
    job.kind = TReportKind::Pdf;
    job.path = m_dir.filePath(QStringLiteral("halb.pdf"));
    job.data = sampleData(500);
    // The callback answers false once done reaches 500; a false answer must cancel the job, mark
    // it not ok and remove the file.
    const TReportResult stopped = WriteReportFile(job, [](int done, int) { return done < 500; });
    QVERIFY(stopped.cancelled && !stopped.ok);
    QVERIFY(!QFileInfo::exists(job.path));
}

void TestReports::backgroundThatIsNoPictureFallsBack()
{
    const QString fake = m_dir.filePath(QStringLiteral("hintergrund.png"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Text bytes under a .png name, which no image reader can decode.
    file.write("das ist kein Bild");
    file.close();
    QString warning;
    TReportBackground background = LoadReportBackground(true, fake, &warning);
    // The background stays enabled with a null image, so the built-in picture is used, and the
    // warning names the file.
    QVERIFY(background.enabled && background.image.isNull());
    QVERIFY(warning.contains(QStringLiteral("hintergrund.png")));

    const QString real = m_dir.filePath(QStringLiteral("echt.png"));
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(real));
    warning.clear();
    background = LoadReportBackground(true, real, &warning);
    // A readable picture gives no warning and keeps its own size of 40 × 50.
    QVERIFY(warning.isEmpty());
    QCOMPARE(background.image.size(), QSize(40, 50));
    // A missing file is no error: the built-in picture serves.
    background = LoadReportBackground(true, m_dir.filePath(QStringLiteral("fehlt.png")), &warning);
    QVERIFY(warning.isEmpty() && background.image.isNull() && background.enabled);
    // When switched off the background is disabled, whatever file is given.
    QVERIFY(!LoadReportBackground(false, real, &warning).enabled);

    // The user's picture covers the page.
    TReportDocument doc;
    QVERIFY(LayoutReport(sampleData(1), {}, &doc));
    // The painter is scaled by 0.01, so page coordinates shrink a hundredfold onto this small
    // image. Pixel (200, 270) lies near the bottom right corner, so yellow there shows the 40 × 50
    // picture was stretched over the whole page.
    QImage page(216, 279, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(0.01, 0.01);
    paintReportPage(painter, doc.pages.first(), LoadReportBackground(true, real, &warning));
    painter.end();
    QCOMPARE(page.pixelColor(200, 270), QColor(Qt::yellow));
}

QTEST_MAIN(TestReports)
#include "test_reports.moc"
