/*
 * Checks the built-in caption and hint routines and the translators' caption dump on a real main
 * window. initTestCase points the setup data at a temporary folder and resets the language strings
 * before any window exists. Each test then builds its own TForm1 and adds named labels or buttons
 * to a page. It then calls the routine under test and reads back texts, tooltips or dump lines.
 * Font previews are matched by regular expression because their sample text changes from call to
 * call.
 */
#include "base/appstate.h"
#include "app/mainwindow.h"
#include "ui/kavupage.h"
#include "app/shellcaptions.h"
#include "app/devtools.h"
#include "settings/langtable.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The built-in caption and hint routines and the translators' caption dump, on the real frame with
// stand-ins for controls that other pages own.
class TestShellCaptions : public QObject
{
    Q_OBJECT
private:
    // Temporary program folder for the setup data; it lives as long as the test object, so every
    // test case shares it.
    QTemporaryDir m_folder;

    // Creates a named label with the given font under parent, so it is destroyed with the window
    // the test builds.
    static QLabel *panel(QWidget *parent, const char *name, const QFont &font)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(name);
        label->setFont(font);
        return label;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Setup data must point at the temporary folder before any TForm1 is built, and the
        // language strings start from their defaults so captions compare against the built-in
        // texts.
        InitSetupData(m_folder.path());
        ResetLangStrings();
    }

    void fontPreviewsShowNameSizeAndSample()
    {
        TForm1 window;
        QWidget *setup = window.page("TabSheet_setup");
        QFont tahoma("Tahoma");
        tahoma.setPointSize(8);
        QFont pixels("Tahoma");
        pixels.setPixelSize(16);
        QLabel *grid = panel(setup, "Panel_Setup_Font_DataGrid_BookName", tahoma);
        QLabel *author = panel(setup, "Panel_Setup_addauthor_Font_ID", tahoma);
        QLabel *detail = panel(setup, "Panel_Setup_Font_Detail_Price", tahoma);
        QLabel *detailPixels = panel(setup, "Panel_Setup_Font_Detail_ISBN10", pixels);
        // Called after the labels exist, so the routine finds them by name and writes their
        // previews.
        SetBuiltInCaptions();

        // The preview is the font name, the point size in brackets, CRLF, then "Lorem ipsum" and
        // three to nine lowercase words. For the 8-point Tahoma panels it reads, for example,
        // "Tahoma [8]\r\nLorem ipsum dolor sit amet".
        const QRegularExpression sample(QStringLiteral("^Tahoma \\[8\\]\\r\\nLorem ipsum( [a-z]+){3,9}$"));
        for (QLabel *preview : {grid, author})
            QVERIFY2(sample.match(preview->text()).hasMatch(), qPrintable(preview->text()));
        // Detail panels show only name and size, without a sample line.
        QCOMPARE(detail->text(), QStringLiteral("Tahoma [8]"));
        // A pixel-sized font still shows a size in points, never -1.
        QVERIFY2(QRegularExpression(QStringLiteral("^Tahoma \\[[1-9][0-9]*\\]$"))
                     .match(detailPixels->text())
                     .hasMatch(),
                 qPrintable(detailPixels->text()));

        // Word counts vary between starts: 5 to 11 words in all.
        QSet<int> counts;
        // The 300 draws should turn up every count from 5 to 11, so seven distinct counts below
        // means the whole range occurred.
        for (int i = 0; i < 300; ++i) {
            const int words = int(LoremSample().split(' ').size());
            QVERIFY(words >= 5 && words <= 11);
            counts.insert(words);
        }
        QCOMPARE(counts.size(), 7);
    }

    void hintsSetAndClearTooltips()
    {
        TForm1 window;
        // The preset tooltip shows that SetBuiltInHints overwrites an existing tooltip rather than
        // only filling empty ones.
        auto *exit = window.findChild<QWidget *>("WUF_ImageLabel_Nav_Exit");
        exit->setToolTip("old");
        SetBuiltInHints();
        QCOMPARE(exit->toolTip(), QStringLiteral("Programm beenden"));
    }

    // Lines "Name.Property = text"; the 18 name fragments keep a component out (ISBN10 by "N1").
    void captionDumpFormatsAndExclusions()
    {
        TForm1 window;
        QWidget *books = window.page("TabSheet_books");
        // Adds a named button with caption and tooltip to the books page, which owns it.
        auto button = [books](const char *name, const char *text, const char *hint) {
            auto *b = new QPushButton(text, books);
            b->setObjectName(name);
            b->setToolTip(hint);
        };
        // Only this name is meant to pass; each of the other three holds a name fragment that
        // keeps it out of the dump.
        button("Button_Keep_Me", "Behalten", "Tipp");
        button("Button_Save_ISBN10", "ISBN", "");
        button("Button_About_Panel_Dummy_X", "Dummy", "");
        button("button_debug_x", "Debug", "");

        // As the checks below expect, the first flag adds .Hint lines, the second adds message
        // lines and the third puts a form header line first. keys and values hold the two halves
        // of each line.
        const TCaptionDump withHints = DumpComponentsByCaption(true, false, false);
        QVERIFY(withHints.lines.contains("Button_Keep_Me.Caption = Behalten"));
        QVERIFY(withHints.lines.contains("Button_Keep_Me.Hint = Tipp"));
        QVERIFY(withHints.keys.contains("Button_Keep_Me.Caption"));
        QVERIFY(withHints.values.contains("Behalten"));
        for (const QString &line : withHints.lines) {
            QVERIFY2(!line.startsWith("Button_Save_ISBN10") && !line.startsWith("Button_About_Panel_Dummy") &&
                         !line.startsWith("button_debug"),
                     qPrintable(line));
        }
        const TCaptionDump noHints = DumpComponentsByCaption(false, false, true);
        QVERIFY(!noHints.lines.contains("Button_Keep_Me.Hint = Tipp"));
        QVERIFY(noHints.lines.first().startsWith("[Form1] = ["));

        const TCaptionDump messages = DumpComponentsByCaption(false, true, false);
        // Each message must stay on one line, so a text with line breaks cannot spill over into
        // several dump lines.
        for (const QString &line : messages.lines)
            QVERIFY2(!line.contains('\n') && !line.contains('\r'), qPrintable(line));
        QVERIFY(messages.lines.contains("WUFLangString.Message_OK = OK"));
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestShellCaptions)
#include "test_shell_captions.moc"
