/*
 * Drives the main window's page navigation, the Tab handling of the batch ISBN field and the
 * flashing of the add-shelf button. It also covers proportional panel widths, placeholder panels
 * and the ticker on navigation tiles. initTestCase sets the animation scale to zero and builds one
 * shared window. It adds named controls to the batch and shelf pages and waits until the window is
 * exposed, so focus and hover events reach it. Tests run in declaration order on that window. Each
 * navigation row first returns to the books page so that every row starts from the same state.
 */
#include "base/kavuclock.h"
#include "base/appstate.h"
#include "base/kavucolor.h"
#include "app/mainwindow.h"
#include "ui/kavupage.h"
#include "db/database.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Page navigation, the Tab filter of the batch field and the shelf-button flashing, on the real frame.
class TestShellNavigation : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    std::unique_ptr<TForm1> m_window;

    // Returns null when no image label has that name.
    TWUF_ImageLabel *label(const QString &name) const { return m_window->findChild<TWUF_ImageLabel *>(name); }
    // Object name of the page the page control shows now.
    QString currentPage() const { return m_window->pageControl()->currentWidget()->objectName(); }

private slots:
    void initTestCase()
    {
        // Set first so that fades and countdowns finish at once instead of waiting.
        KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
        QVERIFY(m_folder.isValid());
        DialogSeam::setNonInteractive(true);
        InitSetupData(m_folder.path());
        InitTableRegistry();
        m_window = std::make_unique<TForm1>();
        // Stand-ins for the batch page's controls, under their real names.
        QWidget *batch = m_window->page("TabSheet_addbatch");
        auto *layout = new QVBoxLayout(batch);
        auto *field = new TWUF_WatermarkEdit(batch);
        field->setObjectName("WUF_WatermarkEdit_BatchISBN");
        auto *other = new QLineEdit(batch);
        other->setObjectName("Edit_other");
        auto *focusOption = new QCheckBox(batch);
        focusOption->setObjectName("CheckBox_addBatch_Focus");
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(focusOption);
        // Named as the shelf page's add button, so the flashing test can find it and read its
        // palette.
        auto *shelfButton = new QFrame(m_window->page("TabSheet_regal_fach"));
        shelfButton->setObjectName("Panel_regal_add");
        m_window->show();
        // The focus and key tests below need the window actually on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        CloseDatabase();
    }

    void startsOnBooksPageWithBooksLabelLocked()
    {
        QVERIFY(!StartupRunning);
        // The books page is the start page: its tile is locked highlighted and disabled because
        // that page already shows.
        QCOMPARE(currentPage(), QStringLiteral("TabSheet_books"));
        QVERIFY(label("WUF_ImageLabel_Nav_Book")->lockHover());
        QVERIFY(!label("WUF_ImageLabel_Nav_Book")->isEnabled());
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->LabelCaption(), QStringLiteral("Bücher"));
        QCOMPARE(label("WUF_ImageLabel_Nav_Exit")->toolTip(), QStringLiteral("Programm beenden"));
    }

    void navigation_data()
    {
        // Columns: the tile clicked, the page expected afterwards, whether the books tile is then
        // enabled and locked, and whether the clicked tile stays locked.
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("booksEnabled");
        QTest::addColumn<bool>("booksLocked");
        QTest::addColumn<bool>("senderLocked");
        // A page label stays highlighted; the books label is enabled again.
        QTest::newRow("add book") << "WUF_ImageLabel_Nav_BookAdd"
                                  << "TabSheet_addbook" << true << false << true;
        QTest::newRow("batch") << "WUF_ImageLabel_Nav_BookAddBatch"
                               << "TabSheet_addbatch" << true << false << true;
        QTest::newRow("edit") << "WUF_ImageLabel_Nav_BookEdit"
                              << "TabSheet_bookedit" << true << false << true;
        QTest::newRow("authors") << "WUF_ImageLabel_Nav_Author"
                                 << "TabSheet_addauthor" << true << false << true;
        QTest::newRow("publishers") << "WUF_ImageLabel_Nav_Publisher"
                                    << "TabSheet_addpublisher" << true << false << true;
        QTest::newRow("shelves") << "WUF_ImageLabel_Nav_Regal"
                                 << "TabSheet_regal_fach" << true << false << true;
        QTest::newRow("setup") << "WUF_ImageLabel_Nav_Setup"
                               << "TabSheet_setup" << true << false << true;
        QTest::newRow("help") << "WUF_ImageLabel_Nav_Help"
                              << "TabSheet_help" << true << false << true;
        QTest::newRow("books") << "WUF_ImageLabel_Nav_Book"
                               << "TabSheet_books" << true << true << true;
        // The book-list actions hand the highlight back to the books label and disable it.
        QTest::newRow("lend") << "WUF_ImageLabel_Nav_Borrow"
                              << "TabSheet_books" << false << true << false;
        QTest::newRow("return") << "WUF_ImageLabel_Nav_Retrieve"
                                << "TabSheet_books" << false << true << false;
        QTest::newRow("print") << "WUF_ImageLabel_Nav_Print"
                               << "TabSheet_books" << false << true << false;
    }

    void navigation()
    {
        QFETCH(QString, sender);
        QFETCH(QString, page);
        QFETCH(bool, booksEnabled);
        QFETCH(bool, booksLocked);
        QFETCH(bool, senderLocked);
        // Start each case from another page, as a user would.
        m_window->Nav_Main_Click(label("WUF_ImageLabel_Nav_Book"));
        TWUF_ImageLabel *target = label(sender);
        QVERIFY(target);
        // Lending and return open their dialog modally: the user cancels it.
        QTimer closer;
        // The timer is started before the emit because a modal dialog runs its own event loop
        // inside the click; the timer fires from that loop every 20 ms and rejects the dialog, so
        // the emit returns.
        connect(&closer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(20);
        emit target->clicked();
        closer.stop();
        QCOMPARE(currentPage(), page);
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->isEnabled(), booksEnabled);
        QCOMPARE(label("WUF_ImageLabel_Nav_Book")->lockHover(), booksLocked);
        QCOMPARE(target->lockHover(), senderLocked);
        // The return label follows the current book after a return; here no book is lent.
        QCOMPARE(target->isEnabled(), sender != QLatin1String("WUF_ImageLabel_Nav_Retrieve"));
        // After every click exactly one navigation tile is locked.
        int locked = 0;
        for (TWUF_ImageLabel *each : m_window->navigationLabels())
            locked += each->lockHover() ? 1 : 0;
        QCOMPARE(locked, 1);
    }

    void helpShowsFirstArticle()
    {
        // The viewer's content is read through two property names, and either one being non-empty
        // counts as an article shown.
        emit label("WUF_ImageLabel_Nav_Help")->clicked();
        auto *viewer = m_window->findChild<QWidget *>("HtmlViewer_help_main");
        QVERIFY(viewer);
        QVERIFY(!viewer->property("html").toString().isEmpty() ||
                !viewer->property("plainText").toString().isEmpty());
    }

    void tabStaysInBatchFieldOnlyWithFocusOption()
    {
        emit label("WUF_ImageLabel_Nav_BookAddBatch")->clicked();
        auto *field = m_window->findChild<QLineEdit *>("WUF_WatermarkEdit_BatchISBN");
        auto *option = m_window->findChild<QCheckBox *>("CheckBox_addBatch_Focus");
        // The window must be active for setFocus to take effect, and QTRY waits until the focus
        // change has arrived.
        m_window->activateWindow();
        option->setChecked(true);
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // With the focus option checked, Tab is kept in the batch field.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);

        option->setChecked(false);
        field->setFocus();
        // With the option cleared, Tab moves focus on to the next control.
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != field);
    }

    void shelfButtonFlashesFourTimesAndRests()
    {
        auto *button = m_window->findChild<QWidget *>("Panel_regal_add");
        // Colour value the button returns to after flashing, compared as a kavuColorValue integer
        // like the flash colour below.
        const int rest = 14811135;
        // Raising the flag with a zeroed counter starts a flash run; the window clears the flag
        // itself and leaves the counter at zero.
        SetupData.MainForm.flackern_regal_add = true;
        SetupData.MainForm.flackern_regal_add_counter = 0;
        // Waits until the flash colour shows at least once.
        QTRY_COMPARE(kavuColorValue(button->palette().color(button->backgroundRole())), 14798079);
        // Waits up to 2500 ms for the four flashes to end.
        QTRY_VERIFY_WITH_TIMEOUT(!SetupData.MainForm.flackern_regal_add, 2500);
        QCOMPARE(SetupData.MainForm.flackern_regal_add_counter, 0);
        QCOMPARE(kavuColorValue(button->palette().color(button->backgroundRole())), rest);
    }

    // Proportional rows round to the nearest integer with halves to even; pages without a layout
    // take plain stand-ins under the real names.
    void proportionalRowsRoundHalvesToEven()
    {
        // Each row gives a page, a panel name, the page width and the panel width expected after
        // the proportional layout.
        struct Row
        {
            const char *page;
            const char *panel;
            int pageWidth;
            int expected;
        };
        // 1003/2 = 501.5 rounds to even 502, and 1001/2 = 500.5 rounds to even 500. 1001/3 ≈
        // 333.67 gives 334 and 1000/3 ≈ 333.33 gives 333.
        const Row rows[] = {
            {"TabSheet_regal_fach", "Panel_dummy_regal", 1003, 502},    // 501.5
            {"TabSheet_regal_fach", "Panel_dummy_regal", 1001, 500},    // 500.5
            {"TabSheet_addauthor", "Panel_dummy_author", 1001, 334},    // 333.67
            {"TabSheet_addpublisher", "Panel_dummy_verlag", 1000, 333}, // 333.33
        };
        for (const Row &row : rows) {
            QWidget *page = m_window->page(row.page);
            auto *panel = page->findChild<QWidget *>(row.panel);
            // A page without that panel gets a plain widget under the name, so the layout has
            // something to size.
            if (!panel) {
                panel = new QWidget(page);
                panel->setObjectName(row.panel);
            }
            page->resize(row.pageWidth, 400);
            // Runs after the resize so the layout reads the new page width.
            m_window->applyProportionalLayout();
            QVERIFY2(
                panel->width() == row.expected,
                qPrintable(
                    QStringLiteral("%1 at %2: %3").arg(row.panel).arg(row.pageWidth).arg(panel->width())));
        }
    }

    // Placeholder panels of the main window lose caption, tooltip and frame at the first showing.
    void placeholderPanelsLoseTheirFrames()
    {
        auto *filter = m_window->findChild<QFrame *>("Panel_dummy_books_filter");
        QVERIFY(filter);
        QCOMPARE(filter->frameShape(), QFrame::NoFrame);
        QVERIFY(filter->toolTip().isEmpty());
    }

    // A caption that fits its tile stays still on hover; only a clipped one runs as a ticker.
    void navigationTickerOnlyForClippedCaptions()
    {
        TWUF_ImageLabel *tile = label("WUF_ImageLabel_Nav_BookAdd");
        const QString caption = tile->LabelCaption();
        // Local, scene and global positions all lie inside the tile. Events are sent directly, so
        // the result does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile, &enter);
        QVERIFY(!tile->isMarqueeRunning());
        QApplication::sendEvent(tile, &leave);

        // A caption too long for the tile, so hovering starts the ticker and leaving stops it.
        tile->setLabelCaption(QStringLiteral("Ein neues Buch mit sehr langem Namen"));
        QApplication::sendEvent(tile, &enter);
        QVERIFY(tile->isMarqueeRunning());
        QApplication::sendEvent(tile, &leave);
        QVERIFY(!tile->isMarqueeRunning());
        // Restores the caption so later tests see the usual text.
        tile->setLabelCaption(caption);
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestShellNavigation)
#include "test_shell_navigation.moc"
