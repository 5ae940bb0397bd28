/*
 * Exercises the settings layer: the key table describing every stored setting, the XML settings
 * file under the program folder's setup subfolder, colour and font conversion, the start-up
 * routine and the password scramble helpers. Helpers in the anonymous namespace fill records with
 * non-default values, flatten records to text lists for comparison, and read element and attribute
 * order from the file. freshRecord points aPath at a shared temporary folder, and init removes the
 * settings file and its .bak and resets DebugMode and the error handler before each test.
 * initTestCase runs first and checks the global SetupData and flags before anything has set them.
 */
#include "base/appstate.h"
#include "base/kavucolor.h"
#include "settings/setupio.h"
#include "settings/setupkeys.h"
#include "settings/xmlconfig.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// kFile is the name passed to the read and write calls; file() gives the path they resolve it to.
// kKey is a 31-character scramble key for the vector tests.
const QString kFile = QStringLiteral("setup.xml");
const QString kKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to callers.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    // A short write counts as failure as well as a failed open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every stored setting as text, so two records compare key by key with a readable difference.
QStringList storedValues(TSetupData &d)
{
    QStringList out;
    for (const TSetupKey &k : setupKeys()) {
        QString v;
        switch (k.type) {
        case TSetupKeyType::Boolean:
            v = QString::number(k.boolean(d));
            break;
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color:
            v = QString::number(k.integer(d));
            break;
        case TSetupKeyType::String:
            v = k.text(d);
            break;
        // Fonts flatten to five fields, so a change in any one of them shows up in the compared
        // list.
        case TSetupKeyType::Font: {
            const TKavuFont &f = k.font(d);
            v = QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(f.Name)
                    .arg(f.Charset)
                    .arg(f.Color)
                    .arg(f.Size)
                    .arg(f.style());
            break;
        }
        }
        out << k.key + QLatin1Char('=') + v;
    }
    return out;
}

// A record in which every stored setting differs from its default.
void fillNonDefaults(TSetupData &d)
{
    // n is the key's 1-based position in the table and makes each written value distinct.
    int n = 0;
    for (const TSetupKey &k : setupKeys()) {
        ++n;
        switch (k.type) {
        case TSetupKeyType::Boolean:
            // A default of 0 becomes true and any other default becomes false.
            k.boolean(d) = k.defaultValue == 0;
            break;
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color:
            // Odd positions add n and even ones subtract it, so with n at least 1 the value never
            // equals the default: key 3 with default 255 gets 258, key 4 gets its default minus 4.
            k.integer(d) = k.defaultValue + n * (n % 2 ? 1 : -1);
            break;
        case TSetupKeyType::String:
            // The text holds '<', '&', both quote kinds and an umlaut, so a round trip also checks
            // XML escaping.
            k.text(d) = QStringLiteral("Wert <%1> & \"ä\" ' %2").arg(k.key).arg(n);
            break;
        case TSetupKeyType::Font: {
            TKavuFont &f = k.font(d);
            f.Name = QStringLiteral("DejaVu Serif %1").arg(n);
            f.Charset = n % 256;
            f.Color = 0x00102030 + n;
            f.Size = 6 + n % 20;
            // n % 16 keeps the style within the four style bits.
            f.setStyle(n % 16);
            break;
        }
        }
    }
}

// One element directly below the root, with its attribute names in document order.
struct Element
{
    QString name;
    QStringList attributes;
};

// QDom forgets attribute order, so the order is read with the stream reader.
QList<Element> sectionsInOrder(const QString &file)
{
    QList<Element> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    // depth rises only on start elements; the root is depth 1, so depth 2 catches the sections and
    // font elements directly below Configuration.
    int depth = 0;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement && ++depth == 2) {
            Element e{xml.name().toString(), {}};
            for (const auto &a : xml.attributes())
                e.attributes << a.name().toString();
            out << e;
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return out;
}

} // namespace

class TestSetupIo : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves as program folder for every test; m_folder is its path with a
    // trailing '/'.
    QTemporaryDir m_dir;
    QString m_folder;
    // Matches where setupFilePath places the file, as startupRoutine checks for the root folder.
    QString file() const { return m_folder + QStringLiteral("setup/setup.xml"); }

    void freshRecord(TSetupData &d) const
    {
        // Start values first, then aPath, so reads and writes stay inside the temporary folder.
        d = TSetupData();
        d.MainForm.aPath = m_folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + QLatin1Char('/');
        // The start values must hold before the start-up routine runs.
        for (const TSetupKey &k : setupKeys()) {
            if (k.type == TSetupKeyType::Boolean)
                QVERIFY2(!k.boolean(SetupData), qPrintable(k.key));
            else if (k.type == TSetupKeyType::Integer || k.type == TSetupKeyType::Color)
                QVERIFY2(k.integer(SetupData) == 0, qPrintable(k.key));
        }
        // Run-state flags must hold their start values before InitSetupData.
        QVERIFY(StartupRunning);
        QVERIFY(SetupFirstShow);
        QVERIFY(!DebugMode);
        QVERIFY(!AuthorFilterBusy && !AuthorImportBusy && !DebugQueryUrl && !DebugQueryUrl2);
    }

    void init()
    {
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral(".bak"));
        DebugMode = false;
        // nullptr drops any handler a previous test installed.
        setSetupErrorHandler(nullptr);
    }

    // Key names must be unique, non-empty controls must be unique, and the table must hold 34
    // fonts and 240 other keys spread over nine sections as listed.
    void keyTableShape()
    {
        const QList<TSetupKey> &keys = setupKeys();
        QHash<QString, int> perSection;
        QSet<QString> names, controls;
        int fonts = 0;
        for (const TSetupKey &k : keys) {
            QVERIFY2(!names.contains(k.key), qPrintable(k.key));
            names.insert(k.key);
            if (!k.control.isEmpty()) {
                QVERIFY2(!controls.contains(k.control), qPrintable(k.control));
                controls.insert(k.control);
            }
            // Fonts are counted apart from sections; their part still decides the order of font
            // elements in the file.
            if (k.type == TSetupKeyType::Font)
                ++fonts;
            else
                ++perSection[k.part];
        }
        QCOMPARE(fonts, 34);
        QCOMPARE(keys.size() - fonts, 240);
        const QList<QPair<QString, int>> expected{{"MainForm", 15}, {"AddBook", 22}, {"AddBatch", 30},
                                                  {"General", 15},  {"Authors", 18}, {"FontColor", 15},
                                                  {"Detail", 67},   {"Print", 29},   {"Menus", 29}};
        for (const auto &[section, count] : expected)
            QCOMPARE(perSection.value(section), count);

        // The irregular names stay as they are; a page finds each key by its control.
        QVERIFY(findSetupKey(QStringLiteral("Checkbox_Setup_addauthor_EigenerFont")));
        QVERIFY(findSetupKey(QStringLiteral("ComboBox_Setup_Alignment_RegalFach")));
        QVERIFY(findSetupKey(QStringLiteral("ComboBox_Setup_Alignment_Detail_Regalfach")));
        QVERIFY(findSetupKey(QStringLiteral("Panel_Setup_Font_DataGrid_RegalFach")));
        QVERIFY(!findSetupKey(QStringLiteral("CheckBox_Setup_ColorLines")));
        QCOMPARE(findSetupKeyByControl(QStringLiteral("WUF_WatermarkEdit_books_filter"))->key,
                 QStringLiteral("Edit_books_filter"));
        // A control spelled with "RegalFach" maps to the key spelled "Regalfach", so lookups by
        // control and by key are not interchangeable.
        QCOMPARE(findSetupKeyByControl(QStringLiteral("ComboBox_Setup_Alignment_Detail_RegalFach"))->key,
                 QStringLiteral("ComboBox_Setup_Alignment_Detail_Regalfach"));
        QCOMPARE(findSetupKey(QStringLiteral("ColorBox_Setup_MenuItemFontLines"))->type,
                 TSetupKeyType::Color);
        QCOMPARE(findSetupKey(QStringLiteral("ColorBox_Setup_MenuItemFontLines"))->defaultValue, 255);
        // Keys without a control, such as the window position, have an empty control.
        QVERIFY(findSetupKey(QStringLiteral("aLeft"))->control.isEmpty());
    }

    void folderWithSeparator_data()
    {
        // Repeated separators collapse and exactly one trailing '/' is added; the root stays "/".
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("root doubled") << "//"
                                      << "/";
        QTest::newRow("plain") << "/opt/kavu"
                               << "/opt/kavu/";
        QTest::newRow("trailing") << "/opt/kavu/"
                                  << "/opt/kavu/";
        QTest::newRow("doubled") << "/opt//kavu//"
                                 << "/opt/kavu/";
    }

    void folderWithSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(KavuFolderWithSeparator(folder), expected);
    }

    void colourAndFontEdges()
    {
        // Integers hold red in the low byte: 255 is pure red, and 7748106 = 0x763A0A gives red
        // 0x0A, green 0x3A, blue 0x76; kavuColorValue reverses this.
        QCOMPARE(kavuColor(255), QColor(255, 0, 0));
        QCOMPARE(kavuColor(7748106), QColor(0x0A, 0x3A, 0x76));
        QCOMPARE(kavuColorValue(QColor(0x0A, 0x3A, 0x76)), 7748106);
        // -16777208 gives the palette's window text colour rather than an RGB value, and
        // kavuColorNone is fully transparent.
        QCOMPARE(kavuColor(-16777208), QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(kavuColor(kavuColorNone).alpha(), 0);

        TKavuFont f = kavuDefaultSettingsFont();
        // Style bit 1 sets bold and 8 sets strike-out, so style() returns 9 while italic and
        // underline stay off.
        f.setStyle(1 | 8);
        f.Size = 11;
        const QFont q = f.toQFont();
        QVERIFY(q.bold() && q.strikeOut() && !q.italic() && !q.underline());
        QCOMPARE(q.pointSize(), 11);
        QCOMPARE(f.style(), 9);
        f.Name.clear(); // never an empty face
        QVERIFY(!f.toQFont().family().isEmpty());
    }

    // InitSetupData fills the fixed program details and folders from the given folder, and the
    // fonts checked here equal kavuPlatformFont.
    void startupRoutine()
    {
        InitSetupData(QStringLiteral("/"));
        const TSetupData_MainForm &m = SetupData.MainForm;
        QCOMPARE(m.aCaption, QStringLiteral("WUF Kavu³"));
        QCOMPARE(m.aVersion, QStringLiteral("3.2024.07.12.2320"));
        QVERIFY(m.aURL.startsWith(QStringLiteral("https://")));
        QCOMPARE(m.aPath, QStringLiteral("/"));
        QCOMPARE(m.aDBPath, QStringLiteral("/"));
        QCOMPARE(m.aFileName, QStringLiteral("setup.xml"));
        QCOMPARE(m.aDBFileName, QStringLiteral("buch3.wuf"));
        QVERIFY(m.aLangCode.isEmpty());
        const TKavuFont platform = kavuPlatformFont();
        QVERIFY(!platform.Name.isEmpty());
        QCOMPARE(SetupData.Menus.Panel_Setup_Menus_Font, platform);
        QCOMPARE(SetupData.FontColor.Panel_Setup_Font_DataGrid_Author, platform);
        QCOMPARE(SetupData.Detail.Panel_Setup_Font_Detail_Rating, platform);
        QCOMPARE(SetupData.Authors.Panel_Setup_addauthor_Font_Remarks, platform);
        QCOMPARE(setupFilePath(kFile), QStringLiteral("/setup/setup.xml"));
    }

    void programFolderFallsBackToDataFolder()
    {
        const QString data = m_dir.filePath(QStringLiteral("appdata/WUF Kavu"));
        QCOMPARE(KavuPickProgramFolder(m_dir.path(), data), m_folder);
        // A folder that cannot hold our files (here: not a folder at all) moves everything below data.
        QVERIFY(writeAll(m_dir.filePath(QStringLiteral("plainfile")), "x"));
        QCOMPARE(KavuPickProgramFolder(m_dir.filePath(QStringLiteral("plainfile")), data),
                 data + QLatin1Char('/'));
        QVERIFY(QFileInfo(data).isDir());
    }

    // Without a file, a read succeeds with table defaults and creates the setup folder. A write
    // then yields nine section elements in setupSections order, each holding that section's
    // non-font keys in table order, followed by 34 font elements with five attributes each.
    void defaultsFileHasEveryKeyInOrder()
    {
        TSetupData d;
        freshRecord(d);
        QVERIFY(setupRead(kFile, d)); // no file: every default
        QVERIFY(QFileInfo(m_folder + QStringLiteral("setup")).isDir());
        QCOMPARE(d.MainForm.aLeft, 64);
        QCOMPARE(d.MainForm.aTop, 64);
        QCOMPARE(d.MainForm.aWidth, 1280);
        QCOMPARE(d.MainForm.aHeight, 800);
        QVERIFY(!d.MainForm.aMaximized);
        QCOMPARE(d.General.ComboBox_Setup_Language, QStringLiteral("German (Germany)"));
        QCOMPARE(d.AddBatch.SpinEdit_addBatch_ClearOnInvalid, 500);
        QCOMPARE(d.Detail.ColorBox_Setup_Detail_TextBackGroundA, 15855593);
        QCOMPARE(d.Detail.ColorBox_Setup_Detail_TextBackGroundB, 16772063);
        QCOMPARE(d.Detail.Panel_Setup_Font_Detail_ID, kavuDefaultSettingsFont());
        // Fonts that are not stored keep their start value.
        QVERIFY(d.FontColor.Panel_Setup_Font_DataGrid_Author.Name.isEmpty());

        // The file is new, so there is nothing to back up.
        QVERIFY(setupWrite(kFile, d));
        QVERIFY(!QFile::exists(file() + QStringLiteral(".bak")));

        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(file())));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Configuration"));

        const QList<Element> sections = sectionsInOrder(file());
        // Nine sections plus 34 font elements.
        QCOMPARE(sections.size(), 9 + 34);
        for (int i = 0; i < 9; ++i) {
            const QString name = setupSections().at(i);
            QCOMPARE(sections.at(i).name, name);
            QStringList expected;
            const QDomElement e = doc.documentElement().elementsByTagName(name).at(0).toElement();
            for (const TSetupKey &k : setupKeys()) {
                if (k.type == TSetupKeyType::Font || k.part != name)
                    continue;
                expected << k.key;
                const QString value = e.attribute(k.key, QStringLiteral("<missing>"));
                const QString want =
                    k.type == TSetupKeyType::String ? k.defaultText : QString::number(k.defaultValue);
                QVERIFY2(value == want, qPrintable(k.key + QStringLiteral(": ") + value));
            }
            QCOMPARE(sections.at(i).attributes, expected);
        }
        QStringList fontOrder;
        // Font elements are grouped by part in this order, and in table order within a part.
        for (const QString part : {"FontColor", "Authors", "Detail", "Menus"})
            for (const TSetupKey &k : setupKeys())
                if (k.type == TSetupKeyType::Font && k.part == part)
                    fontOrder << k.key;
        for (int i = 0; i < 34; ++i) {
            const Element &s = sections.at(9 + i);
            QCOMPARE(s.name, fontOrder.at(i));
            QCOMPARE(s.attributes, QStringList({"Name", "CharSet", "Color", "Size", "Style"}));
            const QDomElement e = doc.documentElement().elementsByTagName(s.name).at(0).toElement();
            // Every default font is written with the same five values.
            QCOMPARE(e.attribute(QStringLiteral("Name")), QStringLiteral("Tahoma"));
            QCOMPARE(e.attribute(QStringLiteral("CharSet")), QStringLiteral("1"));
            QCOMPARE(e.attribute(QStringLiteral("Color")), QStringLiteral("-16777208"));
            QCOMPARE(e.attribute(QStringLiteral("Size")), QStringLiteral("8"));
            QCOMPARE(e.attribute(QStringLiteral("Style")), QStringLiteral("0"));
        }
        QCOMPARE(fontOrder.first(), QStringLiteral("Panel_Setup_Font_DataGrid_BookID"));
        QCOMPARE(fontOrder.last(), QStringLiteral("Panel_Setup_Menus_Font"));

        QVERIFY(setupWrite(kFile, d)); // unchanged: no second save, so no backup
        QVERIFY(!QFile::exists(file() + QStringLiteral(".bak")));
    }

    void roundTripAndUnchangedWrite()
    {
        TSetupData written;
        freshRecord(written);
        fillNonDefaults(written);
        written.MainForm.flackern_regal_add_counter = 3; // run-time state, never stored
        QVERIFY(setupWrite(kFile, written));

        TSetupData read;
        freshRecord(read);
        QVERIFY(setupRead(kFile, read));
        QCOMPARE(storedValues(read), storedValues(written));
        QCOMPARE(read.MainForm.flackern_regal_add_counter, 0);
        QVERIFY(!readAll(file()).contains("flackern"));
        QVERIFY(!readAll(file()).contains("aCaption"));

        // Writing the same record again leaves the file alone.
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Backdating the file by two days makes any rewrite show up as a changed timestamp, even
        // with a coarse file-time resolution.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        f.close();
        const QDateTime before = QFileInfo(file()).lastModified();
        QVERIFY(setupWrite(kFile, read));
        QCOMPARE(QFileInfo(file()).lastModified(), before);
        QVERIFY(!QFile::exists(file() + QStringLiteral(".bak")));

        // One changed font and one changed flag: both kept, old file backed up.
        const QByteArray old = readAll(file());
        read.Menus.Panel_Setup_Menus_Font.Size = 42;
        read.General.CheckBox_Setup_SaveonExit = !read.General.CheckBox_Setup_SaveonExit;
        QVERIFY(setupWrite(kFile, read));
        // The backup holds exactly the bytes from before the changing write.
        QCOMPARE(readAll(file() + QStringLiteral(".bak")), old);
        TSetupData again;
        freshRecord(again);
        QVERIFY(setupRead(kFile, again));
        QCOMPARE(storedValues(again), storedValues(read));
    }

    void missingKeyGetsItsDefault()
    {
        QVERIFY(writeAll(file(), "<Configuration><MainForm aLeft=\"5\"/><Panel_Setup_Menus_Font Size=\"12\"/>"
                                 "</Configuration>"));
        TSetupData d;
        freshRecord(d);
        QVERIFY(setupRead(kFile, d));
        QCOMPARE(d.MainForm.aLeft, 5);
        QCOMPARE(d.MainForm.aWidth, 1280); // the default, not the start value 0
        QVERIFY(d.MainForm.CheckBox_nav_books_showdetail);
        QCOMPARE(d.Menus.Panel_Setup_Menus_Font.Size, 12);
        QCOMPARE(d.Menus.Panel_Setup_Menus_Font.Name, QStringLiteral("Tahoma"));
    }

    void wordInWidthStopsTheRead()
    {
        QVERIFY(writeAll(file(),
                         "<Configuration><MainForm aLeft=\"10\" aTop=\"20\" aWidth=\"breit\" aHeight=\"5\"/>"
                         "<General CheckBox_Setup_ShowSplash=\"1\"/></Configuration>"));
        TSetupData d;
        freshRecord(d);
        QStringList reported;
        setSetupErrorHandler([&](const QString &text) { reported << text; });
        QVERIFY(!setupRead(kFile, d));
        // The handler is only called in DebugMode; with it set, the same read reports exactly one
        // message naming the attribute.
        QVERIFY(reported.isEmpty()); // no message unless DebugMode
        QCOMPARE(d.MainForm.aLeft, 10);
        QCOMPARE(d.MainForm.aTop, 20);
        QCOMPARE(d.MainForm.aWidth, 0);
        QCOMPARE(d.MainForm.aHeight, 0);
        QVERIFY(!d.General.CheckBox_Setup_ShowSplash);

        DebugMode = true;
        freshRecord(d);
        QVERIFY(!setupRead(kFile, d));
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QStringLiteral("aWidth")));
    }

    void fontErrorStaysInsideTheFont()
    {
        QVERIFY(writeAll(
            file(),
            "<Configuration><Panel_Setup_addauthor_Font_ID Name=\"Serif\" CharSet=\"0\" "
            "Color=\"255\" Size=\"groß\" Style=\"3\"/><Menus SpinEdit_Setup_Menu_ItemLines_Dicke=\"4\"/>"
            "</Configuration>"));
        TSetupData d;
        freshRecord(d);
        d.Authors.Panel_Setup_addauthor_Font_ID.Size = 77;
        QStringList reported;
        setSetupErrorHandler([&](const QString &text) { reported << text; });
        DebugMode = true;
        QVERIFY(setupRead(kFile, d));
        const TKavuFont &f = d.Authors.Panel_Setup_addauthor_Font_ID;
        QCOMPARE(f.Name, QStringLiteral("Serif"));
        QCOMPARE(f.Charset, 0);
        QCOMPARE(f.Color, 255);
        QCOMPARE(f.Size, 77);
        QCOMPARE(f.style(), 0);
        QCOMPARE(d.Menus.SpinEdit_Setup_Menu_ItemLines_Dicke, 4); // reading went on
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QStringLiteral("Panel_Setup_addauthor_Font_ID")));
    }

    void damagedFileFailsEverywhereAndSurvives()
    {
        const QByteArray damaged("<Configuration><MainForm aLeft=\"1\"");
        QVERIFY(writeAll(file(), damaged));
        TSetupData d;
        freshRecord(d);
        fillNonDefaults(d);
        const QStringList before = storedValues(d);
        QVERIFY(!setupRead(kFile, d));
        QCOMPARE(storedValues(d), before);
        QVERIFY(!setupReadSplash(kFile, d));
        QVERIFY(!setupWrite(kFile, d));
        QVERIFY(!setupClear(kFile, d));
        QCOMPARE(readAll(file()), damaged);
        QVERIFY(!QFile::exists(file() + QStringLiteral(".bak")));
    }

    void unwritableFolderFailsWrite()
    {
        TSetupData d;
        freshRecord(d);
        // "setup" is a plain file here, so the settings folder cannot be made.
        QTemporaryDir other;
        QVERIFY(writeAll(other.filePath(QStringLiteral("setup")), "not a folder"));
        d.MainForm.aPath = other.path() + QLatin1Char('/');
        QVERIFY(!setupWrite(kFile, d));
    }

    void clearLeavesEmptyRootAndBackup()
    {
        TSetupData d;
        freshRecord(d);
        QVERIFY(setupRead(kFile, d));
        QVERIFY(setupWrite(kFile, d));
        const QByteArray old = readAll(file());
        QVERIFY(setupClear(kFile, d));
        QDomDocument doc;
        QVERIFY(doc.setContent(readAll(file())));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Configuration"));
        QVERIFY(doc.documentElement().firstChildElement().isNull());
        QCOMPARE(readAll(file() + QStringLiteral(".bak")), old);

        fillNonDefaults(d);
        QVERIFY(setupRead(kFile, d)); // back to every default
        TSetupData defaults;
        freshRecord(defaults);
        QVERIFY(setupRead(kFile, defaults));
        QCOMPARE(storedValues(d), storedValues(defaults));
    }

    void splashFlag_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("splash");
        QTest::newRow("no file") << QByteArray() << true << true;
        QTest::newRow("off")
            << QByteArray("<Configuration><General CheckBox_Setup_ShowSplash=\"0\"/></Configuration>") << true
            << false;
        QTest::newRow("256 is off")
            << QByteArray("<Configuration><General CheckBox_Setup_ShowSplash=\"256\"/></Configuration>")
            << true << false;
        QTest::newRow("word")
            << QByteArray("<Configuration><General CheckBox_Setup_ShowSplash=\"ja\"/></Configuration>")
            << false << false;
        QTest::newRow("damaged") << QByteArray("<Configuration>") << false << false;
    }

    void splashFlag()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(bool, splash);
        if (!content.isEmpty())
            QVERIFY(writeAll(file(), content));
        TSetupData d;
        freshRecord(d);
        QCOMPARE(setupReadSplash(kFile, d), ok);
        QCOMPARE(d.General.CheckBox_Setup_ShowSplash, splash);
        // Only the splash flag is read.
        QCOMPARE(d.MainForm.aWidth, 0); // nothing else is read
    }

    void randomSettingsFilesNeverCrash()
    {
        QRandomGenerator rng(31337);
        TSetupData base;
        freshRecord(base);
        QVERIFY(setupWrite(kFile, base));
        const QByteArray valid = readAll(file());
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = valid;
            if (round % 3 == 0) {
                bytes.resize(rng.bounded(4096));
                for (char &b : bytes)
                    b = char(rng.bounded(256));
            } else {
                for (int i = 0, n = 1 + rng.bounded(12); i < n; ++i)
                    bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
            }
            QVERIFY(writeAll(file(), bytes));
            TSetupData d;
            freshRecord(d);
            const bool readOk = setupRead(kFile, d);
            const bool wrote = setupWrite(kFile, d);
            if (!wrote)
                QCOMPARE(readAll(file()), bytes);
            if (readOk)
                QVERIFY(wrote);
        }
    }

    void scrambleVectors_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ascii") << "geheim"
                               << "JSYsIC8q";
        QTest::newRow("umlauts") << "Passwort äöü 123"
                                 << "EiI3NjEoOj1qwq/CusKxbn5iYg==";
    }

    void scrambleVectors()
    {
        QFETCH(QString, plain);
        QFETCH(QString, stored);
        QString out;
        QVERIFY(setupScramble(plain, kKey, &out));
        QCOMPARE(out, stored);
        QVERIFY(setupUnscramble(stored, kKey, &out));
        QCOMPARE(out, plain);
    }

    void scrambleRoundTrips_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("key");
        QTest::newRow("same char as key gives zero") << "BBB" << kKey;
        QTest::newRow("emoji") << QStringLiteral("pw😀€") << kKey;
        QTest::newRow("long, several lines") << QString(200, QLatin1Char('x')) << kKey;
        QTest::newRow("non-ascii key makes lone surrogates")
            << QStringLiteral("\u2800\u2801abc") << QString(31, QChar(0xF801));
    }

    void scrambleRoundTrips()
    {
        QFETCH(QString, plain);
        QFETCH(QString, key);
        QString stored, back;
        QVERIFY(setupScramble(plain, key, &stored));
        // The stored form must not contain the plain text, and it is split into CRLF-separated
        // lines of at most 76 characters; the 200-character row needs several lines.
        QVERIFY(!stored.contains(plain));
        for (const QString &line : stored.split(QStringLiteral("\r\n")))
            QVERIFY(line.size() <= 76);
        QVERIFY(setupUnscramble(stored, key, &back));
        QCOMPARE(back, plain);

        // Through the settings file as well (line breaks inside an attribute).
        TSetupData d;
        freshRecord(d);
        // The line breaks inside the stored value must survive the XML attribute round trip well
        // enough to unscramble.
        d.Print.WUF_WatermarkEdit_Setup_PDFUserPassword = stored;
        QVERIFY(setupWrite(kFile, d));
        TSetupData r;
        freshRecord(r);
        QVERIFY(setupRead(kFile, r));
        QVERIFY(setupUnscramble(r.Print.WUF_WatermarkEdit_Setup_PDFUserPassword, key, &back));
        QCOMPARE(back, plain);
    }

    void scrambleWithoutKeyFails()
    {
        QString out = QStringLiteral("stale");
        QString error;
        QVERIFY(!setupScramble(QStringLiteral("geheim"), QString(), &out, &error));
        QVERIFY(out.isEmpty());
        QVERIFY(error.contains(QStringLiteral("kavu3.ini")));
        QVERIFY(!setupUnscramble(QStringLiteral("JSYsIC8q"), QString(), &out, &error));
        QVERIFY(out.isEmpty());
        QVERIFY(setupScramble(QString(), QString(), &out)); // nothing to hide
    }

    void unscrambleOfBadBase64IsEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("word") << "kein base64!";
        QTest::newRow("padding inside") << "JS=YsIC8q";
        QTest::newRow("non-latin") << QStringLiteral("JSYs€C8q");
    }

    void unscrambleOfBadBase64IsEmpty()
    {
        QFETCH(QString, stored);
        QString out = QStringLiteral("stale");
        QVERIFY(setupUnscramble(stored, kKey, &out));
        QVERIFY(out.isEmpty());
    }
};

QTEST_MAIN(TestSetupIo)
#include "test_setupio.moc"
