/*
 * Holds, for one column, a second UTF-16 block with every unit passed through kavuFoldAZ, plus one
 * span per row giving offset, length and whether the cell counted as text. Rows are added from a
 * QVariant or from the matching cell of a KavuColumnStore, and assign builds the whole copy from a
 * store at once. Replaced and removed spans leave dead units in m_unused. compactIfWasteful
 * rewrites the block in row order under the same limits as the column store.
 */
#include "db/kavutable.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <vector>

// The a-z folded copies of a text column, kept beside the rows for the filter.

void KavuFoldedColumn::clear()
{
    m_chars.release();
    m_spans.clear();
    m_unused = 0;
}

void KavuFoldedColumn::reserve(qsizetype rows, qsizetype chars)
{
    m_spans.reserve(size_t(rows));
    m_chars.reserve(chars);
}

void KavuFoldedColumn::squeeze()
{
    m_spans.shrink_to_fit();
    m_chars.squeeze();
}

KavuFoldedColumn::Span KavuFoldedColumn::store(QStringView text, bool isText)
{
    // Longer texts than a span holds are cut; the kept columns are names and titles of at most 255.
    const qsizetype length = std::min<qsizetype>(text.size(), (qsizetype(1) << 23) - 1);
    Span span;
    span.offset = std::uint64_t(m_chars.size());
    span.length = std::uint64_t(length);
    span.text = isText;
    // The folded units go straight into the newly grown tail, so the span's offset is the block
    // size before growing.
    char16_t *to = m_chars.grow(length);
    const char16_t *from = text.utf16();
    for (qsizetype i = 0; i < length; ++i)
        to[i] = kavuFoldAZ(from[i]);
    return span;
}

namespace {

// Values that are not text count as empty; nulls count as text.
QStringView textOf(const QVariant &value, bool *isText)
{
    *isText = value.isNull() || value.typeId() == QMetaType::QString;
    // The view borrows the variant's own QString; store copies from it at once.
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    return {};
}

bool isTextKind(KavuColumnStore::Kind kind)
{
    return kind == KavuColumnStore::Null || kind == KavuColumnStore::Text ||
           kind == KavuColumnStore::LongText;
}

} // namespace

void KavuFoldedColumn::append(const QVariant &value)
{
    bool text = false;
    const QStringView view = textOf(value, &text);
    m_spans.push_back(store(view, text));
}

void KavuFoldedColumn::append(const KavuColumnStore &column, int index)
{
    m_spans.push_back(store(column.text(index), isTextKind(column.kind(index))));
}

void KavuFoldedColumn::set(int index, const QVariant &value)
{
    // The old span's units become dead, and the new text is always appended at the block's end.
    m_unused += qsizetype(m_spans[size_t(index)].length);
    bool text = false;
    const QStringView view = textOf(value, &text);
    m_spans[size_t(index)] = store(view, text);
    compactIfWasteful();
}

void KavuFoldedColumn::set(int index, const KavuColumnStore &column, int row)
{
    m_unused += qsizetype(m_spans[size_t(index)].length);
    m_spans[size_t(index)] = store(column.text(row), isTextKind(column.kind(row)));
    compactIfWasteful();
}

void KavuFoldedColumn::compactIfWasteful()
{
    if (m_unused > 4096 && m_unused * 2 > qsizetype(m_chars.size())) {
        // Rewrite the block in row order, leaving out the texts that were replaced.
        KavuCharBlock chars;
        chars.reserve(m_chars.size() - m_unused);
        // Every span is copied, empty ones included, so offsets come out in row order with no
        // gaps.
        for (Span &s : m_spans) {
            const std::uint64_t offset = std::uint64_t(chars.size());
            chars.append(m_chars.data() + qsizetype(s.offset), qsizetype(s.length));
            s.offset = offset;
        }
        m_chars.swap(chars);
        m_unused = 0;
    }
}

void KavuFoldedColumn::remove(int index)
{
    m_unused += qsizetype(m_spans[size_t(index)].length);
    m_spans.erase(m_spans.begin() + index);
    compactIfWasteful();
}

void KavuFoldedColumn::assign(const KavuColumnStore &column)
{
    clear();
    const int rows = column.size();
    const qsizetype chars = column.charCount();
    m_spans.reserve(size_t(rows));
    // The store's whole block is folded, gaps included, so each Text cell's own offset can be
    // reused unchanged as its span's offset.
    char16_t *to = m_chars.grow(chars);
    const char16_t *from = column.charData();
    // A million titles are tens of megabytes: folded in pieces on all cores.
    constexpr qsizetype piece = qsizetype(1) << 20;
    std::vector<qsizetype> pieces;
    // E.g. 2,500,000 units give pieces starting at 0, 1,048,576 and 2,097,152. Each piece writes
    // its own range of to.
    for (qsizetype start = 0; start < chars; start += piece)
        pieces.push_back(start);
    auto fold = [to, from, chars](qsizetype start) {
        const qsizetype end = std::min(chars, start + piece);
        for (qsizetype k = start; k < end; ++k)
            to[k] = kavuFoldAZ(from[k]);
    };
    if (pieces.size() > 1)
        QtConcurrent::blockingMap(pieces, fold);
    else
        std::for_each(pieces.begin(), pieces.end(), fold);
    qsizetype used = 0;
    for (int i = 0; i < rows; ++i) {
        switch (column.kind(i)) {
        case KavuColumnStore::Text: {
            Span span;
            span.offset = std::uint64_t(column.textOffset(i));
            span.length = std::uint64_t(column.text(i).size());
            span.text = true;
            used += qsizetype(span.length);
            m_spans.push_back(span);
            break;
        }
        case KavuColumnStore::LongText:
        case KavuColumnStore::Null:
            // Long texts and nulls are not in the store's block, so they are folded through store
            // after the copied block. A null gives an empty span.
            m_spans.push_back(store(column.text(i), true));
            break;
        default:
            m_spans.push_back(store(QStringView(), false));
            break;
        }
    }
    // Texts the column had replaced leave their gaps in the copy as well.
    m_unused = chars - used;
}
