#pragma once

#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

// What every figure gets: the shared test catalogue (generated once per run) and the output.
class BenchContext
{
public:
    BenchContext();
    ~BenchContext();

    // Folder holding buch3.wuf with books() books; generated on first use unless one was given.
    QString catalogueFolder();
    void useCatalogue(const QString &folder)
    {
        m_catalogue = folder;
        m_given = true;
    }
    // True for a catalogue the user named: figures that write books leave it alone.
    bool catalogueGiven() const { return m_given; }
    void setBooks(int books) { m_books = books; }
    int books() const { return m_books; }
    // The figure's name with the catalogue size: "db_open_100k", "db_open_1m".
    QString name(const QString &figure) const;
    // A fresh folder for a figure that needs its own files.
    QString scratchFolder(const QString &name);
    // Prints one line "name value unit".
    void figure(const QString &name, double value, const QString &unit);
    bool failed() const { return m_failed; }
    void fail(const QString &why);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_catalogue;
    int m_books = 100000;
    bool m_given = false;
    bool m_failed = false;
};

using BenchFunction = std::function<void(BenchContext &)>;

// Figures run in order of `order`, then of name. Returns true so it can seed a static.
bool registerBenchFigure(const char *name, int order, BenchFunction function);

#define KAVU_BENCH_FIGURE(ident, order)                                                                      \
    static void ident(BenchContext &context);                                                                \
    [[maybe_unused]] static const bool ident##_registered = registerBenchFigure(#ident, order, ident);       \
    static void ident(BenchContext &context)
