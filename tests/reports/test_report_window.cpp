/*
 * Starts the full program window on a catalogue in a temporary folder and uses the book list's
 * print command. The save dialog is replaced by a path provider and the printer by a handler that
 * inspects the report document. Results are read from the reportFinished signal, the recorded
 * messages and the written files. Both tests add their books or settings inside the
 * runInProgramWindow callback.
 */
#include "db/dbtesthelpers.h"

#include "app/mainwindow.h"
#include "base/appstate.h"
#include "pages/reports/printdialog.h"
#include "pages/reports/reportactions.h"
#include "reports/toolrun.h"
#include "support/programstart.h"
#include "ui/booklistbar.h"
#include "ui/dialogseam.h"
#include "ui/twuf_imagelabel.h"

#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

// The book list printed and exported from the running program, as a user reaches it: the left
// click on "Drucken", its right-click menu, the file dialog answered by the test, the messages.
class TestReportWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    TForm1 *m_window = nullptr;

    TReportActions *actions() const { return m_window->findChild<TReportActions *>(); }
    TWUF_ImageLabel *printLabel() const
    {
        return m_window->bookListBar()->label(QStringLiteral("WUF_ImageLabel_Nav_Print"));
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const DialogSeam::ShownMessage &m : DialogSeam::shownMessages())
            texts << m.message;
        return texts;
    }
    // Replaces the file dialog for every report kind with a fixed answer; an empty path stands for
    // a cancelled dialog.
    void answerSaveDialog(const QString &path)
    {
        actions()->setSavePathProvider([path](TReportKind, const QString &) { return path; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DialogSeam::reset();
        // Messages are recorded, not shown, so the window never waits for a click.
        DialogSeam::setNonInteractive(true);
    }

    void printLabelAndMenu()
    {
        runInProgramWindow(m_folder.path(), m_window, [this] {
            // One book with an ISBN and one whose title holds markup. The print texts must keep
            // the markup as plain text.
            QVERIFY(addBook(QStringLiteral("Der Name der Rose"), {{"book_isbn13", "9783161484100"}}) > 0);
            QVERIFY(addBook(QStringLiteral("<b>Fett</b>")) > 0);
            QVERIFY(actions());
            QVERIFY(qobject_cast<TForm_Print *>(kavuStartWindows().print));

            // The menu: heading, then the four items in the order of the program.
            QMenu *menu = m_window->findChild<QMenu *>(QStringLiteral("PopupMenu_nav_books_print"));
            QVERIFY(menu);
            QStringList names;
            QStringList captions;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                names << action->objectName();
                captions << action->text();
            }
            QCOMPARE(names, (QStringList{"MenuItem_Head_Print", "MenuItem_nav_books_print_pdf",
                                         "MenuItem_nav_books_print_xls", "MenuItem_nav_books_print_html",
                                         "MenuItem_nav_books_print_direct"}));
            QCOMPARE(captions.at(1), QStringLiteral("Als PDF speichern .."));
            // The label asks for a custom context menu, so a right click opens the menu checked
            // above.
            QCOMPARE(printLabel()->contextMenuPolicy(), Qt::CustomContextMenu);

            // A left click on "Drucken" prepares the preview of the whole list.
            int printedPages = 0;
            QStringList printedTexts;
            // Instead of printing, the handler counts the document's pages and collects the texts
            // of the first page.
            actions()->setPrinterHandler([&](QPrinter *printer, const TReportDocument &doc) {
                printedPages = int(doc.pages.size());
                for (const TReportText &t : doc.pages.first().texts)
                    printedTexts << t.text;
                return printer->fullPage();
            });
            QSignalSpy finished(actions(), &TReportActions::reportFinished);
            QTest::mouseClick(printLabel()->SubLabel(), Qt::LeftButton, {}, printLabel()->SubLabel()->rect().center());
            // QTRY_COMPARE because the preview from the click may finish after the click returns.
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.first().at(0).toBool(), true);
            QCOMPARE(printedPages, 1);
            QVERIFY(printedTexts.contains(QStringLiteral("Titel: <b>Fett</b>")));
            QVERIFY(printedTexts.contains(QStringLiteral("Seite 1 von 1")));

            // The PDF item writes the file behind the progress window and says so.
            const QString pdf = m_folder.filePath(QStringLiteral("liste.pdf"));
            answerSaveDialog(pdf);
            // Questions on, so the message that names the written file is shown.
            SetupData.General.CheckBox_Setup_LessQuestions = false;
            DialogSeam::clearRecords();
            menu->findChild<QAction *>(QStringLiteral("MenuItem_nav_books_print_pdf"))->trigger();
            // Triggering the PDF item finishes before trigger returns, so a plain QCOMPARE
            // suffices here.
            QCOMPARE(finished.count(), 2);
            QVERIFY(finished.last().at(0).toBool());
            QVERIFY(messages().value(0).contains(QStringLiteral("liste.pdf")));
            const ToolRun text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(text.out.contains(QStringLiteral("Titel: Der Name der Rose")));

            // The HTML item without a suffix gets one; the XLSX item too.
            answerSaveDialog(m_folder.filePath(QStringLiteral("liste")));
            menu->findChild<QAction *>(QStringLiteral("MenuItem_nav_books_print_html"))->trigger();
            QVERIFY(QFileInfo::exists(m_folder.filePath(QStringLiteral("liste.html"))));
            menu->findChild<QAction *>(QStringLiteral("MenuItem_nav_books_print_xls"))->trigger();
            QVERIFY(QFileInfo::exists(m_folder.filePath(QStringLiteral("liste.xlsx"))));

            // A cancelled file dialog writes nothing and reports nothing.
            DialogSeam::clearRecords();
            answerSaveDialog(QString());
            // A cancelled dialog still counts as success, but writes nothing and shows no message.
            QVERIFY(actions()->RunReport(false, 1));
            QVERIFY(messages().isEmpty());
        });
    }

    void failuresAreReported()
    {
        runInProgramWindow(m_folder.path(), m_window, [this] {
            DialogSeam::clearRecords();
            // A target that cannot be written: the user is told which file failed.
            const QString target = m_folder.filePath(QStringLiteral("fehlt/liste.pdf"));
            answerSaveDialog(target);
            // The unwritable target makes RunReport return false, with one message naming the
            // file.
            QVERIFY(!actions()->RunReport(false, 1));
            QCOMPARE(messages().size(), 1);
            QVERIFY(messages().first().contains(target));
            QVERIFY(!QFileInfo::exists(target));

            // A background file that is no picture: a warning, and the file is written with the
            // built-in picture.
            const QString fake = m_folder.filePath(QStringLiteral("kein-bild.jpg"));
            QFile file(fake);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kein Bild");
            file.close();
            SetupData.Print.CheckBox_Setup_PDFExport_Background = true;
            SetupData.Print.WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose = fake;
            // Fewer questions are on, yet the picture warning is still shown: exactly one message.
            SetupData.General.CheckBox_Setup_LessQuestions = true;
            DialogSeam::clearRecords();
            const QString pdf = m_folder.filePath(QStringLiteral("hintergrund.pdf"));
            answerSaveDialog(pdf);
            QVERIFY(actions()->RunReport(false, 1));
            QCOMPARE(messages().size(), 1);
            QVERIFY(messages().first().contains(QStringLiteral("kein-bild.jpg")));
            QVERIFY(QFileInfo::exists(pdf));
            // Turned off again, so the bad background file does not affect later tests.
            SetupData.Print.CheckBox_Setup_PDFExport_Background = false;
        });
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
