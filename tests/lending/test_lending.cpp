/*
 * Tests lending and returning a book through the borrow dialog against a real database. init opens
 * a fresh database in a temporary folder before each test, and cleanup closes it afterwards. A
 * test adds a book and moves the books table onto it. It then queues a handler for the next
 * TForm_BorrowRetrieve with answerNextDialog and calls LendCurrentBook or ReturnCurrentBook. Last,
 * it reads the row back with stored() and compares the messages that DialogSeam recorded. The main
 * window and the borrow dialog are created only once, in initTestCase.
 */
#include "base/kavuclock.h"
#include "db/dbtesthelpers.h"
#include "lendingtesthelpers.h"

#include "base/appstate.h"
#include "ui/resources.h"
#include "features/lending/borrow.h"
#include "pages/lending/borrowdialog.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QCalendarWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestLending : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parseStoredDate_data();
    void parseStoredDate();
    void readStatus();
    void lendStoresNameAndDate();
    void lendWithEmptyNameStoresDateOnly();
    void lendCancelledWritesNothing();
    void calendarKeepsPreviousDate();
    void noCurrentBook();
    void returnConfirmed();
    void returnOkWithoutConfirmKeepsLending();
    void returnCancelled();
    void fastReturnSkipsDialog();
    void lessQuestionsSilencesMessages();
    void screenshot();

private:
    // Joins each recorded caption and message with '|', so one QStringList comparison checks both
    // texts and the order they were shown in.
    QStringList shownCaptions() const;
    // Reads one column through its own RawConnection to the database file, separate from the books
    // table object. It returns "<no row>" when the query fails or finds no row, and "<null>" for
    // SQL NULL. The tests use this to tell a column never written (NULL after a cancel) from one
    // cleared to an empty string (after a return).
    QString stored(qint64 id, const char *column);

    // Created in init and deleted in cleanup, so each test gets its own database folder.
    QTemporaryDir *m_dir = nullptr;
    // Created once and passed as the parent to every LendCurrentBook and ReturnCurrentBook call.
    QMainWindow *m_main = nullptr;
};

void TestLending::initTestCase()
{
    KavuClock::setAnimationScale(0); // no waiting on fades and countdowns
    initKavuResources();
    m_main = new QMainWindow;
    m_main->resize(900, 650);
    m_main->show();
    // Called once for the whole run rather than in init, so the tests share whatever this sets up
    // for the dialog.
    createBorrowDialog(m_main);
}

void TestLending::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    // Each test starts with the books table unfiltered, whatever an earlier test left behind.
    dbTable(KT_Books)->setFiltered(false);
    DialogSeam::reset();
    // In non-interactive mode the messages land in DialogSeam::shownMessages, which shownCaptions
    // reads back.
    DialogSeam::setNonInteractive(true);
    // SetupData is global and two tests switch these on, so they are reset before every test to
    // keep one test from changing the next.
    SetupData.General.CheckBox_Setup_LessQuestions = false;
    SetupData.General.CheckBox_Setup_FastRetrieve = false;
}

void TestLending::cleanup()
{
    // The database is closed before the temporary folder is deleted, because deleting the folder
    // removes the database file under it.
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
    DialogSeam::reset();
}

QStringList TestLending::shownCaptions() const
{
    QStringList captions;
    for (const DialogSeam::ShownMessage &m : DialogSeam::shownMessages())
        captions << m.caption + QLatin1Char('|') + m.message;
    return captions;
}

QString TestLending::stored(qint64 id, const char *column)
{
    RawConnection raw(m_dir->filePath(kDatabaseFileName));
    QSqlQuery q(raw.db());
    q.prepare(QStringLiteral("SELECT %1 FROM table_book WHERE id = ?").arg(QLatin1String(column)));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
}

// Only the year-month-day form with dashes parses, and it accepts one-digit month or day and
// blanks around the text. An impossible day, the dotted form, free text and an empty string all
// give an invalid QDate.
void TestLending::parseStoredDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("stored form") << "2024-07-12" << QDate(2024, 7, 12);
    QTest::newRow("one-digit parts") << "2024-7-2" << QDate(2024, 7, 2);
    QTest::newRow("blanks around") << " 2024-07-12 " << QDate(2024, 7, 12);
    QTest::newRow("no such day") << "2024-02-30" << QDate();
    QTest::newRow("german form") << "12.07.2024" << QDate();
    QTest::newRow("free text") << "Ostern" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestLending::parseStoredDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ParseStoredBorrowDate(text), date);
    // With no borrower name, a book counts as lent exactly when its date parses: ("",
    // "2024-02-30") is false and ("", "2024-7-2") is true.
    QCOMPARE(IsLent(QString(), text), date.isValid());
    // With a borrower name, the book counts as lent whatever the date text is, even "" or
    // "Ostern".
    QVERIFY(IsLent(QStringLiteral("Anna"), text));
}

void TestLending::readStatus()
{
    TBorrowStatus status;
    status.aBookName = QStringLiteral("untouched");
    // The table is still empty, so there is no current book: the read fails and leaves the struct
    // as it was.
    QVERIFY(!ReadBorrowStatus(status));
    QCOMPARE(status.aBookName, QStringLiteral("untouched"));

    // A borrower whose date text does not parse; the read must still succeed and copy the name.
    addBook(QStringLiteral("Moby Dick"), {{QStringLiteral("book_borrowto"), QStringLiteral("Ben")},
                                          {QStringLiteral("book_borrowdate"), QStringLiteral("kaputt")}});
    // Makes the new book the current record, which is the one ReadBorrowStatus reads.
    QVERIFY(dbTable(KT_Books)->last());
    QVERIFY(ReadBorrowStatus(status));
    QCOMPARE(status.aBookName, QStringLiteral("Moby Dick"));
    QCOMPARE(status.aBorrowTo, QStringLiteral("Ben"));
    QVERIFY(!status.aValidDate);
    QVERIFY(!status.aBorrowDate.isValid());
}

void TestLending::lendStoresNameAndDate()
{
    const qint64 id = addBook(QStringLiteral("Der Schwarm"));
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    int scrolls = 0;
    // Counts afterScroll signals during the lend. The connection is dropped before the checks, so
    // later table activity is not counted.
    const QMetaObject::Connection counting =
        connect(dbTable(KT_Books), &KavuTable::afterScroll, this, [&scrolls] { ++scrolls; });
    // The handler runs when the next borrow dialog opens; seen->seen shows afterwards whether it
    // opened at all.
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        // The typed name has blanks around it, and it is stored trimmed as "Anna Muster".
        QTest::keyClicks(d->nameEdit(), QStringLiteral("  Anna Muster  "));
        d->calendar()->setSelectedDate(QDate(2024, 7, 12));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    LendCurrentBook(m_main);
    disconnect(counting);
    QVERIFY(seen->seen);
    QCOMPARE(stored(id, "book_borrowto"), QStringLiteral("Anna Muster"));
    // The date is stored as zero-padded year-month-day, the form ParseStoredBorrowDate reads back.
    QCOMPARE(stored(id, "book_borrowdate"), QStringLiteral("2024-07-12"));
    QVERIFY(scrolls > 0);
    QCOMPARE(shownCaptions(),
             QStringList{QStringLiteral("Buch erfolgreich verborgt|Das Buch wurde ausgeliehen!")});
}

void TestLending::lendWithEmptyNameStoresDateOnly()
{
    const qint64 id =
        addBook(QStringLiteral("Solaris"), {{QStringLiteral("book_borrowto"), QStringLiteral("Alt")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        // The dialog starts with the stored borrower; the user clears it.
        QCOMPARE(d->nameEdit()->text(), QStringLiteral("Alt"));
        d->nameEdit()->setText(QStringLiteral("   "));
        d->calendar()->setSelectedDate(QDate(2023, 1, 31));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    LendCurrentBook(m_main);
    QVERIFY(seen->seen);
    // A name of blanks only is stored as an empty string, not NULL. The date is still written, so
    // the book counts as lent through its date alone.
    QCOMPARE(stored(id, "book_borrowto"), QString());
    QCOMPARE(stored(id, "book_borrowdate"), QStringLiteral("2023-01-31"));
    TBorrowStatus status;
    QVERIFY(ReadBorrowStatus(status));
    QVERIFY(IsLent(status.aBorrowTo, QStringLiteral("2023-01-31")));
}

void TestLending::lendCancelledWritesNothing()
{
    const qint64 id = addBook(QStringLiteral("Stiller"));
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        d->nameEdit()->setText(QStringLiteral("Jemand"));
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    });
    LendCurrentBook(m_main);
    QVERIFY(seen->seen);
    // After a cancel neither column is written, so both stay NULL, and a "not lent" message is
    // still shown.
    QCOMPARE(stored(id, "book_borrowto"), QStringLiteral("<null>"));
    QCOMPARE(stored(id, "book_borrowdate"), QStringLiteral("<null>"));
    QCOMPARE(shownCaptions(),
             QStringList{QStringLiteral("Buch verborgen ..|Das Buch wurde nicht ausgeborgt.")});
}

void TestLending::calendarKeepsPreviousDate()
{
    const qint64 lent =
        addBook(QStringLiteral("A"), {{QStringLiteral("book_borrowto"), QStringLiteral("Ben")},
                                      {QStringLiteral("book_borrowdate"), QStringLiteral("2023-03-05")}});
    const qint64 free = addBook(QStringLiteral("B"));
    QDate shown;
    // One handler for both dialogs: it records the calendar's date by reference and cancels, so
    // nothing is written to either book.
    auto cancel = [&shown](TForm_BorrowRetrieve *d) {
        shown = d->calendar()->selectedDate();
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    };
    QVERIFY(dbTable(KT_Books)->moveToId(lent));
    auto answer1 = answerNextDialog<TForm_BorrowRetrieve>(cancel);
    LendCurrentBook(m_main);
    QCOMPARE(shown, QDate(2023, 3, 5));
    QVERIFY(dbTable(KT_Books)->moveToId(free));
    auto answer2 = answerNextDialog<TForm_BorrowRetrieve>(cancel);
    LendCurrentBook(m_main);
    // Book B has no stored date, yet the calendar still shows book A's date from the previous
    // opening.
    QCOMPARE(shown, QDate(2023, 3, 5));
}

void TestLending::noCurrentBook()
{
    // With an empty table there is no current book; the dialog still opens with an empty name and
    // is confirmed.
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        QVERIFY(d->nameEdit()->text().isEmpty());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    LendCurrentBook(m_main);
    QVERIFY(seen->seen);
    // Two messages, in this order: the read error, then the lend error.
    QCOMPARE(shownCaptions(),
             (QStringList{QStringLiteral("|Fehler beim Holen der Daten:<br>Verborgt"),
                          QStringLiteral("Buch nicht verborgt ..|Beim Ausborgen trat ein Fehler auf!")}));
}

void TestLending::returnConfirmed()
{
    const qint64 id =
        addBook(QStringLiteral("Momo"), {{QStringLiteral("book_borrowto"), QStringLiteral("Carla")},
                                         {QStringLiteral("book_borrowdate"), QStringLiteral("2024-01-02")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        // The return toggle starts at "no" and one click flips it to "yes" and sets
        // resultRetrieve.
        QCOMPARE(d->retrieveToggle()->LabelCaption(), GetLangString(QStringLiteral("sRetrieve_No")));
        d->WUF_ImageLabel_RetrieveClick();
        QVERIFY(d->resultRetrieve());
        QCOMPARE(d->retrieveToggle()->LabelCaption(), GetLangString(QStringLiteral("sRetrieve_Yes")));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    ReturnCurrentBook(m_main);
    QVERIFY(seen->seen);
    // A confirmed return clears both columns to empty strings rather than NULL.
    QCOMPARE(stored(id, "book_borrowto"), QString());
    QCOMPARE(stored(id, "book_borrowdate"), QString());
    QCOMPARE(shownCaptions(),
             QStringList{QStringLiteral("Buch ist wieder da|Das Buch wurde wieder zurückgegeben")});
}

void TestLending::returnOkWithoutConfirmKeepsLending()
{
    const qint64 id =
        addBook(QStringLiteral("Momo"), {{QStringLiteral("book_borrowto"), QStringLiteral("Carla")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    // Two clicks toggle back to "still out".
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        // Only the second click leaves the toggle at "still out".
        d->WUF_ImageLabel_RetrieveClick();
        d->WUF_ImageLabel_RetrieveClick();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    ReturnCurrentBook(m_main);
    QVERIFY(seen->seen);
    QCOMPARE(stored(id, "book_borrowto"), QStringLiteral("Carla"));
    // OK with the toggle at "no" changes nothing and shows no message.
    QVERIFY(DialogSeam::shownMessages().isEmpty());
}

void TestLending::returnCancelled()
{
    const qint64 id =
        addBook(QStringLiteral("Momo"), {{QStringLiteral("book_borrowto"), QStringLiteral("Carla")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    auto answer3 = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) {
        d->WUF_ImageLabel_RetrieveClick();
        // Escape cancels the dialog even after the return was confirmed, so the borrower stays and
        // a "not returned" message appears.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ReturnCurrentBook(m_main);
    QCOMPARE(stored(id, "book_borrowto"), QStringLiteral("Carla"));
    QCOMPARE(shownCaptions(),
             QStringList{QStringLiteral("Buch zurückgeben ..|Das Buch wurde nicht zurückgegeben.")});
}

void TestLending::fastReturnSkipsDialog()
{
    SetupData.General.CheckBox_Setup_FastRetrieve = true;
    const qint64 id =
        addBook(QStringLiteral("Momo"), {{QStringLiteral("book_borrowto"), QStringLiteral("Carla")},
                                         {QStringLiteral("book_borrowdate"), QStringLiteral("2024-01-02")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    // The handler would reject the dialog if it opened; with FastRetrieve the return must happen
    // without it.
    auto seen = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) { d->reject(); });
    ReturnCurrentBook(m_main);
    // Gives a dialog the chance to appear before seen is checked.
    QTest::qWait(50);
    QVERIFY(!seen->seen);
    QCOMPARE(stored(id, "book_borrowto"), QString());
    QCOMPARE(stored(id, "book_borrowdate"), QString());
    QCOMPARE(shownCaptions(),
             QStringList{QStringLiteral("Buch ist wieder da|Das Buch wurde wieder zurückgegeben")});

    // Fast return without any book: the read error, then the return error.
    CloseDatabase();
    DialogSeam::clearRecords();
    ReturnCurrentBook(m_main);
    QCOMPARE(DialogSeam::shownMessages().size(), 2);
    QCOMPARE(DialogSeam::shownMessages().at(1).caption, QStringLiteral("Buch nicht zurückgegeben.."));
}

void TestLending::lessQuestionsSilencesMessages()
{
    // With LessQuestions, neither the lend errors seen in noCurrentBook nor anything from the
    // return is shown.
    SetupData.General.CheckBox_Setup_LessQuestions = true;
    auto answer4 = answerNextDialog<TForm_BorrowRetrieve>(
        [](TForm_BorrowRetrieve *d) { QTest::mouseClick(d->okButton(), Qt::LeftButton); });
    LendCurrentBook(m_main); // no book: read and write errors would show
    auto answer5 = answerNextDialog<TForm_BorrowRetrieve>([](TForm_BorrowRetrieve *d) { d->reject(); });
    ReturnCurrentBook(m_main);
    QVERIFY(DialogSeam::shownMessages().isEmpty());
}

// Runs only when KAVU_SCREENSHOT_DIR is set. Each handler waits 50 ms so the dialog is painted,
// saves a grab and rejects, so the stored book stays unchanged.
void TestLending::screenshot()
{
    const QString folder = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("KAVU_SCREENSHOT_DIR not set");
    const qint64 id = addBook(QStringLiteral("Der Name der Rose"),
                              {{QStringLiteral("book_borrowto"), QStringLiteral("Anna Muster")},
                               {QStringLiteral("book_borrowdate"), QStringLiteral("2024-07-12")}});
    QVERIFY(dbTable(KT_Books)->moveToId(id));
    auto answer6 = answerNextDialog<TForm_BorrowRetrieve>([folder](TForm_BorrowRetrieve *d) {
        QTest::qWait(50);
        d->grab().save(folder + QStringLiteral("/lending_borrow.png"));
        d->reject();
    });
    LendCurrentBook(m_main);
    auto answer7 = answerNextDialog<TForm_BorrowRetrieve>([folder](TForm_BorrowRetrieve *d) {
        QTest::qWait(50);
        d->grab().save(folder + QStringLiteral("/lending_retrieve.png"));
        d->WUF_ImageLabel_RetrieveClick();
        d->grab().save(folder + QStringLiteral("/lending_retrieve_confirmed.png"));
        d->reject();
    });
    ReturnCurrentBook(m_main);
}

QTEST_MAIN(TestLending)
#include "test_lending.moc"
