/*
 * Writes books into the catalogue and prepares the values they are stored with. InsertBook appends
 * a new row and UpdateBook rewrites an existing one. Both run inside a KavuTransaction, turn typed
 * texts for publisher, shelf, compartment and description into ids by find-or-create, and commit
 * only when every step succeeded. FindDuplicateBooks runs up to three equality queries over title
 * and ISBN digits. StoredPublishDate and StoredISBN13 give the same normalised forms to the
 * writers and to the duplicate search, so a typed value matches what was stored.
 */
#include "features/catalogue/bookwriter.h"

#include "settings/programtexts.h"

#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "lookup/isbn.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Returns the table object kept at this KT_ index in the global table list; referenceId and the
// link step in writeBook test it for null.
KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Runs one duplicate stage: books whose column equals value, skipping ids already listed.
bool collectDuplicates(const QString &column, const QString &value, QList<TBookDuplicate> *list,
                       QSet<qint64> *seen, QString *error)
{
    // An empty value skips the stage and counts as success, so books with an empty title or ISBN
    // column are never listed as duplicates.
    if (value.isEmpty())
        return true;
    // The first of these field names is read back at value(0) as the book id, so the order of
    // FieldNames decides which column is taken as the id.
    const QStringList fields = MyABS_Tables.atable_construct[KT_Books].FieldNames.mid(0, 8);
    QSqlQuery query(MyABS_Database.aDataBase);
    query.setForwardOnly(true);
    // Equality gives the exact, case-sensitive match directly; quotes, % and _ are plain characters.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY id")
                      .arg(fields.join(QStringLiteral(", ")),
                           MyABS_Tables.atable_construct[KT_Books].TableName, column));
    query.addBindValue(value);
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        // seen is shared by all stages, so a book that matches both title and ISBN-10 is listed
        // once, under the title stage that found it first.
        if (seen->contains(id))
            continue;
        seen->insert(id);
        TBookDuplicate duplicate;
        duplicate.Id = id;
        for (int c = 0; c < fields.size(); ++c)
            duplicate.Cells << query.value(c).toString();
        list->append(duplicate);
    }
    return true;
}

// A picked list entry wins while it still carries the text; otherwise find or create by text.
qint64 referenceId(int tableIndex, const QString &field, const QString &text, qint64 pickedId, QString *error)
{
    KavuTable *t = table(tableIndex);
    if (!t) {
        *error = QStringLiteral("table missing");
        return -1;
    }
    const int column = t->fieldIndex(field);
    // For example, author 7 was picked with last name "Meier": if the text is still "Meier", 7 is
    // used even when other authors share that name; if the text was edited to "Maier", it falls
    // through to findOrCreate.
    if (pickedId >= 0 && t->indexOfId(pickedId) >= 0 && t->textById(pickedId, column) == text)
        return pickedId;
    const qint64 id = t->findOrCreate(column, text);
    // error is only written on failure, and the negative id is returned as it came from
    // findOrCreate.
    if (id < 0)
        *error = t->lastError();
    return id;
}

QString relaxedShortFormat(const QLocale &locale)
{
    // A short format "dd.MM.yyyy" becomes "d.M.yyyy"; the lookarounds leave "ddd"/"dddd" and
    // "MMM"/"MMMM" (day and month names) untouched.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Single letters read one or two digits, as people type 1.7.2024 as often as 01.07.2024.
    format.replace(QRegularExpression(QStringLiteral("(?<!d)dd(?!d)")), QStringLiteral("d"));
    format.replace(QRegularExpression(QStringLiteral("(?<!M)MM(?!M)")), QStringLiteral("M"));
    return format;
}

// Hides the book list's filter while saving so the book can be current whatever the filter says,
// and keeps the views quiet until the save is done.
class BookTableQuiet
{
public:
    // The filter state is recorded before it is switched off, so the destructor knows whether to
    // switch it back on.
    explicit BookTableQuiet(KavuTable *books) : m_books(books), m_filtered(books->isFiltered())
    {
        m_books->disableControls();
        if (m_filtered)
            m_books->setFiltered(false);
    }
    ~BookTableQuiet()
    {
        // The id is read while the table is still unfiltered; after the filter returns, moveToId
        // seeks that book again. An id of -1 (no current book) skips the seek.
        const qint64 id = m_books->currentId();
        if (m_filtered)
            m_books->setFiltered(true);
        if (id >= 0)
            m_books->moveToId(id);
        m_books->enableControls();
        // Views were kept quiet during the save, so they are told once here to update from the
        // current row.
        emit m_books->afterScroll();
    }
    // Not copyable, so the restore in the destructor runs exactly once per save.
    BookTableQuiet(const BookTableQuiet &) = delete;
    BookTableQuiet &operator=(const BookTableQuiet &) = delete;

private:
    KavuTable *m_books;
    bool m_filtered;
};

bool writeBook(KavuTable *books, qint64 bookId, const TEditBookInput &input, QString *error)
{
    // The table is positioned on the book first, because RemoveCover and StoreCover below receive
    // only the table, not the id.
    if (!books->moveToId(bookId)) {
        *error = books->lastError();
        return false;
    }
    KavuTransaction transaction;
    // columns and values are parallel lists in the same order for updateRow; the title is always
    // written, every other column only when it has text.
    QList<int> columns{BC_book_name};
    QVariantList values{input.Title.trimmed()};

    // Each "return fail(...)" ends writeBook with false before the commit.
    auto fail = [error](const QString &text) {
        *error = text;
        return false;
    };
    // An empty text keeps the stored link; a missing table yields an empty error text.
    auto link = [&](int tableIndex, const char *field, const QString &text, int column) {
        if (text.isEmpty())
            return true;
        KavuTable *t = table(tableIndex);
        const qint64 id = t ? t->findOrCreate(QLatin1String(field), text) : -1;
        if (id < 0)
            return fail(t ? t->lastError() : QString());
        columns << column;
        values << id;
        return true;
    };
    // An empty field leaves the stored value as it is.
    auto plain = [&](int column, const QString &text) {
        if (!text.isEmpty()) {
            columns << column;
            values << text;
        }
    };

    if (!transaction.isActive())
        return fail(MyABS_Database.aDataBase.lastError().text());
    const QString date = input.PublishDate.trimmed();
    plain(BC_book_publishdate, date.isEmpty() ? date : StoredPublishDate(date));
    plain(BC_book_price, input.Price.trimmed());
    // Keep leaves the author column out; Link writes Id as given; Create makes the author inside
    // this transaction and links its new id.
    if (input.Author.Do != TBookAuthorLink::Keep) {
        qint64 authorId = input.Author.Id;
        if (input.Author.Do == TBookAuthorLink::Create) {
            QString authorError;
            authorId = CreateAuthor(input.Author.Fields, &authorError);
            if (authorId < 0)
                return fail(authorError);
        }
        columns << BC_book_author;
        values << authorId;
    }
    if (!link(KT_Publishers, "publisher_name", input.Publisher.trimmed(), BC_book_publisher))
        return false;
    plain(BC_book_isbn10, ISBNDigits(input.ISBN10.trimmed()));
    // Raw inputs are passed because StoredISBN13 trims them itself.
    plain(BC_book_isbn13, StoredISBN13(input.ISBN10, input.ISBN13));
    const QString memo = input.Description.trimmed();
    if (!memo.isEmpty()) {
        const qint64 description = FindOrCreateDescription(memo);
        if (description < 0)
            return fail(table(KT_Descriptions)->lastError());
        columns << BC_book_description;
        values << description;
    }
    if (!link(KT_Shelves, "regal_name", input.Regal.trimmed(), BC_book_regal) ||
        !link(KT_Compartments, "regalfach_name", input.RegalFach.trimmed(), BC_book_regalfach))
        return false;
    if (!books->updateRow(bookId, columns, values))
        return fail(books->lastError());

    // A missing old cover is no failure; a failed store is.
    RemoveCover(*books);
    // An empty Cover therefore leaves the book without a cover.
    if (!input.Cover.isEmpty() && !StoreCover(*books, input.Cover))
        return fail(books->lastError());
    // commit reports its own failure text through error.
    return transaction.commit(error);
}

} // namespace

bool AddBookHasData(const TAddBookInput &input)
{
    // The joined text is empty only when all five fields are empty after trimming; ISBNs,
    // description, shelf, compartment and cover are not counted.
    const QString joined = input.Author.trimmed() + input.Title.trimmed() + input.PublishDate.trimmed() +
                           input.Price.trimmed() + input.Publisher.trimmed();
    return !joined.isEmpty();
}

QList<TBookDuplicate> FindDuplicateBooks(const QString &title, const QString &isbn10, const QString &isbn13,
                                         QString *error)
{
    QList<TBookDuplicate> list;
    QSet<qint64> seen;
    const QString digits10 = ISBNDigits(isbn10.trimmed());
    // With only an ISBN-10 given, this is the ISBN-13 derived from it, so a book stored with that
    // derived ISBN-13 is found as well.
    const QString digits13 = StoredISBN13(isbn10, isbn13);
    // A failing stage stops the later ones; the books found so far are returned and error holds
    // the message.
    if (!collectDuplicates(QStringLiteral("book_name"), title.trimmed(), &list, &seen, error) ||
        !collectDuplicates(QStringLiteral("book_isbn10"), digits10, &list, &seen, error) ||
        !collectDuplicates(QStringLiteral("book_isbn13"), digits13, &list, &seen, error))
        return list;
    return list;
}

QString StoredPublishDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // Four-digit years are tried before two-digit ones, so a typed full year is taken as it
    // stands.
    const QString format = relaxedShortFormat(locale);
    QStringList formats;
    if (format.contains(QLatin1String("yyyy"))) {
        formats << format;
    } else {
        // E.g. "d.M.yy" gives the list "d.M.yyyy", "d.M.yy".
        formats << QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy")) << format;
    }
    for (const QString &f : std::as_const(formats)) {
        QDate date = locale.toDate(trimmed, f);
        if (!date.isValid())
            continue;
        // Two-digit years fall into the fifty years around today, not always into the 1900s.
        if (!f.contains(QLatin1String("yyyy")) && date.year() < QDate::currentDate().year() - 50)
            date = date.addYears(100);
        return date.toString(QStringLiteral("yyyyMMdd"));
    }
    // Text that fits none of the formats is stored as typed, trimmed.
    return trimmed;
}

QString StoredISBN13(const QString &isbn10, const QString &isbn13)
{
    const QString digits13 = ISBNDigits(isbn13.trimmed());
    // Digits in the ISBN-13 field win; only when it holds none is an ISBN-13 built from the
    // ISBN-10, and with neither the result is empty.
    if (!digits13.isEmpty())
        return digits13;
    const QString digits10 = ISBNDigits(isbn10.trimmed());
    if (digits10.isEmpty())
        return {};
    return ISBNDigits(FormatISBN(BuildISBNPair(QString(), digits10).sISBN13)).trimmed();
}

TInsertBookResult InsertBook(const TAddBookInput &input)
{
    TInsertBookResult result;
    KavuTable *books = table(KT_Books);
    const QString title = input.Title.trimmed();
    // A missing table or empty title returns Inserted false with an empty Error.
    if (!books || title.isEmpty())
        return result;

    // Views see the new row once, when everything is in place.
    books->disableControls();
    QString error;
    {
        KavuTransaction transaction;
        auto fail = [&](const QString &text) {
            // An empty failure text is replaced by the program's generic database error.
            error = text.isEmpty() ? ProgramText(QStringLiteral("sKavu_Database_UnknownError")) : text;
            return false;
        };
        auto run = [&]() -> bool {
            if (!transaction.isActive())
                return fail(MyABS_Database.aDataBase.lastError().text());
            // All ids are gathered before append, so no new book row is open while other tables
            // are written by find-or-create.
            QList<QPair<int, QVariant>> values;
            values.append({BC_book_name, title});
            const QString date = input.PublishDate.trimmed();
            if (!date.isEmpty())
                values.append({BC_book_publishdate, StoredPublishDate(date)});
            const QString price = input.Price.trimmed();
            if (!price.isEmpty())
                values.append({BC_book_price, price});

            struct Reference
            {
                int column;
                int table;
                const char *field;
                QString text;
                qint64 picked;
            };
            const Reference references[] = {
                {BC_book_author, KT_Authors, "author_lastname", input.Author.trimmed(), input.AuthorId},
                {BC_book_publisher, KT_Publishers, "publisher_name", input.Publisher.trimmed(),
                 input.PublisherId},
                {BC_book_regal, KT_Shelves, "regal_name", input.Regal.trimmed(), input.RegalId},
                {BC_book_regalfach, KT_Compartments, "regalfach_name", input.RegalFach.trimmed(),
                 input.RegalFachId},
            };
            for (const Reference &r : references) {
                if (r.text.isEmpty())
                    continue;
                QString refError;
                const qint64 id =
                    referenceId(r.table, QString::fromLatin1(r.field), r.text, r.picked, &refError);
                if (id < 0)
                    return fail(refError);
                values.append({r.column, id});
            }

            const QString isbn10 = ISBNDigits(input.ISBN10.trimmed());
            if (!isbn10.isEmpty())
                values.append({BC_book_isbn10, isbn10});
            const QString isbn13 = StoredISBN13(input.ISBN10, input.ISBN13);
            if (!isbn13.isEmpty())
                values.append({BC_book_isbn13, isbn13});

            const QString memo = input.Description.trimmed();
            if (!memo.isEmpty()) {
                const qint64 id = FindOrCreateDescription(memo);
                if (id < 0)
                    return fail(table(KT_Descriptions)->lastError());
                values.append({BC_book_description, id});
            }
            if (!input.Cover.isEmpty()) {
                QString coverError;
                const qint64 id = FindOrStoreCover(input.Cover, &coverError);
                if (id < 0)
                    return fail(coverError);
                values.append({BC_book_thumbnail, id});
            }

            // append opens the new row, setValue fills it, post writes it; a failed post cancels
            // the pending row before the error is returned.
            if (!books->append())
                return fail(books->lastError());
            for (const auto &[column, value] : std::as_const(values))
                books->setValue(column, value);
            if (!books->post()) {
                const QString text = books->lastError();
                books->cancel();
                return fail(text);
            }
            result.BookId = books->lastPostedId();
            QString commitError;
            if (!transaction.commit(&commitError))
                return fail(commitError);
            return true;
        };
        result.Inserted = run();
    }
    if (!result.Inserted) {
        // BookId is reset even when post gave an id but the commit then failed.
        result.BookId = -1;
        result.Error = error;
    }
    books->enableControls();
    return result;
}

TUpdateBookResult UpdateBook(qint64 bookId, const TEditBookInput &input)
{
    TUpdateBookResult result;
    KavuTable *books = table(KT_Books);
    // An unknown id or empty title returns Written false with an empty Error.
    if (!books || bookId < 0 || books->indexOfId(bookId) < 0 || input.Title.trimmed().isEmpty())
        return result;
    // quiet lives until the function returns, so the filter and current book are restored after
    // writeBook's transaction has ended.
    BookTableQuiet quiet(books);
    result.Written = writeBook(books, bookId, input, &result.Error);
    // On success Error is emptied whatever text the steps left in it.
    if (result.Written)
        result.Error.clear();
    return result;
}
