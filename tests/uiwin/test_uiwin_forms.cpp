/*
 * Drives the message box, the dialog seam, the dimming overlay and smaller form helpers through
 * their public calls. BoxCloser polls the active modal widget on a timer, records what each
 * message box shows and can click its button, so a test that blocks in a modal loop can go on.
 * init and cleanup reset the DialogSeam around each test and switch auto-hide off with a
 * ten-second default, so queued answers, recorded messages and the non-interactive mode never
 * carry over. Several tests share the single TForm_MessageBox instance and the global SetupData.
 */
#include "base/appstate.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

// Receives what the desktop would have been asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to the slot, in call order; openUrlOnlyWeb registers the slot as the
    // handler for several schemes.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// One snapshot of a visible message box, as BoxCloser saw it.
struct SeenBox
{
    QString caption;
    QString message;
    QString button;
    bool barVisible;
    // Countdown progress as a whole percentage of the bar's maximum, or -1 when the maximum is not
    // above zero.
    int barPercent;
};

// Runs inside the message box's modal loop: notes what the box shows, then presses its button.
class BoxCloser : public QObject
{
    Q_OBJECT
public:
    // With press false the closer only watches, so the auto-hide countdown must close the box by
    // itself.
    explicit BoxCloser(bool press = true) : m_press(press)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxCloser::look);
        // The 30 ms timer also fires inside a modal loop, because that loop keeps delivering timer
        // events.
        m_timer.start(30);
    }
    QList<SeenBox> seen;

private:
    void look()
    {
        // Only a visible TForm_MessageBox counts; other modal widgets, and the box between two
        // showings, are skipped.
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<TForm_MessageBox *>(modal);
        if (!box || !box->isVisible())
            return;
        // A box is recorded once per showing: the first time, or after this closer pressed the
        // button of the previous one. Without press, m_closedLast stays false, so only the first
        // showing is recorded.
        if (seen.isEmpty() || m_closedLast) {
            const TWUF_ProgressBar *bar = box->countdownBar();
            // barPercent example: position 8 of a maximum of 10 gives 8 * 100 / 10 = 80.
            seen.append(
                {box->findChild<QLabel *>(QStringLiteral("Panel_MessageBox_Caption"))->text(),
                 box->findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_MessageBox"))->HTMLText(),
                 box->findChild<QPushButton *>(QStringLiteral("Panel_MessageBox_Buttons_OK"))->text(),
                 bar->isVisible(), bar->max() > 0 ? bar->position() * 100 / bar->max() : -1});
            m_closedLast = false;
        }
        if (m_press) {
            // The flag is set before the click, so the next visible box, even the same instance
            // shown again, is taken as a new showing.
            m_closedLast = true;
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("Panel_MessageBox_Buttons_OK")),
                              Qt::LeftButton);
        }
    }
    QTimer m_timer;
    bool m_press;
    bool m_closedLast = false;
};

class TestUiWinForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void workerMessagesQueueInOrder();
    void requestWhileOpenKeepsOpenBox();
    void autoHideClosesAfterCountdown();
    void combinedPropertyKeepsMissingTexts();
    void longMessageWidensBox();
    void seamAnswersQuestions();
    void overlayAppearsAndGoes();
    void overlayDisabledShowsDialogOnly();
    void openUrlOnlyWeb_data();
    void openUrlOnlyWeb();
    void keepFormOnScreen();
    void dummyPanelsAndPointers();
    void scrollRange();
    void gridHelpers();
};

void TestUiWinForms::init()
{
    DialogSeam::reset();
    // With auto-hide off, boxes stay open until pressed, so tests that do not enable it cannot
    // race the countdown.
    SetupData.General.CheckBox_Setup_MessageBox_AutoHide = false;
    SetupData.General.SpinEdit_Setup_MessageBox_AutoHide = 10;
}

void TestUiWinForms::cleanup()
{
    DialogSeam::reset();
}

void TestUiWinForms::workerMessagesQueueInOrder()
{
    BoxCloser closer;
    std::atomic<bool> workerDone{false};
    // Both calls return at once on the worker thread, without waiting for any box to be shown or
    // closed.
    QThread *worker = QThread::create([&workerDone]() {
        ShowMessageBox_Thread(
            {QStringLiteral("Erste"), QStringLiteral("Text <b>eins</b>"), QStringLiteral("OK")});
        ShowMessageBox_Thread(
            {QStringLiteral("Zweite"), QStringLiteral("Text<br>zwei"), QStringLiteral("Oje")});
        workerDone = true;
    });
    worker->start();
    // The worker runs to its end while the user-interface thread has not shown anything yet.
    QVERIFY(worker->wait(5000));
    QVERIFY(workerDone);
    // The seam records nothing until the user-interface thread shows the boxes, which happens only
    // when the event loop runs again in QTRY_COMPARE.
    QVERIFY(DialogSeam::shownMessages().isEmpty());
    delete worker;

    // QTRY runs the event loop, so the queued boxes appear one after another and the closer
    // presses each; the recorded order must match the call order.
    QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 2, 10000);
    QCOMPARE(closer.seen.at(0).caption, QStringLiteral("Erste"));
    QCOMPARE(closer.seen.at(0).message, QStringLiteral("Text <b>eins</b>"));
    QCOMPARE(closer.seen.at(0).button, QStringLiteral("OK"));
    QCOMPARE(closer.seen.at(1).caption, QStringLiteral("Zweite"));
    QCOMPARE(closer.seen.at(1).message, QStringLiteral("Text<br>zwei"));
    QCOMPARE(closer.seen.at(1).button, QStringLiteral("Oje"));
    QVERIFY(!closer.seen.at(0).barVisible);
    const auto shown = DialogSeam::shownMessages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).caption, QStringLiteral("Zweite"));
    // After the last press the shared box instance is hidden.
    QTRY_VERIFY(!TForm_MessageBox::instance()->isVisible());
}

void TestUiWinForms::requestWhileOpenKeepsOpenBox()
{
    BoxCloser closer;
    // A second request from the user-interface thread arrives while the first box is open.
    QTimer::singleShot(10, this, []() {
        // The call without arguments shows the texts set just before it; no button text is given,
        // and the button keeps the "OK" from the first request.
        TForm_MessageBox::instance()->SetCombinedProperty({QStringLiteral("Zweite"), QStringLiteral("zwei")});
        ShowMessageBox_Thread();
    });
    // On the user-interface thread this call blocks in the modal loop until the closer presses the
    // box.
    ShowMessageBox_Thread({QStringLiteral("Erste"), QStringLiteral("eins"), QStringLiteral("OK")});
    QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 2, 10000);
    QCOMPARE(closer.seen.at(0).caption, QStringLiteral("Erste"));
    QCOMPARE(closer.seen.at(0).message, QStringLiteral("eins"));
    QCOMPARE(closer.seen.at(1).caption, QStringLiteral("Zweite"));
    QCOMPARE(closer.seen.at(1).message, QStringLiteral("zwei"));
    QCOMPARE(closer.seen.at(1).button, QStringLiteral("OK"));
}

void TestUiWinForms::autoHideClosesAfterCountdown()
{
    SetupData.General.CheckBox_Setup_MessageBox_AutoHide = true;
    // A one-second countdown; the elapsed time must lie between 900 ms and 4 s.
    SetupData.General.SpinEdit_Setup_MessageBox_AutoHide = 1;
    BoxCloser watcher(false);
    QElapsedTimer clock;
    clock.start();
    // On the user-interface thread the call returns only after the box closed.
    ShowMessageBox_Thread(
        {QStringLiteral("Info"), QStringLiteral("Schließt sich selbst"), QStringLiteral("OK")});
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 900 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    QVERIFY(!TForm_MessageBox::instance()->isVisible());
    QCOMPARE(watcher.seen.size(), 1);
    QVERIFY(watcher.seen.at(0).barVisible);
    // The first snapshot comes within about 30 ms of showing, and at least 80 % is left then, so
    // the bar counts down from near its maximum.
    QVERIFY2(watcher.seen.at(0).barPercent >= 80, qPrintable(QString::number(watcher.seen.at(0).barPercent)));
    // After closing, the bar is back at 0 and the countdown timer is stopped.
    QCOMPARE(TForm_MessageBox::instance()->countdownBar()->position(), 0);
    QVERIFY(!TForm_MessageBox::instance()->countdownTimer()->isActive());
}

void TestUiWinForms::combinedPropertyKeepsMissingTexts()
{
    TForm_MessageBox *box = TForm_MessageBox::instance();
    box->SetCombinedProperty({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // A list shorter than three replaces only the leading texts: the caption becomes "Neu", while
    // message "B" and button "C" stay.
    box->SetCombinedProperty({QStringLiteral("Neu")});
    QCOMPARE(box->property("MessageBox_Caption").toString(), QStringLiteral("Neu"));
    QCOMPARE(box->property("MessageBox_Message").toString(), QStringLiteral("B"));
    QCOMPARE(box->property("MessageBox_Button_OK").toString(), QStringLiteral("C"));
    // An empty list changes none of the three texts.
    box->SetCombinedProperty({});
    QCOMPARE(box->messageBoxCaption(), QStringLiteral("Neu"));

    // Tests that drive whole workflows record messages without showing them.
    DialogSeam::setNonInteractive(true);
    ShowMessageBox_Thread({QStringLiteral("Buch löschen"),
                           QStringLiteral("Es wurde kein Eintrag ausgewählt!"), QStringLiteral("OK")});
    // The seam records the message and never shows the box, so the call returns without a modal
    // loop.
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
    QCOMPARE(DialogSeam::shownMessages().at(0).message, QStringLiteral("Es wurde kein Eintrag ausgewählt!"));
    QVERIFY(!box->isVisible());
}

void TestUiWinForms::longMessageWidensBox()
{
    // The label does not wrap: the box must grow to show a long line whole, then shrink back.
    DialogSeam::setNonInteractive(true);
    TForm_MessageBox *box = TForm_MessageBox::instance();
    auto *label = box->findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_MessageBox"));
    ShowMessageBox_Thread({QStringLiteral("Buch ist wieder da"),
                           QStringLiteral("Das Buch wurde wieder zurückgegeben"), QStringLiteral("OK")});
    QVERIFY(box->width() > label->contentSize().width());
    // 384 x 261 is the box's size for a short message, as the last step checks; the long line must
    // make it wider.
    QVERIFY(box->width() > 384);

    ShowMessageBox_Thread({QStringLiteral("Viele"),
                           QStringLiteral("1<br>2<br>3<br>4<br>5<br>6<br>7<br>8<br>9<br>10"),
                           QStringLiteral("OK")});
    // Ten lines split by <br> must make the box taller than that size and taller than the label's
    // content.
    QVERIFY(box->height() > 261);
    QVERIFY(box->height() > label->contentSize().height());

    // A short message brings the box back to exactly 384 x 261.
    ShowMessageBox_Thread({QStringLiteral("Kurz"), QStringLiteral("Ja"), QStringLiteral("OK")});
    QCOMPARE(box->size(), QSize(384, 261));
}

void TestUiWinForms::seamAnswersQuestions()
{
    // Answers are queued in order: the first question gets Yes, the second No.
    DialogSeam::setNextAnswer(QMessageBox::Yes);
    DialogSeam::setNextAnswer(QMessageBox::No);
    QCOMPARE(askYesNo(nullptr, QStringLiteral("Frage"), QStringLiteral("Eins?")), QMessageBox::Yes);
    QCOMPARE(askYesNoCancel(nullptr, QStringLiteral("Frage"), QStringLiteral("Zwei?")), QMessageBox::No);
    DialogSeam::setNonInteractive(true);
    // In non-interactive mode with the queue empty, askYesNo answers No and askYesNoCancel answers
    // Cancel.
    QCOMPARE(askYesNo(nullptr, QStringLiteral("Frage"), QStringLiteral("Drei?")), QMessageBox::No);
    QCOMPARE(askYesNoCancel(nullptr, QStringLiteral("Frage"), QStringLiteral("Vier?")), QMessageBox::Cancel);
    // A queued text answer is used once and sets ok; the next askText, with nothing queued, gives
    // an empty string and clears ok.
    DialogSeam::setNextTextAnswer(QStringLiteral("Goethe"));
    bool ok = false;
    QCOMPARE(askText(nullptr, QStringLiteral("- Neuer Autor -"), QStringLiteral("Name:"), QString(), &ok),
             QStringLiteral("Goethe"));
    QVERIFY(ok);
    QVERIFY(askText(nullptr, QStringLiteral("- Neuer Autor -"), QStringLiteral("Name:"), QString(), &ok)
                .isEmpty());
    QVERIFY(!ok);
    const auto asked = DialogSeam::askedQuestions();
    // Every question is recorded, whether it was answered from the queue, by default or as text,
    // six in all, each with its text and the answer given.
    QCOMPARE(asked.size(), 6);
    QCOMPARE(asked.at(1).text, QStringLiteral("Zwei?"));
    QCOMPARE(asked.at(1).answer, QMessageBox::No);

    // Without a queued answer, a real question dialog appears and takes the user's answer.
    DialogSeam::setNonInteractive(false);
    // The timer fires inside the real question dialog's modal loop and presses Yes.
    QTimer::singleShot(50, []() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Wirklich?"));
        box->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(askYesNo(nullptr, QStringLiteral("Frage"), QStringLiteral("Wirklich?")), QMessageBox::Yes);
}

void TestUiWinForms::overlayAppearsAndGoes()
{
    QWidget owner;
    owner.resize(500, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The owner is registered as the main form and cleared at the end, so later tests do not see a
    // destroyed widget.
    SetMainForm(&owner);
    QDialog dialog;
    dialog.resize(200, 100);

    // Of these arguments the test relies on three: the first turns the overlay on, 192 is its
    // opacity and 0x000000 its colour, all checked below.
    TModalOverlay options = MakeModalOverlay(true, true, 192, 0x000000, true, 1, true, 1);
    options.Dialog = &dialog;
    options.Owner = &owner;
    bool sawOverlay = false;
    QTimer poll;
    // The check runs once the dialog is up, that is after the fade-in.
    connect(&poll, &QTimer::timeout, this, [&]() {
        if (QApplication::activeModalWidget() != &dialog)
            return;
        poll.stop();
        auto *overlay = owner.findChild<ModalOverlayWidget *>();
        QVERIFY(overlay);
        sawOverlay = overlay->isVisible();
        // The overlay covers the owner's whole client rectangle.
        QCOMPARE(overlay->geometry(), owner.rect());
        QCOMPARE(overlay->opacity(), 192);
        QCOMPARE(overlay->color(), QColor(Qt::black));
        // The dialog sits in the middle of the main window.
        QVERIFY((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
        // done(7) ends the dialog with result 7, which ShowModalDimmed must pass back.
        dialog.done(7);
    });
    poll.start(10);
    QCOMPARE(ShowModalDimmed(options), 7);
    QVERIFY(sawOverlay);
    // Once the dialog has closed, the overlay child is gone from the owner.
    QVERIFY(!owner.findChild<ModalOverlayWidget *>());
    SetMainForm(nullptr);
}

void TestUiWinForms::overlayDisabledShowsDialogOnly()
{
    QWidget owner;
    owner.show();
    QDialog dialog;
    // With the first argument false no overlay is created, while the dialog still runs modally and
    // returns its result.
    TModalOverlay options = MakeModalOverlay(false, true, 192, 0, true, 20, true, 20);
    options.Dialog = &dialog;
    options.Owner = &owner;
    // Starts true, so a poll that never reaches the dialog fails the check.
    bool overlayFound = true;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&]() {
        if (QApplication::activeModalWidget() != &dialog)
            return;
        poll.stop();
        overlayFound = owner.findChild<ModalOverlayWidget *>() != nullptr;
        dialog.reject();
    });
    poll.start(10);
    QCOMPARE(ShowModalDimmed(options), int(QDialog::Rejected));
    QVERIFY(!overlayFound);
}

void TestUiWinForms::openUrlOnlyWeb_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("www") << "www.example.org/buch"
                         << "http://www.example.org/buch";
    QTest::newRow("https") << "https://books.example.org/x"
                           << "https://books.example.org/x";
    QTest::newRow("bare host") << "example.org"
                               << "http://www.example.org";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("data") << "data:text/html,<b>x</b>"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUiWinForms::openUrlOnlyWeb()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    UrlCatcher catcher;
    // Handlers are set for the refused schemes too, so any address wrongly opened would land in
    // the catcher.
    for (const char *scheme : {"http", "https", "file", "javascript", "data"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    const bool handedOver = OpenUrl(address);
    for (const char *scheme : {"http", "https", "file", "javascript", "data"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // OpenUrl's result says whether it handed the address over; an empty expected value means it
    // must refuse and open nothing.
    QCOMPARE(handedOver, !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(catcher.opened.isEmpty());
    } else {
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.at(0).toString(), opened);
    }
}

void TestUiWinForms::keepFormOnScreen()
{
    QWidget window;
    window.resize(200, 150);
    // At x = -50 part of the frame hangs off the left edge.
    window.move(-50, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the overhanging side is pushed back: the left edge goes to 0 and the top stays at 40.
    KeepFormOnScreen(&window);
    QCOMPARE(window.frameGeometry().left(), 0);
    QCOMPARE(window.frameGeometry().top(), 40);

    window.move(60, 70);
    // A window that is fully visible is not moved.
    KeepFormOnScreen(&window);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(60, 70));

    const QRect desktop = window.screen()->virtualGeometry();
    // A window overhanging the right edge of the virtual desktop is pulled left until its right
    // edge meets the desktop's.
    window.move(desktop.right() - 50, 70);
    KeepFormOnScreen(&window);
    QCOMPARE(window.frameGeometry().right(), desktop.right());
}

void TestUiWinForms::dummyPanelsAndPointers()
{
    QWidget form;
    auto *dummyByName = new QLabel(QStringLiteral("Panel_dummy_7"), &form);
    dummyByName->setObjectName(QStringLiteral("Panel_Dummy_7"));
    dummyByName->setToolTip(QStringLiteral("tip"));
    auto *dummyByCaption = new QLabel(QStringLiteral("Dummy_Panel hier"), &form);
    dummyByCaption->setObjectName(QStringLiteral("Panel_Info"));
    auto *real = new QLabel(QStringLiteral("Bleibt"), &form);
    real->setObjectName(QStringLiteral("Panel_Caption_books"));
    auto *check = new QCheckBox(QStringLiteral("x"), &form);
    check->setObjectName(QStringLiteral("CheckBox_books_filter_name"));
    auto *radio = new QRadioButton(QStringLiteral("y"), &form);
    radio->setObjectName(QStringLiteral("RadioButton_SearchFilter_google"));

    // ClearDummyPanels empties the panel whose object name marks it as a dummy, leaves the real
    // panel alone and gives the check box a pointing-hand cursor.
    ClearDummyPanels(&form);
    QCOMPARE(dummyByName->text(), QString());
    QCOMPARE(real->text(), QStringLiteral("Bleibt"));
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);

    // DressDialogControls also treats a panel as a dummy by its caption, removes the dummy's tool
    // tip, resets its cursor to the arrow and gives radio buttons the pointing hand.
    DressDialogControls(&form);
    QCOMPARE(dummyByName->toolTip(), QString());
    QCOMPARE(dummyByName->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(dummyByCaption->text(), QString());
    QCOMPARE(real->text(), QStringLiteral("Bleibt"));
    QCOMPARE(radio->cursor().shape(), Qt::PointingHandCursor);

    // A property the class does not have is left alone.
    SetPropertyWhere("QLabel", QStringLiteral("Panel_Caption"), QStringLiteral("Watermark"), &form,
                     QStringLiteral("z"));
    QVERIFY(!real->property("Watermark").isValid());
    // The given name matches the object name Panel_Caption_books in either letter case, and
    // Caption goes through the text mapping to the label's text.
    SetPropertyWhere("QLabel", QStringLiteral("panel_caption"), QStringLiteral("Caption"), &form,
                     QStringLiteral("Neu"));
    QCOMPARE(real->text(), QStringLiteral("Neu"));
}

void TestUiWinForms::scrollRange()
{
    QScrollArea box;
    box.resize(200, 150);
    auto *content = new QWidget;
    for (int i = 0; i < 3; ++i) {
        auto *child = new QWidget(content);
        // Three children stacked 110 px apart, each 100 px high with 5 px top and bottom margins;
        // from them the content must get a minimum height of 330.
        child->setGeometry(0, i * 110, 180, 100);
        child->setContentsMargins(0, 5, 0, 5);
    }
    box.setWidget(content);
    box.show();
    box.verticalScrollBar()->setValue(50);
    // The call with true leaves the scroll bar at 0, although it stood at 50 before.
    UpdateScrollRange(&box, true);
    QCOMPARE(content->minimumHeight(), 330);
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    // The scroll range must cover the new content height less the visible viewport height.
    QVERIFY(box.verticalScrollBar()->maximum() >= 330 - box.viewport()->height());

    // Children side by side in a layout need the height of one, not of all together.
    QScrollArea laidOut;
    laidOut.setWidgetResizable(true);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *child = new QWidget(row);
        child->setMinimumHeight(100);
        layout->addWidget(child);
    }
    laidOut.setWidget(row);
    UpdateScrollRange(&laidOut, true);
    // In a horizontal layout the children share one row, so the height is 100, not 300.
    QCOMPARE(row->minimumHeight(), 100);
}

void TestUiWinForms::gridHelpers()
{
    QTableWidget grid(5, 3);
    // FixedRows 1 marks the header row that ClearGridRows keeps.
    grid.setProperty("FixedRows", 1);
    for (int row = 0; row < 5; ++row)
        grid.setItem(row, 0, new QTableWidgetItem(QStringLiteral("r%1").arg(row)));
    // With true the grid shrinks to the fixed row plus one empty row, 2 rows in all, and the fixed
    // row keeps "r0"; with false the fixed row's text is cleared as well.
    ClearGridRows(&grid, true);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("r0"));
    QCOMPARE(grid.item(1, 0)->text(), QString());
    ClearGridRows(&grid, false);
    QCOMPARE(grid.item(0, 0)->text(), QString());

    TWUF_StringGrid stringGrid;
    stringGrid.setRowCount(5);
    stringGrid.setColCount(3);
    for (int row = 0; row < 5; ++row)
        stringGrid.setRows(row, {QStringLiteral("a%1").arg(row), QStringLiteral("b"), QStringLiteral("c"),
                                 QStringLiteral("hidden")});
    // The string grid has no FixedRows property set here, yet it is cut to 2 rows with row 0 kept.
    ClearGridRows(&stringGrid, true);
    QCOMPARE(stringGrid.GetRowCount(), 2);
    QCOMPARE(stringGrid.Cells(0, 0), QStringLiteral("a0"));
    QCOMPARE(stringGrid.Rows(1).join(QString()), QString());
    // With false row 0 is emptied, while the row count stays at 2.
    ClearGridRows(&stringGrid, false);
    QCOMPARE(stringGrid.Cells(0, 0), QString());
    QCOMPARE(stringGrid.GetRowCount(), 2);

    // A null view, a view without a model and a view without a current index all give -1.
    QCOMPARE(GridCurrentID(nullptr), -1);
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Titel"), QStringLiteral("ID")});
    model.appendRow({new QStandardItem(QStringLiteral("Faust")), new QStandardItem(QStringLiteral("42"))});
    QTableView view;
    QCOMPARE(GridCurrentID(&view), -1);
    view.setModel(&model);
    QCOMPARE(GridCurrentID(&view), -1);
    view.setCurrentIndex(model.index(0, 0));
    // The result comes from the column headed "ID", although the current index is in column 0.
    QCOMPARE(GridCurrentID(&view), 42);
}

QTEST_MAIN(TestUiWinForms)
#include "test_uiwin_forms.moc"
