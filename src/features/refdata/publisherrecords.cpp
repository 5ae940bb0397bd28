/*
 * Checks and stores publisher rows. Both functions go through inColumnOrder, so list index i holds
 * table column i + 1 (name at 0, remarks at 6). SavePublisher runs the check first, then the
 * duplicate test, then either updates an existing row or appends, fills and posts a new one.
 */
#include "features/refdata/publisherrecords.h"

#include "db/kavutable.h"

namespace {

// The six single-line values are trimmed only when asked; the remarks are appended untouched in
// either case, so their line breaks and indentation are kept.
QStringList inColumnOrder(const TPublisherValues &v, bool trim)
{
    const QStringList raw = {v.Name, v.Location, v.FoundingYear, v.ExpiredTakenOver, v.ProgramFocus, v.URL};
    QStringList out;
    for (const QString &value : raw)
        out << (trim ? value.trimmed() : value);
    out << v.Remarks;
    return out;
}

} // namespace

TRefCheck CheckPublisherValues(const TPublisherValues &values, QString *field)
{
    static const char *const names[] = {"publisher_name",         "publisher_location",
                                        "publisher_foundingyear", "publisher_expired_takenover",
                                        "publisher_programfocus", "publisher_url"};
    const QStringList ordered = inColumnOrder(values, true);
    if (ordered.first().isEmpty())
        return TRefCheck::NoName;
    // Only the six single-line values are measured; the remarks have no length limit here.
    for (int i = 0; i < 6; ++i) {
        if (ordered.at(i).size() > kRefTextColumnLength) {
            if (field)
                *field = QString::fromLatin1(names[i]);
            return TRefCheck::TooLong;
        }
    }
    return TRefCheck::Ok;
}

TRefCheck SavePublisher(KavuTable &publishers, qint64 id, const TPublisherValues &values, qint64 *savedId,
                        QString *error)
{
    // Called without a field pointer, so a TooLong from here reaches the caller without the field
    // name.
    const TRefCheck check = CheckPublisherValues(values);
    if (check != TRefCheck::Ok)
        return check;
    const QStringList ordered = inColumnOrder(values, true);
    const qint64 sameName = publishers.findId(PC_name, ordered.first());
    // A match on its own id lets an update keep an unchanged name; for a new row (id -1) any exact
    // match is a duplicate.
    if (sameName >= 0 && sameName != id)
        return TRefCheck::Duplicate;
    QList<int> columns;
    QVariantList written;
    for (int c = PC_name; c <= PC_remarks; ++c) {
        columns << c;
        // Null texts become empty non-null strings, so the columns receive empty text rather than
        // NULL.
        written << QVariant(ordered.at(c - 1).isNull() ? QString(QLatin1String("")) : ordered.at(c - 1));
    }
    if (id >= 0) {
        if (publishers.indexOfId(id) < 0)
            return TRefCheck::NotFound;
        if (!publishers.updateRow(id, columns, written)) {
            if (error)
                *error = publishers.lastError();
            return TRefCheck::DbError;
        }
        if (savedId)
            *savedId = id;
        return TRefCheck::Ok;
    }
    if (!publishers.append())
        return TRefCheck::DbError;
    for (int i = 0; i < columns.size(); ++i)
        publishers.setValue(columns.at(i), written.at(i));
    if (!publishers.post()) {
        // Discards the row begun by append before the error is reported.
        publishers.cancel();
        if (error)
            *error = publishers.lastError();
        return TRefCheck::DbError;
    }
    if (savedId)
        *savedId = publishers.lastPostedId();
    return TRefCheck::Ok;
}
