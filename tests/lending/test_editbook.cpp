/*
 * Drives the edit-book page through its public handlers and checks the rows it writes using raw
 * SQL on the database file. initTestCase builds one main window that holds the page and keeps it
 * for every test. init opens a new database in a new temporary folder, resets the dialog seam and
 * clears the picture chooser, and cleanup closes and deletes both. A test moves the books table to
 * a book before LoadBookForEdit, edits the fields by object name, then calls the save handler.
 * Modal author dialogs are answered through answerNextDialog, whose returned object must outlive
 * the call that opens the dialog.
 */
#include "base/kavuclock.h"
#include "db/dbtesthelpers.h"
#include "lendingtesthelpers.h"

#include "base/appstate.h"
#include "ui/resources.h"
#include "pages/catalogue/editbookpage.h"
#include "db/covers.h"
#include "pages/refdata/selectauthordialog.h"
#include "ui/dialogseam.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestEditBook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadFillsPage();
    void saveWritesFieldsAndCreatesReferences();
    void emptyFieldsKeepStoredValues();
    void existingAuthorIsLinked();
    void ambiguousAuthorAsksDialog();
    void ambiguousAuthorCreateNew();
    void ambiguousAuthorCancelledKeepsLink();
    void refusedSaves_data();
    void refusedSaves();
    void coverChangeAppliedOnSave();
    void sharedCoverSurvives();
    void coverRemovedOnlyOnSave();
    void unsavedChangesWriteNothing();
    void failedSaveLeavesBookAsItWas();
    void largeCoverToggle();
    void selectAuthorDialog();
    void tabLeavesDescription();
    void screenshot();

private:
    QVariant sql(const QString &statement);
    QString field(const char *name) const;
    void setField(const char *name, const QString &text);
    QByteArray picture(QColor colour) const;
    QString writePicture(QColor colour) const;
    qint64 addAuthor(const QString &last, const QString &first);
    void load(qint64 bookId);

    // Created in init and deleted in cleanup, so every test starts on an empty database.
    QTemporaryDir *m_dir = nullptr;
    QMainWindow *m_main = nullptr;
    // Owned by m_main through setCentralWidget and shared by all tests, so a test that changes its
    // widgets must put them back.
    EditBookPage *m_page = nullptr;
};

void TestEditBook::initTestCase()
{
    KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
    initKavuResources();
    m_main = new QMainWindow;
    m_main->resize(1000, 700);
    m_page = static_cast<EditBookPage *>(createEditBookPage(nullptr));
    m_main->setCentralWidget(m_page);
    m_main->show();
    createSelectAuthorDialog(m_main);
}

void TestEditBook::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    // Clears any row filter, so moveToId in load() can reach every book.
    dbTable(KT_Books)->setFiltered(false);
    // Non-interactive mode is set after reset so it holds for this test. The empty chooser removes
    // any picture chooser that an earlier test left on the shared page.
    DialogSeam::reset();
    DialogSeam::setNonInteractive(true);
    m_page->setPictureChooser({});
}

void TestEditBook::cleanup()
{
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
    DialogSeam::reset();
}

QVariant TestEditBook::sql(const QString &statement)
{
    // Opens its own connection on the database file, so the checks read what the page actually
    // stored rather than what the in-memory tables hold.
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    return raw.scalar(statement);
}

QString TestEditBook::field(const char *name) const
{
    return m_page->field(QLatin1String(name))->text();
}

void TestEditBook::setField(const char *name, const QString &text)
{
    m_page->field(QLatin1String(name))->setText(text);
}

QByteArray TestEditBook::picture(QColor colour) const
{
    // A 40×60 image of one colour, PNG-encoded into memory. The same colour always yields the same
    // bytes, and coverChangeAppliedOnSave relies on this when it compares digests.
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString TestEditBook::writePicture(QColor colour) const
{
    // The file name is the colour's hex name without '#'. For example, Qt::blue gives "0000ff.png"
    // inside the test folder.
    const QString path = m_dir->filePath(colour.name().mid(1) + QStringLiteral(".png"));
    QFile file(path);
    // If the file cannot be opened, the path is still returned and the page later meets a missing
    // file.
    if (file.open(QIODevice::WriteOnly))
        file.write(picture(colour));
    return path;
}

qint64 TestEditBook::addAuthor(const QString &last, const QString &first)
{
    KavuTable *authors = dbTable(KT_Authors);
    if (!authors->append())
        return -1;
    // Column 1 is the last name and column 2 the first name. An empty first name is never written,
    // so that column keeps whatever append gave it.
    authors->setValue(1, last);
    if (!first.isEmpty())
        authors->setValue(2, first);
    // Returns -1 if append or post fails, otherwise the id of the new author row.
    return authors->post() ? authors->lastPostedId() : -1;
}

void TestEditBook::load(qint64 bookId)
{
    // A failing QVERIFY here only leaves this helper. QtTest still records the failure, but the
    // calling test runs on.
    QVERIFY(dbTable(KT_Books)->moveToId(bookId));
    m_page->LoadBookForEdit();
}

void TestEditBook::loadFillsPage()
{
    const qint64 author = addAuthor(QStringLiteral("Eco"), QStringLiteral("Umberto"));
    const qint64 publisher =
        dbTable(KT_Publishers)->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Hanser"));
    const qint64 regal =
        dbTable(KT_Shelves)->findOrCreate(QStringLiteral("regal_name"), QStringLiteral("Flur"));
    const qint64 description = FindOrCreateDescription(QStringLiteral("Ein Kloster im Jahr 1327."));
    const qint64 book = addBook(QStringLiteral("Der Name der Rose"),
                                {{QStringLiteral("book_author"), author},
                                 {QStringLiteral("book_publisher"), publisher},
                                 {QStringLiteral("book_regal"), regal},
                                 {QStringLiteral("book_regalfach"), 999}, // dangling link
                                 {QStringLiteral("book_description"), description},
                                 {QStringLiteral("book_price"), QStringLiteral("12,90")},
                                 {QStringLiteral("book_isbn13"), QStringLiteral("9783446128446")}});
    load(book);
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("Panel_editbook_ID"))->text(), QString::number(book));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_bookname"), QStringLiteral("Der Name der Rose"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_author_lastname"), QStringLiteral("Eco"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_author_firstname"), QStringLiteral("Umberto"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_publisher"), QStringLiteral("Hanser"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_price"), QStringLiteral("12,90"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_isbn13"), QStringLiteral("9783446128446"));
    QCOMPARE(field("WUF_WatermarkEdit_editbook_regal"), QStringLiteral("Flur"));
    // The shelf compartment link 999 points to no row, so the field stays empty and the load still
    // fills everything else.
    QCOMPARE(field("WUF_WatermarkEdit_editbook_regalfach"), QString());
    QCOMPARE(m_page->memo()->toPlainText(), QStringLiteral("Ein Kloster im Jahr 1327."));
    // With no cover stored, only the add button is visible and the remove button is hidden.
    QVERIFY(!m_page->coverShown());
    QVERIFY(
        m_page->findChild<QWidget *>(QStringLiteral("SpeedButton_editbook_image_add"))->isVisibleTo(m_page));
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("SpeedButton_editbook_image_remove"))
                 ->isVisibleTo(m_page));
}

void TestEditBook::saveWritesFieldsAndCreatesReferences()
{
    const qint64 book = addBook(QStringLiteral("Alt"));
    load(book);
    // The blanks around the title are trimmed on save, so "Neu" is stored.
    setField("WUF_WatermarkEdit_editbook_bookname", QStringLiteral("  Neu  "));
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Kehlmann"));
    setField("WUF_WatermarkEdit_editbook_author_firstname", QStringLiteral("Daniel"));
    setField("WUF_WatermarkEdit_editbook_publisher", QStringLiteral("Rowohlt"));
    setField("WUF_WatermarkEdit_editbook_publishdate", QStringLiteral("1999"));
    // The hyphens are stripped. The ISBN-13 comes from prefixing 978 to the first nine digits; the
    // weighted sum 1,3,1,3,… of 978349803528 is 130, so the check digit is 0, giving
    // 9783498035280.
    setField("WUF_WatermarkEdit_editbook_isbn10", QStringLiteral("3-498-03528-2"));
    setField("WUF_WatermarkEdit_editbook_regal", QStringLiteral("Wohnzimmer"));
    setField("WUF_WatermarkEdit_editbook_regalfach", QStringLiteral("Oben"));
    m_page->memo()->setPlainText(QStringLiteral("  Zwei Forscher.  "));
    QVERIFY(m_page->Panel_editbook_saveClick());

    const QString where = QStringLiteral(" FROM table_book WHERE id = %1").arg(book);
    QCOMPARE(sql("SELECT book_name" + where).toString(), QStringLiteral("Neu"));
    QCOMPARE(sql("SELECT book_publishdate" + where).toString(), QStringLiteral("1999"));
    QCOMPARE(sql("SELECT book_isbn10" + where).toString(), QStringLiteral("3498035282"));
    // The ISBN-13 field was never typed into; the stored value is the one computed from the
    // ISBN-10.
    QCOMPARE(sql("SELECT book_isbn13" + where).toString(), QStringLiteral("9783498035280"));
    QCOMPARE(
        sql("SELECT a.author_lastname || ',' || a.author_firstname FROM table_book b JOIN table_author a ON "
            "a.id = b.book_author WHERE b.id = " +
            QString::number(book))
            .toString(),
        QStringLiteral("Kehlmann,Daniel"));
    // These joins have no WHERE clause. That is unambiguous because each test starts on a fresh
    // database that holds only this one book.
    QCOMPARE(
        sql("SELECT p.publisher_name FROM table_book b JOIN table_publisher p ON p.id = b.book_publisher")
            .toString(),
        QStringLiteral("Rowohlt"));
    QCOMPARE(
        sql("SELECT r.regal_name FROM table_book b JOIN table_regal r ON r.id = b.book_regal").toString(),
        QStringLiteral("Wohnzimmer"));
    QCOMPARE(
        sql("SELECT f.regalfach_name FROM table_book b JOIN table_regalfach f ON f.id = b.book_regalfach")
            .toString(),
        QStringLiteral("Oben"));
    QCOMPARE(sql("SELECT d.description_memo FROM table_book b JOIN table_description d ON d.id = "
                 "b.book_description")
                 .toString(),
             QStringLiteral("Zwei Forscher."));

    // Saving again changes nothing and creates no second author.
    load(book);
    // Saving the same names a second time must match the existing author and publisher rather than
    // insert new ones, so each count stays at 1.
    QVERIFY(m_page->Panel_editbook_saveClick());
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 1);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_publisher").toInt(), 1);
}

void TestEditBook::emptyFieldsKeepStoredValues()
{
    const qint64 publisher =
        dbTable(KT_Publishers)->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Piper"));
    const qint64 author = addAuthor(QStringLiteral("Zweig"), QString());
    const qint64 book = addBook(QStringLiteral("Schachnovelle"),
                                {{QStringLiteral("book_publisher"), publisher},
                                 {QStringLiteral("book_author"), author},
                                 {QStringLiteral("book_isbn10"), QStringLiteral("3596215226")}});
    load(book);
    // Cleared fields mean "leave the stored value", not "erase it".
    for (const char *name : {"WUF_WatermarkEdit_editbook_publisher", "WUF_WatermarkEdit_editbook_isbn10",
                             "WUF_WatermarkEdit_editbook_author_lastname"})
        m_page->field(QLatin1String(name))->clear();
    // A first name alone does not touch the author link.
    setField("WUF_WatermarkEdit_editbook_author_firstname", QStringLiteral("Stefan"));
    QVERIFY(m_page->Panel_editbook_saveClick());
    const QString where = QStringLiteral(" FROM table_book WHERE id = %1").arg(book);
    QCOMPARE(sql("SELECT book_publisher" + where).toLongLong(), publisher);
    QCOMPARE(sql("SELECT book_isbn10" + where).toString(), QStringLiteral("3596215226"));
    // With no last name given, the stored author link is kept even though a first name was typed.
    QCOMPARE(sql("SELECT book_author" + where).toLongLong(), author);
}

void TestEditBook::existingAuthorIsLinked()
{
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Thomas"));
    const qint64 heinrich = addAuthor(QStringLiteral("Mann"), QStringLiteral("Heinrich"));
    const qint64 book = addBook(QStringLiteral("Der Untertan"));
    load(book);
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Mann"));
    setField("WUF_WatermarkEdit_editbook_author_firstname", QStringLiteral("Heinrich"));
    // Armed to reject, but the dialog should never open: last and first name together match
    // exactly one author.
    auto asked = answerNextDialog<TForm_SelectAuthor>([](TForm_SelectAuthor *d) { d->reject(); });
    QVERIFY(m_page->Panel_editbook_saveClick());
    // The answer object is still alive here, so seen would be true if the dialog had been shown
    // during the save.
    QVERIFY(!asked->seen);
    QCOMPARE(sql(QStringLiteral("SELECT book_author FROM table_book WHERE id = %1").arg(book)).toLongLong(),
             heinrich);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 2);
}

void TestEditBook::ambiguousAuthorAsksDialog()
{
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Thomas"));
    const qint64 klaus = addAuthor(QStringLiteral("Mann"), QStringLiteral("Klaus"));
    // "Manner" only starts with "Mann"; the listed count of 2 shows that the search compares the
    // whole last name.
    addAuthor(QStringLiteral("Manner"), QStringLiteral("Nicht"));
    const qint64 book = addBook(QStringLiteral("Mephisto"));
    load(book);
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Mann"));
    int listed = 0;
    auto asked = answerNextDialog<TForm_SelectAuthor>([&listed](TForm_SelectAuthor *d) {
        // Row 0 of the grid is the header, so the count minus one is the number of matches. Cells
        // takes column, then row: column 2 of row 2 is the first name of the second match.
        listed = d->grid()->GetRowCount() - 1;
        d->grid()->setRow(2);
        QCOMPARE(d->grid()->Cells(2, 2), QStringLiteral("Klaus"));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Panel_selectAuthor_OK")),
                          Qt::LeftButton);
    });
    QVERIFY(m_page->Panel_editbook_saveClick());
    QVERIFY(asked->seen);
    // Checked after the save because the lambda only writes listed while the dialog is open.
    QCOMPARE(listed, 2);
    QCOMPARE(sql(QStringLiteral("SELECT book_author FROM table_book WHERE id = %1").arg(book)).toLongLong(),
             klaus);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 3);
}

void TestEditBook::ambiguousAuthorCreateNew()
{
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Thomas"));
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Klaus"));
    const qint64 book = addBook(QStringLiteral("Buddenbrooks"));
    load(book);
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Mann"));
    auto answer1 = answerNextDialog<TForm_SelectAuthor>([](TForm_SelectAuthor *d) {
        // The radio switches the dialog to create mode. The six edits are then filled in order;
        // the sixth is left empty.
        QTest::mouseClick(d->createRadio(), Qt::LeftButton);
        const QStringList texts{QStringLiteral(" Mann "),     QStringLiteral("Golo"),
                                QStringLiteral("27.03.1909"), QStringLiteral("München"),
                                QStringLiteral("07.04.1994"), QString()};
        for (int i = 0; i < texts.size(); ++i)
            d->authorEdits().at(i)->setText(texts.at(i));
        d->Panel_selectAuthor_OKClick();
    });
    QVERIFY(m_page->Panel_editbook_saveClick());
    // The author row was created from the dialog edits, and the empty sixth edit became NULL in
    // author_url, which quote() shows.
    QCOMPARE(sql(QStringLiteral(
                     "SELECT a.author_firstname || '|' || a.author_birthplace || '|' || "
                     "quote(a.author_url) FROM table_book b JOIN table_author a ON a.id = b.book_author "
                     "WHERE b.id = %1")
                     .arg(book))
                 .toString(),
             QStringLiteral("Golo|München|NULL"));
}

void TestEditBook::ambiguousAuthorCancelledKeepsLink()
{
    const qint64 old = addAuthor(QStringLiteral("Alt"), QString());
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Thomas"));
    addAuthor(QStringLiteral("Mann"), QStringLiteral("Klaus"));
    const qint64 book = addBook(QStringLiteral("Zauberberg"), {{QStringLiteral("book_author"), old}});
    load(book);
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Mann"));
    setField("WUF_WatermarkEdit_editbook_bookname", QStringLiteral("Der Zauberberg"));
    auto asked = answerNextDialog<TForm_SelectAuthor>([](TForm_SelectAuthor *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Panel_selectAuthor_Cancel")),
                          Qt::LeftButton);
    });
    // Cancelling the dialog does not fail the save: the author link stays unchanged, but the other
    // fields are still written.
    QVERIFY(m_page->Panel_editbook_saveClick());
    QVERIFY(asked->seen);
    const QString where = QStringLiteral(" FROM table_book WHERE id = %1").arg(book);
    QCOMPARE(sql("SELECT book_author" + where).toLongLong(), old);
    QCOMPARE(sql("SELECT book_name" + where).toString(), QStringLiteral("Der Zauberberg"));
}

void TestEditBook::refusedSaves_data()
{
    // Three refusals: a blank title, an id label naming no book (4711), and an id label with only
    // a blank.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty title") << QString() << QStringLiteral("   ");
    QTest::newRow("no such book") << QStringLiteral("4711") << QStringLiteral("Titel");
    QTest::newRow("no id") << QStringLiteral(" ") << QStringLiteral("Titel");
}

void TestEditBook::refusedSaves()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    const qint64 book = addBook(QStringLiteral("Bleibt"));
    load(book);
    // The first row passes a null QString, so the label keeps the real id from load. The blank " "
    // of the third row is not null, so it overwrites the label.
    if (!id.isNull())
        m_page->findChild<QLabel *>(QStringLiteral("Panel_editbook_ID"))->setText(id);
    m_page->field(QStringLiteral("WUF_WatermarkEdit_editbook_bookname"))->setText(title);
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Neu"));
    // Each case is refused before anything is written, including the new author "Neu", and without
    // showing any message.
    QVERIFY(!m_page->Panel_editbook_saveClick());
    QCOMPARE(sql("SELECT book_name FROM table_book").toString(), QStringLiteral("Bleibt"));
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 0);
    QVERIFY(DialogSeam::shownMessages().isEmpty());
    // No message, but a missing title is marked until the user types one.
    TWUF_WatermarkEdit *titleField = m_page->field(QStringLiteral("WUF_WatermarkEdit_editbook_bookname"));
    // Only the blank-title case sets the kavuMissing property, and typing a title clears it at
    // once.
    QCOMPARE(titleField->property("kavuMissing").toBool(), title.trimmed().isEmpty());
    titleField->setText(QStringLiteral("Titel"));
    QVERIFY(!titleField->property("kavuMissing").toBool());
}

void TestEditBook::coverChangeAppliedOnSave()
{
    const qint64 book = addBook(QStringLiteral("Mit Bild"));
    QVERIFY(dbTable(KT_Books)->moveToId(book));
    // The red cover is stored directly through the table, bypassing the page, so the page loads a
    // book that already has a picture.
    QVERIFY(StoreCover(*dbTable(KT_Books), picture(Qt::red)));
    const qint64 oldCover = sql("SELECT book_thumbnail FROM table_book").toLongLong();
    load(book);
    QVERIFY(m_page->coverShown());
    const QString bluePath = writePicture(Qt::blue);
    // The chooser stands in for the file dialog and returns the blue file's path.
    m_page->setPictureChooser([bluePath](QWidget *) { return bluePath; });
    m_page->SpeedButton_editbook_image_editClick();
    // Nothing is stored before the save.
    QCOMPARE(sql("SELECT book_thumbnail FROM table_book").toLongLong(), oldCover);
    // Only the save replaces the cover.
    QVERIFY(m_page->Panel_editbook_saveClick());

    QBuffer blue;
    blue.setData(picture(Qt::blue));
    blue.open(QIODevice::ReadOnly);
    QCOMPARE(
        sql("SELECT t.thumbnail_sha512 FROM table_book b JOIN table_thumbnail t ON t.id = b.book_thumbnail")
            .toString(),
        CoverDigest(blue));
    // The old red thumbnail row is deleted because no other book uses it, which leaves exactly one
    // thumbnail row.
    QCOMPARE(sql(QStringLiteral("SELECT COUNT(*) FROM table_thumbnail WHERE id = %1").arg(oldCover)).toInt(),
             0);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_thumbnail").toInt(), 1);
}

void TestEditBook::sharedCoverSurvives()
{
    const qint64 first = addBook(QStringLiteral("Erstes"));
    const qint64 second = addBook(QStringLiteral("Zweites"));
    // Both books store the same green bytes and end up linked to the same thumbnail row, which the
    // check at 708 relies on.
    for (qint64 id : {first, second}) {
        QVERIFY(dbTable(KT_Books)->moveToId(id));
        QVERIFY(StoreCover(*dbTable(KT_Books), picture(Qt::green)));
    }
    const qint64 shared =
        sql("SELECT book_thumbnail FROM table_book WHERE id = " + QString::number(second)).toLongLong();
    load(first);
    // Removing the cover from the first book clears only its link. The shared row stays because
    // the second book still points to it.
    m_page->SpeedButton_editbook_image_removeClick();
    QVERIFY(m_page->Panel_editbook_saveClick());
    QCOMPARE(
        sql("SELECT quote(book_thumbnail) FROM table_book WHERE id = " + QString::number(first)).toString(),
        QStringLiteral("NULL"));
    QCOMPARE(sql("SELECT book_thumbnail FROM table_book WHERE id = " + QString::number(second)).toLongLong(),
             shared);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_thumbnail").toInt(), 1);
}

void TestEditBook::coverRemovedOnlyOnSave()
{
    const qint64 book = addBook(QStringLiteral("Mit Bild"));
    QVERIFY(dbTable(KT_Books)->moveToId(book));
    QVERIFY(StoreCover(*dbTable(KT_Books), picture(Qt::red)));
    load(book);
    m_page->SpeedButton_editbook_image_removeClick();
    QVERIFY(!m_page->coverShown());
    QVERIFY(m_page->findChild<QWidget *>(QStringLiteral("Image_editbook_noimage"))->isVisibleTo(m_page));
    // Removal is only staged on the page; the database still holds the link until the save.
    QCOMPARE(sql("SELECT COUNT(*) FROM table_book WHERE book_thumbnail IS NOT NULL").toInt(), 1);
    QVERIFY(m_page->Panel_editbook_saveClick());
    // After the save, the thumbnail row has no book left that uses it and is deleted as well.
    QCOMPARE(sql("SELECT COUNT(*) FROM table_book WHERE book_thumbnail IS NOT NULL").toInt(), 0);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_thumbnail").toInt(), 0);

    // A file that is no picture is refused with a message; the page keeps what it had.
    DialogSeam::clearRecords();
    const QString bad = m_dir->filePath(QStringLiteral("bad.png"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // The bytes are not a decodable image, so loadCoverFile returns false, shows one message and
    // leaves the page without a cover.
    QVERIFY(!m_page->loadCoverFile(bad));
    QVERIFY(!m_page->coverShown());
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
}

void TestEditBook::unsavedChangesWriteNothing()
{
    const qint64 book = addBook(QStringLiteral("Original"));
    const qint64 other = addBook(QStringLiteral("Anderes"));
    load(book);
    setField("WUF_WatermarkEdit_editbook_bookname", QStringLiteral("Geändert"));
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Neuer Autor"));
    const QString path = writePicture(Qt::yellow);
    m_page->setPictureChooser([path](QWidget *) { return path; });
    // Adds the yellow picture to the page only. Nothing is written until a save.
    m_page->SpeedButton_editbook_image_addClick();
    QVERIFY(m_page->coverShown());
    // Leaving the page and opening another book discards the copy.
    load(other);
    QCOMPARE(sql("SELECT book_name FROM table_book WHERE id = " + QString::number(book)).toString(),
             QStringLiteral("Original"));
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 0);
    QCOMPARE(sql("SELECT COUNT(*) FROM table_thumbnail").toInt(), 0);
    // A cancelled file dialog changes nothing.
    m_page->setPictureChooser([](QWidget *) { return QString(); });
    m_page->SpeedButton_editbook_image_addClick();
    // The other book has no cover, and the cancelled add does not give it one.
    QVERIFY(!m_page->coverShown());
}

void TestEditBook::failedSaveLeavesBookAsItWas()
{
    const qint64 book = addBook(QStringLiteral("Vorher"));
    load(book);
    setField("WUF_WatermarkEdit_editbook_bookname", QStringLiteral("Nachher"));
    setField("WUF_WatermarkEdit_editbook_author_lastname", QStringLiteral("Neu"));
    // Longer than the column allows: the last write of the save fails.
    setField("WUF_WatermarkEdit_editbook_regalfach", QString());
    // The length limit is raised so that the edit keeps all 300 characters, which is longer than
    // the column allows.
    m_page->field(QStringLiteral("WUF_WatermarkEdit_editbook_regalfach"))->setMaxLength(1000);
    m_page->field(QStringLiteral("WUF_WatermarkEdit_editbook_regalfach"))
        ->setText(QString(300, QLatin1Char('x')));
    QVERIFY(!m_page->Panel_editbook_saveClick());
    // The limit of 255 is put back because the page is shared with later tests.
    m_page->field(QStringLiteral("WUF_WatermarkEdit_editbook_regalfach"))->setMaxLength(255);
    QCOMPARE(sql("SELECT book_name FROM table_book").toString(), QStringLiteral("Vorher"));
    QCOMPARE(sql("SELECT COUNT(*) FROM table_author").toInt(), 0);
    // The author table in memory is also empty, and the cached book name still reads "Vorher". The
    // failed save undid both the database and the in-memory tables.
    QCOMPARE(dbTable(KT_Authors)->allCount(), 0);
    QCOMPARE(dbTable(KT_Books)->textById(book, BC_book_name), QStringLiteral("Vorher"));
    // The failure is reported in exactly one message, captioned with the page's title.
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
    QCOMPARE(DialogSeam::shownMessages().first().caption, QStringLiteral("Buch bearbeiten"));
}

void TestEditBook::largeCoverToggle()
{
    const qint64 book = addBook(QStringLiteral("Groß"));
    QVERIFY(dbTable(KT_Books)->moveToId(book));
    QVERIFY(StoreCover(*dbTable(KT_Books), picture(Qt::darkCyan)));
    load(book);
    QVERIFY(!m_page->coverLarge());
    m_page->Image_editbookClick();
    QVERIFY(m_page->coverLarge());
    // The large-cover panel is found by object name. When it is shown it covers the whole page,
    // which the geometry check confirms.
    auto *large = m_page->findChild<QWidget *>(QStringLiteral("Panel_Dummy_411"));
    QVERIFY(large->isVisible());
    // Equal to the page's rect, which means it is laid over every other widget of the page.
    QCOMPARE(large->geometry(), m_page->rect());
    m_page->Image_editbookClick();
    QVERIFY(!m_page->coverLarge());
    QVERIFY(!large->isVisible());
    QVERIFY(m_page->coverShown());
}

void TestEditBook::selectAuthorDialog()
{
    addAuthor(QStringLiteral("Brontë"), QStringLiteral("Emily"));
    addAuthor(QStringLiteral("Brontë"), QStringLiteral("Charlotte"));
    auto *dialog = static_cast<TForm_SelectAuthor *>(createSelectAuthorDialog(m_main));
    // The model tester checks the grid model's consistency each time its rows are refilled across
    // the cases below.
    QAbstractItemModelTester tester(dialog->grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    struct Case
    {
        QString last, first;
        int rows;
    };
    for (const Case &c : {Case{QStringLiteral("Brontë"), QString(), 2},
                          Case{QStringLiteral("Brontë"), QStringLiteral("Emily"), 1},
                          Case{QStringLiteral("Nobody"), QString(), 0}}) {
        dialog->setSetAuthorLastName(c.last);
        dialog->setSetAuthorFirstName(c.first);
        // One answer object per iteration. It is dropped at the end of the iteration, so it cannot
        // answer the next exec.
        auto answer2 = answerNextDialog<TForm_SelectAuthor>(
            [](TForm_SelectAuthor *d) { d->Panel_selectAuthor_OKClick(); });
        // OK with a row from the list returns 1.
        QCOMPARE(dialog->exec(), 1);
        // One header row plus at least one body row: "Nobody" with no match still shows one empty
        // row, and its author id is empty.
        QCOMPARE(dialog->grid()->GetRowCount(), 1 + qMax(1, c.rows));
        QCOMPARE(dialog->grid()->Cells(1, 0), QStringLiteral("Nachname"));
        QCOMPARE(dialog->resultCreateNew(), false);
        QCOMPARE(dialog->resultAuthorID().isEmpty(), c.rows == 0);
    }

    // Create mode with a blank last name cancels; the next showing opens in list mode again.
    auto answer3 = answerNextDialog<TForm_SelectAuthor>([](TForm_SelectAuthor *d) {
        QTest::mouseClick(d->createRadio(), Qt::LeftButton);
        QVERIFY(!d->grid()->isVisible());
        d->authorEdits().at(0)->setText(QStringLiteral("   "));
        d->authorEdits().at(1)->setText(QStringLiteral("Anne"));
        d->Panel_selectAuthor_OKClick();
    });
    // OK in create mode with a last name of only blanks is treated like a cancel: exec returns 2,
    // the same value the reject() below gives.
    QCOMPARE(dialog->exec(), 2);
    bool listMode = false;
    auto answer4 = answerNextDialog<TForm_SelectAuthor>([&listMode](TForm_SelectAuthor *d) {
        // Reopening the dialog shows list mode again, while the first name typed earlier ("Anne")
        // is kept.
        listMode = d->selectRadio()->isChecked() && d->grid()->isVisible();
        QCOMPARE(d->authorEdits().at(1)->text(), QStringLiteral("Anne"));
        d->reject();
    });
    QCOMPARE(dialog->exec(), 2);
    QVERIFY(listMode);
}

void TestEditBook::tabLeavesDescription()
{
    auto *memo = m_page->findChild<QPlainTextEdit *>(QStringLiteral("Memo_editbook"));
    QVERIFY(memo);
    memo->setPlainText(QStringLiteral("Text"));
    // Tab moves the focus out of the description instead of inserting a tab character, so the text
    // is unchanged.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Text"));
}

void TestEditBook::screenshot()
{
    const QString folder = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    // Runs only when KAVU_SCREENSHOT_DIR names a folder; otherwise the test is skipped.
    if (folder.isEmpty())
        QSKIP("KAVU_SCREENSHOT_DIR not set");
    const qint64 author = addAuthor(QStringLiteral("Eco"), QStringLiteral("Umberto"));
    const qint64 publisher =
        dbTable(KT_Publishers)->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Hanser"));
    const qint64 book = addBook(QStringLiteral("Der Name der Rose"),
                                {{QStringLiteral("book_author"), author},
                                 {QStringLiteral("book_publisher"), publisher},
                                 {QStringLiteral("book_publishdate"), QStringLiteral("1982")},
                                 {QStringLiteral("book_price"), QStringLiteral("12,90 €")},
                                 {QStringLiteral("book_isbn10"), QStringLiteral("3446128441")}});
    QVERIFY(dbTable(KT_Books)->moveToId(book));
    QImage cover(300, 450, QImage::Format_RGB32);
    // A plain dark red cover with white centred text, built in memory so that no image file is
    // needed.
    cover.fill(QColor(0x8B, 0x1E, 0x1E));
    {
        QPainter p(&cover);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(28);
        p.setFont(f);
        p.drawText(cover.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Der Name\nder Rose"));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "PNG");
    QVERIFY(StoreCover(*dbTable(KT_Books), bytes));
    load(book);
    // The short wait lets the layout and the cover painting finish before the window is grabbed.
    QTest::qWait(50);
    m_main->grab().save(folder + QStringLiteral("/editbook.png"));
    auto *dialog = static_cast<TForm_SelectAuthor *>(createSelectAuthorDialog(m_main));
    // A second "Eco" author makes the last-name search ambiguous, so the dialog shows two rows in
    // the picture.
    addAuthor(QStringLiteral("Eco"), QStringLiteral("Umberto (2)"));
    dialog->setSetAuthorLastName(QStringLiteral("Eco"));
    dialog->setSetAuthorFirstName(QString());
    auto answer5 = answerNextDialog<TForm_SelectAuthor>([folder](TForm_SelectAuthor *d) {
        QTest::qWait(50);
        d->grab().save(folder + QStringLiteral("/selectauthor.png"));
        d->reject();
    });
    // The dialog's result is not used; the answer rejects it once the grab is saved.
    dialog->exec();
}

QTEST_MAIN(TestEditBook)
#include "test_editbook.moc"
