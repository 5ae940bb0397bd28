/*
 * Qt Test suite for the books page of the main window, driven through its slots, synthetic input
 * events and the global SetupData switches. Before every test, init opens a fresh database in its
 * own numbered folder under one temporary directory, fills it with a small catalogue of authors,
 * publishers, a shelf and five books, then builds a TForm1 and looks up its books page. cleanup
 * deletes the form and closes the database again. Checks read the table position, the counter's
 * HTML, the detail panel's built lines and what DialogSeam recorded instead of showing dialogs.
 * Tests that change SetupData switches put them back before returning, because those globals
 * outlive each test.
 */
#include "base/kavuclock.h"
#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "app/mainwindow.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/catalogue/bookspage.h"
#include "features/catalogue/detaillines.h"
#include "pages/catalogue/detailpanel.h"
#include "db/booktablemodel.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "ui/captionapply.h"
#include "ui/resources.h"
#include "settings/langtable.h"
#include "settings/setupio.h"
#include "ui/dialogseam.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QPainter>
#include <QScrollBar>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks a table up in the global table registry by its KT_ index; the index is cast to size_t for
// the container lookup and is not range-checked here.
KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Appends one row, sets each map entry by column name and posts it. Returns the posted row's id,
// or -1 if either append or post fails. Callers in fillCatalogue do not check for -1.
qint64 addRow(int index, const QVariantMap &values)
{
    KavuTable *t = table(index);
    if (!t->append())
        return -1;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        t->setValue(it.key(), it.value());
    return t->post() ? t->lastPostedId() : -1;
}

// Collects the book-name column of every row the books table currently shows, in display order, so
// filter results can be compared as a plain list.
QStringList visibleTitles()
{
    QStringList titles;
    KavuTable *books = table(KT_Books);
    for (int i = 0; i < books->rowCount(); ++i)
        titles << books->visibleRow(i).at(BC_book_name).toString();
    return titles;
}

} // namespace

class TestBooksPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filter_data();
    void filter();
    void counterAndMoveButtons();
    void emptyListDisablesNavigation();
    void rightClickOpensMenuOnlyOnCells();
    void detailValues();
    void hiddenLineStaysInCopiedText();
    void ratingHoverAndClick();
    void coverButtons();
    void gridCellTextX_data();
    void gridCellTextX();
    void counterText();
    void filterPanelAtStartAndCaptions();
    void indicatorKeepsStandardLookWithoutColours();
    void detailLinePaintingUsesClientArea();
    void detailWidthStaysAcrossVisits();
    void coverSizeWithoutThousandsSeparator();
    void largeCoverToggle();
    void savedBookBecomesCurrent();
    void deleteBook_data();
    void deleteBook();
    void screenshot();

private:
    // Writes the fixture catalogue that every test starts from; the book ids land in m_ids.
    void fillCatalogue();
    // Sets the six option boxes and the enable box, applies them, then types the text into the
    // filter field.
    void setFilter(const QString &text, const QStringList &options, bool enabled = true);
    // Finds a navigation-bar label by its object name; a missing name yields whatever label()
    // returns for it.
    TWUF_ImageLabel *barLabel(const char *name) const
    {
        return m_form->bookListBar()->label(QString::fromLatin1(name));
    }
    // The counter's raw HTML, e.g. "Datensatz: <b>1</b> [5]" for record 1 of 5.
    QString counter() const { return m_form->bookListBar()->counter()->HTMLText(); }

    // Holds every run folder plus the cover files written by coverButtons; it lives for the whole
    // test case.
    QTemporaryDir m_dir;
    // Owned by the test: created in init and deleted in cleanup.
    TForm1 *m_form = nullptr;
    // Points into m_form and is never deleted on its own; cleanup clears it with the form.
    BooksPage *m_page = nullptr;
    // Book ids by title, so a test can move to a book without depending on its row position;
    // cleared after each test.
    QHash<QString, qint64> m_ids;
};

void TestBooksPage::initTestCase()
{
    // Scale 0 makes animated steps finish at once, so checks right after a click see the final
    // state.
    KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
    QVERIFY(m_dir.isValid());
    initKavuResources();
    // Settings are set up inside the temporary directory, so nothing the run writes lands outside
    // it.
    InitSetupData(m_dir.path());
    setupRead(m_dir.filePath(QStringLiteral("none.xml")));
    DialogSeam::setNonInteractive(true);
}

// Each call gets the next number from the static counter: the first test uses run1/, the second
// run2/, so no test reuses a database file left by another.
void TestBooksPage::init()
{
    static int run = 0;
    const QString folder = m_dir.filePath(QStringLiteral("run%1/").arg(++run));
    QDir().mkpath(folder);
    // Both the database and its tables must open. Otherwise the failure message carries the
    // database's last error text.
    QVERIFY2(OpenDatabase(folder) && OpenTables(), qPrintable(MyABS_Database.aLastError));
    fillCatalogue();
    // The frame's first showing opens the catalogue of the settings: this one.
    SetupData.MainForm.aDBPath = folder;
    // The flag stays set while the form is built, the page is bound and the panel is laid out, and
    // it is cleared before the move to the first row.
    StartupRunning = true;
    m_form = new TForm1;
    // The page is reached through the form by its tab name; the cast returns null if the tab holds
    // another type, which the next check catches.
    m_page = qobject_cast<BooksPage *>(m_form->page(QStringLiteral("TabSheet_books")));
    QVERIFY(m_page);
    m_form->pageControl()->setCurrentIndex(0);
    m_page->bindTables();
    m_page->SetGridCaptions();
    // All detail parts are switched on before LayoutDetailPanel, so every test sees text, image,
    // memo and rating.
    SetupData.MainForm.CheckBox_nav_books_showdetail = true;
    SetupData.Detail.CheckBox_Setup_ShowDetailText = true;
    SetupData.Detail.CheckBox_Setup_ShowDetailImage = true;
    SetupData.Detail.CheckBox_Setup_ShowDetailMemo = true;
    SetupData.Detail.CheckBox_Setup_ShowDetailRating = true;
    m_page->detailPanel()->LayoutDetailPanel();
    StartupRunning = false;
    // The first row is made current, which is why tests expect record 1 and a counter of "<b>1</b>
    // [5]".
    table(KT_Books)->first();
    // reset is followed by setting non-interactive mode again, so each test starts with empty
    // records of questions and messages and still never blocks on a dialog.
    DialogSeam::reset();
    DialogSeam::setNonInteractive(true);
}

void TestBooksPage::cleanup()
{
    // The form goes before CloseDatabase, while its page can still reach the tables it is bound
    // to.
    delete m_form;
    m_form = nullptr;
    m_page = nullptr;
    CloseDatabase();
    m_ids.clear();
}

// The data covers the cases the tests need. One author has both years, one has no years, one has
// only a death year. One publisher has a location and a year, the other has neither. There is one
// lent book and one book whose publisher id 999 points at no publisher row.
void TestBooksPage::fillCatalogue()
{
    const qint64 mueller = addRow(KT_Authors, {{"author_lastname", "Müller"},
                                               {"author_firstname", "Hans"},
                                               {"author_birthdate", "1900"},
                                               {"author_deathdate", "1980"}});
    const qint64 herbert =
        addRow(KT_Authors, {{"author_lastname", "Herbert"}, {"author_firstname", "Frank"}});
    const qint64 mann = addRow(KT_Authors, {{"author_lastname", "Mann"}, {"author_deathdate", "1955"}});
    const qint64 rowohlt = addRow(KT_Publishers, {{"publisher_name", "Rowohlt"},
                                                  {"publisher_location", "Hamburg"},
                                                  {"publisher_foundingyear", "1908"}});
    const qint64 heyne = addRow(KT_Publishers, {{"publisher_name", "Heyne"}});
    const qint64 shelf = addRow(KT_Shelves, {{"regal_name", "Wohnzimmer"}});
    m_ids["Über Land"] = addRow(KT_Books, {{"book_name", "Über Land"},
                                           {"book_author", mueller},
                                           {"book_publisher", rowohlt},
                                           {"book_regal", shelf},
                                           {"book_rating", 4}});
    m_ids["Dune"] = addRow(KT_Books, {{"book_name", "Dune"},
                                      {"book_author", herbert},
                                      {"book_publisher", heyne},
                                      {"book_borrowto", "Anna"},
                                      {"book_borrowdate", "2024-07-12"}});
    m_ids["Dune Messiah"] = addRow(KT_Books, {{"book_name", "Dune Messiah"}, {"book_author", herbert}});
    m_ids["ueber Leben"] = addRow(KT_Books, {{"book_name", "ueber Leben"}, {"book_publisher", 999}});
    m_ids["Der Zauberberg"] = addRow(KT_Books, {{"book_name", "Der Zauberberg"}, {"book_author", mann}});
}

void TestBooksPage::setFilter(const QString &text, const QStringList &options, bool enabled)
{
    // Every option box is set on each call, not only the named ones, so options from an earlier
    // data row cannot leak into the next.
    const QStringList all = {"name", "author", "publisher", "borrow", "bigsmall", "wholeword"};
    for (const QString &option : all) {
        auto *box = m_page->findChild<QCheckBox *>(QStringLiteral("CheckBox_books_filter_") + option);
        QVERIFY(box);
        box->setChecked(options.contains(option));
    }
    m_page->findChild<QCheckBox *>(QStringLiteral("CheckBox_books_Filter_Enabled"))->setChecked(enabled);
    // The click handler is called directly because setChecked alone does not run it.
    m_page->CheckBox_books_filter_Click();
    m_page->filterEdit()->clear();
    // Typed one key at a time, umlauts included, as a person types.
    for (const QChar ch : text) {
        // The key code is 0 and only the text is carried. The edit still inserts the character,
        // which is how characters like umlauts reach it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(m_page->filterEdit(), &press);
    }
}

void TestBooksPage::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expected");
    const QStringList everything = {"Über Land", "Dune", "Dune Messiah", "ueber Leben", "Der Zauberberg"};
    // An empty text leaves the table unfiltered, so all five titles appear in insertion order.
    QTest::newRow("empty text lists all") << "" << QStringList{"name"} << everything;
    // Case-insensitive matching here does not fold the small umlaut onto the capital one, nor onto
    // the "ue" spelling, so nothing matches.
    QTest::newRow("small ü misses capital Ü") << "über" << QStringList{"name"} << QStringList{};
    QTest::newRow("ue spelling, any case") << "UEBER" << QStringList{"name"} << QStringList{"ueber Leben"};
    // With the case option on, the capital text no longer matches the small "ueber" title.
    QTest::newRow("exact case on") << "UEBER" << QStringList{"name", "bigsmall"} << QStringList{};
    // With whole-word on, only the exact one-word title is expected; the two-word title that
    // starts with the same word is not.
    QTest::newRow("whole word, first word only")
        << "dune" << QStringList{"name", "wholeword"} << QStringList{"Dune"};
    // The author name is matched in first-then-last order, and both books by that author match.
    QTest::newRow("author first last, whole word")
        << "Frank Herbert" << QStringList{"author", "wholeword"} << QStringList{"Dune", "Dune Messiah"};
    QTest::newRow("author last first") << "mann" << QStringList{"author"} << QStringList{"Der Zauberberg"};
    QTest::newRow("publisher") << "heyne" << QStringList{"publisher"} << QStringList{"Dune"};
    // A book whose publisher id has no publisher row has no publisher text, so even a digit of its
    // id does not match.
    QTest::newRow("dangling publisher never matches") << "9" << QStringList{"publisher"} << QStringList{};
    QTest::newRow("borrower") << "ann" << QStringList{"borrow"} << QStringList{"Dune"};
    // With no field option ticked, any non-empty text leaves the list empty.
    QTest::newRow("all options off") << "d" << QStringList{} << QStringList{};
}

void TestBooksPage::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, options);
    QFETCH(QStringList, expected);
    // The tester watches the page's model throughout the filter change and fails the test on any
    // model consistency error.
    QAbstractItemModelTester tester(m_page->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    setFilter(text, options);
    // Typing into the edit also stores the text in the settings field.
    QCOMPARE(SetupData.MainForm.Edit_books_filter, text);
    // QTRY_COMPARE polls because the filter may apply after the key events rather than during
    // them.
    QTRY_COMPARE(visibleTitles(), expected);
    QCOMPARE(m_page->model()->rowCount(), expected.size());
    // The three counter forms: no filter gives a plain total, while a filter wraps the total in
    // colour markup. An empty result shows record 0, and a non-empty one keeps record 1 with the
    // filtered count.
    if (text.isEmpty()) {
        QVERIFY(!table(KT_Books)->isFiltered());
        QCOMPARE(counter(), QStringLiteral("Datensatz: <b>1</b> [5]"));
    } else if (expected.isEmpty()) {
        // The red count explains the empty list.
        QCOMPARE(counter(), QStringLiteral("Datensatz: <b>0</b> [<c>$0000ff</c>0<c>$000000</c>]"));
    } else {
        QCOMPARE(counter(),
                 QStringLiteral("Datensatz: <b>1</b> [<c>$0000ff</c>%1<c>$000000</c>]").arg(expected.size()));
    }
    // Switching the filter off lists everything again.
    m_page->findChild<QCheckBox *>(QStringLiteral("CheckBox_books_Filter_Enabled"))->setChecked(false);
    m_page->CheckBox_books_filter_Click();
    // Turning the enable box off and running the handler again brings back all five rows, whatever
    // the text.
    QCOMPARE(visibleTitles().size(), 5);
}

// Starts at record 1 of 5, so the backward buttons are off and the forward buttons on. Retrieve is
// off because the first book is not lent.
void TestBooksPage::counterAndMoveButtons()
{
    QCOMPARE(counter(), QStringLiteral("Datensatz: <b>1</b> [5]"));
    QVERIFY(!barLabel("WUF_ImageLabel_Nav_GoFirst")->isEnabled());
    QVERIFY(!barLabel("WUF_ImageLabel_Nav_GoPrev10")->isEnabled());
    QVERIFY(barLabel("WUF_ImageLabel_Nav_GoNext10")->isEnabled());
    QVERIFY(barLabel("WUF_ImageLabel_Nav_GoLast")->isEnabled());
    QVERIFY(!barLabel("WUF_ImageLabel_Nav_Retrieve")->isEnabled());

    // GoNext10 from record 1 would reach 11 but is clamped to the last record, 5. At the end the
    // forward buttons turn off and the grid's 0-based row is 4.
    m_page->Image_Nav_Go_Click(barLabel("WUF_ImageLabel_Nav_GoNext10"));
    QCOMPARE(table(KT_Books)->recNo(), 5); // stops at the end
    QCOMPARE(counter(), QStringLiteral("Datensatz: <b>5</b> [5]"));
    QVERIFY(barLabel("WUF_ImageLabel_Nav_GoFirst")->isEnabled());
    QVERIFY(!barLabel("WUF_ImageLabel_Nav_GoNext10")->isEnabled());
    QVERIFY(!barLabel("WUF_ImageLabel_Nav_GoLast")->isEnabled());
    QCOMPARE(m_page->grid()->currentIndex().row(), 4);

    // The grid moves the table too, and a lent book enables the return button.
    m_page->grid()->setCurrentIndex(m_page->model()->index(1, BC_book_name));
    QCOMPARE(table(KT_Books)->recNo(), 2);
    QVERIFY(barLabel("WUF_ImageLabel_Nav_Retrieve")->isEnabled());
    QVERIFY(barLabel("WUF_ImageLabel_Nav_Retrieve")->SubLabel()->font().bold());
    // GoPrev10 from record 2 is clamped at record 1.
    m_page->Image_Nav_Go_Click(barLabel("WUF_ImageLabel_Nav_GoPrev10"));
    QCOMPARE(table(KT_Books)->recNo(), 1);

    // A language applied at run time reaches the counter at once, not only at the next move.
    SetLangString(QStringLiteral("sWUF_HTMLLabel_books_count"), QStringLiteral("Record"));
    emit m_form->gridCaptionsRequested();
    ResetLangStrings();
    QCOMPARE(counter(), QStringLiteral("Record: <b>1</b> [5]"));
}

void TestBooksPage::emptyListDisablesNavigation()
{
    auto *edit = m_form->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_BookEdit"));
    QVERIFY(edit);
    QVERIFY(edit->isEnabled());
    // Deletes from the current position until the table is empty; every delete must succeed.
    while (!table(KT_Books)->isEmpty())
        QVERIFY(table(KT_Books)->deleteCurrent());
    QCOMPARE(counter(), QStringLiteral("Datensatz: <b>0</b> [0]"));
    QVERIFY(!edit->isEnabled());
    for (const char *name :
         {"WUF_ImageLabel_Nav_GoFirst", "WUF_ImageLabel_Nav_GoPrev10", "WUF_ImageLabel_Nav_GoNext10",
          "WUF_ImageLabel_Nav_GoLast", "WUF_ImageLabel_Nav_Retrieve", "WUF_ImageLabel_Nav_Borrow"})
        QVERIFY2(!barLabel(name)->isEnabled(), name);
    // Lending without a book says why and opens no dialog.
    m_form->Nav_Main_Click(barLabel("WUF_ImageLabel_Nav_Borrow"));
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
    QCOMPARE(DialogSeam::shownMessages().first().message, GetLangString("sKavu_Borrow_ReadError"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestBooksPage::rightClickOpensMenuOnlyOnCells()
{
    // A real shown window is needed here, because the test clicks at viewport pixel positions.
    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTableView *grid = m_page->grid();
    QHeaderView *header = grid->horizontalHeader();
    const QPoint title(header->sectionViewportPosition(BC_book_name) + 10, header->height() / 2);
    // A right-click on the title column's header must not open the grid menu.
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, title);
    QVERIFY(!m_page->gridMenu()->isVisible());

    QTest::qWait(50);
    // Row index 2 must be visible: indexAt on its centre must hit a valid cell, and the failure
    // message reports the rectangle.
    const QRect cell = grid->visualRect(m_page->model()->index(2, BC_book_name));
    QVERIFY2(
        grid->indexAt(cell.center()).isValid(),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    QTRY_VERIFY(m_page->gridMenu()->isVisible());
    // Right-clicking the third row opens the menu without moving the current record. The menu's
    // head item shows the current book's title, not the clicked one.
    QCOMPARE(table(KT_Books)->recNo(), 1); // the current row stays
    const QAction *head = m_page->gridMenu()->findChild<QAction *>(QStringLiteral("MenuItem_Head_KavuData"));
    QCOMPARE(head->text(), QStringLiteral("Über Land"));
    m_page->gridMenu()->hide();
}

void TestBooksPage::detailWidthStaysAcrossVisits()
{
    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    TDetailPanel *detail = m_page->detailPanel();
    detail->show();
    QList<int> widths;
    // The layout is applied three times with events processed each time, so a drift in width would
    // show between visits.
    for (int visit = 0; visit < 3; ++visit) {
        m_page->applyProportionalLayout();
        QCoreApplication::processEvents();
        widths << detail->width();
    }
    // 40 % of the row of list and panel, the same at every visit.
    QCOMPARE(widths.at(1), widths.at(0));
    QCOMPARE(widths.at(2), widths.at(0));
    QWidget *main = m_form->findChild<QWidget *>(QStringLiteral("Panel_dummy_books_main"));
    // The panel takes 40 % of list plus panel, within 1 pixel for rounding. For example, a
    // 768-wide list and a 512-wide panel give 0.4 × 1280 = 512.
    QVERIFY(qAbs(detail->width() - qRound(0.4 * (main->width() + detail->width()))) <= 1);
}

void TestBooksPage::detailValues()
{
    KavuTable *books = table(KT_Books);
    TDetailPanel *detail = m_page->detailPanel();
    QVERIFY(books->moveToId(m_ids["Über Land"]));
    // lastBuild holds the lines the panel built for the current record; moving the table rebuilds
    // them.
    QStringList lines = detail->lastBuild().lines;
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("[0] ")), qPrintable(lines.at(0)));
    QVERIFY(lines.at(4).endsWith(QStringLiteral(": Müller, Hans (1900-1980)")));
    QVERIFY(lines.at(5).endsWith(QStringLiteral(": Rowohlt [Hamburg] (1908)")));
    QVERIFY(lines.at(12).endsWith(QStringLiteral(": Wohnzimmer")));
    QVERIFY(lines.at(14).endsWith(QStringLiteral(": 4")));
    // Rating 4 lights star 4 but not star 5 or the zero image.
    QVERIFY(detail->ratingLit(4) && !detail->ratingLit(5) && !detail->ratingLit(0));

    QVERIFY(books->moveToId(m_ids["Der Zauberberg"]));
    // An author with only a death year shows as "last (+ year)".
    QVERIFY(detail->lastBuild().lines.at(4).endsWith(QStringLiteral(": Mann (+ 1955)")));

    QVERIFY(books->moveToId(m_ids["Dune"]));
    lines = detail->lastBuild().lines;
    QVERIFY(lines.at(6).endsWith(QStringLiteral(": Anna")));
    // The lending date is shown in the current locale's short date format, so the expected text is
    // built with QLocale rather than written out.
    QVERIFY(lines.at(7).endsWith(QStringLiteral(": ") +
                                 QLocale().toString(QDate(2024, 7, 12), QLocale::ShortFormat)));
    QVERIFY(lines.at(5).endsWith(QStringLiteral(": Heyne")));

    // No links at all: empty values, "0" only for an empty rating.
    QVERIFY(books->moveToId(m_ids["ueber Leben"]));
    lines = detail->lastBuild().lines;
    for (int i : {4, 5, 6, 7, 10, 11, 12, 13})
        QVERIFY2(lines.at(i).endsWith(QStringLiteral(": ")), qPrintable(lines.at(i)));
    QVERIFY(lines.at(0).endsWith(QStringLiteral(": %1").arg(m_ids["ueber Leben"])));
    QVERIFY(lines.at(14).endsWith(QStringLiteral(": 0")));
    QVERIFY(detail->ratingLit(0));
}

void TestBooksPage::hiddenLineStaysInCopiedText()
{
    SetupData.Detail.CheckBox_Setup_Details_Font = true;
    SetupData.Detail.CheckBox_Setup_ShowDetailText_book_publishdate = false;
    SetupData.Detail.CheckBox_Setup_ShowDetailText_book_name = true;
    TDetailPanel *detail = m_page->detailPanel();
    detail->applyDrawingStyle();
    detail->BuildDetailLines();
    QCOMPARE(detail->measuredLineHeight(2), 0);
    QCOMPARE(TDetailLineDelegate::lineHeight(2), 0);
    QVERIFY(TDetailLineDelegate::lineHeight(1) > 0);
    detail->copyAll();
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.size(), 16); // fifteen lines, each ending in a line break
    QCOMPARE(copied.at(2), detail->lastBuild().lines.at(2));

    // The first line copies like any other.
    detail->list()->setCurrentRow(0);
    detail->copyLine();
    QCOMPARE(QGuiApplication::clipboard()->text(), detail->lastBuild().lines.at(0));

    // With the plain list instead of painted lines, the hidden line gets a height again. The
    // publish-date switch is restored last.
    SetupData.Detail.CheckBox_Setup_Details_Font = false;
    detail->applyDrawingStyle();
    QVERIFY(detail->measuredLineHeight(2) > 0); // the plain list shows every line
    SetupData.Detail.CheckBox_Setup_ShowDetailText_book_publishdate = true;
}

void TestBooksPage::ratingHoverAndClick()
{
    KavuTable *books = table(KT_Books);
    TDetailPanel *detail = m_page->detailPanel();
    QVERIFY(books->moveToId(m_ids["Dune"]));
    QVERIFY(detail->ratingLit(0));
    // Hovering star 3 lights stars 1 to 3 and unlights the zero image. Leaving restores the stored
    // rating's look, here 0.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(detail->ratingImage(3), &enter);
    QVERIFY(detail->ratingLit(1) && detail->ratingLit(2) && detail->ratingLit(3));
    QVERIFY(!detail->ratingLit(4) && !detail->ratingLit(0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(detail->ratingImage(3), &leave);
    QVERIFY(detail->ratingLit(0) && !detail->ratingLit(1));

    // A click on star 5 sets the current row's value and also stores it, as fetchValue reads from
    // the database by id.
    QTest::mouseClick(detail->ratingImage(5), Qt::LeftButton);
    QCOMPARE(books->value(BC_book_rating).toInt(), 5);
    QCOMPARE(books->fetchValue(m_ids["Dune"], BC_book_rating).toInt(), 5);
    // A click on the zero image clears the rating to 0 and lights that image again.
    QTest::mouseClick(detail->ratingImage(0), Qt::LeftButton);
    QCOMPARE(books->fetchValue(m_ids["Dune"], BC_book_rating).toInt(), 0);
    QVERIFY(detail->ratingLit(0));
}

void TestBooksPage::coverButtons()
{
    KavuTable *books = table(KT_Books);
    TDetailPanel *detail = m_page->detailPanel();
    QVERIFY(books->moveToId(m_ids["Dune"]));
    // The lent book has no cover at first, so Add is visible and Remove is hidden.
    auto *add = detail->findChild<QWidget *>(QStringLiteral("Panel_Holder_003_Image_Add"));
    auto *remove = detail->findChild<QWidget *>(QStringLiteral("Panel_Holder_003_Image_Remove"));
    QVERIFY(!add->isHidden() && remove->isHidden());

    // One valid 40×60 image and one file holding text are written, to test both outcomes of
    // picking a file.
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = m_dir.filePath(QStringLiteral("cover.png"));
    QVERIFY(picture.save(file));
    const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
    out.close();

    // The chooser hook replaces the file dialog. An empty path counts as cancel and leaves the
    // thumbnail null.
    TDetailPanel::setPictureFileChooser([](QWidget *) { return QString(); });
    detail->Panel_Holder_003_Image_EditAddRemove_Click(add);
    QVERIFY(books->value(BC_book_thumbnail).isNull()); // cancelled

    TDetailPanel::setPictureFileChooser([file](QWidget *) { return file; });
    detail->Panel_Holder_003_Image_EditAddRemove_Click(add);
    QVERIFY(!books->value(BC_book_thumbnail).isNull());
    QVERIFY(detail->lastBuild().coverFound);
    QVERIFY(detail->lastBuild().lines.at(11).contains(QStringLiteral("Größe: ")));
    QVERIFY(add->isHidden() && !remove->isHidden() && remove->isEnabled());

    // A file that is no picture leaves the cover as it was.
    TDetailPanel::setPictureFileChooser([broken](QWidget *) { return broken; });
    const QVariant before = books->value(BC_book_thumbnail);
    detail->Panel_Holder_003_Image_EditAddRemove_Click(
        detail->findChild<QWidget *>(QStringLiteral("Panel_Holder_003_Image_Edit")));
    QCOMPARE(books->value(BC_book_thumbnail), before);
    QCOMPARE(DialogSeam::shownMessages().size(), 1);

    // Remove clears the thumbnail and swaps the buttons back.
    detail->Panel_Holder_003_Image_EditAddRemove_Click(remove);
    QVERIFY(books->value(BC_book_thumbnail).isNull());
    QVERIFY(!add->isHidden() && remove->isHidden());
    // The hook is reset to cancel, so no later test picks up the file by accident.
    TDetailPanel::setPictureFileChooser([](QWidget *) { return QString(); });
}

void TestBooksPage::gridCellTextX_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("expected");
    // Cell at x 10, 100 wide (its right edge at 110), text 30 wide.
    QTest::newRow("left") << 0 << 12;
    // Centre splits the spare width: 10 + (100 − 30) / 2 = 45.
    QTest::newRow("centre") << 1 << 45;
    // Right leaves 3 pixels before the edge: 110 − 30 − 3 = 77.
    QTest::newRow("right") << 2 << 77;
}

void TestBooksPage::gridCellTextX()
{
    QFETCH(int, alignment);
    QFETCH(int, expected);
    QCOMPARE(GridCellTextX(alignment, QRect(10, 4, 100, 20), 30), expected);
}

void TestBooksPage::counterText()
{
    // The flag adds colour markup only around the total; the record number stays plain.
    QCOMPARE(BookCounterText(QStringLiteral("Satz"), 3, 9, false), QStringLiteral("Satz: <b>3</b> [9]"));
    QCOMPARE(BookCounterText(QStringLiteral("Satz"), 3, 9, true),
             QStringLiteral("Satz: <b>3</b> [<c>$0000ff</c>9<c>$000000</c>]"));
    // A caption from a language file is taken as it stands, placeholders included.
    QCOMPARE(BookCounterText(QStringLiteral("100%2"), 1, 2, false), QStringLiteral("100%2: <b>1</b> [2]"));
}

void TestBooksPage::savedBookBecomesCurrent()
{
    auto *add = qobject_cast<AddBookPage *>(m_form->page(QStringLiteral("TabSheet_addbook")));
    QVERIFY(add);
    auto *title = add->findChild<TWUF_WatermarkEdit *>(QStringLiteral("WUF_WatermarkEdit_addbook_title"));
    KavuTable *books = table(KT_Books);
    // Returns the current book's name only when the grid's current row matches the table's 1-based
    // record number minus 1; otherwise it returns a marker that fails the comparison.
    auto shownBook = [&] {
        const QModelIndex current = m_page->grid()->currentIndex();
        return current.isValid() && current.row() == books->recNo() - 1
                   ? books->value(BC_book_name).toString()
                   : QStringLiteral("<no current row>");
    };
    QVERIFY(books->setRecNo(2));
    QCOMPARE(shownBook(), QStringLiteral("Dune"));

    // A new book is the current row of the list afterwards, with its counter.
    m_form->showPage(QStringLiteral("TabSheet_addbook"));
    title->setText(QStringLiteral("Momo"));
    // Saving a new title must leave it as the current row once the books page is shown again, and
    // the counter must show that row out of 6.
    add->Panel_addbook_saveClick();
    m_form->showPage(QStringLiteral("TabSheet_books"));
    QCOMPARE(shownBook(), QStringLiteral("Momo"));
    QCOMPARE(counter(), QStringLiteral("Datensatz: <b>%1</b> [6]").arg(books->recNo()));

    // Nothing added (a duplicate): the earlier position stays.
    QVERIFY(books->setRecNo(2));
    m_form->showPage(QStringLiteral("TabSheet_addbook"));
    // The add form is reset before typing, so the duplicate check sees only the new title.
    add->Panel_updatecancelClick();
    title->setText(QStringLiteral("Dune"));
    // Saving an existing title sets the duplicate state and adds nothing. The list stays at record
    // 2 with 6 rows.
    add->Panel_addbook_saveClick();
    QVERIFY(add->duplicateStateActive());
    m_form->showPage(QStringLiteral("TabSheet_books"));
    QCOMPARE(shownBook(), QStringLiteral("Dune"));
    QCOMPARE(books->rowCount(), 6);
}

void TestBooksPage::filterPanelAtStartAndCaptions()
{
    // The end of start-up shows the panel when its stored switch is on.
    SetupData.MainForm.CheckBox_Nav_Filter_Show = true;
    // The request signal shows the filter panel when the stored switch is on and hides it when the
    // switch is off.
    emit m_form->bookFilterRequested();
    QVERIFY(!m_page->filterPanel()->isHidden());
    SetupData.MainForm.CheckBox_Nav_Filter_Show = false;
    emit m_form->bookFilterRequested();
    QVERIFY(m_page->filterPanel()->isHidden());

    // Captions set after the window sized the boxes are not cut.
    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    SetupData.MainForm.CheckBox_Nav_Filter_Show = true;
    emit m_form->bookFilterRequested();
    // Captions are applied after the window has sized the boxes, which is the case under test.
    applyCaptionRows(m_page, m_page->captionRows());
    QCOMPARE(m_page->filterEdit()->watermark(), QStringLiteral("Filterwort eingeben .."));
    // A box fits when its width covers the check indicator, the label spacing and the text's
    // advance. QTRY waits for the layout to catch up.
    const int mark = m_page->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     m_page->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (const char *name : {"CheckBox_books_filter_bigsmall", "CheckBox_books_filter_wholeword",
                             "CheckBox_books_filter_name", "CheckBox_books_filter_publisher",
                             "CheckBox_books_filter_borrow", "CheckBox_books_filter_author"}) {
        auto *box = m_page->findChild<QCheckBox *>(QString::fromLatin1(name));
        QVERIFY(!box->text().isEmpty());
        QTRY_VERIFY2(box->width() >= mark + box->fontMetrics().horizontalAdvance(box->text()), name);
    }
    SetupData.MainForm.CheckBox_Nav_Filter_Show = false;

    // A filter that cannot act says so in its field; one that acts does not.
    auto *off = m_page->findChild<QAction *>(QStringLiteral("Action_books_filter_off"));
    QVERIFY(off);
    const struct
    {
        QStringList options;
        bool enabled;
        bool marked;
    } states[] = {
        {{}, true, true}, {{"name"}, false, true}, {{"bigsmall"}, true, true}, {{"author"}, true, false}};
    for (const auto &state : states) {
        setFilter(QStringLiteral("Dune"), state.options, state.enabled);
        QCOMPARE(off->isVisible(), state.marked);
    }
    QCOMPARE(off->toolTip(), GetLangString(QStringLiteral("sKavu_Filter_Off")));
}

void TestBooksPage::indicatorKeepsStandardLookWithoutColours()
{
    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QHeaderView *indicator = m_page->grid()->verticalHeader();
    // A point a third into the header, 3 pixels into row index 2.
    const QPoint inRow(indicator->width() / 3, indicator->sectionViewportPosition(2) + 3);
    const QColor title(0xFA, 0xFD, 0xF5);
    // With colour drawing on, that pixel has the expected colour. With it off, the header's look
    // must differ, so the custom colour is not applied. The switch is restored afterwards.
    QCOMPARE(indicator->grab().toImage().pixelColor(inRow), title);
    SetupData.FontColor.CheckBox_Setup_DrawColor = false;
    QVERIFY(indicator->grab().toImage().pixelColor(inRow) != title);
    SetupData.FontColor.CheckBox_Setup_DrawColor = true;
}

void TestBooksPage::detailLinePaintingUsesClientArea()
{
    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // After the first showing, which reads the settings.
    SetupData.Detail.CheckBox_Setup_Details_Font = true;
    SetupData.Detail.ComboBox_Setup_Alignment_Detail_ID = 2;
    TDetailPanel *detail = m_page->detailPanel();
    detail->applyDrawingStyle();
    detail->BuildDetailLines();
    m_form->applyProportionalLayout();
    // 40 % of the row of list and panel.
    QWidget *main = m_form->findChild<QWidget *>(QStringLiteral("Panel_dummy_books_main"));
    // QTRY polls until the panel reaches 40 % of list plus panel, within 1 pixel.
    QTRY_VERIFY(qAbs(detail->width() - qRound(0.4 * (main->width() + detail->width()))) <= 1);
    // Short enough for a scroll bar, which the right-aligned line must not run under.
    QListWidget *list = detail->list();
    // A height of three lines forces a vertical scroll bar.
    list->setFixedHeight(3 * TDetailLineDelegate::lineHeight(0));
    list->setCurrentRow(1);
    QTest::qWait(50);
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    const QImage image = list->viewport()->grab().toImage();
    // The background is sampled at the top-right pixel of the viewport grab.
    const QColor background = image.pixelColor(image.width() - 1, 2);
    const QRect first = list->visualItemRect(list->item(0));
    // The scan over the first item's rows finds the rightmost pixel that differs from the
    // background. It must lie within the last 11 columns but not in the last one, so right-aligned
    // text ends just inside the viewport.
    int rightmost = -1;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                rightmost = qMax(rightmost, x);
    QVERIFY2(rightmost > image.width() - 12 && rightmost < image.width() - 1,
             qPrintable(QString::number(rightmost)));

    // The selected line's dotted red line lies on its last pixel row.
    const QRect second = list->visualItemRect(list->item(1));
    // Red pixels are counted on the bottom pixel row of the selected second item; more than 10
    // means the marker line is drawn there. The failure message reports the row span and selection
    // state.
    int red = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, second.bottom()) == QColor(Qt::red))
            ++red;
    QVERIFY2(red > 10, qPrintable(QStringLiteral("%1 red pixels at %2; row %3-%4 selected %5")
                                      .arg(red)
                                      .arg(second.bottom())
                                      .arg(second.top())
                                      .arg(second.bottom())
                                      .arg(list->item(1)->isSelected())));
    // The alignment and painted-font settings are restored for later tests.
    SetupData.Detail.ComboBox_Setup_Alignment_Detail_ID = 0;
    SetupData.Detail.CheckBox_Setup_Details_Font = false;
}

void TestBooksPage::coverSizeWithoutThousandsSeparator()
{
    KavuTable *books = table(KT_Books);
    // 1 536 000 bytes is 1536000 / 1024 = 1500 KB. The cover row is linked to the lent book with
    // edit and post.
    const qint64 cover =
        addRow(KT_Covers, {{"thumbnail_picture", QByteArray(1536000, 'x')}, {"thumbnail_sha512", "abc"}});
    QVERIFY(cover > 0);
    QVERIFY(books->moveToId(m_ids["Dune"]));
    QVERIFY(books->edit());
    books->setValue(BC_book_thumbnail, cover);
    QVERIFY(books->post());
    // The lines are built directly for a German locale, whose usual group separator would give
    // "1.500,00". The expected "1500,00 KB" shows that no thousands separator is used.
    const TDetailBuild build = BuildDetailLineData(DetailSourcesFromRegistry(), SetupData.Detail,
                                                   QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(build.lines.at(11).endsWith(QStringLiteral(": Ja [%1], Größe: 1500,00 KB").arg(cover)),
             qPrintable(build.lines.at(11)));
}

void TestBooksPage::largeCoverToggle()
{
    m_form->resize(1280, 800);
    m_form->show();
    // The window must be active, not only exposed, because the last check reads keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    TDetailPanel *detail = m_page->detailPanel();
    QWidget *gridArea = m_page->findChild<QWidget *>(QStringLiteral("Panel_dummy_books_main"));
    auto part = [detail](const char *name) {
        return detail->findChild<QWidget *>(QString::fromLatin1(name));
    };
    // The first click enlarges the cover. The grid area, the line list, the memo and the cover
    // buttons are hidden, the stars stay visible, and the panel grows past 358 pixels.
    detail->DBImage_KavuData_DetailClick();
    QVERIFY(detail->isLargeCover());
    QVERIFY(gridArea->isHidden());
    for (const char *name : {"ListBox_books_detail", "DBMemo1", "Panel_SubHolder_Image_AddEditRemove"})
        QVERIFY2(part(name)->isHidden(), name);
    QVERIFY(!part("Panel_SubHolder_Rating")->isHidden()); // the stars stay usable
    QTRY_VERIFY(detail->width() > 358);

    // The second click returns the panel to its limits of 358 wide and an image 225 high, shows
    // the hidden parts again and gives focus back to the grid.
    detail->DBImage_KavuData_DetailClick();
    QVERIFY(!detail->isLargeCover());
    QVERIFY(!gridArea->isHidden());
    QCOMPARE(detail->maximumWidth(), 358);
    QCOMPARE(part("DBImage_KavuData_Detail")->maximumHeight(), 225);
    for (const char *name : {"ListBox_books_detail", "DBMemo1", "Panel_SubHolder_Image_AddEditRemove"})
        QVERIFY2(!part(name)->isHidden(), name);
    QTRY_VERIFY(m_page->grid()->hasFocus());
}

void TestBooksPage::deleteBook_data()
{
    QTest::addColumn<bool>("noQuestions");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // With no questions, the prepared No answer is never read and the book is deleted. When asked,
    // the answer decides.
    QTest::newRow("no questions") << true << int(QMessageBox::No) << true;
    QTest::newRow("asked, yes") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("asked, no") << false << int(QMessageBox::No) << false;
}

void TestBooksPage::deleteBook()
{
    QFETCH(bool, noQuestions);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    SetupData.General.CheckBox_Setup_NoQuestions = noQuestions;
    SetupData.General.CheckBox_Setup_LessQuestions = false;
    KavuTable *books = table(KT_Books);
    QVERIFY(books->moveToId(m_ids["Dune"]));
    // The prepared answer is what the next recorded question returns instead of a dialog.
    DialogSeam::setNextAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(m_page->DeleteBook(), deleted);
    // indexOfId is negative only when the row is gone.
    QCOMPARE(books->indexOfId(m_ids["Dune"]) < 0, deleted);
    QCOMPARE(DialogSeam::askedQuestions().size(), noQuestions ? 0 : 1);
    if (!noQuestions)
        QCOMPARE(DialogSeam::askedQuestions().first().text, QStringLiteral("Buchname: >Dune< löschen?"));
    // A refused delete records a message saying nothing was deleted.
    if (!deleted)
        QCOMPARE(DialogSeam::shownMessages().value(0).message,
                 QStringLiteral("Der Eintrag wurde nicht gelöscht."));
    // The counter shows the resulting record out of 4 after a delete, or out of 5 otherwise.
    QCOMPARE(counter(), QStringLiteral("Datensatz: <b>%1</b> [%2]").arg(books->recNo()).arg(deleted ? 4 : 5));
    // The no-questions setting is restored for the next data row.
    SetupData.General.CheckBox_Setup_NoQuestions = false;
}

void TestBooksPage::screenshot()
{
    const QStringList titles = {"Der Name der Rose",
                                "Die Blechtrommel",
                                "Im Westen nichts Neues",
                                "Der Steppenwolf",
                                "Homo faber",
                                "Die Verwandlung",
                                "Effi Briest",
                                "Der Process",
                                "Siddhartha",
                                "Das Parfum",
                                "Momo",
                                "Die unendliche Geschichte",
                                "Krabat",
                                "Tintenherz",
                                "Der Vorleser",
                                "Die Vermessung der Welt",
                                "Buddenbrooks",
                                "Faust",
                                "Emil und die Detektive",
                                "The Hobbit",
                                "Pride and Prejudice",
                                "Nineteen Eighty-Four",
                                "Brave New World"};
    const QStringList authors = {"Eco",      "Grass",   "Remarque", "Hesse",    "Frisch", "Kafka",
                                 "Fontane",  "Süskind", "Ende",     "Preußler", "Funke",  "Schlink",
                                 "Kehlmann", "Mann",    "Goethe",   "Kästner"};
    QList<qint64> authorIds;
    for (const QString &name : authors)
        authorIds << addRow(KT_Authors, {{"author_lastname", name}, {"author_birthdate", "1900"}});
    const qint64 publisher =
        addRow(KT_Publishers, {{"publisher_name", "Fischer"}, {"publisher_location", "Frankfurt"}});
    // 300 books cycle through 23 titles. From the second round on they get a suffix, e.g. i = 23
    // gives " (2)" and i = 46 gives " (3)". Ratings cycle through 0 to 5, and every ninth book is
    // lent.
    for (int i = 0; i < 300; ++i) {
        QVariantMap book = {
            {"book_name",
             titles.at(i % titles.size()) +
                 (i >= titles.size() ? QStringLiteral(" (%1)").arg(i / titles.size() + 1) : QString())},
            {"book_author", authorIds.at(i % authorIds.size())},
            {"book_publisher", publisher},
            {"book_publishdate", QString::number(1950 + i % 70)},
            {"book_price", QStringLiteral("%1,99 €").arg(8 + i % 20)},
            {"book_isbn13", QStringLiteral("978345%1").arg(1000000 + i * 37)},
            {"book_rating", i % 6}};
        if (i % 9 == 0) {
            book["book_borrowto"] = QStringLiteral("Lena");
            book["book_borrowdate"] = QStringLiteral("2024-07-12");
        }
        addRow(KT_Books, book);
    }
    // A gradient cover with a title is drawn, PNG-encoded in memory and stored for the first
    // fixture book.
    QImage cover(300, 450, QImage::Format_RGB32);
    QPainter painter(&cover);
    QLinearGradient gradient(0, 0, 0, 450);
    gradient.setColorAt(0, QColor(0x2E, 0x4A, 0x6B));
    gradient.setColorAt(1, QColor(0x8F, 0x3B, 0x2E));
    painter.fillRect(cover.rect(), gradient);
    painter.setPen(Qt::white);
    QFont big = painter.font();
    big.setPointSize(26);
    big.setBold(true);
    painter.setFont(big);
    painter.drawText(cover.rect().adjusted(20, 60, -20, -200), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Über Land"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "PNG");
    table(KT_Books)->moveToId(m_ids["Über Land"]);
    QVERIFY(StoreCover(*table(KT_Books), bytes));

    m_form->resize(1280, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // After the first showing, which reads the settings: filter panel and painted details on.
    applyCaptionRows(m_page, m_page->captionRows());
    SetupData.Detail.CheckBox_Setup_Details_Font = true;
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox_Nav_Filter_Show"))->setChecked(true);
    m_page->detailPanel()->applyDrawingStyle();
    m_page->Nav_FilterClick(nullptr);
    m_page->detailPanel()->LayoutDetailPanel();
    table(KT_Books)->moveToId(m_ids["Über Land"]);
    m_page->grid()->setFocus();
    m_form->applyProportionalLayout();
    // The wait lets pending layout and paint events run before the window is grabbed.
    QTest::qWait(300);
    // The file goes to the path in KAVU_BOOKS_SCREENSHOT, or to books_page.png in the temp folder
    // when that variable is not set.
    const QString target =
        qEnvironmentVariable("KAVU_BOOKS_SCREENSHOT", QDir::temp().filePath("books_page.png"));
    QVERIFY(m_form->grab().save(target));
    qInfo("screenshot: %s", qPrintable(target));
}

QTEST_MAIN(TestBooksPage)
#include "test_books_page.moc"
