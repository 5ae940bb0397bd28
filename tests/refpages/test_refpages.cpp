/*
 * Drives the authors, publishers and shelves pages, and the add-book page's small shelf commands,
 * against a fresh catalogue in a temporary folder. Buttons are clicked by object name, and each
 * test checks both the widgets and the row counts read straight from the database file. init opens
 * a new database and resets the question options and the dialog records before each test. cleanup
 * drops table filters, closes the database and resets the dialog seam, so no state reaches the
 * next test. Dialogs never block: answers are queued on DialogSeam beforehand, and the shown
 * messages and asked questions are read back afterwards.
 */
#include "support/requiredchild.h"
#include "base/appstate.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "db/kavutable.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/refdata/authorspage.h"
#include "pages/refdata/publisherspage.h"
#include "features/refdata/refimport.h"
#include "pages/refdata/refpagekit.h"
#include "pages/refdata/shelvespage.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"
#include "settings/langtable.h"
#include "ui/textutils.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class TestRefPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void authorSaveAndUpdateMode();
    void authorRefusalsAndEnter();
    void authorFilterCountdown();
    void authorImport();
    void importBlocksOtherCommands();
    void publishers();
    void shelves();
    void shelfDeletions();
    void addBookSmallCommandsHonourFewerQuestions();
    void inProgramWindow();

private:
    // Looks a child up by its Latin-1 object name through requiredChild, so each test names
    // widgets exactly as the page's objects are named.
    template <typename T> T *child(QWidget *page, const char *name) const
    {
        return requiredChild<T>(page, QString::fromLatin1(name));
    }
    // Copies every caption row's text onto the named child's property before showing, so buttons
    // and labels carry their language captions. Rows whose component is not found are skipped. The
    // fixed 1000x700 size gives widgets real geometry, so clicks at computed points land on them.
    template <typename Page> Page *show(Page *page)
    {
        for (const TCaptionRow &row : page->captionRows()) {
            if (QObject *control = page->template findChild<QObject *>(row.component))
                SetPropertyValue(control, row.property, row.text);
        }
        page->resize(1000, 700);
        page->show();
        return page;
    }
    // A real left mouse click, so the button's whole clicked path runs as it does for a user.
    void click(QWidget *page, const char *button) { QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton); }
    // Only the texts of the recorded messages, in the order they were shown;
    // DialogSeam::clearRecords empties this list between steps.
    QStringList messages() const
    {
        QStringList out;
        for (const DialogSeam::ShownMessage &m : DialogSeam::shownMessages())
            out << m.message;
        return out;
    }
    // Opens its own raw connection on the catalogue file, so the count reflects what the page
    // really wrote, not what a table model holds. The table name is appended as given.
    int fileCount(const QString &table)
    {
        RawConnection raw(m_dir->filePath(kDatabaseFileName));
        return raw.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }
    void setAuthorFields(AuthorsPage *page, const QString &last, const QString &first)
    {
        child<TWUF_WatermarkEdit>(page, "WUF_WatermarkEdit_addauthor_lastname")->setText(last);
        child<TWUF_WatermarkEdit>(page, "WUF_WatermarkEdit_addauthor_firstname")->setText(first);
    }

    // Created anew in init and deleted in cleanup, so each test gets an empty folder and
    // catalogue.
    QTemporaryDir *m_dir = nullptr;
    // Folder of the catalogue used by the real program window in inProgramWindow.
    QTemporaryDir m_program;
    // Filled in by runInProgramWindow for the duration of its callback.
    TForm1 *m_window = nullptr;
};

void TestRefPages::initTestCase()
{
    // Messages and questions are recorded instead of shown, so no test waits for a user.
    DialogSeam::setNonInteractive(true);
    StartupRunning = false;
}

void TestRefPages::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    // Both question options off, so every message and question is shown and can be counted. Tests
    // that need fewer questions turn them on themselves.
    SetupData.General.CheckBox_Setup_LessQuestions = false;
    SetupData.General.CheckBox_Setup_NoQuestions = false;
    // Clearing the fields after each insert is on; authorSaveAndUpdateMode relies on the web
    // address surviving that clearing.
    SetupData.Authors.CheckBox_Setup_addauthor_clearfields = true;
    DialogSeam::clearRecords();
}

void TestRefPages::cleanup()
{
    // The registry's table objects outlive the catalogue; a filter would follow into the next test.
    for (int t = 0; t < KT_Count; ++t) {
        if (dbTable(t))
            dbTable(t)->setFiltered(false);
    }
    // The database is closed before the folder is deleted, so the file is no longer in use when it
    // is removed.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
    DialogSeam::reset();
    // Set again after reset, so the following tests stay non-interactive.
    DialogSeam::setNonInteractive(true);
}

void TestRefPages::authorSaveAndUpdateMode()
{
    std::unique_ptr<AuthorsPage> page(show(new AuthorsPage(nullptr)));
    setAuthorFields(page.get(), "Mann", "Thomas");
    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_url")->setText("https://example.org");
    // First save: Mann/Thomas with a web address. The two saves after it add Mann/Heinrich and the
    // lower-case "mann".
    click(page.get(), "Panel_addauthor_save");
    setAuthorFields(page.get(), "Mann", "Heinrich");
    click(page.get(), "Panel_addauthor_save");
    // A last name in other letter case is another author.
    setAuthorFields(page.get(), "mann", "");
    click(page.get(), "Panel_addauthor_save");
    QCOMPARE(fileCount("table_author"), 3);
    // The clearing after an insert keeps the web address.
    QCOMPARE(child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_url")->text(),
             QStringLiteral("https://example.org"));
    // The record label reads position over total. After three inserts it shows "3 / 3".
    QCOMPARE(child<QLabel>(page.get(), "Panel_addeditAuthor_RecCount")->text(), QStringLiteral("3 / 3"));

    // The last name twice: both listed, nothing inserted, update mode.
    DialogSeam::clearRecords();
    // "Mann" now matches two rows (Thomas and Heinrich) but not "mann", so the page lists both
    // instead of inserting, and it switches into update mode.
    setAuthorFields(page.get(), "Mann", "");
    click(page.get(), "Panel_addauthor_save");
    QVERIFY(page->updateMode());
    TWUF_StringGrid *multi = page->multiGrid();
    QVERIFY(multi->isVisible());
    QVERIFY(!child<QPushButton>(page.get(), "Panel_addauthor_save")->isVisible());
    // Four rows: the rows holding Thomas and Heinrich at 1 and 2, the empty row at 3 that the
    // later step selects, and row 0 before them. Cells takes the column first, so column 2 holds
    // the first name.
    QCOMPARE(multi->GetRowCount(), 4);
    QCOMPARE(multi->Cells(2, 1), QStringLiteral("Thomas"));
    QCOMPARE(multi->Cells(2, 2), QStringLiteral("Heinrich"));
    // The whole stored row is kept in the grid; index 6 of Thomas's row holds the web address
    // saved at the start.
    QCOMPARE(multi->Rows(1).value(6), QStringLiteral("https://example.org"));
    QCOMPARE(messages(), QStringList{GetLangString("Message_EintragExistiert_Multi")});
    QCOMPARE(fileCount("table_author"), 3);

    // The empty last row names no author: nothing written, update mode stays.
    multi->setRow(3);
    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_birthplace")->setText("Lübeck");
    click(page.get(), "Panel_addauthor_update");
    QVERIFY(page->updateMode());
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QCOMPARE(raw.scalar("SELECT count(*) FROM table_author WHERE author_birthplace IS NOT NULL").toInt(), 0);

    // Heinrich's row takes the fields, the remarks untrimmed; back to save mode.
    multi->setRow(2);
    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_firstname")->setText("Heinrich");
    child<QPlainTextEdit>(page.get(), "Memo_addauthor_remarks")->setPlainText(" Bruder ");
    click(page.get(), "Panel_addauthor_update");
    QVERIFY(!page->updateMode());
    QCOMPARE(raw.scalar("SELECT author_birthplace FROM table_author WHERE author_firstname = 'Heinrich'").toString(),
             QStringLiteral("Lübeck"));
    QCOMPARE(raw.scalar("SELECT author_remarks FROM table_author WHERE author_firstname = 'Heinrich'").toString(),
             QStringLiteral(" Bruder "));
    QCOMPARE(fileCount("table_author"), 3);
}

// Refusals: no last name, an over-long last name, and an empty entry. Then Return in a field
// saves.
void TestRefPages::authorRefusalsAndEnter()
{
    std::unique_ptr<AuthorsPage> page(show(new AuthorsPage(nullptr)));
    // A first name alone cannot be stored: a clear message, no row, no database error.
    setAuthorFields(page.get(), "", "Homer");
    click(page.get(), "Panel_addauthor_save");
    QCOMPARE(messages(), QStringList{GetLangString("sKavu_Author_NoLastName")});
    QCOMPARE(fileCount("table_author"), 0);
    DialogSeam::clearRecords();
    // A last name of 300 characters is refused before it reaches the database, with one message
    // that names the 255 limit.
    setAuthorFields(page.get(), QString(300, 'x'), "");
    click(page.get(), "Panel_addauthor_save");
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages().first().contains("255"));
    QCOMPARE(fileCount("table_author"), 0);

    // Nothing to add: the message unless both question options are set.
    DialogSeam::clearRecords();
    setAuthorFields(page.get(), " ", "");
    // Only with both options set is the nothing-to-add message suppressed; the blank last name
    // counts as empty.
    SetupData.General.CheckBox_Setup_LessQuestions = SetupData.General.CheckBox_Setup_NoQuestions = true;
    click(page.get(), "Panel_addauthor_save");
    QVERIFY(messages().isEmpty());

    // Enter released in a field saves.
    setAuthorFields(page.get(), "Kafka", "Franz");
    // The key press is sent to the birthplace field, not the save button, yet one row is stored.
    QTest::keyClick(child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_birthplace"), Qt::Key_Return);
    QCOMPARE(fileCount("table_author"), 1);
}

void TestRefPages::authorFilterCountdown()
{
    std::unique_ptr<AuthorsPage> page(show(new AuthorsPage(nullptr)));
    // The third argument caps the import: 300 authors plus the two inserted below gives the 302
    // rows checked at the end.
    QVERIFY(ImportDefaultAuthors(false, {}, 300).Ok);
    KavuTable *authors = dbTable(KT_Authors);
    // Names with an apostrophe and in both letter cases check that the filter text "d'" is quoted
    // and matched without regard to case.
    for (const char *name : {"d'Alembert", "D'Annunzio"}) {
        TAuthorValues v;
        v.LastName = QString::fromLatin1(name);
        QVERIFY(InsertAuthor(*authors, v) >= 0);
    }
    // A 1 ms interval lets the countdown end quickly, so QTRY_VERIFY sees the filter without a
    // long wait.
    page->filterTimer()->setInterval(1);
    auto *onOff = child<TWUF_AutoSizeCheckBox>(page.get(), "WUF_AutoSizeCheckBox_AuthorFilterOnOff");
    auto *last = child<TWUF_AutoSizeCheckBox>(page.get(), "WUF_AutoSizeCheckBox_AuthorFilter_LastName");
    auto *first = child<TWUF_AutoSizeCheckBox>(page.get(), "WUF_AutoSizeCheckBox_AuthorFilter_FirstName");
    auto *countdown = child<TWUF_ProgressBar>(page.get(), "WUF_ProgressBar_Author_FilterCountDown");
    // Each box is clicked only if its state differs, at x=6 on the indicator, so the end state is:
    // filter on, last name on, first name off whatever was stored before.
    if (!onOff->isChecked())
        QTest::mouseClick(onOff, Qt::LeftButton, {}, QPoint(6, onOff->height() / 2));
    if (first->isChecked())
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    if (!last->isChecked())
        QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(6, last->height() / 2));
    QVERIFY(SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilter_LastName);
    // The countdown length depends on what started it: 20 after an option click, 80 after typing.
    QCOMPARE(countdown->max(), 20); // an option click waits less than typing

    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_Filter_Author")->setText("d'");
    QCOMPARE(countdown->max(), 80);
    QTRY_VERIFY(authors->isFiltered());
    QCOMPARE(authors->rowCount(), 2);
    // The grid's model must follow the filtered table; both show the two "d'" authors.
    QCOMPARE(child<QTableView>(page.get(), "DBGrid_addauthor")->model()->rowCount(), authors->rowCount());

    // Blanks switch the filter off at once.
    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_Filter_Author")->setText("   ");
    // Checked with QVERIFY, not QTRY_VERIFY: blank text removes the filter without waiting for the
    // countdown.
    QVERIFY(!authors->isFiltered());
    QCOMPARE(authors->rowCount(), 302);
}

void TestRefPages::authorImport()
{
    std::unique_ptr<AuthorsPage> page(show(new AuthorsPage(nullptr)));
    // One author exists before the import, so "keep rows" and the first-row refill can be checked.
    setAuthorFields(page.get(), "Vorher", "");
    click(page.get(), "Panel_addauthor_save");
    // Cancel changes nothing.
    DialogSeam::setNextAnswer(QMessageBox::Cancel);
    click(page.get(), "Panel_addauthor_standard");
    QCOMPARE(fileCount("table_author"), 1);
    // No keeps the rows; twice doubles the list.
    for (int run = 1; run <= 2; ++run) {
        DialogSeam::setNextAnswer(QMessageBox::No);
        click(page.get(), "Panel_addauthor_standard");
        // Each No run adds the full 6251 names without removing the earlier ones: 6252 rows after
        // run 1, 12503 after run 2.
        QCOMPARE(fileCount("table_author"), 1 + run * 6251);
    }
    // The progress bar ends at the number of imported names.
    QCOMPARE(child<TWUF_ProgressBar>(page.get(), "WUF_ProgressBar_addauthor_standard")->position(), 6251);
    QCOMPARE(child<QTableView>(page.get(), "DBGrid_addauthor")->model()->rowCount(), 1 + 2 * 6251);
    // The first row fills the fields afterwards.
    QCOMPARE(child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addauthor_lastname")->text(),
             QStringLiteral("Vorher"));
    // The busy flag is cleared when the import ends, so later imports are not refused.
    QVERIFY(!AuthorImportBusy);
}

void TestRefPages::importBlocksOtherCommands()
{
    std::unique_ptr<AuthorsPage> authors(show(new AuthorsPage(nullptr)));
    std::unique_ptr<ShelvesPage> shelves(show(new ShelvesPage(nullptr)));
    QStringList during;
    bool saveEnabled = true;
    // Runs inside the import's event processing: a second import, a shelf and a delete-all are refused.
    QTimer::singleShot(0, authors.get(), [&] {
        saveEnabled = child<QPushButton>(authors.get(), "Panel_addauthor_save")->isEnabled();
        authors->Panel_addauthor_standardClick();
        child<TWUF_WatermarkEdit>(shelves.get(), "WUF_WatermarkEdit_regal_add")->setText("Krimis");
        shelves->addClick(ShelvesPage::Shelf);
        shelves->emptyClick(ShelvesPage::Compartment);
        during = messages();
    });
    // The answer to the import's question. The lambda's own second import is refused before it
    // asks anything.
    DialogSeam::setNextAnswer(QMessageBox::Yes);
    authors->Panel_addauthor_standardClick();
    QVERIFY(!saveEnabled);
    // Index 1 is the refusal of the second author import, and index 2 the refusal of the shelf add
    // because a reference import is running.
    QCOMPARE(during.size(), 4); // the long-time notice, then the three refusals
    QCOMPARE(during.at(1), GetLangString("Message_Author_AddStandard_InProgress"));
    QCOMPARE(during.at(2), GetLangString("sKavu_Ref_ImportRunning"));
    QCOMPARE(fileCount("table_author"), 6251);
    QCOMPARE(fileCount("table_regal"), 0);
    // Save is disabled during the import and enabled again afterwards.
    QVERIFY(child<QPushButton>(authors.get(), "Panel_addauthor_save")->isEnabled());

    // A database error rolls back and says so.
    QVERIFY(ExecSql("CREATE TRIGGER full_disk BEFORE INSERT ON table_author "
                    "WHEN (SELECT count(*) FROM table_author) >= 100 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    DialogSeam::clearRecords();
    DialogSeam::setNextAnswer(QMessageBox::Yes);
    authors->Panel_addauthor_standardClick();
    QVERIFY(messages().last().contains("disk full"));
    // The failed run leaves the 6251 earlier rows in the table and in the grid, so none of its
    // changes stay, and the running flag is cleared.
    QCOMPARE(fileCount("table_author"), 6251);
    QCOMPARE(child<QTableView>(authors.get(), "DBGrid_addauthor")->model()->rowCount(), 6251);
    QVERIFY(!RefImportRunning());
}

void TestRefPages::publishers()
{
    std::unique_ptr<PublishersPage> page(show(new PublishersPage(nullptr)));
    auto *name = child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addpublisher_name");
    auto *location = child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_addpublisher_location");
    name->setText("Aufbau");
    location->setText("Berlin");
    click(page.get(), "Panel_addpublisher_save");
    QCOMPARE(fileCount("table_publisher"), 1);
    // The fields show the stored publisher; a change is stored into it.
    location->setText("Leipzig");
    click(page.get(), "Panel_addpublisher_save");
    QCOMPARE(fileCount("table_publisher"), 1);
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QCOMPARE(raw.scalar("SELECT publisher_location FROM table_publisher").toString(), QStringLiteral("Leipzig"));
    // After clearing, save adds; the same name again is refused.
    click(page.get(), "Panel_addpublisher_clearfields");
    QVERIFY(location->text().isEmpty());
    name->setText("Aufbau");
    DialogSeam::clearRecords();
    // After clearing, save means add, and "Aufbau" already exists: refused with a message naming
    // it.
    click(page.get(), "Panel_addpublisher_save");
    QCOMPARE(fileCount("table_publisher"), 1);
    QCOMPARE(messages(), QStringList{GetLangString("sKavu_Publisher_Exists").arg("Aufbau")});

    // Import with No adds the whole list; the fields still show the publisher shown before.
    name->setText("Rowohlt");
    // Adds Rowohlt, giving two rows before the import.
    click(page.get(), "Panel_addpublisher_save");
    DialogSeam::setNextAnswer(QMessageBox::No);
    click(page.get(), "Panel_addpublisher_standard");
    // With No the 1329 listed publishers are added to the two existing ones: 1331 rows.
    QCOMPARE(fileCount("table_publisher"), 2 + 1329);
    QCOMPARE(name->text(), QStringLiteral("Rowohlt"));
    QCOMPARE(page->grid()->model()->rowCount(), 2 + 1329);

    // Delete all, and the grid titles are set again.
    DialogSeam::setNextAnswer(QMessageBox::Yes);
    click(page.get(), "Panel_addpublisher_emptytable");
    QCOMPARE(fileCount("table_publisher"), 0);
    // After delete-all the grid's column titles are the language captions again.
    QCOMPARE(page->grid()->model()->headerData(1, Qt::Horizontal).toString(),
             GetLangString(GridCaptionKeys(KT_Publishers).at(1)));
}

void TestRefPages::shelves()
{
    std::unique_ptr<ShelvesPage> page(show(new ShelvesPage(nullptr)));
    QListWidget *list = page->list(ShelvesPage::Shelf);
    auto *add = child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_regal_add");
    add->setText("Krimis");
    click(page.get(), "Panel_regal_add");
    // Blanks around the name and another letter case still count as the same shelf. The second add
    // is refused with a message, and the button's flash flag is set.
    add->setText("  krimis ");
    click(page.get(), "Panel_regal_add");
    QCOMPARE(list->count(), 1);
    QCOMPARE(messages(), QStringList{GetLangString("sKavu_Shelf_Duplicate")});
    QVERIFY(SetupData.MainForm.flackern_regal_add);

    // Rename to another letter case: accepted, the list shows it.
    list->setCurrentRow(0);
    // Clicking the item, not only setting the current row, fills the edit field with its name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto *edit = child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_regal_edit");
    QCOMPARE(edit->text(), QStringLiteral("Krimis"));
    edit->setText("KRIMIS");
    // Renaming to a different letter case of its own name is accepted, because the only match is
    // the shelf being edited.
    click(page.get(), "Panel_regal_edit");
    QCOMPARE(list->item(0)->text(), QStringLiteral("KRIMIS"));
    // Column 1 of the shelves table holds the name, and it is stored with the new case.
    QCOMPARE(dbTable(KT_Shelves)->rowAt(0).at(1).toString(), QStringLiteral("KRIMIS"));

    // Importing twice: the second run adds nothing.
    DialogSeam::setNextAnswer(QMessageBox::No);
    click(page.get(), "Panel_regal_standard");
    // 316 rows after the first run. The second run finds every name present and adds none.
    QCOMPARE(fileCount("table_regal"), 316);
    DialogSeam::setNextAnswer(QMessageBox::No);
    click(page.get(), "Panel_regal_standard");
    QCOMPARE(fileCount("table_regal"), 316);
    QCOMPARE(list->count(), 316);
    QCOMPARE(child<TWUF_ProgressBar>(page.get(), "WUF_ProgressBar_regal_standard")->position(), 318);

    // Delete-all on the empty compartments: the nothing-to-delete message, no question.
    DialogSeam::clearRecords();
    // With no compartments there is nothing to delete: a message instead of a question.
    page->emptyClick(ShelvesPage::Compartment);
    QVERIFY(DialogSeam::askedQuestions().isEmpty());
    QCOMPARE(messages(), QStringList{GetLangString("sKavu_Compartment_NothingToDelete")});
    // The compartments are a list of their own.
    child<TWUF_WatermarkEdit>(page.get(), "WUF_WatermarkEdit_regalfach_add")->setText("Krimis");
    click(page.get(), "Panel_regalfach_add");
    QCOMPARE(page->list(ShelvesPage::Compartment)->count(), 1);
}

void TestRefPages::shelfDeletions()
{
    for (const char *name : {"A-Regal", "B-Regal", "C-Regal", "D-Regal"})
        QVERIFY(dbTable(KT_Shelves)->findOrCreate(1, QString::fromLatin1(name)) >= 0);
    std::unique_ptr<ShelvesPage> page(show(new ShelvesPage(nullptr)));
    page->pageShow();
    QListWidget *list = page->list(ShelvesPage::Shelf);
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(0);
    // Three of four shelves are selected; each selected shelf gets its own question, answered in
    // the queued order.
    for (int row : {0, 1, 2})
        list->item(row)->setSelected(true);
    // Yes to the first, Cancel at the second: the first is gone, the other two stay.
    DialogSeam::setNextAnswer(QMessageBox::Yes);
    DialogSeam::setNextAnswer(QMessageBox::Cancel);
    click(page.get(), "Panel_regal_delete");
    // Yes deletes A-Regal and Cancel ends the loop at B-Regal, so C-Regal is never asked about:
    // two questions, three shelves left.
    QCOMPARE(DialogSeam::askedQuestions().size(), 2);
    QStringList left;
    for (int row = 0; row < list->count(); ++row)
        left << list->item(row)->text();
    QCOMPARE(left, QStringList({"B-Regal", "C-Regal", "D-Regal"}));
    QCOMPARE(fileCount("table_regal"), 3);

    // With fewer questions nothing is asked; nothing selected is refused with a flash.
    SetupData.General.CheckBox_Setup_LessQuestions = true;
    DialogSeam::clearRecords();
    list->clearSelection();
    // With fewer questions, the current shelf is deleted without a question: 3 rows become 2.
    list->setCurrentRow(2);
    click(page.get(), "Panel_regal_delete");
    QVERIFY(DialogSeam::askedQuestions().isEmpty());
    QCOMPARE(fileCount("table_regal"), 2);
    list->clearSelection();
    // Reset first, so the assertion shows that this click set the flag: with nothing selected,
    // delete refuses and flashes the button.
    SetupData.MainForm.flackern_regal_delete = false;
    click(page.get(), "Panel_regal_delete");
    QVERIFY(SetupData.MainForm.flackern_regal_delete);
    QCOMPARE(fileCount("table_regal"), 2);
}

void TestRefPages::addBookSmallCommandsHonourFewerQuestions()
{
    // The shelf and the compartment already exist, so entering the same names only triggers the
    // exists message.
    QVERIFY(dbTable(KT_Shelves)->findOrCreate(1, QStringLiteral("Krimis")) >= 0);
    QVERIFY(dbTable(KT_Compartments)->findOrCreate(1, QStringLiteral("Fach 1")) >= 0);
    std::unique_ptr<AddBookPage> page(new AddBookPage(nullptr));
    for (const bool fewer : {false, true}) {
        SetupData.General.CheckBox_Setup_LessQuestions = fewer;
        DialogSeam::clearRecords();
        DialogSeam::setNextTextAnswer(QStringLiteral("Krimis"));
        page->Panel_addbook_addregal_dbClick();
        // An empty answer with false acts as a cancelled input dialog, which gives the not-added
        // message.
        DialogSeam::setNextTextAnswer(QString(), false);
        page->Panel_addbook_addregal_dbClick();
        DialogSeam::setNextTextAnswer(QStringLiteral("Fach 1"));
        page->Panel_addbook_addregalfach_dbClick();
        DialogSeam::setNextTextAnswer(QString(), false);
        page->Panel_addbook_addregalfach_dbClick();
        // The exists and not-added messages, or none at all with fewer questions.
        QCOMPARE(messages().size(), fewer ? 0 : 4);
    }
    // Across both loop passes neither table gains a row: entering an existing name adds nothing,
    // and neither does cancelling.
    QCOMPARE(fileCount("table_regal"), 1);
    QCOMPARE(fileCount("table_regalfach"), 1);
}

// The three pages in the real window with data, at the usual and at the smallest window size;
// the main window's flash timer toggles a refused button's colour.
void TestRefPages::inProgramWindow()
{
    // Closes the per-test catalogue; the program window is run with the folder in m_program.
    CloseDatabase();
    DialogSeam::setNonInteractive(true);
    // When this environment variable is set, a picture of every page at each size is saved there.
    const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    runInProgramWindow(m_program.path(), m_window, [&] {
        QVERIFY(ImportDefaultAuthors(true, {}, 400).Ok);
        QVERIFY(ImportDefaultPublishers(true, {}).Ok);
        QVERIFY(ImportDefaultShelves(true, {}).Ok);
        for (const QSize size : {QSize(1280, 800), QSize(840, 600)}) {
            m_window->resize(size);
            for (const char *name : {"TabSheet_addauthor", "TabSheet_addpublisher", "TabSheet_regal_fach"}) {
                m_window->showPage(QString::fromLatin1(name));
                // The short wait lets layout and resizing finish before widths are measured.
                QTest::qWait(50);
                QWidget *page = m_window->page(QString::fromLatin1(name));
                // Every button shows its whole caption.
                for (QPushButton *b : page->findChildren<QPushButton *>()) {
                    // Only visible buttons with text are checked. Each one must be at least 8
                    // pixels wider than its caption, and a failure names the button and the window
                    // size.
                    if (b->isVisible() && !b->text().isEmpty())
                        QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8,
                                 qPrintable(QStringLiteral("%1 at %2x%3").arg(b->objectName()).arg(size.width()).arg(size.height())));
                }
                if (!dir.isEmpty())
                    m_window->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir, QString::fromLatin1(name)).arg(size.width()));
            }
        }
        // 315 shelves from the default import in this fresh catalogue.
        QCOMPARE(m_window->findChild<QListWidget *>("ListBox_regal")->count(), 315);
        auto *add = m_window->findChild<TColorPanelButton *>("Panel_regal_add");
        QVERIFY(add);
        // Waits up to 5 s for any flash still running to end, so the colour read next is the
        // resting one.
        QTRY_VERIFY_WITH_TIMEOUT(!SetupData.MainForm.flackern_regal_add, 5000);
        const int rest = add->color();
        QCOMPARE(rest, 14811135);
        // Setting the flag starts a flash. The window's timer changes the colour, then restores it
        // and clears the flag.
        SetupData.MainForm.flackern_regal_add = true;
        QTRY_VERIFY(add->color() != rest);
        QTRY_VERIFY_WITH_TIMEOUT(!SetupData.MainForm.flackern_regal_add, 5000);
        QCOMPARE(add->color(), rest);

        // Closing the window while an import runs asks; Yes stops the import, which writes nothing.
        auto *authors = qobject_cast<AuthorsPage *>(m_window->page(QStringLiteral("TabSheet_addauthor")));
        QVERIFY(authors);
        const int before = dbTable(KT_Authors)->allCount();
        DialogSeam::clearRecords();
        // Answers in order: No to the import's question, then Yes to the close question asked
        // while the import runs.
        DialogSeam::setNextAnswer(QMessageBox::No);  // keep the authors there
        DialogSeam::setNextAnswer(QMessageBox::Yes); // stop the import and close
        // The close is queued with zero delay, so it runs inside the import's event processing.
        QTimer::singleShot(0, m_window, [this] { m_window->close(); });
        authors->Panel_addauthor_standardClick();
        QCOMPARE(DialogSeam::askedQuestions().size(), 2);
        QCOMPARE(DialogSeam::askedQuestions().last().text, GetLangString("sKavu_Ref_ImportCloseQuestion"));
        // The stopped import writes nothing, and the running flag is cleared.
        QCOMPARE(dbTable(KT_Authors)->allCount(), before);
        QVERIFY(!RefImportRunning());
    });
}

QTEST_MAIN(TestRefPages)
#include "test_refpages.moc"
