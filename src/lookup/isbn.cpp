/*
 * Validates and formats ISBNs. ISBNDigits reduces any text to its ASCII digits plus a
 * check-position X. CheckISBN10 and CheckISBN13 test the weighted checksums, and FormatISBN
 * inserts hyphens by ranges of the leading digits. BuildISBNPair computes both check digits from
 * the leading characters of its sources.
 */
#include "lookup/isbn.h"

namespace {

// Only ASCII digits count: other scripts' digits are no part of an ISBN.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int digitValue(QChar c)
{
    // A non-digit, such as an X passed to BuildISBNPair, weighs 0 in every sum.
    return isAsciiDigit(c) ? c.unicode() - '0' : 0;
}

// Inserts a hyphen before the 1-based position, or appends it when the position lies beyond the end.
void insertHyphen(QString &text, int position)
{
    const int index = position - 1;
    if (index >= text.size())
        text.append(QLatin1Char('-'));
    else
        text.insert(index, QLatin1Char('-'));
}

int publisherHyphenPosition(const QString &d)
{
    // Gives the 1-based hyphen position after the publisher group; for example, "3161484100" has
    // '1' at index 1 and gets 4.
    if (d.size() >= 2 && (d.at(1) == QLatin1Char('0') || d.at(1) == QLatin1Char('1')))
        return 4;
    if (d.at(0) == QLatin1Char('1')) {
        const QString s = d.mid(1, 4);
        if (s < QLatin1String("5500"))
            return 5;
        if (s < QLatin1String("8698"))
            return 7;
        if (s < QLatin1String("9990"))
            return 8;
        return 9;
    }
    const QString s = d.mid(1, 2);
    if (s < QLatin1String("70"))
        return 5;
    if (s < QLatin1String("85"))
        return 6;
    if (s < QLatin1String("90"))
        return 7;
    if (s < QLatin1String("95"))
        return 8;
    return 9;
}

} // namespace

QString ISBNDigits(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            result.append(c);
        else if ((c == QLatin1Char('X') || c == QLatin1Char('x')) && result.size() == 9)
            result.append(QLatin1Char('X'));
    }
    return result;
}

bool CheckISBN10(const QString &text)
{
    const QString d = ISBNDigits(text);
    if (d.size() != 10)
        return false;
    int sum = 0;
    for (int k = 1; k <= 10; ++k) {
        const QChar c = d.at(k - 1);
        // Weights run from 1 to 10; for example, 0-306-40615-2 sums to 165, a multiple of 11.
        sum += k * (c == QLatin1Char('X') ? 10 : digitValue(c));
    }
    return sum % 11 == 0;
}

bool CheckISBN13(const QString &text)
{
    // Collects digits only, so an X never counts toward the 13.
    QString d;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            d.append(c);
    }
    if (d.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i)
        sum += (i % 2 == 0 ? 1 : 3) * digitValue(d.at(i));
    return sum % 10 == 0;
}

bool CheckISBN(const QString &text)
{
    return CheckISBN10(text) || CheckISBN13(text);
}

QString FormatISBN(const QString &text)
{
    QString d = ISBNDigits(text);
    if (d.isEmpty())
        return {};
    const int n = d.size();
    QString prefix;
    if (n > 10) {
        prefix = d.left(3);
        d.remove(0, 3);
    }
    QString r = d;
    if (!d.isEmpty()) {
        // Each position counts the hyphens already inserted: 0306406152 becomes 0306-406152, then
        // 0-306-406152, then 0-306-40615-2; a 13-digit input gets its three-digit prefix and a
        // hyphen in front.
        insertHyphen(r, publisherHyphenPosition(d));
        insertHyphen(r, 2);
        insertHyphen(r, 12);
    }
    if (n > 10 && !prefix.isEmpty())
        return prefix + QLatin1Char('-') + r;
    return r;
}

TsArrayResult BuildISBNPair(const QString &source10, const QString &source13)
{
    TsArrayResult result;
    if (source10.size() > 8) {
        const QString body = source10.left(9);
        int sum = 0;
        for (int k = 1; k <= 9; ++k)
            sum += k * digitValue(body.at(k - 1));
        // Because 10 ≡ -1 mod 11, a full sum divisible by 11 means the check value equals this
        // remainder; for example, 030640615 sums to 145, and 145 mod 11 is 2.
        const int r = sum % 11;
        result.sISBN10 = body + (r == 10 ? QStringLiteral("X") : QString::number(r));
    }

    QString body;
    if (source13.size() > 11)
        body = source13.left(12);
    else if (source13.size() == 9 || source13.size() == 10)
        body = QStringLiteral("978") + source13.left(9);
    if (!body.isEmpty()) {
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += (i % 2 == 0 ? 1 : 3) * digitValue(body.at(i));
        // For example, 978030640615 sums to 93, so the check digit is (10-3)%10 = 7; the outer %10
        // turns a remainder of 0 into 0 instead of 10.
        result.sISBN13 = body + QString::number((10 - sum % 10) % 10);
    }
    return result;
}
