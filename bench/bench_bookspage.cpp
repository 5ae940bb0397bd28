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

    for (const char *name : {"CheckBox_books_filter_name", "CheckBox_books_filter_author",
                             "CheckBox_books_filter_publisher", "CheckBox_books_filter_borrow"})
        page->findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(true);
    page->findChild<QCheckBox *>(QStringLiteral("CheckBox_books_Filter_Enabled"))->setChecked(true);
    page->CheckBox_books_filter_Click();
    QApplication::processEvents();

    // Each key: the text changes, the list is filtered, the counter and details follow and the grid
    // is painted again. The slowest key is the figure: that is when typing would stall.
    const QString word = QStringLiteral("der");
    KavuTable *books = MyABS_Tables.atable_construct[KT_Books].Table;
    double slowest = 0;
    for (const QChar ch : word) {
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(page->filterEdit(), &press);
        QApplication::processEvents();
        page->grid()->viewport()->repaint();
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
        err << "typed '" << ch << "': " << books->rowCount() << " of " << books->allCount() << " books"
            << Qt::endl;
    }
    if (books->rowCount() == 0 || books->rowCount() == books->allCount()) {
        err << "the filter kept " << books->rowCount() << " of " << books->allCount() << " books" << Qt::endl;
        return 1;
    }
    out << "filter_books_page_100k " << QString::number(slowest, 'f', 1) << " ms" << Qt::endl;
    CloseDatabase();
    return 0;
}

#else

#include "benchregistry.h"

#include "db/database.h"

#include <QProcess>
#include <QRegularExpression>

KAVU_BENCH_FIGURE(filter_books_page_100k, 40)
{
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return;
    // The catalogue may be open in this process; the helper opens the same file on its own.
    CloseDatabase();
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(KAVU_BOOKSPAGE_CHILD_PATH), {folder});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        context.fail(QStringLiteral("books page helper failed: %1")
                         .arg(QString::fromLocal8Bit(child.readAllStandardError()).trimmed()));
        return;
    }
    static const QRegularExpression line(QStringLiteral("^filter_books_page_100k ([0-9.]+) ms$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(child.readAllStandardOutput()));
    if (!match.hasMatch()) {
        context.fail(QStringLiteral("books page helper printed no figure"));
        return;
    }
    context.figure(QStringLiteral("filter_books_page_100k"), match.captured(1).toDouble(),
                   QStringLiteral("ms"));
}

#endif
