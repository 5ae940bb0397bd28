/*
 * Stores one column's cells as a kind byte and a 64-bit word per row, in two parallel vectors
 * indexed by row. Integers and doubles live in the word itself. A short text lives in the shared
 * UTF-16 block, and its word packs the offset in the low 40 bits and the length in the high 24
 * bits. Blobs and over-long texts go to side vectors, and the word holds their index. Edits and
 * removals leave dead units counted in m_unused, and compactIfWasteful rewrites the block once
 * those dominate.
 */
#include "db/kavucolumn.h"

#include <cstring>

namespace {

// Returns true when no byte has its top bit set. Whole 8-byte words are OR-ed together, then the
// leftover bytes go into the low byte, so one test of each byte's 0x80 bit covers every byte.
// memcpy reads the words without alignment demands. Empty input yields true.
bool isAscii(const char *bytes, qsizetype length)
{
    // Eight bytes at a time: any set high bit means a multi-byte sequence somewhere.
    std::uint64_t high = 0;
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        high |= word;
    }
    for (; i < length; ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & 0x8080808080808080ULL) == 0;
}

} // namespace

void KavuColumnStore::clear()
{
    // Swapping with empty vectors gives the memory back; clear() would keep it.
    std::vector<std::uint8_t>().swap(m_kinds);
    std::vector<std::uint64_t>().swap(m_values);
    m_chars.release();
    std::vector<QByteArray>().swap(m_blobs);
    std::vector<QString>().swap(m_big);
    m_unused = 0;
}

void KavuColumnStore::reserve(qsizetype rows, qsizetype chars)
{
    m_kinds.reserve(size_t(rows));
    m_values.reserve(size_t(rows));
    m_chars.reserve(chars);
}

void KavuColumnStore::squeeze()
{
    m_kinds.shrink_to_fit();
    m_values.shrink_to_fit();
    m_chars.squeeze();
}

QVariant KavuColumnStore::value(int index) const
{
    const std::uint64_t v = m_values[size_t(index)];
    switch (kind(index)) {
    case Null:
        // A null comes back as a typed null QString variant, not an invalid QVariant.
        return QVariant(QMetaType::fromType<QString>());
    case Int:
        return QVariant(qlonglong(v));
    case Real: {
        double d;
        std::memcpy(&d, &v, sizeof d);
        return QVariant(d);
    }
    case Text:
        return QVariant(text(index).toString());
    case Blob:
        return QVariant(m_blobs[size_t(v)]);
    case LongText:
        return QVariant(m_big[size_t(v)]);
    }
    return {};
}

std::uint64_t KavuColumnStore::storeText(const char16_t *chars, qsizetype length, Kind *kind)
{
    // kMaxPackedLength is 2^24 - 1 units, the most the 24 high bits can hold. A longer text keeps
    // its own QString, and the word is its index in m_big.
    if (length > kMaxPackedLength) {
        *kind = LongText;
        m_big.push_back(QString(reinterpret_cast<const QChar *>(chars), length));
        return m_big.size() - 1;
    }
    *kind = Text;
    const std::uint64_t offset = std::uint64_t(m_chars.size());
    m_chars.append(chars, length);
    // E.g. offset 100 and length 5 give 100 | (5 << 40). text() and compactIfWasteful undo this
    // with kOffsetMask and a shift by kOffsetBits.
    return offset | (std::uint64_t(length) << kOffsetBits);
}

std::pair<KavuColumnStore::Kind, std::uint64_t> KavuColumnStore::store(const QVariant &value)
{
    // Checked first, so a null becomes Null rather than a converted zero or empty text.
    if (value.isNull())
        return {Null, 0};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        // All integer-like types, booleans included, are kept as a signed 64-bit value stored bit
        // for bit in the word.
        return {Int, std::uint64_t(value.toLongLong())};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return {Real, bits};
    }
    case QMetaType::QByteArray:
        m_blobs.push_back(value.toByteArray());
        return {Blob, m_blobs.size() - 1};
    default: {
        // Texts and everything SQLite would store as text (dates, say).
        const QString text = value.toString();
        Kind kind = Text;
        const std::uint64_t v =
            storeText(reinterpret_cast<const char16_t *>(text.constData()), text.size(), &kind);
        return {kind, v};
    }
    }
}

void KavuColumnStore::appendNull()
{
    m_kinds.push_back(Null);
    m_values.push_back(0);
}

void KavuColumnStore::appendInt(qint64 value)
{
    m_kinds.push_back(Int);
    m_values.push_back(std::uint64_t(value));
}

void KavuColumnStore::appendReal(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    m_kinds.push_back(Real);
    m_values.push_back(bits);
}

void KavuColumnStore::appendText(const char16_t *chars, qsizetype length)
{
    Kind kind = Text;
    const std::uint64_t v = storeText(chars, length, &kind);
    m_kinds.push_back(kind);
    m_values.push_back(v);
}

void KavuColumnStore::appendUtf8(const char *bytes, qsizetype length)
{
    // Over-long input is decoded into a QString first, because its UTF-16 length decides whether
    // it still fits a packed span.
    if (length > kMaxPackedLength) {
        const QString text = QString::fromUtf8(bytes, length);
        appendText(reinterpret_cast<const char16_t *>(text.constData()), text.size());
        return;
    }
    // UTF-8 never needs more UTF-16 units than bytes.
    const qsizetype offset = m_chars.size();
    // The block grows by one unit per byte, the most decoding can write. The decoded case cuts it
    // back afterwards.
    char16_t *to = m_chars.grow(length);
    qsizetype written = length;
    if (isAscii(bytes, length)) {
        // Most catalogue texts are plain ASCII: one unit per byte, no decoder needed.
        for (qsizetype i = 0; i < length; ++i)
            to[i] = char16_t(static_cast<unsigned char>(bytes[i]));
    } else {
        QChar *begin = reinterpret_cast<QChar *>(to);
        // appendToBuffer returns the end of what it wrote. E.g. the two bytes of an accented
        // letter become one unit, so written is 1 and the spare unit is truncated away.
        written = m_decoder.appendToBuffer(begin, QByteArrayView(bytes, length)) - begin;
        m_chars.truncate(offset + written);
    }
    m_kinds.push_back(Text);
    m_values.push_back(std::uint64_t(offset) | (std::uint64_t(written) << kOffsetBits));
}

void KavuColumnStore::appendBlob(const QByteArray &bytes)
{
    m_blobs.push_back(bytes);
    m_kinds.push_back(Blob);
    m_values.push_back(m_blobs.size() - 1);
}

void KavuColumnStore::append(const QVariant &value)
{
    const auto [kind, v] = store(value);
    m_kinds.push_back(kind);
    m_values.push_back(v);
}

// What the cell held is no longer needed; a text leaves a gap in the block.
void KavuColumnStore::release(int index)
{
    const std::uint64_t v = m_values[size_t(index)];
    switch (kind(index)) {
    case Text:
        m_unused += qsizetype(v >> kOffsetBits);
        break;
    case Blob:
        // The slot is emptied, not erased, so other cells' indices into m_blobs do not shift.
        m_blobs[size_t(v)] = QByteArray();
        break;
    case LongText:
        m_big[size_t(v)] = QString();
        break;
    default:
        break;
    }
}

void KavuColumnStore::set(int index, const QVariant &value)
{
    // The old span is counted as dead before store appends the new text at the block's end.
    release(index);
    const auto [kind, v] = store(value);
    m_kinds[size_t(index)] = kind;
    m_values[size_t(index)] = v;
    compactIfWasteful();
}

void KavuColumnStore::remove(int index)
{
    release(index);
    // Later rows shift down by one. Their text offsets are absolute in the block and need no
    // change.
    m_kinds.erase(m_kinds.begin() + index);
    m_values.erase(m_values.begin() + index);
    compactIfWasteful();
}

void KavuColumnStore::compactIfWasteful()
{
    // Runs only when more than 4096 units are dead and they are more than half the block. E.g.
    // 6000 dead in a 10000-unit block triggers it; 3000 dead does not.
    if (m_unused <= 4096 || m_unused * 2 <= qsizetype(m_chars.size()))
        return;
    // Rewrite the block in row order, leaving out the texts that were replaced.
    KavuCharBlock chars;
    chars.reserve(m_chars.size() - m_unused);
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i] != Text)
            continue;
        const std::uint64_t v = m_values[i];
        const std::uint64_t offset = std::uint64_t(chars.size());
        const qsizetype length = qsizetype(v >> kOffsetBits);
        chars.append(m_chars.data() + qsizetype(v & kOffsetMask), length);
        m_values[i] = offset | (std::uint64_t(length) << kOffsetBits);
    }
    m_chars.swap(chars);
    m_unused = 0;
}

qsizetype KavuColumnStore::bytes() const
{
    // Counts one byte per kind, eight per word and two per block unit, plus blob bytes and two per
    // unit of each long text.
    qsizetype total = qsizetype(m_kinds.size() + m_values.size() * sizeof(std::uint64_t) +
                                qsizetype(sizeof(char16_t)) * m_chars.size());
    for (const QByteArray &b : m_blobs)
        total += b.size();
    for (const QString &s : m_big)
        total += s.size() * 2;
    return total;
}
