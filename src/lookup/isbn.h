#pragma once

#include <QString>

// Pure ISBN string routines; no state, safe on any thread.

struct TsArrayResult
{
    QString sISBN10; // nine digits and a check character
    QString sISBN13; // thirteen digits
};

// The significant characters in order: every ASCII digit, plus an X (stored upper case) that follows
// exactly nine copied characters.
QString ISBNDigits(const QString &text);

// True only for a complete ISBN-10 (ten significant characters) whose check character fits.
bool CheckISBN10(const QString &text);
// True only for a complete ISBN-13 (thirteen digits) whose check digit fits.
bool CheckISBN13(const QString &text);
// CheckISBN10, or CheckISBN13 when that fails.
bool CheckISBN(const QString &text);

// The ISBN with hyphens after the group, the publisher code and the title number; empty when the text
// holds no significant character. The check character is neither recomputed nor tested.
QString FormatISBN(const QString &text);

// Completes an ISBN-10 body from source10 and an ISBN-13 from source13 (twelve characters, or an
// ISBN-10 that gets the prefix 978); a part whose source is too short stays empty.
TsArrayResult BuildISBNPair(const QString &source10, const QString &source13);
