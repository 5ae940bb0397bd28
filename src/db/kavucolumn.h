#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <QVariant>

#include "db/kavucharblock.h"

#include <cstdint>
#include <vector>

// The values of one column of all rows, kept the way SQLite hands them out: numbers as numbers and
// every text in one block of UTF-16 characters, so a row costs nine bytes per column plus its text,
// not a QVariant and a QString per cell. SQLite types by value, not by column, so each cell keeps
// its own kind; a column of another kind than usual still reads back exactly.
class KavuColumnStore
{
public:
    enum Kind : std::uint8_t
    {
        Null,
        Int,
        Real,
        Text,
        Blob,
        LongText // longer than a packed span can say; kept as a QString of its own
    };

    int size() const { return int(m_kinds.size()); }
    void clear();
    void reserve(qsizetype rows, qsizetype chars);
    qsizetype charCount() const { return qsizetype(m_chars.size()); }

    Kind kind(int index) const { return Kind(m_kinds[size_t(index)]); }
    bool isNull(int index) const { return kind(index) == Null; }
    // The text of a text cell without copying it; empty for every other kind.
    QStringView text(int index) const
    {
        const std::uint64_t v = m_values[size_t(index)];
        if (kind(index) == Text)
            return QStringView(m_chars.data() + (v & kOffsetMask), qsizetype(v >> kOffsetBits));
        if (kind(index) == LongText)
            return m_big[size_t(v)];
        return {};
    }
    // The block all Text cells point into, and where a cell of the kind Text starts in it.
    const char16_t *charData() const { return m_chars.data(); }
    qsizetype textOffset(int index) const { return qsizetype(m_values[size_t(index)] & kOffsetMask); }
    // The number of an integer cell; 0 for a null and for texts.
    qint64 integer(int index) const { return kind(index) == Int ? qint64(m_values[size_t(index)]) : 0; }
    // The cell as the SQL driver would give it: a null reads as a null text.
    QVariant value(int index) const;

    void appendNull();
    void appendInt(qint64 value);
    void appendReal(double value);
    void appendText(const char16_t *chars, qsizetype length);
    // A text as SQLite keeps it; decoded straight into the block.
    void appendUtf8(const char *bytes, qsizetype length);
    void appendBlob(const QByteArray &bytes);
    void append(const QVariant &value);
    void set(int index, const QVariant &value);
    void remove(int index);

    // Gives back room reserved beyond what the rows hold.
    void squeeze();
    // Bytes held, for the benchmark's memory figures.
    qsizetype bytes() const;

private:
    static constexpr int kOffsetBits = 40;
    static constexpr std::uint64_t kOffsetMask = (std::uint64_t(1) << kOffsetBits) - 1;
    static constexpr qsizetype kMaxPackedLength = (qsizetype(1) << (64 - kOffsetBits)) - 1;

    std::pair<Kind, std::uint64_t> store(const QVariant &value);
    std::uint64_t storeText(const char16_t *chars, qsizetype length, Kind *kind);
    void release(int index);
    void compactIfWasteful();

    std::vector<std::uint8_t> m_kinds;
    // Per kind: the integer, the bits of the double, offset and length of the text, or the place in
    // m_blobs / m_big.
    std::vector<std::uint64_t> m_values;
    KavuCharBlock m_chars;
    std::vector<QByteArray> m_blobs;
    std::vector<QString> m_big;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    // Characters no cell points at any more (edited texts); the block is rewritten when they win.
    qsizetype m_unused = 0;
};
