/*
 * Runs the benchmark figures that KAVU_BENCH_FIGURE registers from other files during static
 * initialization and prints one result line per measurement. main first handles --generate on its
 * own. Otherwise it reads --list, --1m, --books and --catalogue into one shared BenchContext,
 * sorts the registered figures by order and then by name, and runs each figure whose name contains
 * one of the remaining arguments. BenchContext creates its catalogue lazily in its own temporary
 * folder. It prints figures to stdout and failures to stderr, and its failed flag decides the exit
 * code.
 */
#include "benchregistry.h"

#include "testcatalogue.h"

#include "db/database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Figure
{
    QString name;
    int order;
    BenchFunction function;
};

std::vector<Figure> &figures()
{
    // A function-local static is constructed on its first call, so registrations made from static
    // initializers in other files find the vector ready, whatever order those files are
    // initialized in.
    static std::vector<Figure> list;
    return list;
}

} // namespace

bool registerBenchFigure(const char *name, int order, BenchFunction function)
{
    figures().push_back({QString::fromLatin1(name), order, std::move(function)});
    return true;
}

BenchContext::BenchContext() : m_dir(std::make_unique<QTemporaryDir>()) {}

BenchContext::~BenchContext() = default;

QString BenchContext::catalogueFolder()
{
    // Returns at once either a catalogue named with --catalogue or one generated earlier in this
    // run, so the catalogue is generated at most once per successful run.
    if (!m_catalogue.isEmpty())
        return m_catalogue;
    const QString folder = scratchFolder(QStringLiteral("catalogue"));
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!GenerateTestCatalogue(folder, TestCatalogueOptionsFor(m_books), &error)) {
        fail(QStringLiteral("generating the test catalogue failed: %1").arg(error));
        // On failure the folder is still returned, but m_catalogue stays empty; callers must check
        // failed() before using it, as bench_refdata does.
        return folder;
    }
    // The generation time is itself reported as a figure, named with the size suffix, e.g.
    // generate_catalogue_100k.
    figure(name(QStringLiteral("generate_catalogue")), double(timer.elapsed()), QStringLiteral("ms"));
    m_catalogue = folder;
    return m_catalogue;
}

QString BenchContext::name(const QString &figure) const
{
    // Millions are tested before thousands: 1000000 gives "1m" rather than "1000k", 100000 gives
    // "100k", and 2500 stays "2500".
    QString size = QString::number(m_books);
    if (m_books % 1000000 == 0)
        size = QString::number(m_books / 1000000) + QLatin1Char('m');
    else if (m_books % 1000 == 0)
        size = QString::number(m_books / 1000) + QLatin1Char('k');
    return figure + QLatin1Char('_') + size;
}

QString BenchContext::scratchFolder(const QString &name)
{
    const QString folder = m_dir->filePath(name);
    QDir().mkpath(folder);
    return folder;
}

void BenchContext::figure(const QString &name, double value, const QString &unit)
{
    // Whole values print without decimals, values below 10 with three and larger ones with one:
    // 2.5 prints as "2.500" and 123.46 as "123.5".
    const int decimals = value == std::floor(value) ? 0 : (value < 10 ? 3 : 1);
    QTextStream(stdout) << name << ' ' << QString::number(value, 'f', decimals) << ' ' << unit << Qt::endl;
}

void BenchContext::fail(const QString &why)
{
    m_failed = true;
    QTextStream(stderr) << "FAILED: " << why << Qt::endl;
}

// Usage: kavu_bench [--list] [--1m | --books N] [--catalogue FOLDER] [part of a figure name ...]
//        kavu_bench --generate FOLDER [BOOKS]   writes a test catalogue to look at or measure by hand
// The figures run on a generated catalogue of 100,000 books (--1m: 1,000,000; --books: any size), or
// on the catalogue in FOLDER (then --books should say how many books it holds, for the names).
int main(int argc, char *argv[])
{
    // The offscreen platform is used unless the caller chose one, so figures that build widgets or
    // PDFs run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    // --generate is only recognised as the first argument and needs a folder; without a third
    // argument the default options give 100,000 books.
    if (wanted.value(0) == QLatin1String("--generate") && wanted.size() >= 2) {
        const TTestCatalogueOptions options =
            wanted.size() >= 3 ? TestCatalogueOptionsFor(wanted.at(2).toInt()) : TTestCatalogueOptions();
        QString error;
        if (!GenerateTestCatalogue(wanted.at(1), options, &error)) {
            QTextStream(stderr) << "FAILED: " << error << Qt::endl;
            return 1;
        }
        return 0;
    }
    const bool listOnly = wanted.removeAll(QStringLiteral("--list")) > 0;
    BenchContext context;
    if (wanted.removeAll(QStringLiteral("--1m")) > 0)
        context.setBooks(1000000);
    // Each option takes the next argument as its value, and both are removed so that only name
    // filters remain; only the first occurrence of each option is read.
    for (const QString &option : {QStringLiteral("--books"), QStringLiteral("--catalogue")}) {
        const qsizetype at = wanted.indexOf(option);
        if (at < 0)
            continue;
        if (at + 1 >= wanted.size()) {
            QTextStream(stderr) << option << " needs a value" << Qt::endl;
            return 2;
        }
        if (option == QLatin1String("--books"))
            context.setBooks(qMax(1, wanted.at(at + 1).toInt()));
        else
            context.useCatalogue(QDir(wanted.at(at + 1)).absolutePath());
        wanted.remove(at, 2);
    }

    auto &list = figures();
    std::sort(list.begin(), list.end(), [](const Figure &a, const Figure &b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    for (const Figure &f : list) {
        // A figure is chosen by substring, so "report" selects all three report figures; no
        // filters select every figure.
        const bool chosen =
            wanted.isEmpty() ||
            std::any_of(wanted.cbegin(), wanted.cend(), [&](const QString &w) { return f.name.contains(w); });
        if (!chosen)
            continue;
        if (listOnly) {
            QTextStream(stdout) << f.name << Qt::endl;
            continue;
        }
        // A failing figure does not stop the ones after it; failures only show in stderr and in
        // the exit code.
        f.function(context);
    }
    // The catalogue lies in the context's temporary folder, which goes with the context.
    CloseDatabase();
    // Exit code 1 if any figure called fail, 0 otherwise; 2 was returned earlier for an option
    // without a value.
    return context.failed() ? 1 : 0;
}
