/*
 * Tests lending, returning and editing through the real main window, started the way the program
 * starts. runInWindow starts the program in a temporary folder, which sets m_window, and then runs
 * the scenario inside it. The helpers find navigation labels by object name and click their
 * sub-label the way a user would. Other helpers read the book list's counter, the detail panel's
 * last build and stored column values. The tests check the database, the recorded messages, the
 * counter, the detail panel and the labels' enabled and bold state after each step. They also
 * check the author selection dialog and dragging dialogs by their caption bar. Screenshots are
 * taken only when KAVU_SCREENSHOT_DIR is set.
 */
#include "base/kavuclock.h"
#include "db/dbtesthelpers.h"
#include "lendingtesthelpers.h"

#include "app/application.h"
#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "app/mainwindow.h"
#include "pages/catalogue/bookspage.h"
#include "pages/catalogue/detailpanel.h"
#include "pages/catalogue/editbookpage.h"
#include "pages/lending/borrowdialog.h"
#include "ui/dialogcaptionbar.h"
#include "pages/refdata/selectauthordialog.h"
#include "settings/langtable.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Lending, return and editing driven from the navigation labels of the real main window, started
// as the program starts; the book list's counter and detail panel must follow every change.
class TestLendingWindow : public QObject
{
    Q_OBJECT
private:
    // A single temporary folder that lives as long as the test object; every runInWindow call
    // starts the program in it.
    QTemporaryDir m_folder;
    // Nothing but runInProgramWindow sets this. The helpers below use it without a null check, so
    // they work only inside a scenario.
    TForm1 *m_window = nullptr;

    // Starts the program in the test's folder; the scenario runs once the main window is up.
    void runInWindow(const std::function<void()> &scenario)
    {
        runInProgramWindow(m_folder.path(), m_window, scenario);
    }

    TWUF_ImageLabel *navLabel(const char *name) const
    {
        // findChild returns null when no label has that object name; clickNav checks for this.
        return m_window->findChild<TWUF_ImageLabel *>(QLatin1String(name));
    }
    void clickNav(const char *name) const
    {
        TWUF_ImageLabel *label = navLabel(name);
        // QVERIFY2 returns from this helper only, not from the calling test, but the failure is
        // still recorded and names the label.
        QVERIFY2(label, name);
        QVERIFY2(label->isEnabled(), name);
        clickImageLabel(label);
    }
    // The image label reacts to clicks on its picture or caption, not on its frame.
    static void clickImageLabel(TWUF_ImageLabel *label)
    {
        QWidget *target = label->SubLabel();
        // A hidden sub-label would never get the click, so the test fails here instead of silently
        // doing nothing.
        QVERIFY(target && target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    BooksPage *booksPage() const
    {
        // qobject_cast gives null if the tab under that object name is not a BooksPage.
        return qobject_cast<BooksPage *>(m_window->page(QStringLiteral("TabSheet_books")));
    }
    QString detailText() const
    {
        // Joining all lines of the last build lets one contains() search the whole panel.
        return booksPage()->detailPanel()->lastBuild().lines.join(QLatin1Char('\n'));
    }
    QString counterText() const { return m_window->bookListBar()->counter()->HTMLText(); }
    QString stored(qint64 id, const char *column) const
    {
        KavuTable *books = dbTable(KT_Books);
        // Reads through the books table by id. A NULL comes back as an empty string via toString,
        // so here NULL and empty look the same.
        return books->fetchValue(id, books->fieldIndex(QLatin1String(column))).toString();
    }
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const DialogSeam::ShownMessage &m : DialogSeam::shownMessages())
            texts << m.caption + QLatin1Char('|') + m.message;
        return texts;
    }
    // The main window with the dimming overlay and the modal dialog painted where it stands.
    void saveScreenshot(QWidget *dialog, const QString &file) const
    {
        const QString folder = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QTest::qWait(300); // the overlay's fade-in
        QPixmap shot = m_window->grab();
        if (dialog) {
            QPainter painter(&shot);
            // A modal dialog is a separate window and is missing from the main window's grab. It
            // is painted at its own position, mapped from screen coordinates into the window's
            // coordinates.
            painter.drawPixmap(m_window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))), dialog->grab());
        }
        shot.save(folder + QLatin1Char('/') + file);
    }

private slots:
    void initTestCase()
    {
        KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
        // Every scenario starts the program in m_folder, so the test stops early if the folder
        // could not be made.
        QVERIFY(m_folder.isValid());
        DialogSeam::reset();
        // The seam is reset once for the whole run; each scenario clears only its records before
        // the step it checks.
        DialogSeam::setNonInteractive(true);
    }

    void lendReturnAndEditFromNavigation()
    {
        runInWindow([this] {
            SetupData.General.CheckBox_Setup_LessQuestions = false;
            SetupData.General.CheckBox_Setup_FastRetrieve = false;
            const qint64 first = addBook(QStringLiteral("Der Schwarm"));
            const qint64 book = addBook(QStringLiteral("Momo"));
            QVERIFY(first > 0 && book > 0);
            KavuTable *books = dbTable(KT_Books);
            QVERIFY(books->moveToId(book));
            // QTRY_VERIFY polls until the counter shows the two books, since it may update later
            // than the insert.
            QTRY_VERIFY(counterText().contains(QStringLiteral("<b>2</b> [2]")));
            // The return label stays disabled while the current book is not lent.
            QVERIFY(!navLabel("WUF_ImageLabel_Nav_Retrieve")->isEnabled());

            // Lend.
            DialogSeam::clearRecords();
            auto lend = answerNextDialog<TForm_BorrowRetrieve>([this](TForm_BorrowRetrieve *d) {
                QCOMPARE(
                    d->findChild<TDialogCaptionBar *>(QStringLiteral("Panel_BorrowRetrieve_Caption"))->text(),
                    QStringLiteral("Buch ausborgen .."));
                QTest::keyClicks(d->nameEdit(), QStringLiteral("Anna Muster"));
                d->calendar()->setSelectedDate(QDate(2024, 7, 12));
                saveScreenshot(d, QStringLiteral("window_lend.png"));
                QTest::mouseClick(d->okButton(), Qt::LeftButton);
            });
            // Clicking the label opens the dialog, and the queued handler fills it in and
            // confirms.
            clickNav("WUF_ImageLabel_Nav_Borrow");
            QVERIFY(lend->seen);
            QCOMPARE(stored(book, "book_borrowto"), QStringLiteral("Anna Muster"));
            QCOMPARE(stored(book, "book_borrowdate"), QStringLiteral("2024-07-12"));
            QCOMPARE(shownMessages(),
                     QStringList{QStringLiteral("Buch erfolgreich verborgt|Das Buch wurde ausgeliehen!")});
            // After the lend, the current record is still the lent book, and the detail panel and
            // counter follow the change.
            QCOMPARE(books->currentId(), book);
            QVERIFY(detailText().contains(QStringLiteral("Anna Muster")));
            QVERIFY(counterText().contains(QStringLiteral("<b>2</b> [2]")));
            TWUF_ImageLabel *retrieve = navLabel("WUF_ImageLabel_Nav_Retrieve");
            QVERIFY(retrieve->isEnabled());
            // Once the book is lent, the return label turns enabled and its caption bold.
            QVERIFY(retrieve->SubLabel()->font().bold());

            // Return through the dialog.
            DialogSeam::clearRecords();
            auto back = answerNextDialog<TForm_BorrowRetrieve>([this](TForm_BorrowRetrieve *d) {
                QCOMPARE(
                    d->findChild<TDialogCaptionBar *>(QStringLiteral("Panel_BorrowRetrieve_Caption"))->text(),
                    QStringLiteral("Buch zurückbekommen .."));
                QCOMPARE(
                    d->findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_RetrieveName"))->HTMLText(),
                    QStringLiteral("Anna Muster"));
                QCOMPARE(d->findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_RetrieveBookName"))
                             ->HTMLText(),
                         QStringLiteral("Momo"));
                saveScreenshot(d, QStringLiteral("window_retrieve.png"));
                // The toggle is clicked through its sub-label like a user, not by calling its
                // click handler directly.
                clickImageLabel(d->retrieveToggle());
                QVERIFY(d->resultRetrieve());
                saveScreenshot(d, QStringLiteral("window_retrieve_confirmed.png"));
                QTest::mouseClick(d->okButton(), Qt::LeftButton);
            });
            clickNav("WUF_ImageLabel_Nav_Retrieve");
            QVERIFY(back->seen);
            QCOMPARE(stored(book, "book_borrowto"), QString());
            QCOMPARE(stored(book, "book_borrowdate"), QString());
            QCOMPARE(shownMessages(),
                     QStringList{QStringLiteral("Buch ist wieder da|Das Buch wurde wieder zurückgegeben")});
            QVERIFY(!detailText().contains(QStringLiteral("Anna Muster")));
            // The navigation state followed: the return label is plain and disabled again.
            QVERIFY(!navLabel("WUF_ImageLabel_Nav_Retrieve")->SubLabel()->font().bold());
            QVERIFY(!navLabel("WUF_ImageLabel_Nav_Retrieve")->isEnabled());

            // Edit: the page shows the current book; saving updates the list and the detail panel.
            clickNav("WUF_ImageLabel_Nav_BookEdit");
            // The edit label switches the page control to the book edit tab.
            QCOMPARE(m_window->pageControl()->currentWidget()->objectName(),
                     QStringLiteral("TabSheet_bookedit"));
            auto *page = qobject_cast<EditBookPage *>(m_window->page(QStringLiteral("TabSheet_bookedit")));
            QVERIFY(page);
            // The ID panel's "text" property shows the current book's id as a number.
            QCOMPARE(
                page->findChild<QWidget *>(QStringLiteral("Panel_editbook_ID"))->property("text").toString(),
                QString::number(book));
            TWUF_WatermarkEdit *title = page->field(QStringLiteral("WUF_WatermarkEdit_editbook_bookname"));
            QCOMPARE(title->text(), QStringLiteral("Momo"));
            title->setText(QStringLiteral("Momo oder die Zeitdiebe"));
            page->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_lastname"))
                ->setText(QStringLiteral("Ende"));
            page->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_firstname"))
                ->setText(QStringLiteral("Michael"));
            saveScreenshot(nullptr, QStringLiteral("window_editbook.png"));
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("Panel_editbook_save")),
                              Qt::LeftButton);
            QCOMPARE(stored(book, "book_name"), QStringLiteral("Momo oder die Zeitdiebe"));
            QCOMPARE(books->currentId(), book);
            QVERIFY(detailText().contains(QStringLiteral("Momo oder die Zeitdiebe")));
            QVERIFY(detailText().contains(QStringLiteral("Ende")));
            QVERIFY(counterText().contains(QStringLiteral("<b>2</b> [2]")));
            // The records were last cleared before the return, so its one message is all there is,
            // and saving added nothing.
            QVERIFY(shownMessages().size() == 1); // nothing new from the save
        });
    }

    void ambiguousAuthorAsksOverTheWindow()
    {
        runInWindow([this] {
            // The author choice must still appear with LessQuestions switched on.
            SetupData.General.CheckBox_Setup_LessQuestions = true;
            KavuTable *authors = dbTable(KT_Authors);
            qint64 wanted = -1;
            // Two authors with the same last name make the name ambiguous. wanted keeps the id of
            // the last one posted, Heinrich.
            for (const char *first : {"Thomas", "Heinrich"}) {
                QVERIFY(authors->append());
                authors->setValue(QStringLiteral("author_lastname"), QStringLiteral("Mann"));
                authors->setValue(QStringLiteral("author_firstname"), QLatin1String(first));
                QVERIFY(authors->post());
                wanted = authors->lastPostedId();
            }
            const qint64 book = addBook(QStringLiteral("Der Untertan"));
            QVERIFY(dbTable(KT_Books)->moveToId(book));
            clickNav("WUF_ImageLabel_Nav_BookEdit");
            auto *page = qobject_cast<EditBookPage *>(m_window->page(QStringLiteral("TabSheet_bookedit")));
            page->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_lastname"))
                ->setText(QStringLiteral("Mann"));
            auto choose = answerNextDialog<TForm_SelectAuthor>([this, wanted](TForm_SelectAuthor *d) {
                // A header row plus one row per "Mann" gives three rows. Column 0 holds the id,
                // and row 2 is Heinrich, whose id must equal wanted.
                QCOMPARE(d->grid()->GetRowCount(), 3);
                QCOMPARE(d->grid()->GetColCount(), 8);
                QCOMPARE(d->grid()->Cells(1, 0), QStringLiteral("Nachname"));
                QCOMPARE(d->grid()->Cells(7, 0), GetLangString(QStringLiteral("table_author_remarks")));
                QCOMPARE(d->grid()->Cells(2, 2), QStringLiteral("Heinrich"));
                saveScreenshot(d, QStringLiteral("window_selectauthor.png"));
                d->grid()->setRow(2);
                QCOMPARE(d->grid()->Cells(0, 2), QString::number(wanted));
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Panel_selectAuthor_OK")),
                                  Qt::LeftButton);
            });
            // The save slot is called directly; the ambiguous last name makes it ask, and the
            // queued handler picks the author.
            page->Panel_editbook_saveClick();
            QVERIFY(choose->seen);
            // book_author holds the chosen author's id.
            QCOMPARE(stored(book, "book_author"), QString::number(wanted));
            QVERIFY(
                booksPage()->detailPanel()->lastBuild().lines.join(' ').contains(QStringLiteral("Heinrich")));
        });
    }

    // Both dialogs of the run carry the shared caption bar under their own names, and it drags them.
    void captionBarsDragTheirDialogs()
    {
        runInWindow([] {
            struct Case
            {
                QDialog *dialog;
                const char *bar;
            };
            for (const Case &c : {Case{kavuStartWindows().borrowRetrieve, "Panel_BorrowRetrieve_Caption"},
                                  Case{kavuStartWindows().selectAuthor, "Panel_selectAuthor_Caption"}}) {
                QVERIFY(c.dialog);
                auto *bar = c.dialog->findChild<TDialogCaptionBar *>(QLatin1String(c.bar));
                QVERIFY2(bar, c.bar);
                // Exactly one caption bar per dialog, so findChild cannot pick a different one.
                QCOMPARE(c.dialog->findChildren<TDialogCaptionBar *>().size(), 1);
                // Small and near the screen's corner, so keeping it on the screen changes nothing.
                const QSize size = c.dialog->size();
                c.dialog->resize(400, 300);
                c.dialog->move(c.dialog->screen()->availableGeometry().topLeft() + QPoint(20, 20));
                c.dialog->show();
                // The deleter only hides the dialog, and it does so even when a failing check
                // leaves the loop early; the dialog itself is not deleted.
                const std::unique_ptr<QDialog, void (*)(QDialog *)> hide(c.dialog,
                                                                         [](QDialog *d) { d->hide(); });
                QVERIFY(QTest::qWaitForWindowExposed(c.dialog));
                const QPoint before = c.dialog->pos();
                const QPoint start = bar->rect().center();
                // A move carries no button of its own but reports the left button as held; press
                // and release carry the left button.
                auto send = [bar](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
                    QMouseEvent event(type, local, bar->mapToGlobal(local),
                                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
                    QApplication::sendEvent(bar, &event);
                };
                send(QEvent::MouseButtonPress, start, Qt::LeftButton);
                send(QEvent::MouseMove, start + QPoint(40, 30), Qt::LeftButton);
                send(QEvent::MouseButtonRelease, start + QPoint(40, 30), Qt::NoButton);
                // The dialog must move by the same offset as the mouse, 40 by 30. QTRY gives the
                // move time to take effect.
                QTRY_COMPARE(c.dialog->pos(), before + QPoint(40, 30));
                c.dialog->resize(size);
            }
            // The select author dialog's caption bar shows its own text.
            QCOMPARE(kavuStartWindows().selectAuthor->findChild<TDialogCaptionBar *>()->text(),
                     QStringLiteral("Autor bearbeiten"));
        });
    }
};

QTEST_MAIN(TestLendingWindow)
#include "test_lending_window.moc"
