/*
 * Turns the raw SQLite error text into the user's wording. Three patterns catch a broken length,
 * NOT NULL or UNIQUE rule, a lock message gives the busy text, and any other text is returned
 * unchanged. fieldTitle looks a column up in the table registry and gives its grid caption in the
 * current language.
 */
#include "db/dberrortext.h"

#include "db/database.h"
#include "settings/langtable.h"

#include <QRegularExpression>

namespace {

// The column title the grids show for a column, so the user recognises the field.
QString fieldTitle(const QString &table, const QString &column)
{
    // Fills the registry first, so captions are found even before any catalogue has been opened.
    InitTableRegistry();
    for (const TTable_Construct &t : MyABS_Tables.atable_construct) {
        // An empty table name searches every table and stops at the first one that has the column.
        if (!table.isEmpty() && t.TableName != table)
            continue;
        const qsizetype index = t.FieldNames.indexOf(column);
        if (index < 0)
            continue;
        const QString title = GetLangString(t.FieldNames_Caption.at(index));
        // Falls back to the column name when the caption has no text in the current language.
        return title.isEmpty() ? column : title;
    }
    return column;
}

} // namespace

QString DatabaseErrorText(const QString &sqliteText)
{
    // The patterns are compiled only once. For example, "length(book_name) <= 255" captures
    // book_name and 255 for the message.
    static const QRegularExpression tooLong(
        QStringLiteral("CHECK constraint failed: length\\((\\w+)\\)\\s*<=\\s*(\\d+)"));
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: (\\w+)\\.(\\w+)"));
    static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed: (\\w+)\\.(\\w+)"));
    QRegularExpressionMatch m = tooLong.match(sqliteText);
    if (m.hasMatch())
        return GetLangString(QStringLiteral("sKavu_Db_FieldTooLong"))
            .arg(fieldTitle(QString(), m.captured(1)), m.captured(2));
    m = notNull.match(sqliteText);
    if (m.hasMatch())
        return GetLangString(QStringLiteral("sKavu_Db_FieldEmpty")).arg(fieldTitle(m.captured(1), m.captured(2)));
    m = unique.match(sqliteText);
    if (m.hasMatch())
        return GetLangString(QStringLiteral("sKavu_Db_FieldDuplicate"))
            .arg(fieldTitle(m.captured(1), m.captured(2)));
    // The patterns are tried in order, so a constraint message wins over a lock message.
    if (sqliteText.contains(QLatin1String("database is locked")) ||
        sqliteText.contains(QLatin1String("database table is locked")))
        return GetLangString(QStringLiteral("sKavu_Db_Busy"));
    return sqliteText;
}
