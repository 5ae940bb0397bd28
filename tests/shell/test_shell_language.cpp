/*
 * Exercises language switching at run time and the translators' dumps, using a real main window
 * and the language files shipped in the source tree. initTestCase copies the German and English
 * files into a temporary program folder, sets up setup data and the table registry, and builds and
 * shows one window with two watermark fields. All later tests reuse that window, so their order
 * matters: a file applied in one test stays in effect unless a later one resets it. Language lines
 * are written to a single probe file and applied with ApplyLangFile. The results are read back
 * through Qt properties, textProperty or GetLangString.
 */
#include "base/appstate.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "ui/kavupage.h"
#include "db/database.h"
#include "app/devtools.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "ui/dialogseam.h"
#include "ui/textproperty.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Languages at run time and the translators' dump, against the real frame and the shipped files.
class TestShellLanguage : public QObject
{
    Q_OBJECT
private:
    // Program folder holding lang/ and the setup data; m_window is built in initTestCase and
    // destroyed in cleanupTestCase before the database is closed.
    QTemporaryDir m_folder;
    std::unique_ptr<TForm1> m_window;

    // Ends with a slash so file names can be appended directly.
    QString langDir() const { return m_folder.path() + "/lang/"; }
    QComboBox *list() const { return m_window->findChild<QComboBox *>("ComboBox_Setup_Language"); }
    TWUF_ImageLabel *label(const QString &name) const { return m_window->findChild<TWUF_ImageLabel *>(name); }

    // Overwrites the same probe.txt on every call, so each apply sees only the lines just written.
    // The bytes go in unchanged, so the caller supplies any CRLF.
    QString writeLangFile(const QByteArray &content)
    {
        const QString path = m_folder.path() + "/probe.txt";
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

    // Selects the entry whose text equals country. A failed QVERIFY2 returns only from this
    // helper, so the test is marked failed but the caller carries on.
    void choose(const QString &country)
    {
        const int index = list()->findText(country);
        QVERIFY2(index >= 0, qPrintable(country));
        list()->setCurrentIndex(index);
    }

    // Reads from the source tree, not the copy in the temporary folder, and splits on CRLF,
    // dropping empty lines. An unreadable file gives an empty list.
    static QStringList shippedLines(const QString &name)
    {
        QFile file(QStringLiteral(KAVU_SOURCE_DIR "/lang/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Message boxes must not wait for a user during the run.
        DialogSeam::setNonInteractive(true);
        QDir().mkpath(langDir());
        // Only these two language files exist in the program folder.
        for (const char *name : {"de-de.txt", "en-us.txt"})
            QVERIFY(QFile::copy(QStringLiteral(KAVU_SOURCE_DIR "/lang/") + name, langDir() + name));
        InitSetupData(m_folder.path());
        InitTableRegistry();
        m_window = std::make_unique<TForm1>();
        // A field whose name holds "N1" and a plain one, both with a watermark.
        auto *edit = m_window->page("TabSheet_bookedit");
        auto *layout = new QVBoxLayout(edit);
        // isbn10 holds "n1" only in lower case. The check on its WaterMark key in the dump test
        // therefore shows that the "N1" fragment is matched without regard to case.
        for (const char *name : {"WUF_WatermarkEdit_editbook_isbn10", "WUF_WatermarkEdit_editbook_title"}) {
            auto *field = new TWUF_WatermarkEdit(edit);
            field->setObjectName(name);
            field->setWatermark("ISBN");
            layout->addWidget(field);
        }
        m_window->show();
        // The start phase has finished once the window is shown.
        QVERIFY(!StartupRunning);
    }

    void cleanupTestCase()
    {
        // The window is destroyed before the database is closed.
        m_window.reset();
        CloseDatabase();
    }

    void listShowsLanguagesWithFilesInTableOrder()
    {
        // A separate folder holding uz-uz and an upper-case de-DE. It shows that file names match
        // regardless of case and that one file can yield two list entries, both Uzbek scripts.
        QTemporaryDir other;
        QDir().mkpath(other.path() + "/lang");
        for (const char *name : {"uz-uz.txt", "de-DE.txt"}) {
            QFile file(other.path() + "/lang/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // aPath is swapped only around the fill and restored at once, so later tests see the real
        // folder.
        const QString saved = SetupData.MainForm.aPath;
        SetupData.MainForm.aPath = other.path() + "/";
        QComboBox box;
        FillLanguageList(&box);
        SetupData.MainForm.aPath = saved;
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        QCOMPARE(items, QStringList({"German (Germany)", "Uzbek (Latin) (Uzbekistan)",
                                     "Uzbek (Cyrillic) (Uzbekistan)"}));
        // Filling the list selects no entry.
        QCOMPARE(box.currentIndex(), -1);
    }

    void lines_data()
    {
        // Each row holds one line for the probe file, the component and property to read back, and
        // the text expected after applying the line.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caption") << QByteArray("Label_Setup_language.Caption = Pick:")
                                 << "Label_Setup_language"
                                 << "Caption"
                                 << "Pick:";
        QTest::newRow("names in any case")
            << QByteArray("label_setup_LANGUAGE.caption = lower") << "Label_Setup_language"
            << "Caption"
            << "lower";
        // A line without blanks around "=" is not applied, so the German caption set before each
        // row stays.
        QTest::newRow("no blanks around =")
            << QByteArray("Label_Setup_language.Caption=Pick:") << "Label_Setup_language"
            << "Caption"
            << "Sprache wählen:";
        // The value is everything after the first " = ", so "a = b" survives whole.
        QTest::newRow("= inside the value")
            << QByteArray("Label_Setup_language.Caption = a = b") << "Label_Setup_language"
            << "Caption"
            << "a = b";
        QTest::newRow("hint") << QByteArray("WUF_ImageLabel_Nav_Exit.Hint = Quit")
                              << "WUF_ImageLabel_Nav_Exit"
                              << "Hint"
                              << "Quit";
        QTest::newRow("image label caption")
            << QByteArray("WUF_ImageLabel_Nav_Exit.LabelCaption = Exit") << "WUF_ImageLabel_Nav_Exit"
            << "LabelCaption"
            << "Exit";
        // MarqueeIntervall is not one of the text properties the file may set, so the label keeps
        // its own value.
        QTest::newRow("not a text property")
            << QByteArray("WUF_ImageLabel_Nav_Exit.MarqueeIntervall = 5") << "WUF_ImageLabel_Nav_Exit"
            << "MarqueeIntervall"
            << "225";
        // This component is looked up outside the main window; if it is not found, the row builds
        // a registered dialog that holds it.
        QTest::newRow("dialog component")
            << QByteArray("SpeedButton_About_Close.Caption = Close") << "SpeedButton_About_Close"
            << "Caption"
            << "Close";
    }

    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, component);
        QFETCH(QString, property);
        QFETCH(QString, expected);
        // Resets the caption before every row, so no row's result depends on the row before it.
        SetComponentText("Label_Setup_language", "Caption", QString::fromUtf8("Sprache wählen:"));
        std::unique_ptr<QDialog> dialog;
        if (!FindComponentByName(component)) {
            // A second window of the program, searched after the main window.
            dialog = std::make_unique<QDialog>();
            dialog->setObjectName("TForm_Probe");
            auto *button = new QLabel(dialog.get());
            button->setObjectName(component);
            registerKavuWindow(dialog.get());
        }
        ApplyLangFile(writeLangFile(line));
        QObject *target = FindComponentByName(component);
        QVERIFY(target);
        // Names such as Caption or Hint that are not Qt properties of the object give an invalid
        // QVariant and are read through textProperty instead.
        const QVariant value = target->property(property.toLatin1());
        QCOMPARE(value.isValid() ? value.toString() : textProperty(target, property), expected);
    }

    void messageLineChangesExitQuestion()
    {
        // Keys starting with "WUFLangString." set message texts; the rest of the key is the name
        // GetLangString takes.
        ApplyLangFile(writeLangFile("WUFLangString.sMSG_WriteError = Saving failed. Quit anyway?\r\n"));
        QCOMPARE(GetLangString("sMSG_WriteError"), QStringLiteral("Saving failed. Quit anyway?"));
        // Restores the built-in message texts for the tests that follow.
        ResetLangStrings();
    }

    void englishReplacesEveryTextWithoutRestart()
    {
        // Refills the combo box so it lists the copied language files.
        FillLanguageList(list());
        choose("English (United States)");
        auto *apply = m_window->findChild<TWUF_HTMLLabel *>("WUF_HTMLLabel_Setup_Language");
        // Picking a language that is not yet applied enables the apply label, which already shows
        // its text in the chosen language.
        QVERIFY(apply->isEnabled());
        QCOMPARE(apply->HTMLText(), QStringLiteral("Apply language"));
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->LabelCaption(), QStringLiteral("Bücher"));

        // Applies the chosen file to every text without a restart and stores the choice in the
        // setup data.
        Setup_LanguageClick();
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->LabelCaption(), QStringLiteral("Books"));
        QCOMPARE(list()->currentText(), QStringLiteral("English (United States)"));
        QCOMPARE(SetupData.General.ComboBox_Setup_Language, QStringLiteral("English (United States)"));
        // The English file repeats the German one key by key, in its order; the lines after that
        // name controls the dump cannot see. Every text it names is now shown.
        auto keyOf = [](const QString &line) { return line.section(QStringLiteral(" = "), 0, 0); };
        const QStringList german = shippedLines("de-de.txt");
        const QStringList english = shippedLines("en-us.txt");
        QVERIFY(!german.isEmpty());
        // The English file may carry extra lines at its end, never fewer lines than the German
        // one.
        QVERIFY(english.size() >= german.size());
        QSet<QString> germanKeys;
        for (int i = 0; i < german.size(); ++i) {
            germanKeys.insert(keyOf(german.at(i)));
            QCOMPARE(keyOf(english.at(i)), keyOf(german.at(i)));
        }
        const QStringList shownLines = DumpComponentsByCaption(true, true, false).lines;
        const QSet<QString> shown(shownLines.cbegin(), shownLines.cend());
        // Extra English lines must bring keys the German file lacks, and message keys are skipped
        // here. Controls present on screen are then checked against the dump if the key is a
        // German one, otherwise directly through textProperty.
        for (int i = 0; i < english.size(); ++i) {
            const QString &line = english.at(i);
            const QString key = keyOf(line);
            if (i >= german.size())
                QVERIFY2(!germanKeys.contains(key), qPrintable(line));
            if (key.startsWith("WUFLangString."))
                continue;
            QObject *component = FindComponentByName(key.section('.', 0, 0));
            if (!component)
                continue;
            if (germanKeys.contains(key))
                QVERIFY2(shown.contains(line), qPrintable(line));
            else
                QCOMPARE(textProperty(component, key.section('.', 1)),
                         line.section(QStringLiteral(" = "), 1));
        }
        QCOMPARE(GetLangString("Message_OK"), QStringLiteral("OK"));
        QCOMPARE(GetLangString("sDatabase_Open_Error"), QStringLiteral("Error opening the database!"));

        // Switching back restores German captions and German messages alike.
        choose("German (Germany)");
        Setup_LanguageClick();
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->LabelCaption(), QStringLiteral("Bücher"));
        QCOMPARE(GetLangString("sDatabase_Open_Error"), QStringLiteral("Fehler beim Öffnen der Datenbank!"));
    }

    void englishKeepsPlaceholdersAndBreaks()
    {
        // The formatting routine fills %s and %d in order, QString::arg fills %1, %2 ..., and the
        // message boxes break at <br>.
        static const QRegularExpression placeholder(QStringLiteral("%[sd]|%[1-9]"));
        // Collects placeholders in order of appearance, so two texts whose %s and %d stand in a
        // different order also count as different.
        auto placeholders = [](const QString &text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        QHash<QString, QString> german;
        for (const QString &line : shippedLines("de-de.txt"))
            german.insert(line.section(QStringLiteral(" = "), 0, 0), line.section(QStringLiteral(" = "), 1));
        for (const QString &line : shippedLines("en-us.txt")) {
            const QString key = line.section(QStringLiteral(" = "), 0, 0);
            const QString text = line.section(QStringLiteral(" = "), 1);
            if (key.startsWith("WUFLangString."))
                QVERIFY2(HasLangString(key.mid(14)), qPrintable(key));
            // A key only in the English file has no German text to compare.
            if (!german.contains(key))
                continue;
            QVERIFY2(placeholders(text) == placeholders(german.value(key)), qPrintable(key));
            QVERIFY2(text.count(QStringLiteral("<br>")) == german.value(key).count(QStringLiteral("<br>")),
                     qPrintable(key));
        }
    }

    void captionDumpReadBackChangesNothing()
    {
        // Starts from the built-in message texts, so the dump reflects the defaults.
        ResetLangStrings();
        QStringList offered;
        QTemporaryDir out;
        // Replaces the save-file question: each proposed name is recorded and the first is
        // cancelled. The click therefore offers three files but writes only the last two.
        setSaveFileQuestion([&](QWidget *, const QString &proposed) {
            offered << proposed;
            return offered.size() == 1 ? QString() : out.path() + "/" + proposed; // the first is cancelled
        });
        const TCaptionDump before = DumpComponentsByCaption(true, true, false);
        Button_DEBUG_SaveComponents_byCaptionClick(m_window.get());
        QCOMPARE(offered, QStringList({"de-de.txt", "de-de-Names.txt", "de-de-Captions.txt"}));
        QVERIFY(!QFile::exists(out.path() + "/de-de.txt"));
        QVERIFY(QFile::exists(out.path() + "/de-de-Names.txt"));

        // Writing the dump out as a language file and applying it must leave every text unchanged.
        // Any line that the reader parses differently from how the dump writes it would show up in
        // the comparison.
        QVERIFY(WriteUtf8Lines(out.path() + "/de-de.txt", before.lines));
        ApplyLangFile(out.path() + "/de-de.txt");
        QCOMPARE(DumpComponentsByCaption(true, true, false).lines, before.lines);
        // Restores the normal save question for later tests.
        setSaveFileQuestion({});

        // "N1" in a name keeps the component out of the caption dump, not out of the name list.
        QVERIFY(!before.keys.contains("WUF_WatermarkEdit_editbook_isbn10.WaterMark"));
        QVERIFY(before.keys.contains("WUF_WatermarkEdit_editbook_title.WaterMark"));
        QVERIFY(DumpComponentNames(false).contains("WUF_WatermarkEdit_editbook_isbn10"));
        // Message texts come out on one line each.
        for (const QString &line : before.lines)
            QVERIFY(!line.contains('\n') && !line.contains('\r'));
        // The dump ends with the message keys, then the program texts, each in table order.
        QStringList textKeys;
        // Builds the expected tail: message keys, then program text keys, each list in table order
        // and carrying the dump's prefix.
        for (const QString &key : LangStringKeys() + ProgramTextKeys())
            textKeys << "WUFLangString." + key;
        QCOMPARE(before.keys.mid(before.keys.size() - textKeys.size()), textKeys);
        // This key appears exactly once in the dump.
        QCOMPARE(before.keys.count("WUFLangString.sKavu_AddAuthor_Prompt"), 1);
    }

    void nameDumpListsEachNameOnce()
    {
        // A second registered window holds a label named like the main window's exit label; the
        // name list must still carry that name only once.
        QDialog second;
        second.setObjectName("TForm_Second");
        auto *twin = new QLabel("x", &second);
        twin->setObjectName("WUF_ImageLabel_Nav_Exit");
        registerKavuWindow(&second);
        const QStringList names = DumpComponentNames(true);
        QCOMPARE(names.count("WUF_ImageLabel_Nav_Exit"), 1);
        // The list from the true call carries the form header "[Form1]", and the class list names
        // the image label type.
        QVERIFY(names.contains("[Form1]"));
        QVERIFY(DumpClassNames(false).contains("TWUF_ImageLabel"));
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestShellLanguage)
#include "test_shell_language.moc"
