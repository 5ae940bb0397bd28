/*
 * Drives one person's session through the real main window: a book typed by hand, a book looked up
 * by ISBN at FakeBookService, a refused duplicate, an edit of author and price, a rating, lending
 * and return, and a deletion. DialogSeam runs non-interactively, records every shown message and
 * question and returns a preset answer. answerNextDialog fills in a modal dialog when it opens, so
 * it is registered before the click that opens it. After the scenario, the catalogue file is read
 * with plain SQL and compared field by field with what was entered.
 */
#include "base/kavuclock.h"
#include "db/dbtesthelpers.h"
#include "lending/lendingtesthelpers.h"

#include "app/application.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "app/mainwindow.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/catalogue/bookspage.h"
#include "pages/catalogue/detailpanel.h"
#include "pages/catalogue/editbookpage.h"
#include "db/booktablemodel.h"
#include "pages/lending/borrowdialog.h"
#include "pages/refdata/selectauthordialog.h"
#include "settings/langtable.h"
#include "support/fakebookservice.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// One person's session with the real program: started as the user starts it, every step through
// the widgets of the main window, the catalogue file checked with SQL afterwards.
class TestSession : public QObject
{
    Q_OBJECT
private:
    // One folder for the whole class, shared by the session and the checks of the file after it.
    QTemporaryDir m_folder;
    // Started in initTestCase; its origin becomes the book search address and its fixture answers
    // the ISBN search.
    FakeBookService m_service;
    // Handed to runInProgramWindow, which the scenario relies on to point at the open main window.
    TForm1 *m_window = nullptr;

    void runInWindow(const std::function<void()> &scenario)
    {
        runInProgramWindow(m_folder.path(), m_window, scenario);
    }

    // Searches all descendants by object name; a warning names any control that is missing, so the
    // log shows which one.
    template <typename T> T *find(QObject *parent, const char *name) const
    {
        T *w = parent->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("missing control %s", name);
        return w;
    }
    // Fails the test when the navigation label is missing or disabled, then clicks it as a person
    // would.
    void clickNav(const char *name) const
    {
        auto *label = find<TWUF_ImageLabel>(m_window, name);
        QVERIFY2(label && label->isEnabled(), name);
        clickImageLabel(label);
    }
    // The picture takes the click, as under a person's pointer.
    static void clickImageLabel(TWUF_ImageLabel *label)
    {
        // Whichever of the picture and the text is visible takes the click, since a hidden widget
        // would not receive it.
        QWidget *target = label->SubImage()->isVisible() ? label->SubImage() : label->SubLabel();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void type(QWidget *w, const QString &text)
    {
        // Focus comes first so every key event goes to this widget; typing appends to any text
        // already there, which is why fields are cleared before new text.
        w->setFocus();
        for (const QChar ch : text) {
            // Letters beyond ASCII arrive as text without a key code, as from a keyboard layout.
            if (ch.unicode() < 128)
                QTest::keyClick(w, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    AddBookPage *addPage() const
    {
        // Each page is looked up by its tab's object name; qobject_cast gives null if that tab
        // holds another kind of page.
        return qobject_cast<AddBookPage *>(m_window->page(QStringLiteral("TabSheet_addbook")));
    }
    BooksPage *booksPage() const
    {
        return qobject_cast<BooksPage *>(m_window->page(QStringLiteral("TabSheet_books")));
    }
    EditBookPage *editPage() const
    {
        return qobject_cast<EditBookPage *>(m_window->page(QStringLiteral("TabSheet_bookedit")));
    }
    QString currentPage() const { return m_window->pageControl()->currentWidget()->objectName(); }
    // Each recorded message becomes caption|message, so one list comparison checks both parts of
    // every message in order.
    QStringList messages() const
    {
        QStringList texts;
        for (const DialogSeam::ShownMessage &m : DialogSeam::shownMessages())
            texts << m.caption + QLatin1Char('|') + m.message;
        return texts;
    }
    // Clicks the book's row in the books page's grid, as a person picks it.
    void pickBook(const QString &title) const
    {
        QTableView *grid = booksPage()->grid();
        QAbstractItemModel *model = grid->model();
        // Clicks the first cell in any column whose text equals the title; scrolling to it first
        // keeps its rectangle inside the viewport.
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                if (model->data(index).toString() != title)
                    continue;
                grid->scrollTo(index);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no row for %1").arg(title)));
    }
    QString file() const { return m_folder.filePath(kDatabaseFileName); }
    // One row of a query on the catalogue file as name=value pairs; NULL shows as <null>.
    static QString row(RawConnection &raw, const QString &sql)
    {
        QSqlQuery q(raw.db());
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("<no row>");
        QStringList parts;
        for (int i = 0; i < q.record().count(); ++i)
            parts << q.record().fieldName(i) + QLatin1Char('=') +
                         (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        return parts.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        // A scale of 0 makes fades and countdowns finish at once, so the clicks below do not wait
        // on them.
        KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
        QVERIFY(m_folder.isValid());
        QVERIFY(m_service.start());
        // The fixture's cover addresses point at the fake service, so a row click can fetch them.
        const QString json =
            QString::fromUtf8(m_service.fixture(QStringLiteral("isbn_9780008117498_single.json")))
                .replace(QRegularExpression(QStringLiteral("\"(smallThumbnail|thumbnail)\": \"[^\"]*\"")),
                         QStringLiteral("\"\\1\": \"%1images/cover.png\"").arg(m_service.origin()));
        m_service.addVolumes(QStringLiteral("isbn:9780008117498"), json.toUtf8());
        // Old records are cleared and dialogs never block, so the scenario can run without input.
        DialogSeam::reset();
        DialogSeam::setNonInteractive(true);
    }

    void wholeSession()
    {
        runInWindow([this] {
            // Book searches in this session go to the local service.
            InstallConfig().ServiceOrigin = m_service.origin();
            // Questions stay on, so the duplicate message and the delete question are really
            // raised and recorded.
            SetupData.General.CheckBox_Setup_LessQuestions = false;
            SetupData.General.CheckBox_Setup_NoQuestions = false;
            SetupData.General.CheckBox_Setup_FastRetrieve = false;
            SetupData.Detail.CheckBox_Setup_ShowDetailRating = true;

            // 1. A book typed by hand.
            clickNav("WUF_ImageLabel_Nav_BookAdd");
            QCOMPARE(currentPage(), QStringLiteral("TabSheet_addbook"));
            AddBookPage *add = addPage();
            QVERIFY(add);
            auto *save = find<QPushButton>(add, "Panel_addbook_save");
            auto *author = find<QComboBox>(add, "DBLookupComboBox_addbook_author");
            type(find<QWidget>(add, "WUF_WatermarkEdit_addbook_title"), QStringLiteral("Der kleine Prinz"));
            type(author->lineEdit(), QStringLiteral("Saint-Exupéry"));
            type(find<QComboBox>(add, "DBLookupComboBox_AddBook_Publisher")->lineEdit(),
                 QStringLiteral("Rauch"));
            type(find<QWidget>(add, "WUF_WatermarkEdit_addbook_publishdate"), QStringLiteral("1956"));
            type(find<QWidget>(add, "WUF_WatermarkEdit_addbook_price"), QStringLiteral("9,90"));
            // Typed with hyphens, but stored without them, and the ISBN-13 is derived: the prefix
            // 978 and the digits 379200024 get the check digit 3, giving 9783792000243 in the
            // final check.
            type(find<QWidget>(add, "WUF_WatermarkEdit_addbook_isbn10"), QStringLiteral("3-7920-0024-0"));
            type(find<QComboBox>(add, "DBLookupComboBox_addbook_regal")->lineEdit(),
                 QStringLiteral("Wohnzimmer"));
            type(find<QComboBox>(add, "DBLookupComboBox_addbook_regalfach")->lineEdit(),
                 QStringLiteral("oben"));
            type(find<QWidget>(add, "Memo_addbook"), QStringLiteral("Ein Märchen für Erwachsene."));
            // Clearing just before the save means messages() holds only what this save showed; an
            // empty list means it saved silently.
            DialogSeam::clearRecords();
            click(save);
            QCOMPARE(messages(), QStringList());
            // The new author now appears in the author list.
            QVERIFY(author->findText(QStringLiteral("Saint-Exupéry")) >= 0);
            click(find<QPushButton>(add, "Panel_addbook_clearfields"));

            // 2. Looked up by ISBN at the book service; the result row is clicked, then saved.
            auto *neverLoad = find<QCheckBox>(add, "CheckBox_Setup_NeverLoadImage");
            // Cover loading must be on, or the row click would not fetch the picture.
            if (neverLoad->isChecked())
                click(neverLoad);
            QVERIFY(!SetupData.AddBook.CheckBox_Setup_NeverLoadImage);
            auto *isbnVisible = find<QCheckBox>(add, "CheckBox_SearchFilter_google_isbn");
            // The ISBN filter checkbox makes the ISBN search field visible.
            if (!isbnVisible->isChecked())
                click(isbnVisible);
            auto *isbnSearch = find<QWidget>(add, "WUF_WatermarkEdit_addbook_wwwlookup_isbn");
            QVERIFY(isbnSearch->isVisible());
            type(isbnSearch, QStringLiteral("9780008117498"));
            // The spy is connected before the click, so a lookup that finishes quickly is not
            // missed.
            QSignalSpy finished(add, &AddBookPage::lookupFinished);
            click(find<QPushButton>(add, "Panel_addbook_wwwlookup_start"));
            QVERIFY(finished.wait(10000));
            auto *results = find<TWUF_StringGrid>(add, "WUF_StringGrid_addbook");
            // Two rows are the header row and the one result; cell (0, 1) is the first column of
            // that result.
            QCOMPARE(results->GetRowCount(), 2);
            QCOMPARE(results->Cells(0, 1), QStringLiteral("Foundation"));
            // CellRect is relative to the grid, so the viewport's offset is subtracted to click
            // inside the viewport.
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->CellRect(1, 1).center() - results->viewport()->pos());
            QCOMPARE(find<TWUF_WatermarkEdit>(add, "WUF_WatermarkEdit_addbook_title")->text(),
                     QStringLiteral("Foundation"));
            QCOMPARE(author->currentText(), QStringLiteral("Asimov"));
            QCOMPARE(find<TWUF_WatermarkEdit>(add, "WUF_WatermarkEdit_addbook_isbn10")->text(),
                     QStringLiteral("0-00-811749-7"));
            // The cover equals FakeBookService's PNG, so it came through the rewritten thumbnail
            // address.
            QCOMPARE(add->coverBytes(), FakeBookService::pngPicture());
            QVERIFY(find<QPushButton>(add, "Panel_addbook_image_remove")->isEnabled());
            // The fields fit the window's default size without a scroll range.
            auto *fields = add->findChild<QAbstractScrollArea *>(QStringLiteral("ScrollBox_addbook"));
            QVERIFY(fields && !fields->verticalScrollBar()->isVisible());
            // Only when the environment variable is set is a picture of the window saved; the
            // short wait lets it paint first.
            if (const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
                QTest::qWait(100);
                m_window->grab().save(dir + QStringLiteral("/session_addbook.png"));
            }
            DialogSeam::clearRecords();
            click(save);
            QCOMPARE(messages(), QStringList());

            // 3. The same title once more: listed, nothing written.
            auto *title = find<TWUF_WatermarkEdit>(add, "WUF_WatermarkEdit_addbook_title");
            // If the page empties its fields after saving, the title is typed again; otherwise the
            // previous title is still there.
            if (find<QCheckBox>(add, "CheckBox_addbook_clearfields")->isChecked()) {
                QVERIFY(title->text().isEmpty());
                type(title, QStringLiteral("Foundation"));
            }
            click(save);
            // The duplicate state hides the save button until the person cancels.
            QVERIFY(add->duplicateStateActive());
            QVERIFY(save->isHidden());
            auto *duplicates = find<TWUF_StringGrid>(add, "WUF_StringGrid1");
            // Header row plus the one Foundation already saved.
            QCOMPARE(duplicates->GetRowCount(), 2);
            QCOMPARE(duplicates->Cells(1, 1), QStringLiteral("Foundation"));
            QCOMPARE(messages(),
                     QStringList{QStringLiteral("Neues Buch hinzufügen|") +
                                 GetLangString(QStringLiteral("Message_EintragExistiert_Multi"))});
            click(find<QPushButton>(add, "Panel_addbook_updatecancel"));
            QVERIFY(!add->duplicateStateActive());
            QVERIFY(save->isVisible());

            // 4. Edit: a first name not yet known creates an author; the bare last name then fits two
            //    authors and the selection dialog asks which one.
            clickNav("WUF_ImageLabel_Nav_Book");
            QCOMPARE(currentPage(), QStringLiteral("TabSheet_books"));
            pickBook(QStringLiteral("Foundation"));
            KavuTable *books = dbTable(KT_Books);
            QCOMPARE(books->value(BC_book_name).toString(), QStringLiteral("Foundation"));
            // The id is kept for the SQL checks and the deletion below.
            const qint64 foundation = books->currentId();
            clickNav("WUF_ImageLabel_Nav_BookEdit");
            QCOMPARE(currentPage(), QStringLiteral("TabSheet_bookedit"));
            EditBookPage *edit = editPage();
            QCOMPARE(edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_lastname"))->text(),
                     QStringLiteral("Asimov"));
            QCOMPARE(edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_firstname"))->text(),
                     QStringLiteral("Isaac"));
            auto *firstName = edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_author_firstname"));
            firstName->clear();
            type(firstName, QStringLiteral("Janet"));
            auto *price = edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_price"));
            price->clear();
            type(price, QStringLiteral("12,00"));
            auto *editSave = find<QPushButton>(edit, "Panel_editbook_save");
            click(editSave);
            // fetchValue reads the stored row by id, showing the edited price reached the table.
            QCOMPARE(books->fetchValue(foundation, BC_book_price).toString(), QStringLiteral("12,00"));

            clickNav("WUF_ImageLabel_Nav_BookEdit");
            QCOMPARE(firstName->text(), QStringLiteral("Janet"));
            firstName->clear();
            // With the first name cleared, the last name matches two authors, so the dialog lists
            // a header and two rows; the row whose first name is Isaac is picked.
            auto chosen = answerNextDialog<TForm_SelectAuthor>([](TForm_SelectAuthor *d) {
                TWUF_StringGrid *grid = d->grid();
                QCOMPARE(grid->GetRowCount(), 3);
                for (int r = 1; r < grid->GetRowCount(); ++r) {
                    if (grid->Cells(2, r) == QLatin1String("Isaac"))
                        grid->setRow(r);
                }
                click(d->findChild<QPushButton *>(QStringLiteral("Panel_selectAuthor_OK")));
            });
            click(editSave);
            QVERIFY(chosen->seen);

            // 5. Rated with the fourth star of the detail panel.
            clickNav("WUF_ImageLabel_Nav_Book");
            pickBook(QStringLiteral("Foundation"));
            TDetailPanel *detail = booksPage()->detailPanel();
            QVERIFY(detail->ratingImage(4)->isVisible());
            click(detail->ratingImage(4));
            // QTRY_VERIFY keeps polling until the fourth star is lit, and the fifth must stay off.
            QTRY_VERIFY(detail->ratingLit(4));
            QVERIFY(!detail->ratingLit(5));

            // 6. Lent, then taken back.
            DialogSeam::clearRecords();
            // Registered before the navigation click that opens the dialog; it types the borrower,
            // picks a date and confirms.
            auto lend = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
                type(d->nameEdit(), QStringLiteral("Anna Muster"));
                d->calendar()->setSelectedDate(QDate(2024, 7, 12));
                click(d->okButton());
            });
            clickNav("WUF_ImageLabel_Nav_Borrow");
            QVERIFY(lend->seen);
            {
                RawConnection raw(file());
                // Right after lending, the file already holds the borrower and the date.
                QCOMPARE(row(raw, QStringLiteral("SELECT book_borrowto, book_borrowdate FROM table_book "
                                                 "WHERE id = %1")
                                      .arg(foundation)),
                         QStringLiteral("book_borrowto=Anna Muster book_borrowdate=2024-07-12"));
            }
            auto back = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
                // The toggle switches the dialog to taking the book back before confirming.
                clickImageLabel(d->retrieveToggle());
                QVERIFY(d->resultRetrieve());
                click(d->okButton());
            });
            clickNav("WUF_ImageLabel_Nav_Retrieve");
            QVERIFY(back->seen);
            QCOMPARE(messages(),
                     (QStringList{QStringLiteral("Buch erfolgreich verborgt|Das Buch wurde ausgeliehen!"),
                                  QStringLiteral("Buch ist wieder da|Das Buch wurde wieder zurückgegeben")}));

            // Before it goes: the file holds what the person entered.
            {
                RawConnection raw(file());
                // The final state of the looked-up book before it is deleted: price 12,00 from the
                // edit, first name Isaac from the dialog choice, rating 4, borrow fields empty
                // text rather than NULL after the return, and a description over 100 characters,
                // shown as memo=1.
                QCOMPARE(
                    row(raw,
                        QStringLiteral("SELECT b.book_name, b.book_publishdate, b.book_price, "
                                       "a.author_lastname, a.author_firstname, p.publisher_name, "
                                       "b.book_isbn10, b.book_isbn13, b.book_borrowto, b.book_borrowdate, "
                                       "b.book_rating, length(d.description_memo) > 100 AS memo "
                                       "FROM table_book b JOIN table_author a ON a.id = b.book_author "
                                       "JOIN table_publisher p ON p.id = b.book_publisher "
                                       "JOIN table_description d ON d.id = b.book_description "
                                       "WHERE b.id = %1")
                            .arg(foundation)),
                    QStringLiteral("book_name=Foundation book_publishdate=2016-09-19 book_price=12,00 "
                                   "author_lastname=Asimov author_firstname=Isaac publisher_name=Voyager "
                                   "book_isbn10=0008117497 book_isbn13=9780008117498 book_borrowto= "
                                   "book_borrowdate= book_rating=4 memo=1"));
            }

            // 7. Deleted from the grid's menu after the question.
            pickBook(QStringLiteral("Foundation"));
            QCOMPARE(books->currentId(), foundation);
            DialogSeam::clearRecords();
            // The preset Yes answers the delete question.
            DialogSeam::setNextAnswer(QMessageBox::Yes);
            QAction *remove = booksPage()->gridMenu()->findChild<QAction *>(
                QStringLiteral("MenuItem_DBGrid_KavuData_delete"));
            // Actions added to a menu need not be its children, so the menu's action list is
            // searched when findChild finds nothing.
            if (!remove) {
                for (QAction *a : booksPage()->gridMenu()->actions())
                    if (a->objectName() == QLatin1String("MenuItem_DBGrid_KavuData_delete"))
                        remove = a;
            }
            QVERIFY(remove);
            remove->trigger();
            QCOMPARE(DialogSeam::askedQuestions().size(), 1);
            // The question is the language string with %s replaced by the title.
            QCOMPARE(DialogSeam::askedQuestions().first().text,
                     GetLangString(QStringLiteral("sKavuData_Delete_BookName"))
                         .replace(QStringLiteral("%s"), QStringLiteral("Foundation")));
            // The deleted id is no longer found in the table.
            QCOMPARE(books->indexOfId(foundation), -1);
        });

        // The catalogue file, read as another program would read it.
        RawConnection raw(file());
        // Only the typed book is left in the file.
        QCOMPARE(raw.column(QStringLiteral("SELECT book_name FROM table_book")),
                 QVariantList{QStringLiteral("Der kleine Prinz")});
        // No first name, cover, loan or rating was ever given to this book, so those columns are
        // NULL.
        QCOMPARE(
            row(raw, QStringLiteral("SELECT b.book_publishdate, b.book_price, a.author_lastname, "
                                    "a.author_firstname, p.publisher_name, b.book_isbn10, b.book_isbn13, "
                                    "d.description_memo, b.book_thumbnail, r.regal_name, f.regalfach_name, "
                                    "b.book_borrowto, b.book_borrowdate, b.book_rating FROM table_book b "
                                    "JOIN table_author a ON a.id = b.book_author "
                                    "JOIN table_publisher p ON p.id = b.book_publisher "
                                    "JOIN table_description d ON d.id = b.book_description "
                                    "JOIN table_regal r ON r.id = b.book_regal "
                                    "JOIN table_regalfach f ON f.id = b.book_regalfach")),
            QStringLiteral("book_publishdate=1956 book_price=9,90 author_lastname=Saint-Exupéry "
                           "author_firstname=<null> publisher_name=Rauch book_isbn10=3792000240 "
                           "book_isbn13=9783792000243 description_memo=Ein Märchen für Erwachsene. "
                           "book_thumbnail=<null> regal_name=Wohnzimmer regalfach_name=oben "
                           "book_borrowto=<null> book_borrowdate=<null> book_rating=<null>"));
        // Authors: the typed one, the looked-up one, the one the edit created; nobody twice.
        QCOMPARE(raw.column(QStringLiteral("SELECT author_lastname || ',' || ifnull(author_firstname, '') "
                                           "FROM table_author ORDER BY id")),
                 (QVariantList{QStringLiteral("Saint-Exupéry,"), QStringLiteral("Asimov,Isaac"),
                               QStringLiteral("Asimov,Janet")}));
        // The typed publisher and the looked-up one, each once.
        QCOMPARE(raw.column(QStringLiteral("SELECT publisher_name FROM table_publisher ORDER BY id")),
                 (QVariantList{QStringLiteral("Rauch"), QStringLiteral("Voyager")}));
        // A deleted book leaves its description and cover rows behind.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM table_description")).toInt(), 2);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM table_thumbnail")).toInt(), 1);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT thumbnail_picture FROM table_thumbnail")).toByteArray(),
                 FakeBookService::pngPicture());
        QCOMPARE(
            raw.scalar(QStringLiteral("SELECT thumbnail_sha512 FROM table_thumbnail")).toString(),
            QString::fromLatin1(
                QCryptographicHash::hash(FakeBookService::pngPicture(), QCryptographicHash::Sha256).toHex()));
        // The shelf and the compartment typed in step 1 are the only ones.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM table_regal")).toInt(), 1);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM table_regalfach")).toInt(), 1);
        // Only the search the person started went to the service.
        QCOMPARE(m_service.volumeRequests().value(0).q, QStringLiteral("isbn:9780008117498"));
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
