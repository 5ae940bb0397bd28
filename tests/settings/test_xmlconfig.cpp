/*
 * Qt Test suite that checks TXMLConfig, which keeps each section as a child element of a
 * Configuration root and each key as an attribute of that element. Most tests open an instance in
 * an inner scope and write to it. After the scope ends, the file on disk holds the changes, so the
 * code relies on the instance saving when it is destroyed. The tests then reopen the file, or
 * parse it with QDomDocument, to check values, order, escaping, backups and what happens with
 * damaged input. init clears the shared file and its .bak before every test, so no test sees
 * another's data.
 */
#include "settings/xmlconfig.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class TestXmlConfig : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves every test in this object; only c.xml and c.xml.bak are reset
    // between tests, so any other file name used inside it persists.
    QTemporaryDir m_dir;
    QString path(const QString &name = QStringLiteral("c.xml")) const { return m_dir.filePath(name); }

    // Returns an empty array when the file cannot be opened, so a missing file and an empty file
    // compare the same here.
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Truncate matters when shorter content replaces a longer file; a failing QVERIFY returns only
    // from this helper, marking the test failed while the caller keeps running.
    static void writeAll(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Moving the modification time three days back makes any later rewrite show a strictly newer
    // time, even on filesystems with coarse timestamps.
    static void ageFile(const QString &file)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }

private slots:
    // QTest calls init before each test function and before each data row, so every row starts
    // without c.xml or c.xml.bak.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(path());
        QFile::remove(path() + QStringLiteral(".bak"));
    }

    // Writing an empty value to a missing key is a no-op unless the fourth argument is true; once
    // the key exists, writing the same empty value again is no change.
    void emptyValueOnMissingKeyChangesNothing()
    {
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString());
            QVERIFY(!c.isModified());
            QStringList sections;
            QVERIFY(c.ReadSections(sections));
            QVERIFY(sections.isEmpty());
        }
        // Nothing was modified, so destruction must not create the file.
        QVERIFY(!QFile::exists(path()));
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString(), true);
            QVERIFY(c.isModified());
        }
        // This third instance loads the file saved by the second one, where k already exists with
        // an empty value.
        TXMLConfig c(path());
        c.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString(), true);
        QVERIFY(!c.isModified());
        QStringList keys;
        c.ReadKeys(QStringLiteral("S"), keys);
        QCOMPARE(keys, QStringList{"k"});
    }

    // Columns: the attribute text, ReadInteger's expected result with default 7, its ok flag, and
    // ReadBoolean's expected result with default true; text, empty, a fraction and 4294967296
    // (above the int range) all fall back to 7 with ok false.
    void valueEncoding_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("asInteger");
        QTest::addColumn<bool>("intOk");
        QTest::addColumn<bool>("asBoolean");
        QTest::newRow("64") << "64" << 64 << true << true;
        QTest::newRow("negative") << "-16777208" << -16777208 << true << true;
        // The rows expect ReadBoolean false for 256 and 0 but true for 257, so a value whose low
        // byte is zero reads as false.
        QTest::newRow("256 low byte zero") << "256" << 256 << true << false;
        QTest::newRow("257") << "257" << 257 << true << true;
        QTest::newRow("zero") << "0" << 0 << true << false;
        QTest::newRow("word") << "breit" << 7 << false << true;
        QTest::newRow("empty") << "" << 7 << false << true;
        QTest::newRow("overflow") << "4294967296" << 7 << false << true;
        QTest::newRow("fraction") << "1.5" << 7 << false << true;
    }

    void valueEncoding()
    {
        QFETCH(QString, stored);
        QFETCH(int, asInteger);
        QFETCH(bool, intOk);
        QFETCH(bool, asBoolean);
        // The file is built by hand with no XML declaration, so loading must not require one.
        writeAll(path(), "<Configuration><S k=\"" + stored.toUtf8() + "\"/></Configuration>");
        TXMLConfig c(path());
        QVERIFY(c.isValid());
        bool ok = false;
        QCOMPARE(c.ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 7, &ok), asInteger);
        QCOMPARE(ok, intOk);
        // A bad value yields the default (true) together with ok == false.
        QCOMPARE(c.ReadBoolean(QStringLiteral("S"), QStringLiteral("k"), true, &ok), asBoolean);
        // ReadString returns the stored text unchanged for every row; even the empty attribute
        // counts as present, so default "d" never appears.
        QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), stored);
    }

    // Integers are stored as signed decimal text and booleans as 1 and 0, checked by reading the
    // file independently with QDomDocument.
    void writesIntegersAndBooleansAsDecimalText()
    {
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("i"), 64);
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("n"), -16777208);
            c.WriteBoolean(QStringLiteral("S"), QStringLiteral("t"), true);
            c.WriteBoolean(QStringLiteral("S"), QStringLiteral("f"), false);
        }
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        const QDomElement s = doc.documentElement().firstChildElement(QStringLiteral("S"));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Configuration"));
        QCOMPARE(s.attribute(QStringLiteral("i")), QStringLiteral("64"));
        QCOMPARE(s.attribute(QStringLiteral("n")), QStringLiteral("-16777208"));
        QCOMPARE(s.attribute(QStringLiteral("t")), QStringLiteral("1"));
        QCOMPARE(s.attribute(QStringLiteral("f")), QStringLiteral("0"));
        // This is the first save of the file, so no .bak may appear.
        QVERIFY(!QFile::exists(path() + QStringLiteral(".bak"))); // first save: nothing to back up
    }

    // Sections and keys keep the order in which they were first created; rewriting z2 keeps its
    // place, and setting an existing key to empty keeps the key with an empty value.
    void keepsFirstWrittenOrderAndEscapesText()
    {
        // Holds markup characters, both quote kinds, a tab, CR LF, non-ASCII and an emoji outside
        // the BMP; tab and line breaks survive only if written as character references, since XML
        // attribute normalization turns literal ones into spaces.
        const QString tricky = QStringLiteral("<a href=\"x\">&amp;</a> 'q'\ttab\r\nneue Zeile äöü € 😀");
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("Zeta"), QStringLiteral("z2"), QStringLiteral("1"));
            c.WriteString(QStringLiteral("Alpha"), QStringLiteral("a1"), tricky);
            c.WriteString(QStringLiteral("Zeta"), QStringLiteral("a1"), QStringLiteral("2"));
            c.WriteString(QStringLiteral("Zeta"), QStringLiteral("z2"), QStringLiteral("3")); // in place
            c.WriteString(QStringLiteral("Alpha"), QStringLiteral("empty"), QStringLiteral("x"));
            c.WriteString(QStringLiteral("Alpha"), QStringLiteral("empty"), QString());
        }
        TXMLConfig c(path());
        QStringList sections, zeta, alpha;
        QVERIFY(c.ReadSections(sections));
        QVERIFY(c.ReadKeys(QStringLiteral("Zeta"), zeta));
        QVERIFY(c.ReadKeys(QStringLiteral("Alpha"), alpha));
        QCOMPARE(sections, QStringList({"Zeta", "Alpha"}));
        QCOMPARE(zeta, QStringList({"z2", "a1"}));
        QCOMPARE(alpha, QStringList({"a1", "empty"}));
        QCOMPARE(c.ReadString(QStringLiteral("Zeta"), QStringLiteral("z2"), QString()), QStringLiteral("3"));
        QCOMPARE(c.ReadString(QStringLiteral("Alpha"), QStringLiteral("a1"), QString()), tricky);
        // Present but empty is not missing.
        QCOMPARE(c.ReadString(QStringLiteral("Alpha"), QStringLiteral("empty"), QStringLiteral("d")),
                 QString());
        QStringList none;
        // A missing section still succeeds and yields an empty list.
        QVERIFY(c.ReadKeys(QStringLiteral("Nope"), none));
        QVERIFY(none.isEmpty());

        // QDomDocument must read the same text back, so the escaping is standard XML.
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        QCOMPARE(
            doc.documentElement().firstChildElement(QStringLiteral("Alpha")).attribute(QStringLiteral("a1")),
            tricky);
    }

    // Rewriting a key with its current value is no change: the file keeps its bytes and its aged
    // timestamp, and no backup is made.
    void unchangedWriteKeepsFileAndMakesNoBackup()
    {
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 5);
        }
        ageFile(path());
        const QDateTime before = QFileInfo(path()).lastModified();
        const QByteArray content = readAll(path());
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 5);
            QVERIFY(!c.isModified());
        }
        QCOMPARE(QFileInfo(path()).lastModified(), before);
        QCOMPARE(readAll(path()), content);
        QVERIFY(!QFile::exists(path() + QStringLiteral(".bak")));
    }

    // Runs the backup test once with backups on and once with them off.
    void changedWriteBacksUpOldFile_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("backup on") << true;
        QTest::newRow("backup off") << false;
    }

    // With backups on, the previous file content replaces c.xml.bak before the new save; with them
    // off, an existing .bak is left as it was.
    void changedWriteBacksUpOldFile()
    {
        QFETCH(bool, backup);
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 5);
        }
        const QByteArray old = readAll(path());
        // A marker .bak lets the check tell an overwritten backup from an untouched one.
        writeAll(path() + QStringLiteral(".bak"), "older copy");
        {
            TXMLConfig c(path());
            c.setBackup(backup);
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 6);
        }
        QCOMPARE(readAll(path() + QStringLiteral(".bak")), backup ? old : QByteArray("older copy"));
        TXMLConfig c(path());
        QCOMPARE(c.ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 0), 6);
    }

    // DeleteSection with "*" removes every section but keeps an empty Configuration root, and the
    // old file goes to the backup.
    void deleteAllLeavesEmptyRoot()
    {
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
            c.WriteInteger(QStringLiteral("B"), QStringLiteral("k"), 2);
        }
        const QByteArray old = readAll(path());
        {
            TXMLConfig c(path());
            QVERIFY(c.DeleteSection(QStringLiteral("*")));
            QVERIFY(c.isModified());
        }
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Configuration"));
        QVERIFY(!doc.documentElement().hasChildNodes());
        QVERIFY(!doc.documentElement().hasAttributes());
        QCOMPARE(readAll(path() + QStringLiteral(".bak")), old);
    }

    // Deleting a section that does not exist still returns true, counts as a change, rewrites the
    // file and makes a backup.
    void deleteOfMissingSectionStillRewrites()
    {
        {
            TXMLConfig c(path());
            c.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
        }
        // Aging first makes the rewrite detectable by a strictly newer timestamp.
        ageFile(path());
        const QDateTime before = QFileInfo(path()).lastModified();
        {
            TXMLConfig c(path());
            QVERIFY(c.DeleteSection(QStringLiteral("Nope")));
            QVERIFY(c.isModified());
        }
        QVERIFY(QFileInfo(path()).lastModified() > before);
        QVERIFY(QFile::exists(path() + QStringLiteral(".bak")));
    }

    // With two S elements, reads and writes use only the first, so the second's j is not visible;
    // after DeleteSection removes the first, the second becomes the S that reads see.
    void duplicateSectionsUseTheFirst()
    {
        // Hand-edited: no declaration, odd whitespace, a nested element and a comment.
        writeAll(path(),
                 "<Configuration>\n\n  <S k=\"first\"/><!-- note -->\n<S k=\"second\" j=\"2\"><x/></S>\n"
                 "</Configuration>\n");
        {
            TXMLConfig c(path());
            QVERIFY(c.isValid());
            QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                     QStringLiteral("first"));
            QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("d")),
                     QStringLiteral("d"));
            // This write goes to the first S and is then discarded with it, so "changed" never
            // reaches the file.
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("changed"));
            QVERIFY(c.DeleteSection(QStringLiteral("S")));
            QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                     QStringLiteral("second"));
        }
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(path())));
        // Only one element remains after the root: the second S with its original k.
        const QDomElement s = doc.documentElement().firstChildElement();
        QCOMPARE(s.tagName(), QStringLiteral("S"));
        QCOMPARE(s.attribute(QStringLiteral("k")), QStringLiteral("second"));
        QVERIFY(s.nextSiblingElement().isNull());
    }

    // Each row is content that must not load: unclosed tags, an empty file, bytes that are not
    // valid UTF-8, binary data, a repeated attribute, two roots and bare text.
    void badInputIsRefusedAndFileKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not closed") << QByteArray("<Configuration><S k=\"1\">");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("broken utf-8") << QByteArray("<Configuration><S k=\"\xC3\x28\xFF\"/></Configuration>");
        // The explicit length keeps the bytes after the leading NUL, which the char-pointer
        // constructor would stop at.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xFF\xFE<\x00>", 8);
        QTest::newRow("duplicate attribute")
            << QByteArray("<Configuration><S k=\"1\" k=\"2\"/></Configuration>");
        QTest::newRow("two roots") << QByteArray("<Configuration/><Configuration/>");
        QTest::newRow("text only") << QByteArray("aLeft=64");
    }

    // A file that fails to load makes the instance invalid with an error text; reads return
    // defaults, writes are ignored, DeleteSection fails, and the file keeps its bytes with no
    // backup.
    void badInputIsRefusedAndFileKept()
    {
        QFETCH(QByteArray, content);
        writeAll(path(), content);
        {
            TXMLConfig c(path());
            QVERIFY(!c.isValid());
            QVERIFY(!c.errorString().isEmpty());
            QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                     QStringLiteral("d"));
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("new"));
            QVERIFY(!c.DeleteSection(QStringLiteral("*")));
            QVERIFY(!c.isModified());
        }
        QCOMPARE(readAll(path()), content);
        QVERIFY(!QFile::exists(path() + QStringLiteral(".bak")));
    }

    // A value of about two million characters must survive a save and a load; only the lengths are
    // compared.
    void hugeValueRoundTrips()
    {
        const QString big(2 * 1024 * 1024, QLatin1Char('x'));
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), big);
        }
        TXMLConfig c(path());
        QVERIFY(c.isValid());
        QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()).size(), big.size());
    }

    // U+0001, a lone surrogate and the noncharacter U+FFFE cannot appear in XML, so each becomes
    // U+FFFD: a,01,D800,b,FFFE then tab,c,space,emoji is stored as a,FFFD,FFFD,b,FFFD then
    // tab,c,space,emoji. The key written afterwards shows the document stays complete.
    void charactersXmlCannotHoldKeepTheFileReadable()
    {
        // A lone surrogate used to cut the document off after the attribute ("</>"), so every later
        // start found a damaged file and fell back to the defaults.
        const QString raw = QStringLiteral("a") + QChar(0x01) + QChar(0xD800) + QStringLiteral("b") +
                            QChar(0xFFFE) + QStringLiteral("\tc 😀");
        const QChar r(QChar::ReplacementCharacter);
        const QString stored =
            QStringLiteral("a") + r + r + QStringLiteral("b") + r + QStringLiteral("\tc 😀");
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("S"), QStringLiteral("k"), raw);
            c.WriteInteger(QStringLiteral("S"), QStringLiteral("after"), 7);
            QString error;
            // An explicit Save with an error out-parameter puts the reason into the failure
            // message.
            QVERIFY2(c.Save(&error), qPrintable(error));
        }
        TXMLConfig c(path());
        QVERIFY2(c.isValid(), qPrintable(c.errorString()));
        QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), stored);
        QCOMPARE(c.ReadInteger(QStringLiteral("S"), QStringLiteral("after"), 0), 7);
        c.WriteString(QStringLiteral("S"), QStringLiteral("k"), raw);
        // Writing the raw text again must compare equal to the stored, replaced text, so the
        // replacement also happens when values are compared.
        QVERIFY(!c.isModified()); // the same text again is no change
    }

    // A prefixed name such as a:S is matched as the literal string, not by its local part S, and
    // it is kept when another section is added and the file is saved.
    void prefixedNamesAreKeptAsWritten()
    {
        writeAll(path(), "<Configuration><a:S k=\"1\"/></Configuration>");
        {
            TXMLConfig c(path());
            QVERIFY(c.isValid());
            QStringList sections;
            c.ReadSections(sections);
            QCOMPARE(sections, QStringList{"a:S"});
            QCOMPARE(c.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                     QStringLiteral("d"));
            c.WriteInteger(QStringLiteral("T"), QStringLiteral("k"), 2);
        }
        TXMLConfig c(path());
        QCOMPARE(c.ReadString(QStringLiteral("a:S"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    }

    // Names that are not valid XML names, such as one with a leading digit or one with a space,
    // are silently skipped, so only section S with key ok is written.
    void invalidNamesAreNotWritten()
    {
        {
            TXMLConfig c(path());
            c.WriteString(QStringLiteral("1bad"), QStringLiteral("k"), QStringLiteral("v"));
            c.WriteString(QStringLiteral("S"), QStringLiteral("a b"), QStringLiteral("v"));
            c.WriteString(QStringLiteral("S"), QStringLiteral("ok"), QStringLiteral("v"));
        }
        TXMLConfig c(path());
        QVERIFY(c.isValid());
        QStringList sections;
        c.ReadSections(sections);
        QCOMPARE(sections, QStringList{"S"});
    }

    // Saving into a folder that does not exist fails with a message, and the instance stays
    // modified, so its changes remain pending.
    void failedSaveKeepsModified()
    {
        TXMLConfig c(m_dir.filePath(QStringLiteral("missing/folder/c.xml")));
        c.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 1);
        QString error;
        QVERIFY(!c.Save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(c.isModified());
    }

    // The default file name is expected to end in test_xmlconfig_cfg.xml, and the version string
    // must match exactly.
    void defaultFileNameSitsBesideProgram()
    {
        const QString name = TXMLConfig::defaultFileName();
        QVERIFY(name.endsWith(QStringLiteral("/test_xmlconfig_cfg.xml")));
        QCOMPARE(TXMLConfig::Version(), QStringLiteral("1.02"));
    }

    // Fuzz test with a fixed seed, so any failing round can be reproduced: odd rounds flip one to
    // eight bytes of a valid file, even rounds use up to 511 random bytes.
    void randomBytesNeverCrash()
    {
        QRandomGenerator rng(20240712);
        const QByteArray valid =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
            "  <MainForm aLeft=\"64\" aTop=\"64\" Edit_books_filter=\"a&amp;b\"/>\n"
            "  <General ComboBox_Setup_Language=\"German (Germany)\"/>\n</Configuration>\n";
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes;
            if (round % 2) {
                bytes = valid;
                const int flips = 1 + rng.bounded(8);
                for (int i = 0; i < flips; ++i)
                    bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
            } else {
                // bounded(512) yields 0 to 511, so some rounds write an empty file.
                bytes.resize(rng.bounded(512));
                for (char &b : bytes)
                    b = char(rng.bounded(256));
            }
            writeAll(path(), bytes);
            // Records validity while the instance is still alive, before its destruction may save.
            bool valid = false;
            {
                TXMLConfig c(path());
                valid = c.isValid();
                bool ok = false;
                c.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("aLeft"), 0, &ok);
                QStringList list;
                c.ReadSections(list);
                for (const QString &s : list)
                    c.ReadKeys(s, list);
                // This write is saved on destruction only when the file loaded; otherwise it must
                // be ignored.
                c.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("aLeft"), 1);
            }
            // A file that did not load must still hold exactly the bytes written this round.
            if (!valid) {
                QCOMPARE(readAll(path()), bytes); // a damaged file is never overwritten
                continue;
            }
            // Any file that loaded, even after mutation, must be rewritten into one that loads
            // again and holds the new value 1.
            TXMLConfig again(path());
            QVERIFY2(again.isValid(), qPrintable(again.errorString()));
            QCOMPARE(again.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("aLeft"), 0), 1);
        }
    }
};

// Builds main on QCoreApplication; the moc include is needed because a Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestXmlConfig)
#include "test_xmlconfig.moc"
