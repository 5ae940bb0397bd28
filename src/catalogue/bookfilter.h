#pragma once

#include "db/kavutable.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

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

// Decides which books the filtered book list shows. Names of authors and publishers come from the
// tables in memory; the answer for each author and publisher is worked out once per filter, so a
// filter over all books runs no query and builds no text per book.
class BookFilter
{
public:
    BookFilter(const TBookFilterOptions &options, const KavuTable *authors, const KavuTable *publishers);

    bool ABSTable_FilterRecord_KavuData(const KavuRow &book) const;
    bool operator()(const KavuRow &book) const { return ABSTable_FilterRecord_KavuData(book); }

    // Only a to z are folded to capitals; umlauts and other letters compare exactly.
    static bool contains(const QString &text, const QString &pattern, bool exactCase);
    static bool equals(const QString &a, const QString &b);
    static QString foldAZ(const QString &text);

    // Installs the filter on the book table and switches filtering on exactly when it is enabled
    // and the filter text is not empty.
    static void apply(KavuTable &books, bool enabled, const TBookFilterOptions &options,
                      const KavuTable *authors, const KavuTable *publishers);

private:
    // Answers per id of the author or publisher table, valid for one state of that table.
    struct LinkAnswers
    {
        QVector<char> byId;
        quint64 changeCount = 0;
    };

    static QVector<char> answersById(const KavuTable *table,
                                     const std::function<bool(const KavuRow &)> &test);
    bool testText(const QString &text) const;
    bool testAuthor(const QString &last, const QString &first) const;
    bool testLinkedRow(int column, const KavuRow &row) const;
    void refresh(LinkAnswers &answers, const KavuTable *table, int column) const;
    bool testLink(const KavuRow &book, int column, const KavuTable *table, LinkAnswers &answers,
                  bool unknown) const;

    TBookFilterOptions m_options;
    const KavuTable *m_authors;
    const KavuTable *m_publishers;
    // Shared by the copies the book table keeps; rebuilt when the table changed since.
    std::shared_ptr<LinkAnswers> m_authorAnswers = std::make_shared<LinkAnswers>();
    std::shared_ptr<LinkAnswers> m_publisherAnswers = std::make_shared<LinkAnswers>();
    bool m_noAuthorAccepts = false;
    bool m_noPublisherAccepts = false;
};
