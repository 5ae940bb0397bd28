/*
 * Data-driven Qt tests fix the behaviour of the ISBN helpers: digit extraction, ISBN-10 and
 * ISBN-13 check-digit validation, hyphenated formatting, and building a 10/13 pair from either
 * source. Each test slot reads the rows of its matching _data slot through QFETCH. A new case
 * therefore needs only a newRow with one value per declared column, in column order. The expected
 * strings are exact, so any change to hyphen placement or check-digit handling fails a row.
 */
#include "lookup/isbn.h"

#include <QTest>

// QTest runs each private slot, and a slot named X_data supplies the rows that slot X then runs
// once per row.
class TestIsbn : public QObject
{
    Q_OBJECT

private slots:
    void digits_data();
    void digits();
    void checks_data();
    void checks();
    void format_data();
    void format();
    void pair_data();
    void pair();
};

void TestIsbn::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hyphens and word") << "ISBN 0-8044-2957-x"
                                      << "080442957X";
    // An X survives only when exactly nine digits come before it. A leading X and an X after two
    // digits are dropped, and a second X that would be eleventh is dropped too.
    QTest::newRow("X only as tenth") << "X123456789X9"
                                     << "123456789X9";
    QTest::newRow("X too early") << "12X345"
                                 << "12345";
    QTest::newRow("second X dropped") << "080442957XX"
                                      << "080442957X";
    // Digits outside ASCII, such as Arabic-Indic or full-width forms, are dropped entirely, so
    // these inputs yield an empty string.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٣٥٥١") << "";
    QTest::newRow("full-width digits") << QString::fromUtf8("３５５１") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestIsbn::digits()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ISBNDigits(text), expected);
}

void TestIsbn::checks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isbn10");
    QTest::addColumn<bool>("isbn13");
    QTest::addColumn<bool>("any");
    // Worked check for 080442957X: weights 10 down to 2 on the first nine digits give
    // 0+72+0+28+24+10+36+15+14 = 199, and adding 10 for X makes 209 = 11 × 19, so it is a valid
    // ISBN-10.
    QTest::newRow("isbn10 with X") << "080442957X" << true << false << true;
    QTest::newRow("isbn10 hyphens lower x") << "0-8044-2957-x" << true << false << true;
    // For 3551551677 the weighted first nine sum to 213, and adding 7 gives 220 = 11 × 20. A final
    // 8 gives 221, which is not divisible by 11.
    QTest::newRow("isbn10 digit check") << "3-551-55167-7" << true << false << true;
    QTest::newRow("isbn10 wrong check") << "3-551-55167-8" << false << false << false;
    // ISBN-13 weights alternate 1 and 3. The first twelve digits of 9783161484100 sum to 100, so
    // the check digit is (10 − 100 mod 10) mod 10 = 0, and a final 1 fails.
    QTest::newRow("isbn13 hyphenated") << "978-3-16-148410-0" << false << true << true;
    QTest::newRow("isbn13 wrong check") << "9783161484101" << false << false << false;
    // A complete number only: the old digit-count-free sums accepted all of these.
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("no digits") << "ISBN" << false << false << false;
    QTest::newRow("55") << "55" << false << false << false;
    // The digit count must match exactly: thirteen digits whose first ten form a valid ISBN-10
    // still fail the ISBN-10 check.
    QTest::newRow("13 digits, first ten a valid isbn10") << "3551551677123" << false << false << false;
    QTest::newRow("fourteen digits") << "97831614841005" << false << false << false;
    // An X after twelve digits makes neither form valid.
    QTest::newRow("twelve digits and X") << "978316148410X" << false << false << false;
    QTest::newRow("nine digits") << "355155167" << false << false << false;
    QTest::newRow("X not tenth") << "X355155167" << false << false << false;
    // Non-ASCII digit forms fail every check.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٣٥٥١٥٥١٦٧٧") << false << false << false;
    QTest::newRow("full-width isbn13")
        << QString::fromUtf8("９７８３１６１４８４１００") << false << false << false;
}

void TestIsbn::checks()
{
    QFETCH(QString, text);
    QFETCH(bool, isbn10);
    QFETCH(bool, isbn13);
    QFETCH(bool, any);
    QCOMPARE(CheckISBN10(text), isbn10);
    QCOMPARE(CheckISBN13(text), isbn13);
    QCOMPARE(CheckISBN(text), any);
}

void TestIsbn::format_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The output splits into group, publisher, title and check parts, with a 978/979 prefix for
    // thirteen digits. Publisher length depends on the range the digits after the group fall into:
    // 1555555555 gets five publisher digits, 1998900000 six and 1999900000 seven.
    QTest::newRow("isbn13 group 3") << "9783161484100"
                                    << "978-3-16-148410-0";
    // Hyphens already in the input are discarded and placed again, so hyphenated input keeps the
    // same layout, and a lowercase x comes back uppercase.
    QTest::newRow("already hyphenated") << "3-551-55167-7"
                                        << "3-551-55167-7";
    QTest::newRow("isbn13 five-digit publisher") << "9783890861203"
                                                 << "978-3-89086-120-3";
    QTest::newRow("group 3 range 60") << "3-630-61957-6"
                                      << "3-630-61957-6";
    QTest::newRow("X upper") << "080442957X"
                             << "0-8044-2957-X";
    QTest::newRow("x lower hyphenated") << "0-8044-2957-x"
                                        << "0-8044-2957-X";
    QTest::newRow("group 1 below 5500") << "1555555555"
                                        << "1-55555-555-5";
    QTest::newRow("group 3 range 86") << "3860000000"
                                      << "3-86000-000-0";
    QTest::newRow("group 1 below 8698") << "1869700000"
                                        << "1-86970-000-0";
    QTest::newRow("group 1 below 9990") << "1998900000"
                                        << "1-998900-00-0";
    QTest::newRow("group 1 top") << "1999900000"
                                 << "1-9999000-0-0";
    QTest::newRow("range 90") << "3900000000"
                              << "3-900000-00-0";
    QTest::newRow("range 95") << "3950000000"
                              << "3-9500000-0-0";
    // Inputs too short for every part still get all separators, which leaves trailing or adjacent
    // hyphens. Only input with no digits at all gives an empty string.
    QTest::newRow("eleven digits trailing hyphen") << "97912345678"
                                                   << "979-1-234-5678-";
    QTest::newRow("no digits") << "ISBN -"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one digit") << "5"
                               << "5---";
    QTest::newRow("short") << "3161"
                           << "3-16-1-";
}

void TestIsbn::format()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FormatISBN(text), expected);
}

void TestIsbn::pair_data()
{
    QTest::addColumn<QString>("source10");
    QTest::addColumn<QString>("source13");
    QTest::addColumn<QString>("isbn10");
    QTest::addColumn<QString>("isbn13");
    // A ten-character source13 becomes 978 plus its first nine characters plus a freshly computed
    // check, so its own check is discarded. For 978080442957 the weighted sum is 117, giving check
    // 3.
    QTest::newRow("isbn10 to 13") << ""
                                  << "3161484100"
                                  << ""
                                  << "9783161484100";
    QTest::newRow("isbn10 with X to 13") << ""
                                         << "080442957X"
                                         << ""
                                         << "9780804429573";
    // From source10 only the first nine digits are kept and the check is recomputed: 316148410
    // sums to 177 with weights 10 to 2, 177 mod 11 = 1, and 11 − 1 = 10 becomes X.
    QTest::newRow("isbn10 check X") << "3161484100"
                                    << ""
                                    << "316148410X"
                                    << "";
    QTest::newRow("isbn10 check digit") << "355155167"
                                        << ""
                                        << "3551551677"
                                        << "";
    // A source of the wrong length gives an empty result for that side. The ISBN-13 side rejects 5
    // or 11 characters and accepts 9, 10 and 13, while the ISBN-10 side rejects 8.
    QTest::newRow("short 13 source") << ""
                                     << "12345"
                                     << ""
                                     << "";
    QTest::newRow("eleven characters") << ""
                                       << "97831614841"
                                       << ""
                                       << "";
    QTest::newRow("eight characters for 10") << "12345678"
                                             << ""
                                             << ""
                                             << "";
    // A thirteen-character source also has its check recomputed, so the wrong final 9 becomes 0.
    QTest::newRow("isbn13 recomputed") << ""
                                       << "9783161484109"
                                       << ""
                                       << "9783161484100";
    QTest::newRow("nine characters") << ""
                                     << "316148410"
                                     << ""
                                     << "9783161484100";
}

void TestIsbn::pair()
{
    QFETCH(QString, source10);
    QFETCH(QString, source13);
    QFETCH(QString, isbn10);
    QFETCH(QString, isbn13);
    // Only the side whose source is given is filled; the other field stays empty in every row.
    const TsArrayResult result = BuildISBNPair(source10, source13);
    QCOMPARE(result.sISBN10, isbn10);
    QCOMPARE(result.sISBN13, isbn13);
}

QTEST_GUILESS_MAIN(TestIsbn)
#include "test_isbn.moc"
