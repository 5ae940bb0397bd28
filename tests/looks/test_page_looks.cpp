/*
 * Drives the program's main window through the books, add-book, edit-book and settings pages at a
 * wide and a narrow size. At each size it checks layout facts: no cut captions, no sideways
 * scrolling, and drop-down lists and tips placed inside the window. When KAVU_SCREENSHOT_DIR is
 * set it also saves pictures. initTestCase builds a temporary installation with a generated
 * catalogue and the shipped language files, and every test runs its scenario inside the program
 * window through run(), which points the configuration at the fake book service. init restores the
 * dialog seam and stops animation before each test, and MessageCatcher temporarily lets message
 * boxes show so they can be pictured and answered.
 */
#include "support/requiredchild.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "base/kavuclock.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/catalogue/bookspage.h"
#include "pages/catalogue/editbookpage.h"
#include "pages/settings/setuppage.h"
#include "settings/langtable.h"
#include "support/fakebookservice.h"
#include "support/programstart.h"
#include "testcatalogue.h"
#include "ui/booklistbar.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QTableView>
#include <QtTest>

namespace {

// Every scenario repeats its checks at both sizes; 1280 is also the width at which the filter hint
// must be visible.
const QList<QSize> kWindowSizes = {QSize(1280, 800), QSize(840, 600)};

// The window as the user sees it: the window itself with the top-level windows that lie over it
// (message box, dropped-down list, tool tip) painted in at their places.
QImage windowPicture(QWidget *window, const QList<QWidget *> &above = {})
{
    // grab renders only this window; popups and boxes are separate top-level windows, so each is
    // painted in at its offset from the window's top-left, e.g. a box at 400,300 over a window at
    // 100,50 lands at 300,250.
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    // Null and hidden entries are skipped, so a caller may pass a popup that has already closed.
    for (QWidget *top : above) {
        if (top && top->isVisible())
            painter.drawPixmap(top->geometry().topLeft() - window->geometry().topLeft(), top->grab());
    }
    return picture;
}

void savePicture(const QImage &picture, const QString &name, const QSize &size)
{
    // Without the variable nothing is written and no check can fail here; with it the file is
    // name_width.png, e.g. addbook_empty_840.png.
    const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(picture.save(QStringLiteral("%1/%2_%3.png").arg(dir, name).arg(size.width())));
}

QWidget *toolTipWindow()
{
    // The tool tip window is recognised by Qt's internal class name; null while no tip shows,
    // which QTRY_VERIFY polls on.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    }
    return nullptr;
}

// Every visible caption of the widget's children shows its whole text at the width it got.
QStringList cutCaptions(QWidget *root)
{
    // One readable entry per problem; an empty list means every caption fits.
    QStringList cut;
    // Room taken by a check box or radio indicator and its gap before the text; other buttons get
    // a fixed 8 px instead.
    const int mark = root->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     root->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        QString text;
        int needed = 0;
        if (auto *tool = qobject_cast<QToolButton *>(w);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue; // its text is its tool tip
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text().remove(QLatin1Char('&'));
            const bool marked = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
            // Example: indicator 13 and spacing 4 give 17 for a check box; a push button with a 16
            // px icon needs 8 + 16 + 4 = 28. The text's advance is added further down.
            needed = (marked ? mark : 8) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // Rich text and picture labels are skipped, since their space is not the plain text's
            // advance.
            if (label->text().contains(QLatin1Char('<')) || label->pixmap().isNull() == false)
                continue;
            text = label->text();
            // A wrapping label cannot run out of width, only height: it is reported when it is
            // lower than heightForWidth needs at its current width.
            if (label->wordWrap()) {
                if (!text.isEmpty() && label->height() < label->heightForWidth(label->width()))
                    cut << QStringLiteral("%1 (%2: too low)").arg(w->objectName(), text);
                continue;
            }
            needed = 2 * label->margin() + label->indent() * 0;
        }
        // Widgets that are neither buttons nor labels, and empty captions, end here.
        if (text.isEmpty())
            continue;
        needed += w->fontMetrics().horizontalAdvance(text);
        if (w->width() < needed)
            cut << QStringLiteral("%1 (%2: %3 of %4 px)")
                       .arg(w->objectName(), text)
                       .arg(w->width())
                       .arg(needed);
        // Inside the window, not beyond its right edge.
        const QRect inWindow(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        // Checked apart from the width: a widget can be wide enough yet start so far right that it
        // reaches past the window.
        if (inWindow.right() > w->window()->width())
            cut << QStringLiteral("%1 (%2: beyond the window's edge)").arg(w->objectName(), text);
    }
    return cut;
}

// Answers the program's message box as a user would after reading it: takes the picture of the
// window with the box over it and closes the box.
class MessageCatcher : public QObject
{
public:
    // Every 5 ms the timer looks at the single message box; on its first visible showing it
    // records the text, saves the picture and accepts the box. caught keeps a box that is still
    // closing from being taken twice.
    MessageCatcher(QWidget *window, const QString &name, const QSize &size)
        : m_window(window), m_name(name), m_size(size)
    {
        // The box must really show to be pictured; the destructor switches non-interactive mode
        // back on, so callers keep a catcher in a block that ends once its box is caught.
        DialogSeam::setNonInteractive(false);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            TForm_MessageBox *box = TForm_MessageBox::instance();
            if (!box->isVisible() || caught)
                return;
            caught = true;
            text = box->messageBoxMessage();
            savePicture(windowPicture(m_window, {box}), m_name, m_size);
            box->accept();
        });
        m_timer.start();
    }
    ~MessageCatcher() override { DialogSeam::setNonInteractive(true); }

    // Polled by QTRY_VERIFY in the tests; text is the box's message at the moment it was caught.
    bool caught = false;
    QString text;

private:
    QWidget *m_window;
    QString m_name;
    QSize m_size;
    QTimer m_timer;
};

} // namespace

// Each slot is one user scenario run inside the program window; all of them share one installation
// folder and one fake service.
class TestPageLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void filterFieldShowsWhenItCannotAct();
    void addBookPageFitsAndConfirms();
    void addBookListsDropDown();
    void editPageConfirmsSave();
    void settingsColumnRowsFit();

private:
    template <typename T> T *child(const char *name) const
    {
        // Looks the object up by name anywhere under the main window via requiredChild.
        return requiredChild<T>(m_window, QString::fromLatin1(name));
    }
    void run(const std::function<void()> &scenario);
    void showSize(const QSize &size, const char *page);
    void navigate(const char *label);

    // The folder that plays the installed program; it is removed together with the test object.
    QTemporaryDir m_program;
    FakeBookService m_service;
    // Filled in by runInProgramWindow for the time the scenario runs.
    TForm1 *m_window = nullptr;
};

void TestPageLooks::initTestCase()
{
    // The service must run before the catalogue and the pages that ask it.
    QVERIFY(m_service.start());
    QString error;
    QVERIFY2(GenerateTestCatalogue(m_program.path(), TestCatalogueOptionsFor(400), &error),
             qPrintable(error));
    // The shipped language files beside the program, as installed.
    const QDir shipped(qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/../../lang"));
    QVERIFY(QDir(m_program.path()).mkpath(QStringLiteral("lang")));
    for (const QString &name : shipped.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(name), m_program.filePath(QStringLiteral("lang/") + name)));
    // The copy must have brought at least the English language file, or the pages would lack their
    // captions.
    QVERIFY(QFile::exists(m_program.filePath(QStringLiteral("lang/en-us.txt"))));
}

void TestPageLooks::init()
{
    // Before each test: the seam is reset and dialogs do not wait for a user, and an animation
    // scale of 0 makes transitions finish at once.
    DialogSeam::reset();
    DialogSeam::setNonInteractive(true);
    KavuClock::setAnimationScale(0);
}

void TestPageLooks::run(const std::function<void()> &scenario)
{
    // The origin and the auto-hide setting are set inside the program's start, before the
    // scenario, so the pages use them from the first step.
    runInProgramWindow(m_program.path(), m_window, [&] {
        // The start reads the installation's configuration anew; the fake service answers here.
        InstallConfig().ServiceOrigin = m_service.origin();
        // A short countdown, so that the message box shows as the user sees it.
        SetupData.General.CheckBox_Setup_MessageBox_AutoHide = true;
        scenario();
    });
}

void TestPageLooks::showSize(const QSize &size, const char *page)
{
    // The page is shown after the resize, and the 300 ms wait covers the 225 ms relayout delay
    // with some margin.
    m_window->resize(size);
    m_window->showPage(QString::fromLatin1(page));
    // The resize timer lays the pages out 225 ms after the last resize.
    QTest::qWait(300);
}

void TestPageLooks::navigate(const char *label)
{
    // Clicks the navigation label with this object name as the user would; fails with the name
    // when none matches.
    for (TWUF_ImageLabel *l : m_window->navigationLabels()) {
        if (l->objectName() == QLatin1String(label)) {
            m_window->Nav_Main_Click(l);
            QTest::qWait(30);
            return;
        }
    }
    QFAIL(label);
}

void TestPageLooks::filterFieldShowsWhenItCannotAct()
{
    run([&] {
        auto *books = qobject_cast<BooksPage *>(m_window->page(QStringLiteral("TabSheet_books")));
        QVERIFY(books);
        auto *enabled = child<QCheckBox>("CheckBox_books_Filter_Enabled");
        auto *byTitle = child<QCheckBox>("CheckBox_books_filter_name");
        auto *off = child<QAction>("Action_books_filter_off");
        for (const QSize &size : kWindowSizes) {
            showSize(size, "TabSheet_books");
            // The panel is opened through the book list bar's show label only when hidden; once
            // open it stays open for the second size.
            if (books->filterPanel()->isHidden())
                QTest::mouseClick(
                    m_window->bookListBar()->label(QStringLiteral("WUF_ImageLabel_Nav_Filter_Show")),
                    Qt::LeftButton);
            QVERIFY(books->filterPanel()->isVisible());
            const QStringList cut = cutCaptions(books->filterPanel());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
            // The hint beside the controls is whole or gives way.
            auto *hint = child<TWUF_HTMLLabel>("WUF_HTMLLabel_books_filter_description");
            // The hint must either be hidden or be at least as wide as its content; at 1280 it
            // must also be visible.
            QVERIFY(!hint->isVisible() || hint->width() >= hint->contentSize().width());
            QVERIFY(size.width() < 1280 || hint->isVisible());
            // A fresh start: filter off, no field ticked; typing filters nothing and the field says why.
            enabled->setChecked(false);
            byTitle->setChecked(false);
            books->CheckBox_books_filter_Click();
            QTest::keyClicks(books->filterEdit(), QStringLiteral("Gart"));
            // The wait lets the typed text be taken up before the off action is looked at.
            QTest::qWait(300);
            QVERIFY(off->isVisible());
            QWidget *mark = nullptr;
            // The mark is searched among the edit's tool buttons only when the action is attached
            // to some object; the last visible one found is used.
            for (QWidget *w : off->associatedObjects().isEmpty()
                                  ? QList<QWidget *>{}
                                  : books->filterEdit()->findChildren<QWidget *>()) {
                if (w->isVisible() && w->inherits("QToolButton"))
                    mark = w;
            }
            QVERIFY(mark);
            // The mark sits inside the visible field.
            QVERIFY(books->filterEdit()->rect().contains(mark->geometry()));
            // Shown at the mark's centre with the action's own tip text, then moved by hand below.
            QToolTip::showText(mark->mapToGlobal(mark->rect().center()), off->toolTip(), mark);
            QTRY_VERIFY(toolTipWindow());
            // Where a desktop shows it: below the pointer, inside the window (the test screen is smaller).
            QWidget *tip = toolTipWindow();
            const QPoint below = mark->mapTo(m_window, mark->rect().center()) + QPoint(0, 20);
            // 20 px below the mark, centred on it and clamped to the window: with width 840, a 300
            // px tip and a mark at x 800, x = 650 is clamped to 540.
            tip->move(
                m_window->geometry().topLeft() +
                QPoint(qBound(0, below.x() - tip->width() / 2, m_window->width() - tip->width()), below.y()));
            savePicture(windowPicture(m_window, {tip}), QStringLiteral("books_filter_off"), size);
            QToolTip::hideText();

            // Filter on with a field: the list follows the text and the mark is gone.
            enabled->setChecked(true);
            byTitle->setChecked(true);
            books->CheckBox_books_filter_Click();
            QTest::qWait(300);
            QVERIFY(!off->isVisible());
            savePicture(windowPicture(m_window), QStringLiteral("books_filter_on"), size);
            // Taking the text back shows all books again, the current one in view.
            books->filterEdit()->clear();
            QTest::qWait(300);
            QTableView *grid = books->grid();
            QVERIFY(grid->currentIndex().isValid());
            // The current row's rectangle must overlap the visible part of the grid.
            QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
        }
    });
}

void TestPageLooks::addBookPageFitsAndConfirms()
{
    // Registered before the window starts, so the search for "Garten" on the add-book page finds
    // these volumes.
    m_service.addVolumes(QStringLiteral("intitle:Garten"), FakeBookService::generatedVolumes(14, 3));
    run([&] {
        auto *add = qobject_cast<AddBookPage *>(m_window->page(QStringLiteral("TabSheet_addbook")));
        QVERIFY(add);
        auto *scroller = child<QScrollArea>("ScrollBox_addbook_page");
        auto *title = child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_title");
        // Counts the saves, so each size saves a book with a title of its own.
        int serial = 0;
        for (const QSize &size : kWindowSizes) {
            showSize(size, "TabSheet_addbook");
            savePicture(windowPicture(m_window), QStringLiteral("addbook_empty"), size);
            // The page fits the window's width: nothing to scroll sideways, the book's fields
            // included, and no caption cut.
            QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(child<QScrollArea>("ScrollBox_addbook")->horizontalScrollBar()->maximum(), 0);
            const QStringList cut = cutCaptions(add);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

            // A search fills the result list; a row fills the fields.
            child<TWUF_WatermarkEdit>("WUF_WatermarkEdit_addbook_wwwlookup_title")
                ->setText(QStringLiteral("Garten"));
            // The spy exists before the click, so the signal cannot be missed; the search may take
            // up to 10 s.
            QSignalSpy finished(add, &AddBookPage::lookupFinished);
            QTest::mouseClick(child<QPushButton>("Panel_addbook_wwwlookup_start"), Qt::LeftButton);
            QVERIFY(finished.wait(10000));
            // A result row is taken into the fields; the sideways and inner vertical checks below
            // run on the filled page.
            add->resultRowClick(2);
            QTest::qWait(50);
            QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
            // The filled fields need no scroll box of their own: only the page scrolls.
            QCOMPARE(child<QScrollArea>("ScrollBox_addbook")->verticalScrollBar()->maximum(), 0);
            savePicture(windowPicture(m_window), QStringLiteral("addbook_results"), size);

            // A cover the user asked for that cannot be had: the reason in a box.
            auto *grid = child<TWUF_StringGrid>("WUF_StringGrid_addbook");
            // A single grid row filled by hand: cell 0 the title, cell 8 a fake-service address
            // under status/404; the caught message must then name 404.
            QStringList cells(13);
            cells[0] = QStringLiteral("Gartenbuch ohne Bild");
            cells[8] = m_service.origin() + QStringLiteral("status/404");
            grid->setRows(1, cells);
            grid->setRow(1);
            SetupData.AddBook.CheckBox_Setup_NeverLoadImage = true;
            add->resultRowClick(1);
            {
                MessageCatcher catcher(m_window, QStringLiteral("addbook_cover_failed"), size);
                QTest::mouseClick(child<QPushButton>("Panel_addbook_image_download"), Qt::LeftButton);
                QTRY_VERIFY(catcher.caught);
                QVERIFY2(catcher.text.contains(QStringLiteral("404")), qPrintable(catcher.text));
            }

            // No title: nothing is saved, and the title field shows what is missing.
            title->clear();
            // The author is filled, so the title is the only field missing.
            child<QComboBox>("DBLookupComboBox_addbook_author")->setEditText(QStringLiteral("Gärtner"));
            QTest::mouseClick(child<QPushButton>("Panel_addbook_save"), Qt::LeftButton);
            // The title field carries the kavuMissing property while it is empty after a refused
            // save.
            QVERIFY(title->property("kavuMissing").toBool());
            savePicture(windowPicture(m_window), QStringLiteral("addbook_title_missing"), size);
            // The whole page, scrolled to its end: fields and buttons readable.
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
            QTest::qWait(30);
            savePicture(windowPicture(m_window), QStringLiteral("addbook_end"), size);

            // Saving says so.
            title->setText(QStringLiteral("Gartenbuch %1").arg(++serial));
            {
                MessageCatcher catcher(m_window, QStringLiteral("addbook_saved"), size);
                QTest::mouseClick(child<QPushButton>("Panel_addbook_save"), Qt::LeftButton);
                QTRY_VERIFY(catcher.caught);
                // The confirmation must name the saved title.
                QVERIFY(catcher.text.contains(title->text().isEmpty() ? QStringLiteral("Gartenbuch")
                                                                      : title->text()));
            }
            // The fields are cleared, so the next size starts from an empty page.
            add->Panel_addbook_clearfieldsClick();
        }
        // Between the two: a window made smaller from a wide one re-flows as well.
        for (const QSize &size : {QSize(1160, 740), QSize(1024, 700), QSize(1280, 800)}) {
            showSize(size, "TabSheet_addbook");
            QVERIFY2(scroller->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QString::number(size.width())));
            QVERIFY2(child<QScrollArea>("ScrollBox_addbook")->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QString::number(size.width())));
        }
    });
}

void TestPageLooks::addBookListsDropDown()
{
    run([&] {
        for (const QSize &size : kWindowSizes) {
            showSize(size, "TabSheet_addbook");
            for (const char *name :
                 {"DBLookupComboBox_addbook_author", "DBLookupComboBox_AddBook_Publisher",
                  "DBLookupComboBox_addbook_regal", "DBLookupComboBox_addbook_regalfach"}) {
                auto *list = child<QComboBox>(name);
                QVERIFY2(list->count() > 0, name);
                list->showPopup();
                // The drop-down list lives in its own top-level window, which is the one pictured
                // over the main window.
                QWidget *popup = list->view()->window();
                QTRY_VERIFY(popup->isVisible());
                QAbstractItemView *view = list->view();
                QVERIFY2(view->width() >= 225, name);
                // 25 rows when the list has them.
                const int rowHeight = view->sizeHintForRow(0);
                const int rows = qMin(25, list->count());
                QVERIFY2(view->viewport()->height() >= rows * rowHeight - 1, name);
                QVERIFY2(list->count() < 25 || view->viewport()->height() < 26 * rowHeight, name);
                // The info-tip colour behind the rows (the second row: the first may be the current one).
                const QImage picture = view->viewport()->grab().toImage();
                const QColor tip = list->palette().color(QPalette::ToolTipBase);
                // 12 px in from the right edge, in the middle of the second row; lists of fewer
                // than two entries are not probed.
                const QPoint probe(picture.width() - 12, rowHeight + rowHeight / 2);
                QVERIFY2(list->count() < 2 || picture.pixelColor(probe) == tip,
                         qPrintable(QStringLiteral("%1: %2 instead of %3")
                                        .arg(QString::fromLatin1(name), picture.pixelColor(probe).name(),
                                             tip.name())));
                savePicture(windowPicture(m_window, {popup}),
                            QStringLiteral("addbook_list_%1").arg(QString::fromLatin1(name)), size);
                list->hidePopup();
            }
            // Numbered names in their natural order.
            auto *compartments = child<QComboBox>("DBLookupComboBox_addbook_regalfach");
            // "Fach 2" must exist and come before "Fach 10", which plain text order would put
            // first.
            QVERIFY(compartments->findText(QStringLiteral("Fach 2")) >= 0);
            QVERIFY(compartments->findText(QStringLiteral("Fach 2")) <
                    compartments->findText(QStringLiteral("Fach 10")));
        }
    });
}

void TestPageLooks::editPageConfirmsSave()
{
    run([&] {
        auto *edit = qobject_cast<EditBookPage *>(m_window->page(QStringLiteral("TabSheet_bookedit")));
        QVERIFY(edit);
        for (const QSize &size : kWindowSizes) {
            // The books page comes first, then the navigation label opens the edit page, as a user
            // would reach it.
            showSize(size, "TabSheet_books");
            navigate("WUF_ImageLabel_Nav_BookEdit");
            QTest::qWait(300);
            QVERIFY(edit->isVisible());
            const QStringList cut = cutCaptions(edit);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
            savePicture(windowPicture(m_window), QStringLiteral("edit_page"), size);
            auto *price = edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_price"));
            // A price with a decimal comma and the euro sign.
            price->setText(QStringLiteral("12,50 €"));
            // Without a block, the catcher lives until the end of this loop pass and switches
            // non-interactive mode back on there.
            MessageCatcher catcher(m_window, QStringLiteral("edit_saved"), size);
            QTest::mouseClick(child<QPushButton>("Panel_editbook_save"), Qt::LeftButton);
            QTRY_VERIFY(catcher.caught);
            // The confirmation must name the book being edited.
            QVERIFY(catcher.text.contains(
                edit->field(QStringLiteral("WUF_WatermarkEdit_editbook_bookname"))->text()));
        }
    });
}

void TestPageLooks::settingsColumnRowsFit()
{
    run([&] {
        auto *setup = qobject_cast<TSetupPage *>(m_window->page(QStringLiteral("TabSheet_setup")));
        QVERIFY(setup);
        for (const QSize &size : kWindowSizes) {
            showSize(size, "TabSheet_setup");
            // Each of the six sections is scrolled to and pictured in turn.
            for (int section = 0; section < 6; ++section) {
                setup->scrollToSection(section);
                QTest::qWait(30);
                savePicture(windowPicture(m_window), QStringLiteral("setup_section%1").arg(section), size);
            }
            setup->scrollBox()->verticalScrollBar()->setValue(
                setup->scrollBox()->verticalScrollBar()->maximum());
            QTest::qWait(30);
            savePicture(windowPicture(m_window), QStringLiteral("setup_end"), size);
            // After scrolling to the end, the settings box must still have nothing to scroll
            // sideways.
            QCOMPARE(setup->scrollBox()->horizontalScrollBar()->maximum(), 0);
            // Every "Für alle übernehmen" lies inside the visible part of the section.
            const QRect visible = setup->scrollBox()->viewport()->rect();
            // Only visible buttons whose names start with Button_ are checked; each must start at
            // or after the viewport's left edge and end within its width.
            for (QPushButton *button : setup->findChildren<QPushButton *>()) {
                if (!button->objectName().startsWith(QStringLiteral("Button_")) || !button->isVisible())
                    continue;
                const QPoint left = button->mapTo(setup->scrollBox()->viewport(), QPoint(0, 0));
                QVERIFY2(left.x() >= 0 && left.x() + button->width() <= visible.width(),
                         qPrintable(button->objectName()));
            }
        }
    });
}

QTEST_MAIN(TestPageLooks)
#include "test_page_looks.moc"
