/*
 * Decides whether a book row matches the filter text, searching the title, borrower, author and
 * publisher as the options select. Case is ignored by folding only a to z, unit by unit, on the
 * UTF-16 data. Each author and publisher row is judged once into a table of answers by id, so a
 * book only looks up its link id. Copies of one filter share those tables, and a change in the
 * source table's change count rebuilds them.
 */
#include "catalogue/bookfilter.h"

#include "db/database.h"

namespace {

// Subtracting 32 turns 'a' (97) into 'A' (65); every other unit passes unchanged.
inline char16_t fold(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// The filter reads every title once per run: borrow the text instead of copying the variant's.
const QString &textOf(const QVariant &value)
{
    // The reference points into the variant's storage and holds only while that variant lives; a
    // non-text value reads as the static empty string.
    static const QString empty;
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    return empty;
}

} // namespace

QString BookFilter::foldAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(fold(c.unicode()));
    return out;
}

bool BookFilter::contains(const QString &text, const QString &pattern, bool exactCase)
{
    if (exactCase)
        return text.contains(pattern, Qt::CaseSensitive);
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    // An empty pattern is found in any text.
    if (m == 0)
        return true;
    const char16_t *h = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *p = reinterpret_cast<const char16_t *>(pattern.constData());
    const char16_t first = fold(p[0]);
    // i + m <= n keeps every h[i + j] inside the text; for "Kafka" and "AF", i = 1 folds 'a' to
    // 'A', j reaches 2 and the result is true.
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (fold(h[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && fold(h[i + j]) == fold(p[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool BookFilter::equals(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(x[i]) != fold(y[i]))
            return false;
    }
    return true;
}

BookFilter::BookFilter(const TBookFilterOptions &options, const KavuTable *authors,
                       const KavuTable *publishers)
    : m_options(options), m_authors(authors), m_publishers(publishers)
{
    // Books whose author link finds no row are judged as an author with empty names, and that
    // answer is worked out once here.
    if (m_options.CheckBox_books_filter_author) {
        m_noAuthorAccepts = testAuthor(QString(), QString());
        if (m_authors)
            refresh(*m_authorAnswers, m_authors, BC_book_author);
    }
    if (m_options.CheckBox_books_filter_publisher) {
        m_noPublisherAccepts = testText(QString());
        if (m_publishers)
            refresh(*m_publisherAnswers, m_publishers, BC_book_publisher);
    }
}

// Ids are dense in practice (AUTOINCREMENT from 1), so the answers are a table indexed by id; 2
// stands for "no row with this id".
QVector<char> BookFilter::answersById(const KavuTable *table,
                                      const std::function<bool(const KavuRow &)> &test)
{
    QVector<char> answers;
    const int count = table->allCount();
    if (count == 0)
        return answers;
    const qint64 maxId = table->idAt(count - 1);
    // The last row's id is taken as the highest. Past four times the row count plus 4096 (1000
    // rows allow 8096), or with a negative first id, the result stays empty and testLink looks
    // each id up through indexOfId.
    if (maxId > 4 * qint64(count) + 4096 || table->idAt(0) < 0)
        return answers;
    // Ids without a row keep 2; rows get 1 when accepted and 0 otherwise.
    answers.fill(2, maxId + 1);
    for (int i = 0; i < count; ++i)
        answers[table->idAt(i)] = test(table->rowAt(i)) ? 1 : 0;
    return answers;
}

bool BookFilter::testText(const QString &text) const
{
    const QString &f = m_options.Edit_books_filter;
    bool accept = contains(text, f, m_options.CheckBox_books_filter_bigsmall);
    // With exact case, containment plus equal length means the text equals the filter exactly.
    if (m_options.CheckBox_books_filter_wholeword)
        accept = accept && equals(text, f);
    return accept;
}

bool BookFilter::testAuthor(const QString &last, const QString &first) const
{
    const QString &f = m_options.Edit_books_filter;
    const bool exact = m_options.CheckBox_books_filter_bigsmall;
    // Any of the four forms that contains the filter accepts; whole word also needs one form to
    // equal it.
    const QString texts[4] = {first + QLatin1Char(' ') + last, last + QLatin1Char(' ') + first, last, first};
    bool accept = false;
    for (const QString &t : texts)
        accept = accept || contains(t, f, exact);
    if (m_options.CheckBox_books_filter_wholeword) {
        bool same = false;
        for (const QString &t : texts)
            same = same || equals(t, f);
        accept = accept && same;
    }
    return accept;
}

bool BookFilter::testLinkedRow(int column, const KavuRow &row) const
{
    // Author rows hold the last name in column 1 and the first name in column 2.
    return column == BC_book_author ? testAuthor(row.at(1).toString(), row.at(2).toString())
                                    : testText(row.at(1).toString());
}

void BookFilter::refresh(LinkAnswers &answers, const KavuTable *table, int column) const
{
    answers.changeCount = table->changeCount();
    answers.byId =
        answersById(table, [this, column](const KavuRow &row) { return testLinkedRow(column, row); });
}

bool BookFilter::testLink(const KavuRow &book, int column, const KavuTable *table, LinkAnswers &answers,
                          bool unknown) const
{
    // Without a table, or for an id no row has, the book gets the missing-link answer from the
    // constructor.
    if (!table)
        return unknown;
    // A renamed, added or removed author or publisher counts from the next book tested on.
    if (answers.changeCount != table->changeCount())
        refresh(answers, table, column);
    // A missing link reads as id 0, which no row has.
    const qint64 id = book.at(column).isNull() ? 0 : book.at(column).toLongLong();
    if (id >= 0 && id < answers.byId.size() && answers.byId.at(id) != 2)
        return answers.byId.at(id);
    // Ids the table did not cover (sparse ids) are looked up one by one.
    const int index = table->indexOfId(id);
    return index < 0 ? unknown : testLinkedRow(column, table->rowAt(index));
}

bool BookFilter::ABSTable_FilterRecord_KavuData(const KavuRow &book) const
{
    // The first selected field that matches ends the search; with none selected, no book passes.
    bool accept = false;
    if (m_options.CheckBox_books_filter_name)
        accept = testText(textOf(book.at(BC_book_name)));
    if (!accept && m_options.CheckBox_books_filter_author)
        accept = testLink(book, BC_book_author, m_authors, *m_authorAnswers, m_noAuthorAccepts);
    if (!accept && m_options.CheckBox_books_filter_publisher)
        accept = testLink(book, BC_book_publisher, m_publishers, *m_publisherAnswers, m_noPublisherAccepts);
    if (!accept && m_options.CheckBox_books_filter_borrow)
        accept = testText(textOf(book.at(BC_book_borrowto)));
    return accept;
}

void BookFilter::apply(KavuTable &books, bool enabled, const TBookFilterOptions &options,
                       const KavuTable *authors, const KavuTable *publishers)
{
    // A disabled filter or an empty filter text turns filtering off without installing a filter.
    if (!enabled || options.Edit_books_filter.isEmpty()) {
        books.setFiltered(false);
        return;
    }
    books.setFilterPredicate(BookFilter(options, authors, publishers), false);
    books.setFiltered(true);
}
