/*
 * Checks the install-time ini reader: it accepts well-formed files, falls back to defaults when
 * keys or the whole file are absent, and rejects bad origins, wrong-length keys, malformed lines
 * and invalid UTF-8. parse_data supplies rows that parse writes to a temporary file and passes to
 * ParseInstallConfig. A failed parse must leave the target config untouched and report an error
 * that names the path. LoadInstallConfig is checked against the global InstallConfig(), both for
 * keeping old values when loading fails and for validating the ini file shipped beside the
 * sources.
 */
#include "base/installconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestInstallConfig : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the file bytes, whether parsing succeeds, the expected origin and user key on
    // success, and on failure a fragment the error text must contain.
    void parse_data()
    {
        // 31 is the key length the "short key" row shows is required, since a 30-character key
        // fails.
        const QByteArray key31 = QByteArray(31, 'k');
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("userKey");
        QTest::addColumn<QString>("errorPart");

        // Without a file the parse still succeeds, with the built-in default origin and an empty
        // user key.
        QTest::newRow("missing file") << QByteArray() << true << "https://www.googleapis.com/"
                                      << ""
                                      << "";
        // Mixes comment lines starting with ';' and '#', CRLF and blank lines, and spaces around
        // '=' to show that all of them are tolerated.
        QTest::newRow("full") << QByteArray("; c\n[BookSearch]\r\nOrigin = http://127.0.0.1:8080/\r\n\n"
                                            "[PdfPasswords]\nScrambleKeyUser=" +
                                            key31 + "\nScrambleKeyOwner=" + key31 + "\n# end\n")
                              << true << "http://127.0.0.1:8080/" << QString(key31) << "";
        // An origin without a trailing slash comes back with one appended.
        QTest::newRow("origin gets its slash")
            << QByteArray("[BookSearch]\nOrigin=https://books.example\n") << true << "https://books.example/"
            << ""
            << "";
        // The surrounding double quotes are stripped but the inner spaces stay, so the key is 31
        // characters: space, 29 'x', space.
        QTest::newRow("quoted key keeps spaces")
            << QByteArray("[PdfPasswords]\nScrambleKeyUser=\" " + QByteArray(29, 'x') + " \"\n") << true
            << "https://www.googleapis.com/" << QString(" " + QString(29, 'x') + " ") << "";
        QTest::newRow("empty keys") << QByteArray("[PdfPasswords]\nScrambleKeyUser=\nScrambleKeyOwner=\n")
                                    << true << "https://www.googleapis.com/"
                                    << ""
                                    << "";
        // Unknown sections, and unknown keys inside a known section, are not errors.
        QTest::newRow("unknown keys are left alone")
            << QByteArray("[Other]\nX=1\n[BookSearch]\nTimeout=5\n") << true << "https://www.googleapis.com/"
            << ""
            << "";
        // Only http and https origins succeed in these rows; an ftp scheme, an empty host or a
        // missing scheme all fail.
        QTest::newRow("ftp origin") << QByteArray("[BookSearch]\nOrigin=ftp://host/\n") << false << ""
                                    << ""
                                    << "Buchsuchdienstes";
        QTest::newRow("no host") << QByteArray("[BookSearch]\nOrigin=https:///\n") << false << ""
                                 << ""
                                 << "Buchsuchdienstes";
        QTest::newRow("not a url") << QByteArray("[BookSearch]\nOrigin=www.googleapis.com\n") << false << ""
                                   << ""
                                   << "Buchsuchdienstes";
        QTest::newRow("short key") << QByteArray("[PdfPasswords]\nScrambleKeyOwner=" + QByteArray(30, 'k') +
                                                 "\n")
                                   << false << ""
                                   << ""
                                   << "genau 31 Zeichen";
        // Length is counted in decoded characters: 31 'ä' take 62 bytes on disk but still make a
        // valid key.
        QTest::newRow("umlaut counts as one unit")
            << QByteArray("[PdfPasswords]\nScrambleKeyUser=" + QString(31, QChar(0xE4)).toUtf8() + "\n")
            << true << "https://www.googleapis.com/" << QString(31, QChar(0xE4)) << "";
        QTest::newRow("garbage line") << QByteArray("[BookSearch]\nOrigin\n") << false << ""
                                      << ""
                                      << "Zeile 2";
        QTest::newRow("broken section") << QByteArray("[BookSearch\n") << false << ""
                                        << ""
                                        << "Zeile 1";
        // The byte pair 0xC3 0x28 is not valid UTF-8, so the whole file is refused.
        QTest::newRow("broken utf-8")
            << QByteArray("[BookSearch]\nOrigin=https://a\xC3\x28/\n") << false << ""
            << ""
            << "UTF-8";
    }

    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, origin);
        QFETCH(QString, userKey);
        QFETCH(QString, errorPart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kavu3.ini"));
        // Empty content writes no file, which gives the missing-file case.
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TInstallConfig config;
        // A sentinel origin shows whether a failed parse wrote into the config.
        config.ServiceOrigin = QStringLiteral("unchanged");
        QString error;
        QCOMPARE(ParseInstallConfig(path, &config, &error), ok);
        if (ok) {
            QCOMPARE(config.ServiceOrigin, origin);
            QCOMPARE(config.ScrambleKeyUser, userKey);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(config.ServiceOrigin, QStringLiteral("unchanged"));
            QVERIFY2(error.contains(errorPart), qPrintable(error));
            QVERIFY(error.contains(path));
        }
    }

    // InstallConfig() returns a modifiable global; loading a file with a file: origin must fail
    // and keep the origin set just before.
    void loadKeepsOldConfigOnError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kavu3.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[BookSearch]\nOrigin=file:///etc/passwd\n");
        f.close();
        InstallConfig().ServiceOrigin = QStringLiteral("http://127.0.0.1:1/");
        QString error;
        QVERIFY(!LoadInstallConfig(path, &error));
        QCOMPARE(InstallConfig().ServiceOrigin, QStringLiteral("http://127.0.0.1:1/"));
    }

    // The ini two folders above KAVU_TEST_DATA must load with the default origin and two distinct
    // keys of kavuScrambleKeyLength characters.
    void shippedFileIsValid()
    {
        const QString path =
            QDir::cleanPath(qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/../../kavu3.ini"));
        QVERIFY(QFile::exists(path));
        QString error;
        QVERIFY2(LoadInstallConfig(path, &error), qPrintable(error));
        QCOMPARE(InstallConfig().ServiceOrigin, QStringLiteral("https://www.googleapis.com/"));
        QCOMPARE(InstallConfig().ScrambleKeyUser.size(), kavuScrambleKeyLength);
        QCOMPARE(InstallConfig().ScrambleKeyOwner.size(), kavuScrambleKeyLength);
        QVERIFY(InstallConfig().ScrambleKeyUser != InstallConfig().ScrambleKeyOwner);
    }
};

QTEST_GUILESS_MAIN(TestInstallConfig)
#include "test_installconfig.moc"
