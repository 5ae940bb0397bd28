/*
 * Turns the search fields of the add-book page into a query for the books volumes service and
 * builds its request address. BuildSearchQuery joins the fields, EncodeQueryText percent-encodes
 * the result, and SearchAddress and PageAddress put origin, path, query and paging together.
 */
#include "lookup/searchquery.h"

QString BuildSearchQuery(const TISBN_Array &fields)
{
    const std::pair<QString, const QString *> parts[] = {
        {QString(), &fields.General},
        {QStringLiteral("isbn:"), &fields.ISBN},
        {QStringLiteral("intitle:"), &fields.Title},
        {QStringLiteral("inauthor:"), &fields.Author},
        {QStringLiteral("inpublisher:"), &fields.Publisher},
        {QStringLiteral("subject:"), &fields.Kategory},
        {QStringLiteral("language:"), &fields.Language},
    };
    QString q;
    for (const auto &[prefix, field] : parts) {
        const QString v = field->trimmed();
        if (v.isEmpty())
            continue;
        // A first field of at most two characters blocks the rest: General "ab" with Title "Faust"
        // gives "ab", while General "abc" gives "abc+intitle:Faust".
        if (q.isEmpty())
            q = prefix + v;
        else if (q.size() > 2)
            q += QLatin1Char('+') + prefix + v;
    }
    return q;
}

QByteArray EncodeQueryText(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // Example: "a b/c" becomes "a+b%2Fc", and an "ä" (UTF-8 C3 A4) becomes "%C3%A4".
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          QByteArrayView("@!$'()*-._").contains(char(c));
        if (keep) {
            out.append(char(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        }
    }
    return out;
}

QString NormalizedServiceOrigin(const QString &origin)
{
    QString result = origin.trimmed();
    // Removes every trailing slash, so "api//" and "api" both end as "api/"; an empty origin gives
    // "/".
    while (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result + QLatin1Char('/');
}

QString SearchAddress(const QString &origin, const QString &query)
{
    return NormalizedServiceOrigin(origin) + QStringLiteral("books/v1/volumes?q=") +
           QString::fromLatin1(EncodeQueryText(query));
}

QString PageAddress(const QString &searchAddress, int maxResults, int startIndex)
{
    return searchAddress + QStringLiteral("&maxResults=") + QString::number(maxResults) +
           QStringLiteral("&startIndex=") + QString::number(startIndex);
}
