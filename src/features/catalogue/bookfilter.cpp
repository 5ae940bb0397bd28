/*
 * Decides which book rows pass the text filter on title, author, publisher and borrower. Letters
 * are compared folded through kavuFoldAZ; the exact-case and whole-word tests run only after the
 * folded test has passed. Author and publisher answers are worked out once per linked row into a
 * table indexed by id, and rebuilt when that table's change count moves. prepare caches the books
 * table's folded columns, id columns and column stores for the row test. apply installs a fresh
 * filter on the books table, or switches filtering off.
 */
#include "features/catalogue/bookfilter.h"

#include "db/database.h"

#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

#include <memory>
#include <vector>

namespace {

// Authors or publishers tested together on one thread.
constexpr int kLinkBlock = 8192;

// The pattern is folded already; the text is too (FoldText false) or is folded as it is read.
template <bool FoldText> bool containsFoldedPattern(QStringView text, QStringView pattern)
{
    // First the first unit is scanned for, then the rest of the window is compared. An empty
    // pattern is always found. "last" is the final start position, so with a 5-unit text and a
    // 3-unit pattern, only starts 0 to 2 are tried and no read passes the end.
    const qsizetype m = pattern.size();
    if (m == 0)
        return true;
    if (text.size() < m)
        return false;
    // FoldText is a template argument, so the pre-folded variant does no per-unit folding at all.
    const auto fold = [](char16_t c) { return FoldText ? kavuFoldAZ(c) : c; };
    const char16_t *h = text.utf16();
    const char16_t *p = pattern.utf16();
    const char16_t *last = h + (text.size() - m);
    const char16_t first = p[0];
    for (; h <= last; ++h) {
        if (fold(*h) != first)
            continue;
        qsizetype j = 1;
        while (j < m && fold(h[j]) == p[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool containsFolded(QStringView text, QStringView pattern)
{
    return containsFoldedPattern<false>(text, pattern);
}

bool containsFoldingText(QStringView text, QStringView pattern)
{
    return containsFoldedPattern<true>(text, pattern);
}

} // namespace

QString BookFilter::foldAZ(const QString &text)
{
    // Each UTF-16 unit is folded on its own, so the length and the positions stay the same as in
    // the input.
    QString out = text;
    for (QChar &c : out)
        c = QChar(kavuFoldAZ(c.unicode()));
    return out;
}

bool BookFilter::contains(QStringView text, QStringView pattern, bool exactCase)
{
    // The case-sensitive test is left to Qt; the folded search below folds both the text and the
    // pattern as it goes.
    if (exactCase)
        return text.contains(pattern, Qt::CaseSensitive);
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    if (m == 0)
        return true;
    const char16_t *h = text.utf16();
    const char16_t *p = pattern.utf16();
    const char16_t first = kavuFoldAZ(p[0]);
    // The condition i + m <= n keeps every window inside the text; a pattern longer than the text
    // gives false.
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (kavuFoldAZ(h[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && kavuFoldAZ(h[i + j]) == kavuFoldAZ(p[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool BookFilter::equals(QStringView a, QStringView b)
{
    // Texts of different lengths never match. Otherwise every unit is compared folded, so the
    // whole text must equal the other, not just contain it.
    if (a.size() != b.size())
        return false;
    const char16_t *x = a.utf16();
    const char16_t *y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (kavuFoldAZ(x[i]) != kavuFoldAZ(y[i]))
            return false;
    }
    return true;
}

// The filter text is folded once here, for every later test.
BookFilter::BookFilter(const TBookFilterOptions &options, const KavuTable *authors,
                       const KavuTable *publishers)
    : m_options(options), m_folded(foldAZ(options.Edit_books_filter)), m_authors(authors),
      m_publishers(publishers)
{
    // This stores the answer for an author or publisher whose link finds no row, tested as empty
    // names; testLink and testLinkId return it in that case.
    if (m_options.CheckBox_books_filter_author)
        m_noAuthorAccepts = testAuthor(QStringView(), QStringView());
    if (m_options.CheckBox_books_filter_publisher)
        m_noPublisherAccepts = testText(QStringView());
}

// The filter text folded once; the text is folded while it is searched, and read exactly only
// when it passes with folding.
bool BookFilter::testText(QStringView text) const
{
    // There are three stages: a folded contains, then whole-text folded equality when whole word
    // is on, then an exact-case contains when letter case counts.
    if (!containsFoldingText(text, m_folded))
        return false;
    if (m_options.CheckBox_books_filter_wholeword && !equals(text, m_options.Edit_books_filter))
        return false;
    return !m_options.CheckBox_books_filter_bigsmall || text.contains(m_options.Edit_books_filter, Qt::CaseSensitive);
}

// The same answer as testText, from the folded copy: the exact text is read only for a book that
// passes with folding.
bool BookFilter::testFolded(QStringView folded, QStringView original) const
{
    if (!containsFolded(folded, m_folded))
        return false;
    if (m_options.CheckBox_books_filter_wholeword && folded != QStringView(m_folded))
        return false;
    return !m_options.CheckBox_books_filter_bigsmall ||
           original.contains(m_options.Edit_books_filter, Qt::CaseSensitive);
}

bool BookFilter::testBookText(const KavuTable &books, int index, int column, const KavuFoldedColumn *folded,
                              const KavuColumnStore *store) const
{
    // The column store is preferred when the table offers one; otherwise the cell text is read.
    const QStringView text = store ? store->text(index) : books.textAt(index, column);
    return folded ? testFolded(folded->at(index), text) : testText(text);
}

bool BookFilter::testAuthor(QStringView last, QStringView first) const
{
    // "first last" and "last first" side by side, without building strings for each author.
    QVarLengthArray<char16_t, 256> both;
    // The buffer holds "first last" followed by "last first". For first "J." and last "Doe", half
    // is 6, and the two views read "J. Doe" and "Doe J.".
    both.append(first.utf16(), first.size());
    both.append(u' ');
    both.append(last.utf16(), last.size());
    both.append(last.utf16(), last.size());
    both.append(u' ');
    both.append(first.utf16(), first.size());
    const qsizetype half = first.size() + 1 + last.size();
    const QStringView texts[4] = {QStringView(both.data(), half), QStringView(both.data() + half, half), last,
                                  first};
    const QString &f = m_options.Edit_books_filter;
    const bool exact = m_options.CheckBox_books_filter_bigsmall;
    bool accept = false;
    for (QStringView t : texts)
        accept = accept || contains(t, f, exact);
    // With whole word on, one of the four texts must also equal the filter, folded. With both
    // options on, the filter must appear with exact case and one text must be equal when folded.
    if (m_options.CheckBox_books_filter_wholeword) {
        bool same = false;
        for (QStringView t : texts)
            same = same || equals(t, f);
        accept = accept && same;
    }
    return accept;
}

bool BookFilter::testLinkedRow(int column, const KavuTable *table, int index) const
{
    // Column 1 holds the last name or publisher name, and column 2 the first name.
    return column == BC_book_author
               ? testAuthor(table->cell(index, 1).toString(), table->cell(index, 2).toString())
               : testText(table->cell(index, 1).toString());
}

// The same answer as testLinkedRow, from the folded names where the table keeps them.
bool BookFilter::testLinkedIndex(int column, const KavuTable *table, int index, const KavuFoldedColumn *names,
                                 const KavuFoldedColumn *firstNames) const
{
    // For a publisher, the folded name is used only when the folded column holds text for this
    // row; otherwise the row is read.
    if (column != BC_book_author)
        return names && names->isText(index) ? testFolded(names->at(index), table->textAt(index, 1))
                                             : testLinkedRow(column, table, index);
    // If either folded column is missing for this row, the plain row test gives the answer.
    if (!names || !firstNames || !names->isText(index) || !firstNames->isText(index))
        return testLinkedRow(column, table, index);
    // Every name the author test looks at lies within "first last" or "last first".
    const QStringView last = names->at(index);
    const QStringView first = firstNames->at(index);
    const qsizetype half = first.size() + 1 + last.size();
    // The buffer is sized to both halves up front and filled with copy_n, in the same layout as in
    // testAuthor.
    QVarLengthArray<char16_t, 256> both(2 * half);
    char16_t *to = both.data();
    to = std::copy_n(first.utf16(), first.size(), to);
    *to++ = u' ';
    to = std::copy_n(last.utf16(), last.size(), to);
    to = std::copy_n(last.utf16(), last.size(), to);
    *to++ = u' ';
    std::copy_n(first.utf16(), first.size(), to);
    // The folded test alone can only reject. When letter case or whole word counts, testLinkedRow
    // gives the final answer; otherwise passing the folded test is the answer.
    if (!containsFolded(QStringView(both.data(), half), m_folded) &&
        !containsFolded(QStringView(both.data() + half, half), m_folded))
        return false;
    if (m_options.CheckBox_books_filter_bigsmall || m_options.CheckBox_books_filter_wholeword)
        return testLinkedRow(column, table, index);
    return true;
}

// Ids are dense in practice (AUTOINCREMENT from 1), so the answers are a table indexed by id; 2
// stands for "no row with this id".
void BookFilter::refresh(LinkAnswers &answers, const KavuTable *table, int column) const
{
    // built and changeCount are set even when the table stays empty, so an unchanged linked table
    // is not worked through again; its ids then go through testLinkId's look-up.
    answers.built = true;
    answers.changeCount = table->changeCount();
    answers.byId.clear();
    const int count = table->allCount();
    if (count == 0)
        return;
    // The last row's id sizes the table. For 1000 rows, the table is built only up to id 4 * 1000
    // + 4096 = 8096; a negative first id also skips it.
    const qint64 maxId = table->idAt(count - 1);
    if (maxId > 4 * qint64(count) + 4096 || table->idAt(0) < 0)
        return;
    // Every slot starts as 2, "no row", and the rows fill in 1 or 0.
    answers.byId.fill(2, maxId + 1);
    char *byId = answers.byId.data();
    const KavuFoldedColumn *names = table->foldedColumn(1);
    const KavuFoldedColumn *firstNames = column == BC_book_author ? table->foldedColumn(2) : nullptr;
    // Each task writes only the slots of the ids of its own rows.
    auto test = [&](int first) {
        const int end = std::min(count, first + kLinkBlock);
        for (int i = first; i < end; ++i)
            byId[table->idAt(i)] = testLinkedIndex(column, table, i, names, firstNames) ? 1 : 0;
    };
    // A large catalogue has hundreds of thousands of authors; every key tests them all again.
    std::vector<int> blocks;
    for (int first = 0; first < count; first += kLinkBlock)
        blocks.push_back(first);
    // A single block runs on the calling thread, without the thread pool.
    if (blocks.size() > 1)
        QtConcurrent::blockingMap(blocks, test);
    else
        test(0);
}

void BookFilter::prepareLinks()
{
    // A renamed, added or removed author or publisher counts from the next test on.
    if (m_options.CheckBox_books_filter_author && m_authors &&
        (!m_authorAnswers.built || m_authorAnswers.changeCount != m_authors->changeCount()))
        refresh(m_authorAnswers, m_authors, BC_book_author);
    if (m_options.CheckBox_books_filter_publisher && m_publishers &&
        (!m_publisherAnswers.built || m_publisherAnswers.changeCount != m_publishers->changeCount()))
        refresh(m_publisherAnswers, m_publishers, BC_book_publisher);
}

void BookFilter::prepare(const KavuTable &books)
{
    // This must run before rows are tested, since the cached pointers are set here. Any of them
    // may be null, and the tests then fall back to reading cells.
    prepareLinks();
    m_titles = books.foldedColumn(BC_book_name);
    m_borrowers = books.foldedColumn(BC_book_borrowto);
    m_authorIds = books.idColumn(BC_book_author);
    m_publisherIds = books.idColumn(BC_book_publisher);
    m_titleStore = books.columnStore(BC_book_name);
    m_borrowerStore = books.columnStore(BC_book_borrowto);
    m_authorStore = books.columnStore(BC_book_author);
    m_publisherStore = books.columnStore(BC_book_publisher);
}

bool BookFilter::testLink(const KavuTable &books, int index, int column, const qint64 *ids,
                          const KavuColumnStore *store, const KavuTable *table, const LinkAnswers &answers,
                          bool unknown) const
{
    // Without a linked table, the result is the answer for a missing link.
    if (!table)
        return unknown;
    // A missing link reads as id 0, which no row has.
    qint64 id = 0;
    if (ids) {
        id = ids[index];
    } else if (store && (store->kind(index) == KavuColumnStore::Int || store->isNull(index))) {
        id = store->integer(index);
    } else {
        id = books.isNullAt(index, column) ? 0 : books.cell(index, column).toLongLong();
    }
    return testLinkId(id, column, table, answers, unknown);
}

bool BookFilter::testLinkId(qint64 id, int column, const KavuTable *table, const LinkAnswers &answers,
                            bool unknown) const
{
    if (!table)
        return unknown;
    // An id inside the table whose slot is not 2 takes the stored 1 or 0.
    if (id >= 0 && id < answers.byId.size() && answers.byId.at(id) != 2)
        return answers.byId.at(id);
    // Ids the table did not cover (sparse ids) are looked up one by one.
    const int at = table->indexOfId(id);
    return at < 0 ? unknown : testLinkedRow(column, table, at);
}

bool BookFilter::acceptsValues(QStringView title, QStringView borrower, qint64 authorId, qint64 publisherId) const
{
    // Each enabled field is tried in turn (title, author, publisher, borrower), stopping at the
    // first that accepts. With no field enabled, every book is rejected.
    bool accept = false;
    if (m_options.CheckBox_books_filter_name)
        accept = testText(title);
    if (!accept && m_options.CheckBox_books_filter_author)
        accept = testLinkId(authorId, BC_book_author, m_authors, m_authorAnswers, m_noAuthorAccepts);
    if (!accept && m_options.CheckBox_books_filter_publisher)
        accept = testLinkId(publisherId, BC_book_publisher, m_publishers, m_publisherAnswers, m_noPublisherAccepts);
    if (!accept && m_options.CheckBox_books_filter_borrow)
        accept = testText(borrower);
    return accept;
}

bool BookFilter::ABSTable_FilterRecord_KavuData(const KavuTable &books, int index) const
{
    bool accept = false;
    if (m_options.CheckBox_books_filter_name)
        accept = testBookText(books, index, BC_book_name, m_titles, m_titleStore);
    if (!accept && m_options.CheckBox_books_filter_author)
        accept = testLink(books, index, BC_book_author, m_authorIds, m_authorStore, m_authors, m_authorAnswers,
                          m_noAuthorAccepts);
    if (!accept && m_options.CheckBox_books_filter_publisher)
        accept = testLink(books, index, BC_book_publisher, m_publisherIds, m_publisherStore, m_publishers,
                          m_publisherAnswers, m_noPublisherAccepts);
    if (!accept && m_options.CheckBox_books_filter_borrow)
        accept = testBookText(books, index, BC_book_borrowto, m_borrowers, m_borrowerStore);
    return accept;
}

void BookFilter::apply(KavuTable &books, bool enabled, const TBookFilterOptions &options,
                       const KavuTable *authors, const KavuTable *publishers, bool inBackground)
{
    // A switched-off filter or an empty filter text shows all books, and no filter object is
    // built.
    if (!enabled || options.Edit_books_filter.isEmpty()) {
        books.setFiltered(false);
        return;
    }
    // A new BookFilter is made on each apply, so its link answers start unbuilt.
    books.setRowFilter(std::make_shared<BookFilter>(options, authors, publishers), false);
    books.setFiltered(true, inBackground);
}
