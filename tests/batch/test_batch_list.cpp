/*
 * Data-driven tests of the batch list functions: how AcceptBatchInput judges and formats one input
 * against a list that already holds an entry, how ReadBatchListFile splits files of various
 * encodings and line ends, which files it refuses, and how WriteBatchListFile writes a dated list
 * that reads back unchanged. The file tests write their bytes into a temporary folder with
 * writeList and then read them through the function under test.
 */
#include "features/batch/batchlist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes the bytes to list.txt in the given folder and returns that path even when the open
// failed, so the read under test is the step that reports a missing file.
QString writeList(const QTemporaryDir &dir, const QByteArray &bytes)
{
    QFile file(dir.filePath(QStringLiteral("list.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

} // namespace

class TestBatchList : public QObject
{
    Q_OBJECT
private slots:
    void acceptInput_data();
    void acceptInput();
    void readFile_data();
    void readFile();
    void refusedFiles_data();
    void refusedFiles();
    void writeFileRoundTrips();
};

void TestBatchList::acceptInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("addAll");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");
    QTest::newRow("scanned ISBN-13") << "9780306406157" << false << int(TBatchInputVerdict::Accepted)
                                     << "978-0-306-40615-7";
    QTest::newRow("ISBN-10 with X") << "080442957x" << false << int(TBatchInputVerdict::Accepted)
                                    << "0-8044-2957-X";
    QTest::newRow("wrong check digit") << "9783161484101" << false << int(TBatchInputVerdict::Invalid) << "";
    QTest::newRow("two digits are no ISBN") << "55" << false << int(TBatchInputVerdict::Invalid) << "";
    // Matches the one entry passed as the existing list, so the verdict is Double while the text
    // is still the formatted ISBN.
    QTest::newRow("already listed") << "978-3-16-148410-0" << false << int(TBatchInputVerdict::Double)
                                    << "978-3-16-148410-0";
    // With AddAll the digits are taken without a check digit test, yet still split with hyphens,
    // giving "1-234-5-".
    QTest::newRow("all taken, unchecked") << "12345" << true << int(TBatchInputVerdict::Accepted) << "1-234-5-";
    // Even AddAll takes nothing when the input holds no digits.
    QTest::newRow("all taken, no digits") << "abc" << true << int(TBatchInputVerdict::Empty) << "";
}

void TestBatchList::acceptInput()
{
    QFETCH(QString, input);
    QFETCH(bool, addAll);
    QFETCH(int, verdict);
    QFETCH(QString, text);
    TBatchInputRules rules;
    rules.AddAll = addAll;
    const TBatchInputResult result = AcceptBatchInput(input, {QStringLiteral("978-3-16-148410-0")}, rules);
    QCOMPARE(int(result.Verdict), verdict);
    QCOMPARE(result.Text, text);
}

void TestBatchList::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("plain with empty line") << QByteArray("978-3-16-148410-0\n\n3-86680-192-X\n")
                                           << QStringList{"978-3-16-148410-0", "", "3-86680-192-X"};
    // The byte order mark is dropped, CR LF counts as one line end, and a last line without a line
    // end is still read.
    QTest::newRow("UTF-8 mark, CR LF") << QByteArray("\xEF\xBB\xBF" "a\r\nb") << QStringList{"a", "b"};
    // The length 8 is passed because the UTF-16 bytes hold zeros, which would end a plain C
    // string.
    QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE" "1\0\n\0" "2\0", 8) << QStringList{"1", "2"};
    // Blanks around an entry are not trimmed.
    QTest::newRow("blanks kept") << QByteArray(" 12 \n") << QStringList{" 12 "};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestBatchList::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = writeList(dir, bytes);
    QStringList read;
    QString error;
    QVERIFY2(ReadBatchListFile(path, &read, &error), qPrintable(error));
    QCOMPARE(read, lines);
}

void TestBatchList::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The explicit length keeps the zero bytes of the picture header.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("not UTF-8") << QByteArray("Stra\xDF" "e\n");
    // One byte over the limit is enough to be refused.
    QTest::newRow("too large") << QByteArray(int(kMaxBatchListFileBytes) + 1, '1');
}

void TestBatchList::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = writeList(dir, bytes);
    // Filled beforehand so the test shows that a refused read empties the output list.
    QStringList read{"old"};
    QString error;
    QVERIFY(!ReadBatchListFile(path, &read, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(read.isEmpty());
}

void TestBatchList::writeFileRoundTrips()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(BatchListFileName(QDate(2026, 3, 7)));
    QVERIFY(path.endsWith("batch-isbn-2026-03-07.txt"));
    const QStringList lines = {"978-3-16-148410-0", "", "Größe"};
    QString error;
    QVERIFY(WriteBatchListFile(path, lines, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // UTF-8 with a line end after every line, the empty one and the last one included.
    QCOMPARE(file.readAll(), QByteArray("978-3-16-148410-0\n\nGr\xC3\xB6\xC3\x9F" "e\n"));
    QStringList read;
    QVERIFY(ReadBatchListFile(path, &read, &error));
    QCOMPARE(read, lines);
}

QTEST_GUILESS_MAIN(TestBatchList)
#include "test_batch_list.moc"
