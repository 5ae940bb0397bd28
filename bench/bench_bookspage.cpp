// The books page filtering 100,000 books as a person types. Widgets need a QApplication, so the
// figure runs the page in a helper process of its own (built from this file with
// KAVU_BOOKSPAGE_CHILD) and reports what that process measured.
#ifdef KAVU_BOOKSPAGE_CHILD

#include "base/appstate.h"
#include "app/mainwindow.h"
#include "pages/catalogue/bookspage.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "ui/resources.h"
#include "settings/setupio.h"
#include "ui/dialogseam.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (app.arguments().size() < 2) {
        err << "usage: kavu_bench_bookspage <catalogue folder>" << Qt::endl;
        return 2;
    }
    initKavuResources();
    QTemporaryDir settings;
    InitSetupData(settings.path());
    setupRead(settings.filePath(QStringLiteral("setup.xml")));
    DialogSeam::setNonInteractive(true);
    if (!OpenDatabase(app.arguments().at(1)) || !OpenTables()) {
        err << MyABS_Database.aLastError << Qt::endl;
        return 1;
    }

    // The frame's first showing opens the catalogue named in the settings: the test catalogue.
    SetupData.MainForm.aDBPath = QDir(app.arguments().at(1)).absolutePath() + QLatin1Char('/');
    // The window's own books page: a second page would share the control names, and reading the
    // settings from the window would pick up the other page's unticked filter boxes.
    StartupRunning = true;
    TForm1 form;
    auto *page = qobject_cast<BooksPage *>(form.page(QStringLiteral("TabSheet_books")));
    if (!page) {
        err << "the main window has no books page" << Qt::endl;
        return 1;
    }
    form.pageControl()->setCurrentIndex(0);
    form.resize(1280, 800);
    form.show();
    QApplication::processEvents();
    if (MyABS_Tables.atable_construct[KT_Books].Table->allCount() == 0) {
        err << "the window did not open the test catalogue" << Qt::endl;
        return 1;
    }
    StartupRunning = false;
    KavuTable *books = MyABS_Tables.atable_construct[KT_Books].Table;
    auto ms = [](const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };

    // The last book as the user reaches it: the navigation button, the list scrolled to it, the
    // details and the grid painted. The first book between the moves.
    QObject *goLast = form.findChild<QObject *>(QStringLiteral("WUF_ImageLabel_Nav_GoLast"));
    QObject *goFirst = form.findChild<QObject *>(QStringLiteral("WUF_ImageLabel_Nav_GoFirst"));
    if (!goLast || !goFirst) {
        err << "the window has no navigation buttons" << Qt::endl;
        return 1;
    }
    std::vector<double> moves;
    for (int i = 0; i < 21; ++i) {
        page->Image_Nav_Go_Click(goFirst);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        page->Image_Nav_Go_Click(goLast);
        QApplication::processEvents();
        page->grid()->viewport()->repaint();
        moves.push_back(ms(timer));
        if (books->recNo() != books->rowCount()) {
            err << "moving to the last book stopped at " << books->recNo() << Qt::endl;
            return 1;
        }
    }
    out << "move_last_books_page " << QString::number(median(moves), 'f', 2) << " ms" << Qt::endl;

    for (const char *name : {"CheckBox_books_filter_name", "CheckBox_books_filter_author",
                             "CheckBox_books_filter_publisher", "CheckBox_books_filter_borrow"})
        page->findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(true);
    page->findChild<QCheckBox *>(QStringLiteral("CheckBox_books_Filter_Enabled"))->setChecked(true);
    page->CheckBox_books_filter_Click();
    QApplication::processEvents();

    // Each key: the text changes, the list is filtered, the counter and details follow and the grid
    // is painted again. A word is typed and taken back with backspace several times; the median is
    // what typing feels like, the slowest key when it would stall. A large list is filtered on
    // worker threads: the time until the list shows the result is the figure, and the time the
    // window could not take the next key is measured beside it.
    const QString word = QStringLiteral("mann");
    std::vector<double> keys;
    std::vector<double> blocked;
    auto key = [&](int code, const QString &text) {
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(page->filterEdit(), &press);
        QApplication::processEvents();
        blocked.push_back(ms(timer));
        while (books->filterPending())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        page->grid()->viewport()->repaint();
        keys.push_back(ms(timer));
    };
    int shownAtWord = -1;
    for (int round = 0; round < 6; ++round) {
        for (const QChar ch : word)
            key(0, QString(ch));
        if (shownAtWord < 0)
            shownAtWord = books->rowCount();
        for (qsizetype i = 0; i < word.size(); ++i)
            key(Qt::Key_Backspace, QString());
    }
    err << "typed '" << word << "': " << shownAtWord << " of " << books->allCount() << " books" << Qt::endl;
    if (shownAtWord <= 0 || shownAtWord == books->allCount()) {
        err << "the filter kept " << shownAtWord << " of " << books->allCount() << " books" << Qt::endl;
        return 1;
    }
    out << "filter_books_page " << QString::number(median(keys), 'f', 2) << " ms" << Qt::endl;
    out << "filter_books_page_slowest " << QString::number(*std::max_element(keys.begin(), keys.end()), 'f', 2)
        << " ms" << Qt::endl;
    out << "filter_books_page_window_busy " << QString::number(median(blocked), 'f', 2) << " ms" << Qt::endl;
    out << "filter_books_page_window_busy_slowest "
        << QString::number(*std::max_element(blocked.begin(), blocked.end()), 'f', 2) << " ms" << Qt::endl;
    CloseDatabase();
    return 0;
}

#else

#include "benchregistry.h"

#include "db/database.h"

#include <QProcess>
#include <QRegularExpression>

KAVU_BENCH_FIGURE(books_page, 40)
{
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return;
    // The catalogue may be open in this process; the helper opens the same file on its own.
    CloseDatabase();
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(KAVU_BOOKSPAGE_CHILD_PATH), {folder});
    if (!child.waitForFinished(900000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        context.fail(QStringLiteral("books page helper failed: %1")
                         .arg(QString::fromLocal8Bit(child.readAllStandardError()).trimmed()));
        return;
    }
    static const QRegularExpression line(QStringLiteral("^(\\w+) ([0-9.]+) ms$"),
                                         QRegularExpression::MultilineOption);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    int figures = 0;
    for (auto it = line.globalMatch(output); it.hasNext(); ++figures) {
        const QRegularExpressionMatch match = it.next();
        context.figure(context.name(match.captured(1)), match.captured(2).toDouble(), QStringLiteral("ms"));
    }
    if (figures == 0)
        context.fail(QStringLiteral("books page helper printed no figure"));
}

#endif
