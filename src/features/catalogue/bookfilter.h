#pragma once

#include "db/kavutable.h"

#include <QString>
#include <QStringView>
#include <QVector>

// The filter settings of the book list, as kept in the settings.
struct TBookFilterOptions
{
    QString Edit_books_filter;
    bool CheckBox_books_filter_bigsmall = false;
    bool CheckBox_books_filter_wholeword = false;
    bool CheckBox_books_filter_name = false;
    bool CheckBox_books_filter_author = false;
    bool CheckBox_books_filter_borrow = false;
    bool CheckBox_books_filter_publisher = false;
};

// Decides which books the filtered book list shows. Titles and borrowers are read in place (from a
// folded copy where the table keeps one), authors and publishers by id: the answer for each author
// and publisher is worked out once per filter, so a filter over all books runs no query and builds
// no text per book.
class BookFilter : public KavuRowFilter
{
public:
    BookFilter(const TBookFilterOptions &options, const KavuTable *authors, const KavuTable *publishers);

    void prepare(const KavuTable &books) override;
    // Works out the answers for authors and publishers; prepare() does it as well.
    void prepareLinks();
    // The same rule for one book given by its values (a link id of 0 stands for no link), for
    // readers that do not hold the book table, such as a listing that streams the books.
    bool acceptsValues(QStringView title, QStringView borrower, qint64 authorId, qint64 publisherId) const;
    // Which of the book's values the rule reads.
    bool readsTitle() const { return m_options.CheckBox_books_filter_name; }
    bool readsBorrower() const { return m_options.CheckBox_books_filter_borrow; }
    bool test(const KavuTable &books, int index) const override
    {
        return ABSTable_FilterRecord_KavuData(books, index);
    }
    bool ABSTable_FilterRecord_KavuData(const KavuTable &books, int index) const;

    // Only a to z are folded to capitals; umlauts and other letters compare exactly.
    static bool contains(QStringView text, QStringView pattern, bool exactCase);
    static bool equals(QStringView a, QStringView b);
    static QString foldAZ(const QString &text);

    // Installs the filter on the book table and switches filtering on exactly when it is enabled
    // and the filter text is not empty. In the background, a large table is scanned on worker
    // threads and shows the result when it is done (KavuTable::refilterInBackground).
    static void apply(KavuTable &books, bool enabled, const TBookFilterOptions &options,
                      const KavuTable *authors, const KavuTable *publishers, bool inBackground = false);

private:
    // Answers per id of the author or publisher table, valid for one state of that table.
    struct LinkAnswers
    {
        QVector<char> byId;
        quint64 changeCount = 0;
        bool built = false;
    };

    bool testText(QStringView text) const;
    bool testFolded(QStringView folded, QStringView original) const;
    bool testBookText(const KavuTable &books, int index, int column, const KavuFoldedColumn *folded,
                      const KavuColumnStore *store) const;
    bool testAuthor(QStringView last, QStringView first) const;
    bool testLinkedRow(int column, const KavuTable *table, int index) const;
    bool testLinkedIndex(int column, const KavuTable *table, int index, const KavuFoldedColumn *names,
                         const KavuFoldedColumn *firstNames) const;
    void refresh(LinkAnswers &answers, const KavuTable *table, int column) const;
    bool testLink(const KavuTable &books, int index, int column, const qint64 *ids, const KavuColumnStore *store,
                  const KavuTable *table, const LinkAnswers &answers, bool unknown) const;
    bool testLinkId(qint64 id, int column, const KavuTable *table, const LinkAnswers &answers, bool unknown) const;

    TBookFilterOptions m_options;
    // The filter text with a to z folded, compared against the folded copies.
    QString m_folded;
    const KavuTable *m_authors;
    const KavuTable *m_publishers;
    LinkAnswers m_authorAnswers;
    LinkAnswers m_publisherAnswers;
    bool m_noAuthorAccepts = false;
    bool m_noPublisherAccepts = false;
    // The book table's kept copies, looked up again by every prepare().
    const KavuFoldedColumn *m_titles = nullptr;
    const KavuFoldedColumn *m_borrowers = nullptr;
    const qint64 *m_authorIds = nullptr;
    const qint64 *m_publisherIds = nullptr;
    const KavuColumnStore *m_titleStore = nullptr;
    const KavuColumnStore *m_borrowerStore = nullptr;
    const KavuColumnStore *m_authorStore = nullptr;
    const KavuColumnStore *m_publisherStore = nullptr;
};
