// Data format of the files in lists/ (written by tools/make_reflists.py, shelves.tsv by hand):
// UTF-8 text, "\n" line ends, a header line first, then one row per line with the columns
// separated by tabs. Values never contain tabs or line breaks, so no quoting is needed.
#include "features/refdata/defaultlists.h"

#include <QFile>

static void initListResources()
{
    // kavu_core is a static library: its resources must be registered explicitly, and the
    // macro only works outside a namespace.
    Q_INIT_RESOURCE(reflists);
}

namespace {

// Rows of a resource file, header skipped. A row with fewer values than the header (trailing
// empty columns cut off by an editor) is padded; a resource that cannot be read is a build
// fault and stops the program.
QList<QStringList> readTable(const QString &name, int columns)
{
    initListResources();
    QFile file(QStringLiteral(":/reflists/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Built-in list %s is missing", qPrintable(name));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QStringList row = line.split(QLatin1Char('\t'));
        while (row.size() < columns)
            row.append(QString());
        if (row.size() > columns)
            row.resize(columns);
        rows.append(row);
    }
    return rows;
}

} // namespace

const QStringList &DefaultShelfList()
{
    static const QStringList list = [] {
        QStringList names;
        for (const QStringList &row : readTable(QStringLiteral("shelves.tsv"), 1))
            names.append(row.first());
        return names;
    }();
    return list;
}

const QList<QStringList> &DefaultAuthorList()
{
    static const QList<QStringList> list = readTable(QStringLiteral("authors.tsv"), AuthorColumnCount);
    return list;
}

const QList<QStringList> &DefaultPublisherList()
{
    static const QList<QStringList> list = readTable(QStringLiteral("publishers.tsv"), PublisherColumnCount);
    return list;
}

int DefaultAuthorCount()
{
    return int(DefaultAuthorList().size());
}

int DefaultPublisherCount()
{
    return int(DefaultPublisherList().size());
}
