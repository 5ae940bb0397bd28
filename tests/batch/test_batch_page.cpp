/*
 * Widget tests of BatchPage shown on its own: input checks and scanner timing, an import against
 * the fake book service with its counts, progress colours and end message, stopping during
 * requests and while closing, list files, the list kept between runs, and loading a file into a
 * filled list. initTestCase starts the fake service once, points InstallConfig at it and makes
 * dialogs non-interactive. init opens a new database in a temporary folder, resets the AddBatch
 * settings and shows a new page. cleanup stops any running import before the page and the database
 * go. DialogSeam records shown messages and asked questions, so the tests compare them instead of
 * clicking boxes.
 */
#include "support/requiredchild.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "batchfixtures.h"
#include "features/batch/batchlist.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "lookup/lookupflags.h"
#include "pages/lookup/batchpage.h"
#include "support/fakebookservice.h"
#include "ui/dialogseam.h"
#include "ui/textutils.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestBatchPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scannedInputIsCheckedFormattedAndListed();
    void importKeepsWindowResponsiveAndLeavesWhatWasNotAdded();
    void stopDuringRequestsAddsNothing();
    void closingStopsARunningImport();
    void listFilesAndKeptList();
    void loadingIntoAFilledListAsksFirst_data();
    void loadingIntoAFilledListAsksFirst();
    void screenshotsDuringAndAfterImport();

private:
    template <typename T> T *child(const char *name) const
    {
        // Looks the control up by object name through requiredChild, so a renamed control makes
        // the test fail.
        return requiredChild<T>(m_page, QString::fromLatin1(name));
    }
    QStringList storedTitles() const
    {
        // Reads the database file directly, in id order, so comparisons also show the order in
        // which books were added.
        QStringList titles;
        for (const QVariant &v : RawConnection(m_dir->filePath(kDatabaseFileName))
                                     .column(QStringLiteral("SELECT book_name FROM table_book ORDER BY id")))
            titles << v.toString();
        return titles;
    }
    void fillList(const QStringList &entries)
    {
        // Adds entries straight to the list widget, past the input checks, so entries such as an
        // empty line can be listed.
        for (const QString &e : entries)
            child<QListWidget>("ListBox_BatchISBN")->addItem(e);
    }

    // A new folder and database for each test; the service lives for the whole run and the page
    // for one test.
    QTemporaryDir *m_dir = nullptr;
    FakeBookService *m_service = nullptr;
    BatchPage *m_page = nullptr;
};

void TestBatchPage::initTestCase()
{
    m_service = new FakeBookService;
    QVERIFY(m_service->start());
    InstallConfig().ServiceOrigin = m_service->origin();
    DialogSeam::setNonInteractive(true);
    StartupRunning = false;
}

void TestBatchPage::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(OpenDatabase(m_dir->path()));
    QVERIFY(OpenTables());
    SetupData.MainForm.aPath = m_dir->path() + QLatin1Char('/');
    SetupData.MainForm.aFileName = QStringLiteral("setup.xml");
    TSetupData_AddBatch &b = SetupData.AddBatch;
    // Back to defaults first, so no test sees settings a previous test changed.
    b = TSetupData_AddBatch{};
    b.CheckBox_addBatch_ClearOnInvalid = b.CheckBox_addBatch_ClearAlways = b.CheckBox_addBatch_CheckDoubles = true;
    b.CheckBox_addBatch_PlaySound = b.RadioButton_addBatch_SND2 = true;
    b.SpinEdit_addBatch_ClearOnInvalid = 500;
    b.CheckBox_addBatch_RepeatRESTRequest = true;
    b.SpinEdit_addBatch_RepeatRESTRequest = 2;
    b.CheckBox_addBatch_ShowDetails = true;
    for (bool *take : {&b.WUF_AutoSizeCheckBox_addbatch_author, &b.WUF_AutoSizeCheckBox_addbatch_publisher,
                       &b.WUF_AutoSizeCheckBox_addbatch_isbn13, &b.WUF_AutoSizeCheckBox_addbatch_thumbnail,
                       &b.WUF_AutoSizeCheckBox_addbatch_description})
        *take = true;
    SetupData.General.CheckBox_Setup_LessQuestions = false;
    m_page = new BatchPage(nullptr);
    m_page->resize(1280, 800);
    m_page->show();
    // Key clicks and visibility checks need the window to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // Starts every test with no recorded dialogs and no recorded requests, so the counts below
    // start at zero.
    DialogSeam::clearRecords();
    m_service->clearRequests();
}

void TestBatchPage::cleanup()
{
    // Stops any import still running before the page it reports to and the database are removed.
    m_page->stopAndWait();
    delete m_page;
    m_page = nullptr;
    CloseDatabase();
    delete m_dir;
    m_dir = nullptr;
}

void TestBatchPage::scannedInputIsCheckedFormattedAndListed()
{
    auto *input = child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_BatchISBN");
    auto *list = child<QListWidget>("ListBox_BatchISBN");
    // A scanner's burst is one input: nothing is taken before the pause.
    QTest::keyClicks(input, "9783161484100");
    // Right after the keys nothing is listed; QTRY then waits for the pause that ends the burst.
    QCOMPARE(list->count(), 0);
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("978-3-16-148410-0"));
    QVERIFY(input->text().isEmpty());
    QVERIFY(m_page->lastSound().contains("message_wav"));
    QCOMPARE(child<QLabel>("Panel_BatchISBN_list")->text(), QStringLiteral("1 Eintrag"));

    // A wrong check digit, an entry already listed and two digits: each one empties the field and
    // leaves the list at one entry.
    for (const char *refused : {"9783161484101", "978-3-16-148410-0", "55"}) {
        QTest::keyClicks(input, refused);
        QTRY_VERIFY(input->text().isEmpty());
        QCOMPARE(list->count(), 1);
    }
}

void TestBatchPage::importKeepsWindowResponsiveAndLeavesWhatWasNotAdded()
{
    // Entries one to four get answers below; the fifth gets none.
    const QStringList list = {fixtureIsbn(1), fixtureIsbn(2), fixtureIsbn(3), fixtureIsbn(4), fixtureIsbn(5)};
    const QString cover = m_service->origin() + QStringLiteral("images/cover.png");
    // The slow answer for the first entry keeps the import running while the test checks that the
    // window still responds.
    FakeAnswer slow = FakeBookService::slowAnswer(250, volumesAnswer({{"Erstes Buch", ISBNDigits(list[0]), cover}}));
    m_service->setVolumesAnswer("isbn:" + list[0], slow);
    m_service->addVolumes("isbn:" + list[1], volumesAnswer({{"Zweites Buch", ISBNDigits(list[1])}}));
    // Two volumes for one ISBN: the entry is not added and stays in the list.
    m_service->addVolumes("isbn:" + list[2], volumesAnswer({{"Band 1", ""}, {"Band 2", ""}}));
    // A title equal to the second entry's, under a different ISBN.
    m_service->addVolumes("isbn:" + list[3], volumesAnswer({{"Zweites Buch", "9780306406157"}}));
    fillList(list);

    QSignalSpy finished(m_page, &BatchPage::importFinished);
    QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
    QVERIFY(m_page->importRunning());
    QVERIFY(child<QPushButton>("Panel_BatchISBN_AddBooksToDB_Stopp")->isVisible());
    QVERIFY(!child<QPushButton>("Panel_BatchISBN_AddBooksToDB")->isVisible());
    QVERIFY(!child<QToolButton>("Image_addbatch_listload")->isEnabled());
    QVERIFY(!child<QToolButton>("Image_addbatch_listclear")->isEnabled());
    QCOMPARE(child<TWUF_ProgressBar>("WUF_ProgressBar_BatchISBN_AddBooksToDB")->color(), QColor(255, 251, 240));
    // The window's event loop runs while the service takes its time.
    bool ticked = false;
    // If the import blocked the event loop, this 20 ms timer would not fire within the 200 ms
    // allowed.
    QTimer::singleShot(20, this, [&ticked] { ticked = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ticked, 200);
    QVERIFY(m_page->importRunning());

    QVERIFY(finished.wait(15000));
    QCOMPARE(m_page->lastSummary().Added, 2);
    // The fourth entry (another edition of the second book's title) comes first and is added;
    // the second then counts as the duplicate.
    QCOMPARE(storedTitles(), (QStringList{"Zweites Buch", "Erstes Buch"}));
    // The ambiguous third entry and the unanswered fifth stay; the added and duplicate entries
    // leave the list.
    QCOMPARE(m_page->entries(), (QStringList{list[2], list[4]}));
    QCOMPARE(child<QLabel>("Panel_BatchISBN_list")->text(), QStringLiteral("2 Einträge"));
    QVERIFY(!m_page->importRunning());
    QVERIFY(child<QPushButton>("Panel_BatchISBN_AddBooksToDB")->isVisible());
    QVERIFY(child<QToolButton>("Image_addbatch_listload")->isEnabled());
    // Done: a full bar in the usual colours.
    auto *bar = child<TWUF_ProgressBar>("WUF_ProgressBar_BatchISBN_AddBooksToDB");
    QCOMPARE(bar->color(), QColor(255, 251, 240));
    QCOMPARE(bar->progressColor(), QColor(166, 202, 240));
    QCOMPARE(bar->position(), bar->max());
    const QList<DialogSeam::ShownMessage> shown = DialogSeam::shownMessages();
    QCOMPARE(shown.size(), 1);
    // The counts cover all five entries: 2 added + 1 duplicate + 2 not found + 0 failed = 5, so
    // the two-volume entry counts as not found.
    QCOMPARE(shown.at(0).message,
             QStringLiteral("Fertig: 2 hinzugefügt,<br>1 schon vorhanden (übersprungen),<br>2 nicht gefunden, 0 "
                            "fehlgeschlagen."));
    // The last book shown is the first entry, with its cover.
    QCOMPARE(child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbatch_title")->text(), QStringLiteral("Erstes Buch"));
    QVERIFY(!child<QLabel>("Image_addBatch")->pixmap().isNull());
}

void TestBatchPage::stopDuringRequestsAddsNothing()
{
    const QStringList list = {fixtureIsbn(10), fixtureIsbn(11), fixtureIsbn(12)};
    for (const QString &isbn : list)
        m_service->setVolumesAnswer("isbn:" + isbn,
                                    FakeBookService::slowAnswer(300, volumesAnswer({{"Titel " + isbn, ISBNDigits(isbn)}})));
    fillList(list);
    QSignalSpy finished(m_page, &BatchPage::importFinished);
    QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
    // Stop is pressed only once the service has seen a request, so the stop lands during the
    // requests.
    QVERIFY(m_service->waitForRequests(1));
    QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB_Stopp"), Qt::LeftButton);
    QVERIFY(finished.wait(5000));
    QVERIFY(storedTitles().isEmpty());
    QCOMPARE(m_page->entries(), list);
    // Fewer requests than entries shows that the stop ended the run early.
    QVERIFY(m_service->volumeRequests().size() < list.size());
    // The stop flag is reset after the run, so the next import is not stopped at once.
    QVERIFY(!BatchStop.load());
    QVERIFY(child<QPushButton>("Panel_BatchISBN_AddBooksToDB")->isVisible());
}

void TestBatchPage::closingStopsARunningImport()
{
    const QString isbn = fixtureIsbn(20);
    // A 429 answer makes the page pause before asking again.
    m_service->setVolumesAnswer("isbn:" + isbn, FakeBookService::statusAnswer(429));
    fillList({isbn});
    QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
    QVERIFY(m_service->waitForRequests(1));
    // The status says why nothing moves.
    QTRY_VERIFY(child<QLabel>("Label_addbatch_status")->text().contains(QStringLiteral("Pause")));
    QElapsedTimer clock;
    clock.start();
    // The pause after a 429 lasts 2.25 s; a closing window does not sit it out.
    m_page->stopAndWait();
    // The elapsed time is printed if the check fails.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!m_page->importRunning());
    QCOMPARE(m_page->entries(), QStringList{isbn});
}

void TestBatchPage::listFilesAndKeptList()
{
    // An ISBN and an empty line, added without the input checks.
    fillList({"978-3-16-148410-0", ""});
    // An empty list: nothing to import, said in the message box.
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.txt");
    // Each line is saved with a line end, the empty line included.
    QVERIFY(m_page->saveListFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("978-3-16-148410-0\n\n"));

    m_page->clearList();
    QVERIFY(m_page->entries().isEmpty());
    // Pressing the import button with an empty list shows one message and starts no import.
    QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
    QVERIFY(!m_page->importRunning());

    QVERIFY(m_page->loadListFile(path));
    QCOMPARE(m_page->entries(), (QStringList{"978-3-16-148410-0", ""}));

    // A picture is no list: refused with a message, the list stays.
    const QString picture = dir.filePath("bild.png");
    QFile png(picture);
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write(FakeBookService::pngPicture());
    png.close();
    // The refused picture adds a second message and leaves both entries.
    QVERIFY(!m_page->loadListFile(picture));
    QCOMPARE(DialogSeam::shownMessages().size(), 2);
    QCOMPARE(m_page->entries().size(), 2);

    // The list survives the program: a new page finds it again.
    delete m_page;
    // A new page, not shown, which must find the list kept by the deleted one.
    m_page = new BatchPage(nullptr);
    m_page->restoreKeptList();
    QCOMPARE(m_page->entries(), (QStringList{"978-3-16-148410-0", ""}));
}

void TestBatchPage::loadingIntoAFilledListAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("shown"); // the message about a refused file, else empty
    // The list the page holds before loading, read from vorher.txt.
    const QStringList before = {"978-3-16-148410-0", "3-86680-192-X"};
    // The file repeats both entries, the second with a small x, and adds one new ISBN and an empty
    // line.
    const QByteArray list("978-3-16-148410-0\n3-86680-192-x\n978-0-306-40615-7\n\n");
    // Yes empties the list, so the file's lines stand as written, small x included.
    QTest::newRow("yes: emptied, then loaded")
        << int(QMessageBox::Yes) << list << QStringList{"978-3-16-148410-0", "3-86680-192-x", "978-0-306-40615-7", ""}
        << QString();
    // No appends, and the small-x line counts as the entry already listed, so the old spelling
    // stays: 2 lines added, 2 skipped.
    QTest::newRow("no: appended without doubles")
        << int(QMessageBox::No) << list << QStringList{"978-3-16-148410-0", "3-86680-192-X", "978-0-306-40615-7", ""}
        << QString();
    // Cancel ends before any file is chosen.
    QTest::newRow("cancel: nothing changes") << int(QMessageBox::Cancel) << list << before << QString();
    // The list is emptied only once the file has been read.
    QTest::newRow("yes, file too large") << int(QMessageBox::Yes) << QByteArray(int(kMaxBatchListFileBytes) + 1, '9')
                                         << before << QStringLiteral("größer als 4 MB");
    QTest::newRow("no, not text") << int(QMessageBox::No) << FakeBookService::pngPicture() << before
                                  << QStringLiteral("keine Textdatei");
}

void TestBatchPage::loadingIntoAFilledListAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile out(dir.filePath(QLatin1String(name)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write("vorher.txt", "978-3-16-148410-0\n3-86680-192-X\n");
    write("laden.txt", file);
    // Loading into the empty page asks nothing and writes the kept list, whose bytes are saved for
    // the last comparison.
    QVERIFY(m_page->loadListFile(dir.filePath("vorher.txt")));
    QFile kept(BatchListKeepPath());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray keptBefore = kept.readAll();
    kept.close();

    int chosen = 0;
    BatchPage::setListFileChooser([&](QWidget *, bool save, const QString &) {
        ++chosen;
        return save ? QString() : dir.filePath("laden.txt");
    });
    DialogSeam::clearRecords();
    // The answer given to the question about emptying the list.
    DialogSeam::setNextAnswer(QMessageBox::StandardButton(answer));
    QTest::mouseClick(child<QToolButton>("Image_addbatch_listload"), Qt::LeftButton);
    // Removed at once, since the chooser holds references to this function's locals.
    BatchPage::setListFileChooser({});

    const QList<DialogSeam::AskedQuestion> asked = DialogSeam::askedQuestions();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, QStringLiteral("Liste vorher leeren?"));
    // The file chooser opens unless the question was cancelled.
    QCOMPARE(chosen, answer == QMessageBox::Cancel ? 0 : 1);
    QCOMPARE(m_page->entries(), expected);
    // Every expected list has two or four entries, so the plural form applies.
    QCOMPARE(child<QLabel>("Panel_BatchISBN_list")->text(), QStringLiteral("%1 Einträge").arg(expected.size()));
    const QList<DialogSeam::ShownMessage> messages = DialogSeam::shownMessages();
    QCOMPARE(messages.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty())
        QVERIFY2(messages.at(0).message.contains(shown), qPrintable(messages.at(0).message));
    // The status line with loaded and skipped counts is checked only when the list was appended
    // to.
    if (answer == QMessageBox::No && shown.isEmpty())
        QCOMPARE(child<QLabel>("Label_addbatch_status")->text(),
                 QStringLiteral("2 Zeilen geladen, 2 schon in der Liste (übersprungen)."));
    // The list kept for the next start follows the list; unchanged when the list is.
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // An unchanged list leaves the kept file byte for byte as it was; any other list is kept with
    // a line end after each line.
    if (expected == QStringList{"978-3-16-148410-0", "3-86680-192-X"})
        QCOMPARE(kept.readAll(), keptBefore);
    else
        QCOMPARE(QString::fromUtf8(kept.readAll()), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Pictures of the page to look at (KAVU_SCREENSHOT_DIR); at both window sizes nothing may be cut off.
void TestBatchPage::screenshotsDuringAndAfterImport()
{
    // Sets each caption row's text on the named control's property, so the pictures show the
    // page's texts.
    for (const TCaptionRow &row : m_page->captionRows()) {
        if (QObject *control = m_page->findChild<QObject *>(row.component))
            SetPropertyValue(control, row.property, row.text);
    }
    QStringList list;
    // Twelve entries answered after 80 ms with a cover, plus one entry with no answer that stays
    // in the list.
    for (int i = 1; i <= 12; ++i) {
        list << fixtureIsbn(40 + i);
        m_service->setVolumesAnswer("isbn:" + list.last(),
                                    FakeBookService::slowAnswer(80, volumesAnswer({{QStringLiteral("Die unendliche Geschichte, Band %1").arg(i),
                                                                                    ISBNDigits(list.last()),
                                                                                    m_service->origin() + "images/cover.png"}})));
    }
    list << fixtureIsbn(99);
    fillList(list);
    const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    for (const QSize size : {QSize(1280, 740), QSize(840, 540)}) {
        m_page->resize(size);
        QSignalSpy finished(m_page, &BatchPage::importFinished);
        QTest::mouseClick(child<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
        // The first picture is taken once at least four entries are done.
        QTRY_VERIFY(child<TWUF_ProgressBar>("WUF_ProgressBar_BatchISBN_AddBooksToDB")->position() >= 4);
        const QImage during = m_page->grab().toImage();
        QVERIFY(finished.wait(15000));
        // Gives the finished page time to repaint before the second picture.
        QTest::qWait(50);
        const QImage after = m_page->grab().toImage();
        QVERIFY(!during.isNull() && !after.isNull());
        // Pictures are saved only when KAVU_SCREENSHOT_DIR is set; the checks run either way.
        if (!dir.isEmpty()) {
            QVERIFY(during.save(QStringLiteral("%1/batch_during_%2.png").arg(dir).arg(size.width())));
            QVERIFY(after.save(QStringLiteral("%1/batch_after_%2.png").arg(dir).arg(size.width())));
        }
        if (size.width() == 1280)
            fillList(list.mid(0, 12)); // the books are in: the second run counts them as duplicates
    }
}

QTEST_MAIN(TestBatchPage)
#include "test_batch_page.moc"
