#pragma once

#include <QList>
#include <QString>

struct TStatusCode
{
    int aNumber = 0;
    QString aMessage;     // standard reason phrase
    QString aDescription; // German explanation for the user
};

// The record of a client or server error status; 0 and empty texts for any code not in the table
// (success and redirect codes among them).
TStatusCode HttpStatusText(int code);

// The whole table in its fixed order, for the developer tools and the tests.
const QList<TStatusCode> &HttpStatusTable();
