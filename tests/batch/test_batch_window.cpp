#include "base/appstate.h"
#include "base/installconfig.h"
#include "base/kavuclock.h"
#include "batchfixtures.h"
#include "db/database.h"
#include "db/dbtesthelpers.h"
#include "features/batch/batchlist.h"
#include "pages/lookup/batchpage.h"
#include "support/fakebookservice.h"
#include "support/programstart.h"
#include "testcatalogue.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The batch page inside the real main window, opened from the navigation as a user opens it, on a
// catalogue of 400 books: typed and scanned input, the list keys and commands, an import against
// the local book service at the default and at the smallest window size.
class TestBatchWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    FakeBookService m_service;
    TForm1 *m_window = nullptr;
    QString m_catalogueTitle; // a title the generated catalogue holds

    void runInWindow(const std::function<void()> &scenario)
    {
        runInProgramWindow(m_folder.path(), m_window, scenario);
    }
    template <typename T> T *find(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("missing control %s", name);
        return w;
    }
    BatchPage *page() const
    {
        return qobject_cast<BatchPage *>(m_window->page(QStringLiteral("TabSheet_addbatch")));
    }
    void openBatchPage() const
    {
        auto *label = find<TWUF_ImageLabel>("WUF_ImageLabel_Nav_BookAddBatch");
        QVERIFY(label && label->isEnabled());
        QWidget *target = label->SubImage()->isVisible() ? label->SubImage() : label->SubLabel();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(m_window->pageControl()->currentWidget()->objectName(), QStringLiteral("TabSheet_addbatch"));
    }
    int bookCount() const
    {
        return RawConnection(m_folder.filePath(kDatabaseFileName))
            .scalar(QStringLiteral("SELECT COUNT(*) FROM table_book"))
            .toInt();
    }
    QListWidget *list() const { return find<QListWidget>("ListBox_BatchISBN"); }
    TWUF_WatermarkEdit *input() const { return find<TWUF_WatermarkEdit>("WUF_WatermarkEdit_BatchISBN"); }
    QString counter() const { return find<QLabel>("Panel_BatchISBN_list")->text(); }
    QString status() const { return find<QLabel>("Label_addbatch_status")->text(); }
    TWUF_ProgressBar *progress() const
    {
        return find<TWUF_ProgressBar>("WUF_ProgressBar_BatchISBN_AddBooksToDB");
    }
    QPoint rowCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }
    void clickRow(int row) const { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(row)); }

    // The window as the user sees it, with the message box painted where it stands.
    void screenshot(const QString &name, QWidget *box = nullptr) const
    {
        const QString folder = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QCoreApplication::processEvents(); // pending layout requests, as before the next paint
        QPixmap shot = m_window->grab();
        if (box) {
            QPainter painter(&shot);
            painter.drawPixmap(m_window->mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->grab());
        }
        QVERIFY(shot.save(QStringLiteral("%1/batch_window_%2.png").arg(folder, name)));
    }

    // Nothing on the page is cut off: every visible label and button gets the room it asks for,
    // and the detail column scrolls only up and down.
    void checkNothingCutOff() const
    {
        for (QWidget *w : page()->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page()) || w->objectName().isEmpty())
                continue;
            const auto *label = qobject_cast<QLabel *>(w);
            const bool wraps = label && label->wordWrap();
            if ((label && !wraps && !label->text().isEmpty()) || qobject_cast<QAbstractButton *>(w))
                QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(w->objectName())
                                        .arg(w->width())
                                        .arg(w->minimumSizeHint().width())));
        }
        auto *details = find<QScrollArea>("ScrollBox_addbatch_details");
        QVERIFY(details->widget()->width() >= details->widget()->minimumSizeHint().width());
    }

private slots:
    void initTestCase()
    {
        KavuClock::setAnimationScale(0);
        QVERIFY(m_folder.isValid());
        QVERIFY(m_service.start());
        QString error;
        QVERIFY2(GenerateTestCatalogue(m_folder.path(), TestCatalogueOptionsFor(400), &error), qPrintable(error));
        m_catalogueTitle =
            RawConnection(m_folder.filePath(kDatabaseFileName))
                .scalar(QStringLiteral("SELECT book_name FROM table_book WHERE id = 200"))
                .toString();
        QVERIFY(!m_catalogueTitle.isEmpty());
        DialogSeam::reset();
        DialogSeam::setNonInteractive(true);
    }

    void cleanupTestCase() { BatchPage::setListFileChooser({}); }

    // A new user's first minutes with the page: keyboard only, then the list commands.
    void keyboardAndListCommands()
    {
        runInWindow([this] {
            InstallConfig().ServiceOrigin = m_service.origin();
            SetupData.General.CheckBox_Setup_LessQuestions = false;
            openBatchPage();
            QVERIFY(page());
            QTRY_VERIFY(input()->hasFocus());
            QCOMPARE(counter(), QStringLiteral("0 Einträge"));

            // A scanner's burst: one input, taken after the pause.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9783161484100"));
            QCOMPARE(list()->count(), 0);
            QTRY_COMPARE(list()->count(), 1);
            QCOMPARE(counter(), QStringLiteral("1 Eintrag"));
            // Typed by hand and ended with Enter: taken at once.
            QTest::keyClicks(input(), QStringLiteral("3866801920"));
            QTest::keyClick(input(), Qt::Key_Return);
            QCOMPARE(list()->count(), 2);
            QCOMPARE(list()->item(1)->text(), QStringLiteral("3-86680-192-0"));
            QVERIFY(input()->text().isEmpty());
            // A typing error with Enter: refused, the field emptied, the list as it was.
            QTest::keyClicks(input(), QStringLiteral("9783161484101"));
            QTest::keyClick(input(), Qt::Key_Return);
            QCOMPARE(list()->count(), 2);
            QVERIFY(input()->text().isEmpty());
            QTest::keyClicks(input(), QStringLiteral("978-0-306-40615-7"));
            QTest::keyClick(input(), Qt::Key_Enter);
            QCOMPARE(counter(), QStringLiteral("3 Einträge"));
            QVERIFY(input()->hasFocus());

            // Click on a line, then Delete: the click put the focus back into the input field,
            // and Delete there (with nothing typed) removes the chosen line.
            clickRow(1);
            QVERIFY(input()->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0", "978-0-306-40615-7"}));
            QCOMPARE(counter(), QStringLiteral("2 Einträge"));
            // Delete while something is typed stays in the field (typed slowly: a long delay).
            auto *delay = find<QSpinBox>("SpinEdit_addBatch_ClearOnInvalid");
            delay->setValue(20000);
            clickRow(0);
            QTest::keyClicks(input(), QStringLiteral("978"));
            QTest::keyClick(input(), Qt::Key_Home);
            QTest::keyClick(input(), Qt::Key_Delete);
            QCOMPARE(input()->text(), QStringLiteral("78"));
            QCOMPARE(list()->count(), 2);
            input()->clear();
            delay->setValue(500);
            QCOMPARE(SetupData.AddBatch.SpinEdit_addBatch_ClearOnInvalid, 500);
            // Walking the list with the arrow keys and Delete there works as well.
            list()->setFocus();
            QTest::keyClick(list(), Qt::Key_Down);
            QTest::keyClick(list(), Qt::Key_Delete);
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0"}));
            QTest::keyClicks(input(), QStringLiteral("9780306406157"));
            QTest::keyClick(input(), Qt::Key_Return);
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0", "978-0-306-40615-7"}));
            // Digits typed while the list has the focus go into the input field.
            list()->setFocus();
            QTest::keyClicks(list(), QStringLiteral("38668"));
            QCOMPARE(input()->text(), QStringLiteral("38668"));
            QVERIFY(input()->hasFocus());
            input()->clear();

            // Double-click: the entry is edited in the input box.
            DialogSeam::setNextTextAnswer(QStringLiteral("978-3-86680-192-9"));
            // (A person's double-click starts with a click; the test's double-click event does not.)
            clickRow(1);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(1));
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0", "978-3-86680-192-9"}));

            // Save, clear, load back.
            QTemporaryDir files;
            QString proposed;
            BatchPage::setListFileChooser([&](QWidget *, bool save, const QString &name) {
                if (save)
                    proposed = name;
                return files.filePath(QStringLiteral("liste.txt"));
            });
            QTest::mouseClick(find<QToolButton>("Image_addbatch_listsave"), Qt::LeftButton);
            QCOMPARE(proposed, BatchListFileName(QDate::currentDate()));
            QCOMPARE(status(), QStringLiteral("Gespeichert: liste.txt"));
            QTest::mouseClick(find<QToolButton>("Image_addbatch_listclear"), Qt::LeftButton);
            QCOMPARE(counter(), QStringLiteral("0 Einträge"));
            DialogSeam::clearRecords();
            QTest::mouseClick(find<QToolButton>("Image_addbatch_listload"), Qt::LeftButton);
            QVERIFY(DialogSeam::askedQuestions().isEmpty()); // an empty list asks nothing
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0", "978-3-86680-192-9"}));
            QCOMPARE(status(), QStringLiteral("2 Zeilen geladen."));
            QVERIFY(input()->hasFocus());
            BatchPage::setListFileChooser({});

            // Stopped while the service is asked: nothing added, the list as it was, the page idle.
            for (const QString &isbn : page()->entries())
                m_service.setVolumesAnswer("isbn:" + isbn, FakeBookService::slowAnswer(
                                                               300, volumesAnswer({{"Titel " + isbn, ISBNDigits(isbn)}})));
            QSignalSpy finished(page(), &BatchPage::importFinished);
            QTest::mouseClick(find<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
            QVERIFY(!find<QToolButton>("Image_addbatch_listload")->isEnabled());
            QVERIFY(m_service.waitForRequests(1));
            QTest::mouseClick(find<QPushButton>("Panel_BatchISBN_AddBooksToDB_Stopp"), Qt::LeftButton);
            QVERIFY(finished.wait(5000));
            QCOMPARE(page()->entries(), (QStringList{"978-3-16-148410-0", "978-3-86680-192-9"}));
            QCOMPARE(status(), QStringLiteral("Abgebrochen: es wurde nichts hinzugefügt."));
            QCOMPARE(progress()->position(), 0);
            QVERIFY(find<QPushButton>("Panel_BatchISBN_AddBooksToDB")->isVisible());
            QCOMPARE(bookCount(), 400);
            screenshot(QStringLiteral("stopped"));
            QTest::mouseClick(find<QToolButton>("Image_addbatch_listclear"), Qt::LeftButton);
        });
    }

    // An import watched at both window sizes: both phases, the counter, the details, the end message.
    void importAtBothWindowSizes()
    {
        const QString cover = m_service.origin() + QStringLiteral("images/slowcover.png");
        FakeAnswer slowCover = FakeBookService::slowAnswer(250, FakeBookService::pngPicture());
        slowCover.contentType = "image/png";
        m_service.setRoute(QStringLiteral("/images/slowcover.png"), slowCover);
        // One list for each window size, so that both imports add books.
        QList<QStringList> lists(2);
        for (int n = 0; n < 28; ++n) {
            const int i = n % 14 + 1;
            QStringList &isbns = lists[n / 14];
            isbns << fixtureIsbn(500 + n);
            QByteArray answer;
            if (i == 3) // two volumes: stays
                answer = volumesAnswer({{"Band 1", ""}, {"Band 2", ""}});
            else if (i == 5) // the catalogue holds this title already
                answer = volumesAnswer({{m_catalogueTitle, ISBNDigits(isbns.last())}});
            else if (i != 8) // the eighth is not found
                answer = volumesAnswer({{QStringLiteral("Die unendliche Geschichte, Band %1 der Sonderausgabe").arg(n + 1),
                                         ISBNDigits(isbns.last()), cover, QStringLiteral("Michael Ende")}});
            m_service.setVolumesAnswer("isbn:" + isbns.last(), FakeBookService::slowAnswer(60, answer));
        }

        runInWindow([this, lists] {
            InstallConfig().ServiceOrigin = m_service.origin();
            SetupData.General.CheckBox_Setup_LessQuestions = false;
            SetupData.General.CheckBox_Setup_MessageBox_AutoHide = false;
            openBatchPage();
            BatchPage *batch = page();
            if (!find<QCheckBox>("CheckBox_addBatch_ShowDetails")->isChecked())
                QTest::mouseClick(find<QCheckBox>("CheckBox_addBatch_ShowDetails"), Qt::LeftButton);
            QVERIFY(find<QScrollArea>("ScrollBox_addbatch_details")->isVisible());
            QTest::mouseClick(find<QToolButton>("Image_addbatch_listclear"), Qt::LeftButton);
            int expectedBooks = 400;
            for (const QSize size : {QSize(1280, 800), QSize(840, 600)}) {
                const QStringList &isbns = lists.at(size.width() == 1280 ? 0 : 1);
                m_window->showNormal();
                m_window->resize(size);
                QTRY_COMPARE(m_window->size(), size);
                // Entered as a scanner does: digits and Enter.
                for (const QString &isbn : isbns) {
                    QTest::keyClicks(input(), ISBNDigits(isbn));
                    QTest::keyClick(input(), Qt::Key_Return);
                }
                QCOMPARE(list()->count(), isbns.size());
                checkNothingCutOff();
                const QString w = QString::number(size.width());
                // The options below the details, scrolled into view.
                QScrollBar *scroll = find<QScrollArea>("ScrollBox_addbatch_details")->verticalScrollBar();
                scroll->setValue(scroll->maximum());
                screenshot(w + QStringLiteral("_options"));
                scroll->setValue(0);

                QSignalSpy finished(batch, &BatchPage::importFinished);
                DialogSeam::clearRecords();
                QTest::mouseClick(find<QPushButton>("Panel_BatchISBN_AddBooksToDB"), Qt::LeftButton);
                QTRY_VERIFY(progress()->position() >= 5);
                QCOMPARE(progress()->color(), QColor(255, 251, 240));
                QVERIFY(status().startsWith(QStringLiteral("Frage ")));
                // The list shows which entry is being asked for (from the last to the first).
                QTRY_VERIFY(list()->currentRow() >= 0 && list()->currentRow() < isbns.size() - 4);
                QVERIFY(find<QPushButton>("Panel_BatchISBN_AddBooksToDB_Stopp")->isVisible());
                checkNothingCutOff();
                screenshot(w + QStringLiteral("_phase1"));

                QTRY_VERIFY_WITH_TIMEOUT(progress()->color() == QColor(166, 202, 240) && progress()->position() >= 3,
                                         10000);
                QTRY_VERIFY(!find<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbatch_title")->text().isEmpty());
                QVERIFY(status().startsWith(QStringLiteral("Buch ")));
                checkNothingCutOff();
                screenshot(w + QStringLiteral("_phase2"));

                QVERIFY(finished.wait(15000));
                const TBatchSummary &summary = batch->lastSummary();
                const int added = 11;
                QCOMPARE(summary.Added, added);
                QCOMPARE(summary.Duplicates, 1);
                QCOMPARE(summary.NotFound, 2);
                expectedBooks += added;
                QCOMPARE(bookCount(), expectedBooks);
                QCOMPARE(page()->entries(), (QStringList{isbns.at(2), isbns.at(7)}));
                QCOMPARE(counter(), QStringLiteral("2 Einträge"));
                QCOMPARE(list()->currentItem(), nullptr);
                const QList<DialogSeam::ShownMessage> shown = DialogSeam::shownMessages();
                QCOMPARE(shown.size(), 1);
                QCOMPARE(shown.at(0).message, QStringLiteral("Fertig: %1 hinzugefügt,<br>%2 schon vorhanden "
                                                             "(übersprungen),<br>2 nicht gefunden, 0 fehlgeschlagen.")
                                                  .arg(added)
                                                  .arg(1));
                checkNothingCutOff();
                // The end message as it stands over the window.
                TForm_MessageBox *box = TForm_MessageBox::instance();
                box->show();
                QVERIFY(QTest::qWaitForWindowExposed(box));
                screenshot(w + QStringLiteral("_after"), box);
                box->hide();
                QTest::mouseClick(find<QToolButton>("Image_addbatch_listclear"), Qt::LeftButton);
                QCOMPARE(progress()->position(), 0);
                QVERIFY(status().isEmpty());
            }
        });
    }
};

QTEST_MAIN(TestBatchWindow)
#include "test_batch_window.moc"
