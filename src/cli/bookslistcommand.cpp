/*
 * Prints the books table as tab-separated lines: a header, then one line per accepted book in id
 * order. The catalogue is opened for reading with the author, publisher, shelf and compartment
 * tables in memory. Each of these is turned once into a LinkNames map from id to printed name.
 * Books are stepped row by row straight from SQLite, and when a filter text is set, each row's
 * title, borrower and link ids go to the filter before its line is built. Lines gather in a block
 * that is written out once it passes 60000 bytes.
 */
#include "cli/bookslistcommand.h"

#include "db/database.h"
#include "db/kavutable.h"
#include "features/catalogue/authorservice.h"
#include "features/catalogue/bookfilter.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

KavuTable *openTable(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// The printed form of each row of a small table, by id: made once, so that a million books cost a
// look-up each, not a string.
class LinkNames
{
public:
    template <typename Name> void build(const KavuTable &table, Name name)
    {
        const int count = table.allCount();
        // Ids come in order and are dense in practice; far-off ones go to a hash.
        const qint64 last = count > 0 ? table.idAt(count - 1) : -1;
        // The dense part is capped at four times the row count plus 4096. With ids 1, 2 and 5000
        // in three rows, the cap is 4108, so 1 and 2 land in the vector and 5000 in the hash; an
        // empty table gives size 0.
        const size_t dense = size_t(std::clamp<qint64>(last + 1, 0, 4 * qint64(count) + 4096));
        m_dense.assign(dense, QByteArray());
        m_present.assign(dense, false);
        for (int i = 0; i < count; ++i) {
            const qint64 id = table.idAt(i);
            // Each name passes through CliField before encoding, so look-ups return finished
            // output bytes.
            const QByteArray text = CliField(name(table, i)).toUtf8();
            if (id >= 0 && size_t(id) < dense) {
                m_dense[size_t(id)] = text;
                m_present[size_t(id)] = true;
            } else {
                // Negative ids and ids past the cap go to the hash.
                m_sparse.insert(id, text);
            }
        }
    }
    // Empty for an id no row has.
    QByteArray operator()(qint64 id) const
    {
        // An id inside the dense range is answered from the vectors; any other id comes from the
        // hash, which gives an empty array when it is missing.
        if (id >= 0 && size_t(id) < m_dense.size())
            return m_present[size_t(id)] ? m_dense[size_t(id)] : QByteArray();
        return m_sparse.value(id);
    }

private:
    std::vector<QByteArray> m_dense;
    std::vector<bool> m_present;
    QHash<qint64, QByteArray> m_sparse;
};

// A cell as the table would hold it (text, number, bytes), for the rare values that need Qt's
// conversions: a link that is not an integer, a real number, bytes.
QVariant cellValue(sqlite3_stmt *statement, int column)
{
    // Each storage class maps to its QVariant; NULL and unknown types give an invalid QVariant.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return {};
    }
}

// Plain printable ASCII goes out as it is; everything else takes the one field rule of CliField.
void appendField(QByteArray &line, const char *bytes, int length)
{
    // Any byte outside 0x20 to 0x7E, such as a tab or a byte of a UTF-8 umlaut, sends the whole
    // field through decoding and CliField.
    bool plain = true;
    for (int i = 0; i < length && plain; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        plain = c >= 0x20 && c < 0x7F;
    }
    if (plain)
        line.append(bytes, length);
    else
        line.append(CliField(QString::fromUtf8(bytes, length)).toUtf8());
}

void appendCell(QByteArray &line, sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    // NULL appends nothing, which leaves an empty field between the tabs.
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        line.append(QByteArray::number(sqlite3_column_int64(statement, column)));
        break;
    case SQLITE_TEXT:
        appendField(line, reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                    sqlite3_column_bytes(statement, column));
        break;
    // Real numbers and blobs take Qt's conversion to text and then CliField.
    default:
        line.append(CliField(cellValue(statement, column).toString()).toUtf8());
        break;
    }
}

// A link as the window reads it: a missing value is 0, which no row has.
qint64 linkId(sqlite3_stmt *statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return 0;
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    // Text and real values go through QVariant::toLongLong, which gives 0 for text that is not an
    // integer.
    return cellValue(statement, column).toLongLong();
}

// The text of a column for the filter, decoded into a buffer that is reused row by row.
QStringView textFor(sqlite3_stmt *statement, int column, QString &buffer)
{
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
        buffer = cellValue(statement, column).toString();
        return buffer;
    }
    const char *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    // UTF-8 never needs more UTF-16 units than bytes, so the byte count gives enough room. The
    // buffer is then cut to what was decoded; for example, "Müller" has 7 bytes and keeps 6 units.
    // The view stays valid only until the next call with this buffer.
    buffer.resize(length);
    QChar *to = buffer.data();
    // Stateless, so one decoder serves every row.
    static thread_local QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar *end = decoder.appendToBuffer(to, QByteArrayView(bytes, length));
    buffer.truncate(end - to);
    return buffer;
}

QString columnText(const KavuTable &table, int index, int column)
{
    return table.cell(index, column).toString();
}

} // namespace

int RunBooksListCommand(const TCliCommand &command, QIODevice &out, QIODevice &err)
{
    // Reading only: it runs beside the window or a writing kavu-cli.
    QString error;
    // The closer is declared only after a successful open, so a failed open returns without
    // calling CloseDatabase.
    if (!OpenCliCatalogue(command, TCatalogueAccess::Read, {KT_Authors, KT_Publishers, KT_Shelves, KT_Compartments},
                          &error))
        return CliFailure(err, error);
    // Closes the catalogue on every return from here on, the failure paths included.
    struct Closer
    {
        ~Closer() { CloseDatabase(); }
    } closer;

    const KavuTable *authors = openTable(KT_Authors);
    const KavuTable *publishers = openTable(KT_Publishers);
    LinkNames authorNames;
    // Author names come from AuthorListText over columns 1 and 2, the same columns the filter
    // reads.
    authorNames.build(*authors, [](const KavuTable &t, int i) {
        return AuthorListText(columnText(t, i, 1), columnText(t, i, 2));
    });
    LinkNames publisherNames;
    publisherNames.build(*publishers, [](const KavuTable &t, int i) { return columnText(t, i, 1); });
    LinkNames shelfNames;
    shelfNames.build(*openTable(KT_Shelves), [](const KavuTable &t, int i) { return columnText(t, i, 1); });
    LinkNames compartmentNames;
    compartmentNames.build(*openTable(KT_Compartments),
                           [](const KavuTable &t, int i) { return columnText(t, i, 1); });

    const TBookFilterOptions options = CliBookFilterOptions(command);
    // An empty filter text prints every row and never calls the filter.
    const bool filtered = !options.Edit_books_filter.isEmpty();
    BookFilter filter(options, authors, publishers);
    filter.prepareLinks();

    // The statement's column numbers are positions in FieldNames, so the BC_ constants index the
    // result columns directly.
    const QStringList &fields = MyABS_Tables.atable_construct[KT_Books].FieldNames;
    const QByteArray sql = "SELECT " + fields.join(QLatin1Char(',')).toUtf8() + " FROM " +
                           MyABS_Tables.atable_construct[KT_Books].TableName.toUtf8() + " ORDER BY id";
    sqlite3 *db = CatalogueSqliteHandle();
    sqlite3_stmt *statement = nullptr;
    // When db is null, statement stays null, and sqlite3_finalize accepts a null pointer.
    if (!db || sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("the catalogue is not open");
        sqlite3_finalize(statement);
        return CliFailure(err, reason);
    }

    out.write(CliLine(fields).toUtf8());
    out.write("\n", 1);
    // The lines leave in blocks as they are made: one write per line costs more than the line.
    QByteArray block;
    block.reserve(65536);
    QString title;
    QString borrower;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (filtered) {
            // Title and borrower are decoded only when the filter reads them; otherwise an empty
            // view is passed.
            const QStringView t = filter.readsTitle() ? textFor(statement, BC_book_name, title) : QStringView();
            const QStringView b =
                filter.readsBorrower() ? textFor(statement, BC_book_borrowto, borrower) : QStringView();
            if (!filter.acceptsValues(t, b, linkId(statement, BC_book_author), linkId(statement, BC_book_publisher)))
                continue;
        }
        for (int column = 0; column < BC_Count; ++column) {
            if (column > 0)
                block.append('\t');
            switch (column) {
            case BC_book_author:
            case BC_book_publisher:
            case BC_book_regal:
            case BC_book_regalfach: {
                // A NULL link prints an empty field, and a link to an id with no row also prints
                // empty through LinkNames.
                if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                    break;
                const qint64 id = linkId(statement, column);
                const LinkNames &names = column == BC_book_author      ? authorNames
                                         : column == BC_book_publisher ? publisherNames
                                         : column == BC_book_regal     ? shelfNames
                                                                       : compartmentNames;
                block.append(names(id));
                break;
            }
            default:
                appendCell(block, statement, column);
                break;
            }
        }
        block.append('\n');
        // Writing only once the block passes 60000 bytes keeps each write large and the block near
        // its reserved size.
        if (block.size() >= 60000) {
            out.write(block);
            block.clear();
        }
    }
    // The error text is read before the statement is finalized.
    const bool ok = step == SQLITE_DONE;
    const QString reason = ok ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    // Lines made before a failed step are still written, ahead of the error report.
    out.write(block);
    if (!ok)
        return CliFailure(err, reason);
    return int(TCliExit::Success);
}
