/*
 * Drives AddBookPage as a real shown window against a fake book service and a fresh database for
 * each case. initTestCase starts the service once, makes dialogs non-blocking and animations
 * instant. init resets the program state and the add-book settings to known values, opens a new
 * database and builds the page; cleanup waits until no lookup is running before it deletes the
 * page and the database. Controls are found by object name, database effects are read back through
 * RawConnection, and shown messages come from DialogSeam's records.
 */
#include "support/requiredchild.h"
#include "base/kavuclock.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "pages/catalogue/addbookpage.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "lookup/lookupflags.h"
#include "settings/langtable.h"
#include "support/fakebookservice.h"
#include "ui/dialogseam.h"
#include "ui/textutils.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestAddBookPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addByHandThenDuplicate();
    void lookupByIsbnClickAndSave();
    void lookupEdgeCases();
    void doubleClickSavesOnceAndClears();
    void hiddenFieldIsStillSearched();
    void coverDownloadStoredOnce();
    void smallAddCommands();
    void tabLeavesDescription();
    void screenshotWithResults();

private:
    // Looks up a page control by object name through requiredChild.
    template <typename T> T *child(const char *name) const
    {
        return requiredChild<T>(m_page, QString::fromLatin1(name));
    }
    bool runLookup();
    // Counts the fake service's volume requests that have a negative start index.
    int volumeProbes() const;
    QString file() const { return m_dir->filePath(kDatabaseFileName); }

    QTemporaryDir *m_dir = nullptr;
    FakeBookService *m_service = nullptr;
    AddBookPage *m_page = nullptr;
};

void TestAddBookPage::initTestCase()
{
    m_service = new FakeBookService;
    QVERIFY(m_service->start());
    // Points the program's service origin at the fake service, so lookups never leave the test.
    InstallConfig().ServiceOrigin = m_service->origin();
    // Dialogs return at once and are recorded instead of waiting for a user.
    DialogSeam::setNonInteractive(true);
    // A scale of 0 makes animations finish immediately, so geometry checks need no waiting.
    KavuClock::setAnimationScale(0);
}

void TestAddBookPage::init()
{
    // Each case starts from the program's start values, with the fake service as the origin.
    KavuState::instance().resetForTest();
    // Set again after the state reset, so each case starts with the fake service as the origin.
    InstallConfig().ServiceOrigin = m_service->origin();
    StartupRunning = false;
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    TSetupData_AddBook &a = SetupData.AddBook;
    // The settings are reset to their defaults before the values each case relies on are set.
    a = TSetupData_AddBook{};
    a.SpinEdit_Setup_ISBNApiWWW = 10;
    // Covers are not fetched on a row click unless a case turns this off.
    a.CheckBox_Setup_NeverLoadImage = true;
    a.WUFAutoSizeCheckBox_addbook_wwwlookup = true;
    a.CheckBox_SearchFilter_google_isbn = a.CheckBox_SearchFilter_google_title =
        a.CheckBox_SearchFilter_google_author = true;
    a.CheckBox_addbook_clearfields = false;
    m_page = new AddBookPage(nullptr);
    m_page->resize(1280, 800);
    // Shown and exposed, so real mouse clicks and key presses reach the controls.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // Messages and requests caused by building the page do not count against the case.
    DialogSeam::clearRecords();
    m_service->clearRequests();
}

void TestAddBookPage::cleanup()
{
    // Deleting the page while a lookup still runs would leave it running during the next case, so
    // cleanup waits for it first.
    QTRY_VERIFY(!m_page->lookupRunning());
    delete m_page;
    m_page = nullptr;
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

bool TestAddBookPage::runLookup()
{
    QSignalSpy finished(m_page, &AddBookPage::lookupFinished);
    QTest::mouseClick(child<QPushButton>("Panel_addbook_wwwlookup_start"), Qt::LeftButton);
    // The count check also accepts a signal that fired during the click itself, before wait
    // started listening.
    return finished.wait(10000) || finished.count() > 0;
}

int TestAddBookPage::volumeProbes() const
{
    int probes = 0;
    for (const FakeRequest &r : m_service->volumeRequests())
        probes += r.startIndex < 0 ? 1 : 0;
    return probes;
}

void TestAddBookPage::addByHandThenDuplicate()
{
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->setText("Der Hobbit");
    child<QComboBox>("DBLookupComboBox_addbook_author")->setEditText("Tolkien");
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_isbn10")->setText("0-306-40615-2");
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_publishdate")->setText("1999");
    child<QPlainTextEdit>("Memo_addbook")->setPlainText("Text");
    auto *save = child<QPushButton>("Panel_addbook_save");
    // Saved through a real click on the save button.
    QTest::mouseClick(save, Qt::LeftButton);
    RawConnection raw(file());
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);
    // The ISBN-13 is derived from the typed ISBN-10.
    QCOMPARE(raw.scalar("SELECT book_isbn13 FROM table_book").toString(), QString("9780306406157"));
    // A year on its own is kept as it is.
    QCOMPARE(raw.scalar("SELECT book_publishdate FROM table_book").toString(), QString("1999"));
    // The new author is in the list now.
    QVERIFY(child<QComboBox>("DBLookupComboBox_addbook_author")->findText("Tolkien") >= 0);
    // The four lists drop down 25 rows, at least 225 px wide, on the info-tip colour.
    for (const char *name : {"DBLookupComboBox_addbook_author", "DBLookupComboBox_AddBook_Publisher",
                             "DBLookupComboBox_addbook_regal", "DBLookupComboBox_addbook_regalfach"}) {
        auto *list = child<QComboBox>(name);
        QCOMPARE(list->maxVisibleItems(), 25);
        QVERIFY2(list->view()->minimumWidth() >= 225, name);
        // The drop-down view's style sheet must name the palette's tool-tip background colour.
        QVERIFY2(list->view()->styleSheet().contains(list->palette().color(QPalette::ToolTipBase).name()), name);
    }

    // Same title again: listed, nothing written.
    QTest::mouseClick(save, Qt::LeftButton);
    // A second save with the same title enters the duplicate state instead of writing a row.
    QVERIFY(m_page->duplicateStateActive());
    QVERIFY(save->isHidden());
    QVERIFY(!child<QPushButton>("Panel_addbook_updatecancel")->isHidden());
    auto *grid = child<TWUF_StringGrid>("WUF_StringGrid1");
    // One header row plus the one matching book; column 1 holds the title and column 4 the author.
    QCOMPARE(grid->GetRowCount(), 2);
    QCOMPARE(grid->Cells(1, 1), QString("Der Hobbit"));
    QCOMPARE(grid->Cells(4, 1), QString("Tolkien"));
    QCOMPARE(DialogSeam::shownMessages().last().message, GetLangString("Message_EintragExistiert_Multi"));
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);

    // Another title with the same ISBN-10 is a duplicate as well.
    QTest::mouseClick(child<QPushButton>("Panel_addbook_updatecancel"), Qt::LeftButton);
    QVERIFY(!m_page->duplicateStateActive());
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->setText("The Hobbit");
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(m_page->duplicateStateActive());
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);
    // The handler is called directly to leave the duplicate state again.
    m_page->Panel_updatecancelClick();

    // Without a title nothing is written and nothing is said; the fields stay.
    SetupData.AddBook.CheckBox_addbook_clearfields = true;
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->setText("   ");
    DialogSeam::clearRecords();
    m_page->Panel_addbook_saveClick();
    QCOMPARE(DialogSeam::shownMessages().size(), 0);
    auto *title = child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title");
    // The empty title is marked through the kavuMissing property instead of by a message.
    QVERIFY(title->property("kavuMissing").toBool());
    QVERIFY(!m_page->duplicateStateActive());
    QCOMPARE(child<QComboBox>("DBLookupComboBox_addbook_author")->currentText(), QString("Tolkien"));
    QCOMPARE(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_isbn10")->text(), QString("0-306-40615-2"));
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);

    // Nothing at all: the no-data message; the emptied page marks nothing.
    m_page->Panel_addbook_clearfieldsClick();
    // Clearing the fields also removes the missing mark.
    QVERIFY(!title->property("kavuMissing").toBool());
    DialogSeam::clearRecords();
    m_page->Panel_addbook_saveClick();
    QCOMPARE(DialogSeam::shownMessages().value(0).message, GetLangString("Message_NoDataToAdd"));
}

void TestAddBookPage::lookupByIsbnClickAndSave()
{
    // Serves the stored JSON answer for this exact ISBN query.
    QVERIFY(m_service->addVolumesFile("isbn:9780008117498", "isbn_9780008117498_single.json"));
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_isbn")->setText("9780008117498");
    QVERIFY(runLookup());
    // Both lookup flags are back to idle once the finished signal has come.
    QVERIFY(!LookupRequested && !LookupBusy);
    auto *grid = child<TWUF_StringGrid>("WUF_StringGrid_addbook");
    // A header row plus the single volume.
    QCOMPARE(grid->GetRowCount(), 2);
    QCOMPARE(grid->Cells(0, 1), QString("Foundation"));
    QVERIFY(!child<QLabel>("Panel_AddBook_ISBN_Count")->text().isEmpty());

    // A real click on the row copies it into the fields.
    const QRect cell = grid->CellRect(0, 1);
    // The click position is taken relative to the viewport, where the grid takes its mouse events.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center() - grid->viewport()->pos());
    QCOMPARE(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->text(), QString("Foundation"));
    QCOMPARE(child<QComboBox>("DBLookupComboBox_addbook_author")->currentText(), QString("Asimov"));
    QCOMPARE(child<QComboBox>("DBLookupComboBox_AddBook_Publisher")->currentText(), QString("Voyager"));
    // The field shows the ISBN-13 with hyphens, while the database stores it plain.
    QCOMPARE(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_isbn13")->text(),
             QString("978-0-00-811749-8"));
    // Never-load-image is on: no download, the button offers it.
    QVERIFY(m_page->coverBytes().isEmpty());
    QVERIFY(!child<QPushButton>("Panel_addbook_image_download")->isHidden());
    RawConnection raw(file());
    // The click alone has already written the author row, with the first name from the service.
    QCOMPARE(
        raw.scalar("SELECT author_firstname FROM table_author WHERE author_lastname = 'Asimov'").toString(),
        QString("Isaac"));

    // A second click reuses the author row; double-click saves.
    m_page->resultRowClick(1);
    // Clicking the same row again does not add a second author.
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_author").toInt(), 1);
    m_page->resultRowDoubleClick(1);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);
    QCOMPARE(
        raw.scalar("SELECT a.author_firstname FROM table_book b JOIN table_author a ON a.id = b.book_author")
            .toString(),
        QString("Isaac"));
    QCOMPARE(raw.scalar("SELECT book_isbn13 FROM table_book").toString(), QString("9780008117498"));
    // The header row and a blank row do nothing.
    m_page->resultRowDoubleClick(0);
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book").toInt(), 1);
}

void TestAddBookPage::doubleClickSavesOnceAndClears()
{
    // A real double-click: the click before it fills the fields, the double-click saves, and the
    // page emptied by the save must not be filled again by the button's last release.
    SetupData.AddBook.CheckBox_addbook_clearfields = true;
    SetupData.AddBook.CheckBox_Setup_NeverLoadImage = false;
    m_service->addVolumes("intitle:Kochbuch", FakeBookService::generatedVolumes(3));
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title")->setText("Kochbuch");
    QVERIFY(runLookup());
    auto *grid = child<TWUF_StringGrid>("WUF_StringGrid_addbook");
    // Three generated volumes plus the header.
    QCOMPARE(grid->GetRowCount(), 4);
    // The cover comes from the clicked row, not from the row that was current before.
    QStringList cells(13);
    cells[0] = "Mit Bild";
    cells[8] = m_service->origin() + "images/cover.png";
    // Row 3 gets a cover link in cell 8 while the current row is 1, so a cover taken from the
    // current row would not match.
    grid->setRows(3, cells);
    grid->setRow(1);
    m_page->resultRowClick(3);
    QTRY_COMPARE(m_page->coverBytes(), FakeBookService::pngPicture());

    // The point at the centre of row 2, relative to the viewport.
    const QPoint at = grid->CellRect(0, 2).center() - grid->viewport()->pos();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    // Gives the event loop time to handle the events after the double-click.
    QTest::qWait(50);
    RawConnection raw(file());
    // Exactly one book, the one from row 2.
    QCOMPARE(raw.column("SELECT book_name FROM table_book"), QVariantList{QString("Buch 2")});
    QVERIFY(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->text().isEmpty());
    QVERIFY(child<QComboBox>("DBLookupComboBox_addbook_author")->currentText().isEmpty());
}

void TestAddBookPage::lookupEdgeCases()
{
    m_service->addVolumes("intitle:Kochbuch", FakeBookService::generatedVolumes(5));
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title")->setText("Kochbuch");

    // Stop while idle does not cut the next search short.
    QTest::mouseClick(child<QPushButton>("Panel_addbook_wwwlookup_stop"), Qt::LeftButton);
    // A stop pressed while idle must not stay set and end the next search early.
    QVERIFY(!LookupStop);

    // Double start: the second one is ignored while the first runs.
    QSignalSpy finished(m_page, &AddBookPage::lookupFinished);
    m_page->Panel_addbook_wwwlookup_startClick();
    QVERIFY(m_page->lookupRunning());
    // The second start, made while the first one runs, is ignored.
    m_page->Panel_addbook_wwwlookup_startClick();
    // Typing during the search does not change it.
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title")->setText("Anderes");
    QVERIFY(finished.wait(10000));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    // One search means one request with a negative start index.
    QCOMPARE(volumeProbes(), 1);
    QCOMPARE(m_service->volumeRequests().first().q, QString("intitle:Kochbuch"));
    // The five generated volumes plus the header.
    QCOMPARE(child<TWUF_StringGrid>("WUF_StringGrid_addbook")->GetRowCount(), 6);

    // All fields empty: the message, and idle again; the emptied page shows no old progress.
    auto *progress = child<TWUF_ProgressBar>("WUF_Progressbar_addbook_wwwlookup");
    QVERIFY(progress->position() > 0);
    m_page->Panel_addbook_clearfieldsClick();
    // Clearing the fields also resets the progress bar.
    QCOMPARE(progress->position(), 0);
    DialogSeam::clearRecords();
    // With every search field empty, the lookup ends at once with a message and still sends the
    // finished signal.
    QVERIFY(runLookup());
    QVERIFY(!m_page->lookupRunning());
    QCOMPARE(DialogSeam::shownMessages().value(0).message,
             QString("Ohne Suchparameter kann<br>nichts gefunden werden."));

    // Enter in a search field starts, Escape empties the page.
    auto *general = child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup");
    general->setText("Kochbuch");
    m_service->clearRequests();
    QSignalSpy again(m_page, &AddBookPage::lookupFinished);
    // Return in the general search field starts a lookup.
    QTest::keyClick(general, Qt::Key_Return);
    QVERIFY(again.wait(10000));
    QCOMPARE(volumeProbes(), 1);
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->setText("x");
    // Escape empties every field on the page, including the title, not only the search field.
    QTest::keyClick(general, Qt::Key_Escape);
    QVERIFY(general->text().isEmpty());
    QVERIFY(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title")->text().isEmpty());
}

void TestAddBookPage::hiddenFieldIsStillSearched()
{
    auto *visible = child<QCheckBox>("CheckBox_SearchFilter_google_title");
    auto *title = child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title");
    title->setText("Kochbuch");
    // Unchecking the filter hides the title search field and saves the setting.
    visible->click();
    QVERIFY(!visible->isChecked());
    QVERIFY(!title->isVisible());
    QVERIFY(!SetupData.AddBook.CheckBox_SearchFilter_google_title);
    QVERIFY(runLookup());
    // The hidden field's text still reaches the service query.
    QCOMPARE(m_service->volumeRequests().value(0).q, QString("intitle:Kochbuch"));

    // The focus marks act as one group and land in the settings.
    auto *isbnMark = child<QCheckBox>("WUFAutoSizeCheckBox_addbook_wwwlookup_isbn");
    isbnMark->click();
    // Checking one focus mark unchecks the general one, and both states are written to the
    // settings.
    QVERIFY(!child<QCheckBox>("WUFAutoSizeCheckBox_addbook_wwwlookup")->isChecked());
    QVERIFY(SetupData.AddBook.WUFAutoSizeCheckBox_addbook_wwwlookup_isbn);
    QVERIFY(!SetupData.AddBook.WUFAutoSizeCheckBox_addbook_wwwlookup);
}

void TestAddBookPage::coverDownloadStoredOnce()
{
    auto *grid = child<TWUF_StringGrid>("WUF_StringGrid_addbook");
    auto *download = child<QPushButton>("Panel_addbook_image_download");
    auto *remove = child<QPushButton>("Panel_addbook_image_remove");
    // Turns the grid into one header row and one result row with a cover link in cell 8, then
    // clicks that row.
    const auto fillRow = [&](const QString &title, const QString &thumbnail) {
        QStringList cells(13);
        cells[0] = title;
        cells[8] = thumbnail;
        grid->setRowCount(2);
        grid->setRows(1, cells);
        grid->setRow(1);
        m_page->resultRowClick(1);
    };

    // A link that the fake service answers with 404.
    fillRow("Kaputt", m_service->origin() + "status/404");
    QTest::mouseClick(download, Qt::LeftButton);
    QTRY_VERIFY(!m_page->coverDownloadRunning());
    QVERIFY(m_page->coverBytes().isEmpty());
    // A failed download leaves no cover, and the button stays visible and enabled for another try.
    QVERIFY(!download->isHidden() && download->isEnabled());

    // Two books with the same cover image.
    for (const char *title : {"Erstes", "Zweites"}) {
        fillRow(title, m_service->origin() + "images/cover.png");
        QTest::mouseClick(download, Qt::LeftButton);
        QTRY_COMPARE(m_page->coverBytes(), FakeBookService::pngPicture());
        QVERIFY(download->isHidden());
        QVERIFY(remove->isEnabled());
        // With a cover loaded, the add button reads as edit.
        QCOMPARE(child<QPushButton>("Panel_addbook_image_addedit")->text(),
                 GetLangString("Panel_addbook_image_edit"));
        m_page->Panel_addbook_saveClick();
    }
    RawConnection raw(file());
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_book WHERE book_thumbnail IS NOT NULL").toInt(), 2);
    // The identical image is stored once and shared by both books.
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_thumbnail").toInt(), 1);

    // Automatic loading fetches on the click; enlarging toggles; removing empties.
    SetupData.AddBook.CheckBox_Setup_NeverLoadImage = false;
    fillRow("Drittes", m_service->origin() + "images/cover.jpg");
    QTRY_COMPARE(m_page->coverBytes(), FakeBookService::jpegPicture());
    m_page->Image_addbookClick();
    QVERIFY(m_page->coverEnlarged());
    QTest::mouseClick(remove, Qt::LeftButton);
    // Removing the cover also ends the enlarged view, and the remove button is disabled.
    QVERIFY(!m_page->coverEnlarged());
    QVERIFY(m_page->coverBytes().isEmpty());
    QVERIFY(!remove->isEnabled());

    // A link whose label is empty ends with the message.
    DialogSeam::clearRecords();
    // The epub link label is empty, so the click ends in a message.
    m_page->linkClick(child<QLabel>("Label_addbook_downloadLink_epub"));
    QCOMPARE(DialogSeam::shownMessages().value(0).caption, QString("Internet .."));
}

void TestAddBookPage::smallAddCommands()
{
    // One add command, the table and column it writes to, and the drop-down that must list the new
    // entry.
    struct Case
    {
        void (AddBookPage::*command)();
        const char *table;
        const char *column;
        const char *list;
    };
    const Case cases[] = {
        {&AddBookPage::Panel_addbook_addauthor_dbClick, "table_author", "author_lastname",
         "DBLookupComboBox_addbook_author"},
        {&AddBookPage::Panel_addbook_addregal_dbClick, "table_regal", "regal_name",
         "DBLookupComboBox_addbook_regal"},
        {&AddBookPage::Panel_addbook_addregalfach_dbClick, "table_regalfach", "regalfach_name",
         "DBLookupComboBox_addbook_regalfach"},
    };
    RawConnection raw(file());
    for (const Case &c : cases) {
        DialogSeam::clearRecords();
        // The padded answer is stored trimmed as "Neu".
        DialogSeam::setNextTextAnswer("  Neu  ");
        (m_page->*c.command)();
        DialogSeam::setNextTextAnswer("Neu");
        (m_page->*c.command)(); // exists: message, no second row
        DialogSeam::setNextTextAnswer("   ");
        (m_page->*c.command)(); // blank: nothing
        DialogSeam::setNextTextAnswer(QString(), false);
        (m_page->*c.command)(); // cancelled: message
        QCOMPARE(raw.column(QString("SELECT %1 FROM %2").arg(c.column, c.table)),
                 QVariantList{QString("Neu")});
        // Four calls but only two messages: one for the existing entry and one for the cancelled
        // dialog; the blank answer says nothing.
        QCOMPARE(DialogSeam::shownMessages().size(), 2);
        // The new entry appears in its drop-down list without a reload.
        QVERIFY(child<QComboBox>(c.list)->findText("Neu") >= 0);
    }
}

void TestAddBookPage::tabLeavesDescription()
{
    auto *memo = child<QPlainTextEdit>("Memo_addbook");
    memo->setPlainText("Text");
    // Tab moves the focus on instead of inserting a tab character into the description.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Text"));
}

void TestAddBookPage::screenshotWithResults()
{
    // Twelve generated volumes, so the grid has rows to show in the picture.
    m_service->addVolumes("intitle:Kochbuch", FakeBookService::generatedVolumes(12, 3));
    child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title")->setText("Kochbuch");
    QVERIFY(runLookup());
    // Each caption row sets the text of the named control through the given property, as loaded
    // captions would; rows that name no existing control are skipped.
    for (const TCaptionRow &row : m_page->captionRows()) {
        if (QObject *control = m_page->findChild<QObject *>(row.component))
            SetPropertyValue(control, row.property, row.text);
    }
    m_page->resultRowClick(2);
    QTest::qWait(50);
    const QImage shot = m_page->grab().toImage();
    QVERIFY(!shot.isNull());
    // Pictures are written only when this environment variable names a directory.
    const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(shot.save(dir + "/addbook_page.png"));
    // The page as the smallest window (840 × 600) leaves it below the navigation bar.
    m_page->resize(824, 520);
    // The layout is applied again for the smaller size before the second picture is taken.
    m_page->applyProportionalLayout();
    QTest::qWait(50);
    if (!dir.isEmpty())
        QVERIFY(m_page->grab().toImage().save(dir + "/addbook_page_840.png"));
}

// The page is a widget, so a full GUI application object is needed.
QTEST_MAIN(TestAddBookPage)
#include "test_addbook_page.moc"
