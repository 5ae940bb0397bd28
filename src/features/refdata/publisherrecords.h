#pragma once

#include "features/refdata/authorrecords.h"

#include <QString>

class KavuTable;

// Column positions of table_publisher, in table order.
enum TPublisherColumn : int
{
    PC_id = 0,
    PC_name,
    PC_location,
    PC_foundingyear,
    PC_expired_takenover,
    PC_programfocus,
    PC_url,
    PC_remarks,
    PC_Count
};

// The seven values of one publisher in table order (name to remarks).
struct TPublisherValues
{
    QString Name;
    QString Location;
    QString FoundingYear;
    QString ExpiredTakenOver;
    QString ProgramFocus;
    QString URL;
    QString Remarks;
};

// Ok, NoName, or TooLong with the field name in *field.
TRefCheck CheckPublisherValues(const TPublisherValues &values, QString *field = nullptr);

// Stores the publisher: a new row when id is -1, else the values of the row with that id. The
// single-line values are trimmed. A name that another row already carries (exactly) is refused
// as Duplicate. *savedId receives the id written.
TRefCheck SavePublisher(KavuTable &publishers, qint64 id, const TPublisherValues &values,
                        qint64 *savedId = nullptr, QString *error = nullptr);
