/*
 * Tests cover the parsing of book-search JSON answers into item records, the mapping of an item
 * onto a result-grid row, search-query building, query-text percent-encoding and HTTP status
 * lookup. JSON answers come from fixture files under the directory named by the KAVU_TEST_DATA
 * environment variable, so the suite needs that variable set. The parsing tests check the fields
 * picked from each volume and how malformed input is reduced to a failed, empty result. The grid
 * tests fix the column order: title, author, publisher, date, price, ISBN-10, ISBN-13,
 * description, image, epub, pdf, web reader and preview link.
 */
#include "lookup/httpstatus.h"
#include "lookup/searchquery.h"
#include "lookup/volumes.h"

#include <QFile>
#include <QTest>

namespace {

// Reads a fixture as UTF-8 from the lookup subdirectory of KAVU_TEST_DATA. A missing or unreadable
// file aborts the whole run through qFatal instead of letting a test compare against an empty
// string.
QString fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/lookup/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Fixture-based slots take no data rows, while each pair ending in _data feeds its slot one row at
// a time.
class TestVolumes : public QObject
{
    Q_OBJECT

private slots:
    void singleAnswer();
    void penguinAnswer();
    void noImageLinksNoPublisher();
    void zeroItems();
    void edgeItems();
    void rowFormat();
    void hostileInput_data();
    void hostileInput();
    void query_data();
    void query();
    void encoding_data();
    void encoding();
    void statusTexts_data();
    void statusTexts();
};

void TestVolumes::singleAnswer()
{
    // Result is expected true here, with one item, and false in zeroItems, where the answer has
    // none.
    const TMyJSON json = ParseVolumes(fixture(QStringLiteral("isbn_9780008117498_single.json")));
    QCOMPARE(json.TotalItems, 1);
    QVERIFY(json.Result);
    QCOMPARE(json.Items.size(), 1);
    QCOMPARE(json.ItemsArray.size(), 2); // one more than items, the last stays empty
    QVERIFY(json.ItemsArray.last().Title.isEmpty());
    const TJSon_Items &item = json.ItemsArray.first();
    QCOMPARE(item.Title, QStringLiteral("Foundation"));
    QCOMPARE(item.Author, QStringLiteral("Isaac Asimov"));
    QCOMPARE(item.Publisher, QStringLiteral("Voyager"));
    QCOMPARE(item.PublishDate, QStringLiteral("2016-09-19"));
    QVERIFY(item.Description.startsWith(QStringLiteral("WINNER OF THE HUGO AWARD")));
    QVERIFY(item.ImageLinks_Thumbnail.contains(QStringLiteral("zoom=1")));
    QVERIFY(item.ImageLinks_SmallThumbnail.isEmpty()); // read only when the thumbnail is blank
    QVERIFY(item.ListPrice.isEmpty());
    QCOMPARE(item.ISBN10, QStringLiteral("0008117497"));
    QCOMPARE(item.ISBN13, QStringLiteral("9780008117498"));
    QCOMPARE(item.ISBN_Type, QStringLiteral("ISBN_13"));
    QVERIFY(item.DownloadLink_epub.isEmpty()); // available flag without a link
    QVERIFY(item.DownloadLink_pdf.isEmpty());
    QVERIFY(item.WebReaderLink.startsWith(QStringLiteral("http://play.google.com/books/reader")));
    QVERIFY(item.PreviewLink.startsWith(QStringLiteral("http://books.google.nl/books?id=PKV6swEACAAJ")));
}

void TestVolumes::penguinAnswer()
{
    // ParseVolumeItems handles a ten-item page, which gives eleven entries under the same
    // one-extra rule as singleAnswer. TotalItems keeps the answer's overall count of 200, not the
    // page size.
    const TMyJSON json = ParseVolumeItems(fixture(QStringLiteral("penguin_inpublisher_10items.json")));
    QCOMPARE(json.TotalItems, 200);
    QCOMPARE(json.ItemsArray.size(), 11);
    // Identifier order varies: ISBN_13 first here, ISBN_10 first in item 7.
    QCOMPARE(json.ItemsArray.at(0).ISBN10, QStringLiteral("1846144434"));
    QCOMPARE(json.ItemsArray.at(0).ISBN13, QStringLiteral("9781846144431"));
    // ISBN_Type keeps the type of the last identifier read, so an item listing ISBN_13 before
    // ISBN_10 reports ISBN_10.
    QCOMPARE(json.ItemsArray.at(0).ISBN_Type, QStringLiteral("ISBN_10"));
    QCOMPARE(json.ItemsArray.at(7).ISBN10, QStringLiteral("0142002100"));
    QCOMPARE(json.ItemsArray.at(7).ISBN13, QStringLiteral("9780142002100"));

    const TJSon_Items &other = json.ItemsArray.at(5);
    QCOMPARE(other.Title, QStringLiteral("The Penguin Dictionary of Philosophy"));
    // When an item's only identifier is of another kind, it is kept verbatim in ISBNOTHER and both
    // ISBN fields stay empty.
    QCOMPARE(other.ISBNOTHER, QStringLiteral("UCSC:32106018677358"));
    QVERIFY(other.ISBN10.isEmpty());
    QVERIFY(other.ISBN13.isEmpty());
    const QStringList row = ResultGridRow(other);
    QCOMPARE(row.at(5), QStringLiteral("UCSC:32106018677358")); // unformatted, in the ISBN-10 column
    QVERIFY(row.at(6).isEmpty());

    const QStringList first = ResultGridRow(json.ItemsArray.at(0));
    // Real ISBNs are hyphenated in grid columns 5 and 6.
    QCOMPARE(first.at(5), QStringLiteral("1-84614-443-4"));
    QCOMPARE(first.at(6), QStringLiteral("978-1-84614-443-1"));
}

void TestVolumes::noImageLinksNoPublisher()
{
    const TMyJSON json = ParseVolumes(fixture(QStringLiteral("four_authors_no_imagelinks.json")));
    QVERIFY(json.Result);
    const TJSon_Items &item = json.ItemsArray.first();
    QCOMPARE(item.Author, QStringLiteral("D. B. A. Epstein")); // first author only
    // A missing publisher is replaced by the placeholder -unbekannter Verlag-, which then shows in
    // grid column 2.
    QCOMPARE(item.Publisher, QStringLiteral("-unbekannter Verlag-"));
    QVERIFY(item.Description.isEmpty());
    QVERIFY(item.ImageLinks_Thumbnail.isEmpty());
    QVERIFY(item.ImageLinks_SmallThumbnail.isEmpty());
    const QStringList row = ResultGridRow(item);
    // The row keeps ResultGridColumnCount entries even when fields are absent. Column 8 stays
    // empty when neither image link exists.
    QCOMPARE(row.size(), ResultGridColumnCount);
    QCOMPARE(row.at(2), QStringLiteral("-unbekannter Verlag-"));
    // Column 3 holds the publish date as the answer gives it, here only a year.
    QCOMPARE(row.at(3), QStringLiteral("1986"));
    QVERIFY(row.at(8).isEmpty());
}

void TestVolumes::zeroItems()
{
    const TMyJSON json = ParseVolumes(fixture(QStringLiteral("totalitems_zero_no_items.json")));
    QCOMPARE(json.TotalItems, 0);
    // A zero total yields no entries at all, not even the trailing empty one.
    QVERIFY(!json.Result);
    QVERIFY(json.ItemsArray.isEmpty());
}

void TestVolumes::edgeItems()
{
    const TMyJSON json = ParseVolumeItems(fixture(QStringLiteral("edge_items.json")));
    // Five entries come from this fixture, each checked for one awkward shape of volume data.
    QCOMPARE(json.ItemsArray.size(), 5);

    const TJSon_Items &first = json.ItemsArray.at(0);
    QCOMPARE(first.Publisher, QStringLiteral("-unbekannter Verlag-")); // blank counts as absent
    QCOMPARE(first.ImageLinks_Thumbnail, QString());
    // With the thumbnail absent, the small thumbnail is read and also fills grid column 8.
    QCOMPARE(first.ImageLinks_SmallThumbnail, QStringLiteral("http://books.example/small.jpg"));
    QCOMPARE(first.ListPrice, QStringLiteral("12.99"));
    QCOMPARE(first.DownloadLink_pdf, QStringLiteral("http://books.example/b1.pdf"));
    // The identifier without a type is filed under the type before it.
    QCOMPARE(first.ISBN13, QStringLiteral("9783890861203"));
    QCOMPARE(ResultGridRow(first).at(8), QStringLiteral("http://books.example/small.jpg"));

    const TJSon_Items &wrongTypes = json.ItemsArray.at(1);
    // Title and author of a non-string type are left empty, a numeric publish date is kept as its
    // text, and a price given as plain text is kept unchanged.
    QVERIFY(wrongTypes.Title.isEmpty());
    QVERIFY(wrongTypes.Author.isEmpty());
    QCOMPARE(wrongTypes.PublishDate, QStringLiteral("2004")); // a number's text
    QVERIFY(wrongTypes.ImageLinks_Thumbnail.isEmpty());
    QCOMPARE(wrongTypes.ListPrice, QStringLiteral("kein Preis"));
    QVERIFY(wrongTypes.ISBN_Type.isEmpty());
    QVERIFY(wrongTypes.WebReaderLink.isEmpty());

    // An item that carries only a description still yields an entry with that description.
    QCOMPARE(json.ItemsArray.at(2).Description, QStringLiteral("Nur eine Beschreibung"));

    // Both ISBN columns taken: the OTHER identifier must not replace the ISBN-13.
    const QStringList three = ResultGridRow(json.ItemsArray.at(3));
    QCOMPARE(three.at(5), QStringLiteral("3-551-55167-7"));
    QCOMPARE(three.at(6), QStringLiteral("978-3-551-55167-2"));
}

void TestVolumes::rowFormat()
{
    // A hand-built item fixes each column's source. ISBN10 is empty, so column 5 takes ISBNOTHER
    // unformatted, ISBN13 is hyphenated, and the small thumbnail is ignored because a thumbnail is
    // set.
    TJSon_Items item;
    item.Title = QStringLiteral("T");
    item.Author = QStringLiteral("A");
    item.Publisher = QStringLiteral("P");
    item.PublishDate = QStringLiteral("2001");
    item.ListPrice = QStringLiteral("9.5");
    item.ISBN13 = QStringLiteral("9783161484100");
    item.ISBNOTHER = QStringLiteral("OCLC:1");
    item.Description = QStringLiteral("D");
    item.ImageLinks_Thumbnail = QStringLiteral("thumb");
    item.ImageLinks_SmallThumbnail = QStringLiteral("small");
    item.DownloadLink_epub = QStringLiteral("e");
    item.DownloadLink_pdf = QStringLiteral("p");
    item.WebReaderLink = QStringLiteral("w");
    item.PreviewLink = QStringLiteral("v");
    const QStringList expected{QStringLiteral("T"),
                               QStringLiteral("A"),
                               QStringLiteral("P"),
                               QStringLiteral("2001"),
                               QStringLiteral("9.5"),
                               QStringLiteral("OCLC:1"),
                               QStringLiteral("978-3-16-148410-0"),
                               QStringLiteral("D"),
                               QStringLiteral("thumb"),
                               QStringLiteral("e"),
                               QStringLiteral("p"),
                               QStringLiteral("w"),
                               QStringLiteral("v")};
    QCOMPARE(ResultGridRow(item), expected);
    // The header key list must be as long as a row, so a new column needs both updated.
    QCOMPARE(ResultGridHeaderKeys().size(), ResultGridColumnCount);
}

void TestVolumes::hostileInput_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("totalItems");
    // Rows expecting -1 fail parsing outright. Rows with a count parse the total but still have no
    // usable items array, and every row except the wrong-types one ends with Result false and no
    // entries.
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("html") << QStringLiteral("<html><body>Fehler</body></html>") << -1;
    QTest::newRow("truncated") << QStringLiteral("{\"totalItems\": 3, \"items\": [{\"volumeInfo\": {\"tit")
                               << -1;
    QTest::newRow("array root") << QStringLiteral("[1, 2, 3]") << -1;
    // 100000 unclosed brackets must be rejected, while 500 balanced levels under an unrelated key
    // still parse and give the total.
    QTest::newRow("deep nesting") << QString(QStringLiteral("{\"items\":") +
                                             QString(100000, QLatin1Char('[')))
                                  << -1;
    QTest::newRow("deep but valid") << (QStringLiteral("{\"totalItems\": 2, \"x\": ") +
                                        QString(500, QLatin1Char('[')) + QString(500, QLatin1Char(']')) +
                                        QStringLiteral("}"))
                                    << 2;
    // The total must be a JSON integer within int range: 1e300, 2147483648 (one above the int
    // maximum), 2.5 and the string "5" all give -1.
    QTest::newRow("huge total") << QStringLiteral("{\"totalItems\": 1e300, \"items\": []}") << -1;
    QTest::newRow("total above int") << QStringLiteral("{\"totalItems\": 2147483648}") << -1;
    QTest::newRow("fractional total") << QStringLiteral("{\"totalItems\": 2.5}") << -1;
    QTest::newRow("string total") << QStringLiteral("{\"totalItems\": \"5\"}") << -1;
    QTest::newRow("items not an array") << QStringLiteral("{\"totalItems\": 5, \"items\": {\"a\": 1}}") << 5;
    QTest::newRow("items of wrong types")
        << QStringLiteral("{\"totalItems\": 2, \"items\": [1, \"x\"]}") << 2;
}

void TestVolumes::hostileInput()
{
    QFETCH(QString, json);
    QFETCH(int, totalItems);
    const TMyJSON parsed = ParseVolumeItems(json);
    QCOMPARE(parsed.TotalItems, totalItems);
    if (QByteArray(QTest::currentDataTag()) == "items of wrong types") {
        // Processed, but nothing usable: the search's title-or-author rule then drops them.
        QCOMPARE(parsed.ItemsArray.size(), 3);
        QVERIFY(parsed.ItemsArray.at(0).Title.isEmpty());
        QCOMPARE(parsed.ItemsArray.at(0).Publisher, QStringLiteral("-unbekannter Verlag-"));
    } else {
        QVERIFY(!parsed.Result);
        QVERIFY(parsed.ItemsArray.isEmpty());
    }
}

void TestVolumes::query_data()
{
    QTest::addColumn<QStringList>("fields"); // General, ISBN, Title, Author, Publisher, Kategory, Language
    QTest::addColumn<QString>("expected");
    // Each filled field is trimmed, given its prefix and joined with +, with the general field
    // first and unprefixed.
    QTest::newRow("title only") << QStringList{"", "", "Kochbuch", "", "", "", ""} << "intitle:Kochbuch";
    QTest::newRow("title and category")
        << QStringList{"", "", "Kochbuch", "", "", "Fantasy", ""} << "intitle:Kochbuch+subject:Fantasy";
    // A two-character general field yields only itself and suppresses every other field, while
    // three characters combine with the rest.
    QTest::newRow("two-character general suppresses the rest")
        << QStringList{"ab", "", "Kochbuch", "", "", "", ""} << "ab";
    QTest::newRow("three-character general")
        << QStringList{"abc", "", "Kochbuch", "", "", "", ""} << "abc+intitle:Kochbuch";
    QTest::newRow("all prefixes") << QStringList{" frei ", "978", "T", "A", "P", "K", "de"}
                                  << "frei+isbn:978+intitle:T+inauthor:A+inpublisher:P+subject:K+language:de";
    // Fields holding only whitespace count as empty, so the query is an empty string.
    QTest::newRow("blanks only") << QStringList{"  ", "\t", "", "", "", "", ""} << "";
}

void TestVolumes::query()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    // TISBN_Array is filled by position, so the fields column must follow its member order.
    const TISBN_Array request{fields.at(0), fields.at(1), fields.at(2), fields.at(3),
                              fields.at(4), fields.at(5), fields.at(6)};
    QCOMPARE(BuildSearchQuery(request), expected);
}

void TestVolumes::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // Letters, digits and @!$'()*-._ pass through, and a blank becomes +. Everything else,
    // including : and + themselves, is percent-encoded with uppercase hex over UTF-8 bytes, so ä
    // becomes %C3%A4.
    QTest::newRow("colon and plus") << "intitle:Koch+subject:X" << QByteArray("intitle%3AKoch%2Bsubject%3AX");
    QTest::newRow("kept characters") << "aZ09@!$'()*-._" << QByteArray("aZ09@!$'()*-._");
    QTest::newRow("blank") << "der Herr" << QByteArray("der+Herr");
    QTest::newRow("umlaut as utf-8") << QString::fromUtf8("Bär") << QByteArray("B%C3%A4r");
    QTest::newRow("reserved") << "a&b=c/d?e#%" << QByteArray("a%26b%3Dc%2Fd%3Fe%23%25");
}

void TestVolumes::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(EncodeQueryText(text), expected);
}

void TestVolumes::statusTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("descriptionStart");
    // Known codes return their own number, an English reason phrase and a German description. For
    // 505, 509 and 418 the description is only checked for being non-empty.
    QTest::newRow("429") << 429 << 429 << "Too Many Requests"
                         << QString::fromUtf8(
                                "Der Client hat zu viele Anfragen in einem bestimmten Zeitraum gesendet.");
    QTest::newRow("404") << 404 << 404 << "Not Found"
                         << QString::fromUtf8("Die angeforderte Ressource wurde nicht gefunden.");
    QTest::newRow("500") << 500 << 500 << "Internal Server Error"
                         << QString::fromUtf8(
                                "Dies ist ein „Sammel-Statuscode“ für unerwartete Serverfehler.");
    QTest::newRow("505") << 505 << 505 << "HTTP Version not supported"
                         << "";
    QTest::newRow("509") << 509 << 509 << "Bandwidth Limit Exceeded"
                         << "";
    QTest::newRow("418") << 418 << 418 << "I am a teapot"
                         << "";
    // Codes absent from the table, including 200 and 302, give number 0 with an empty message and
    // description.
    QTest::newRow("302 not in table") << 302 << 0 << ""
                                      << "";
    QTest::newRow("200 not in table") << 200 << 0 << ""
                                      << "";
    QTest::newRow("419 not in table") << 419 << 0 << ""
                                      << "";
}

void TestVolumes::statusTexts()
{
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(QString, descriptionStart);
    const TStatusCode status = HttpStatusText(code);
    QCOMPARE(status.aNumber, number);
    QCOMPARE(status.aMessage, message);
    if (!descriptionStart.isEmpty())
        QVERIFY(status.aDescription.startsWith(descriptionStart));
    // Every table entry must carry a description, and only unknown codes may leave it empty.
    QCOMPARE(status.aDescription.isEmpty(), number == 0);
}

QTEST_GUILESS_MAIN(TestVolumes)
#include "test_volumes.moc"
