/*
 * Checks cover pictures and keeps them in the cover table, with duplicates removed by the SHA-256
 * digest of their bytes. checkCover applies the byte limit, then the header size and pixel budget,
 * then a full decode. FindOrStoreCover reuses the row with the same digest or appends a new one.
 * StoreCover and RemoveCover change the current book's link inside a KavuTransaction, and
 * RemoveCover deletes the cover row only when no book still links to it. Description rows get the
 * same find-or-create treatment, keyed by their trimmed text.
 */
#include "db/covers.h"

#include "db/database.h"
#include "db/kavutable.h"
#include "settings/langtable.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>

namespace {

constexpr qint64 kChunk = 1048576;

KavuTable *coverTable()
{
    return MyABS_Tables.atable_construct[KT_Covers].Table;
}

// Decodes every byte of the picture; a reader error or warning about missing data fails it.
bool decodeWhole(const QByteArray &picture, QImage *image)
{
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // QImageReader's allocation limit is given in megabytes, so decoding stops before it allocates
    // more than the decode budget.
    reader.setAllocationLimit(kMaxCoverDecodeMegabytes);
    *image = reader.read();
    // An image that decodes but leaves the reader in an error state, for example cut-off data, is
    // rejected; UnknownError is the reader's state when nothing went wrong.
    return !image->isNull() && reader.error() == QImageReader::UnknownError;
}

} // namespace

QString CoverDigest(QIODevice &stream)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing starts at the beginning whatever the caller's position was, and the stream is
    // rewound afterwards so that it can be read again.
    stream.seek(0);
    QByteArray chunk;
    for (;;) {
        chunk = stream.read(kChunk);
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
    }
    stream.seek(0);
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

bool checkCover(const QByteArray &picture, QString *error, QImage *image)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (picture.isEmpty())
        return refuse(GetLangString(QStringLiteral("sKavu_Cover_Empty")));
    if (picture.size() > kMaxCoverBytes)
        return refuse(GetLangString(QStringLiteral("sKavu_Cover_TooLarge")).arg(kMaxCoverBytes / 1048576));
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return refuse(GetLangString(QStringLiteral("sKavu_Cover_Unreadable")));
    // The pixel budget is taken from the header dimensions at 4 bytes per pixel: 8192 x 8192 gives
    // 268,435,456 bytes, exactly 256 MiB, which still passes, while 8192 x 8193 is refused.
    if (qint64(size.width()) * size.height() * 4 > qint64(kMaxCoverDecodeMegabytes) * 1048576)
        return refuse(
            GetLangString(QStringLiteral("sKavu_Cover_TooManyPixels")).arg(size.width()).arg(size.height()));
    // The header alone says nothing about the rest: a cut or damaged picture fails only here.
    if (!decodeWhole(picture, image))
        return refuse(GetLangString(QStringLiteral("sKavu_Cover_Unreadable")));
    return true;
}

} // namespace

bool IsCoverPicture(const QByteArray &picture, QString *error)
{
    QImage image;
    return checkCover(picture, error, &image);
}

bool DecodeCover(const QByteArray &picture, QImage *image)
{
    return checkCover(picture, nullptr, image);
}

qint64 FindOrStoreCover(const QByteArray &picture, QString *error)
{
    KavuTable *covers = coverTable();
    if (!covers || !IsCoverPicture(picture, error))
        return -1;
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    // The digest is the key that removes duplicates: identical bytes always find the row stored
    // first.
    const QString digest = CoverDigest(buffer);
    const int shaColumn = covers->fieldIndex(QStringLiteral("thumbnail_sha512"));
    const qint64 found = covers->findId(shaColumn, digest);
    if (found >= 0)
        return found;
    // The cursor moves to the appended row and back, bracketed by disableControls/enableControls,
    // and the previously current cover row is restored afterwards.
    covers->disableControls();
    const qint64 keep = covers->currentId();
    bool ok = covers->append();
    covers->setValue(QStringLiteral("thumbnail_picture"), picture);
    covers->setValue(shaColumn, digest);
    // post runs only when append succeeded; on any failure the result is -1 and the error text
    // comes from the cover table.
    ok = ok && covers->post();
    const qint64 id = ok ? covers->currentId() : -1;
    if (!ok && error)
        *error = covers->lastError();
    if (keep >= 0)
        covers->moveToId(keep);
    covers->enableControls();
    return id;
}

bool StoreCover(KavuTable &books, const QByteArray &picture)
{
    // Refuses an empty table, a book still being inserted (FindOrStoreCover serves that case) and
    // a row without an id.
    if (books.isEmpty() || books.state() == KavuTable::State::Insert || books.currentId() < 0)
        return false;
    const qint64 book = books.currentId();
    // The transaction covers both storing the picture and relinking the book; an early return
    // destroys it uncommitted, which undoes both.
    KavuTransaction transaction;
    const qint64 cover = FindOrStoreCover(picture);
    if (cover < 0)
        return false;
    if (!books.updateRow(book, {BC_book_thumbnail}, {cover}))
        return false;
    return transaction.commit();
}

bool RemoveCover(KavuTable &books)
{
    KavuTable *covers = coverTable();
    if (!covers || books.isEmpty() || books.currentId() < 0)
        return false;
    const QVariant link = books.value(BC_book_thumbnail);
    if (link.isNull() || covers->indexOfId(link.toLongLong()) < 0)
        return false;
    const qint64 cover = link.toLongLong();
    const qint64 book = books.currentId();
    KavuTransaction transaction;
    // A null LongLong clears the link column.
    if (!books.updateRow(book, {BC_book_thumbnail}, {QVariant(QMetaType(QMetaType::LongLong))}))
        return false;
    // Identical pictures share one row: it goes only with the last book that uses it.
    bool shared = false;
    // Scans every row, not just the visible ones, for another book still linking to the same cover
    // id.
    for (int i = 0; i < books.allCount() && !shared; ++i) {
        shared = !books.isNullAt(i, BC_book_thumbnail) && books.cell(i, BC_book_thumbnail).toLongLong() == cover;
    }
    if (!shared) {
        covers->disableControls();
        const qint64 keep = covers->currentId();
        const bool removed = covers->moveToId(cover) && covers->deleteCurrent();
        // The earlier cursor is restored unless it pointed at the cover just deleted.
        if (keep >= 0 && keep != cover)
            covers->moveToId(keep);
        covers->enableControls();
        if (!removed)
            return false;
    }
    return transaction.commit();
}

QByteArray CoverBytes(const KavuTable &books)
{
    KavuTable *covers = coverTable();
    const QVariant link = books.value(BC_book_thumbnail);
    if (!covers || link.isNull() || covers->indexOfId(link.toLongLong()) < 0)
        return {};
    return covers->fetchValue(link.toLongLong(), covers->fieldIndex(QStringLiteral("thumbnail_picture")))
        .toByteArray();
}

qint64 FindOrCreateDescription(const QString &text)
{
    KavuTable *descriptions = MyABS_Tables.atable_construct[KT_Descriptions].Table;
    const QString trimmed = text.trimmed();
    if (!descriptions || trimmed.isEmpty())
        return -1;
    // Leading and trailing blanks are removed before matching, so " text " and "text" share one
    // row.
    return descriptions->findOrCreate(QStringLiteral("description_memo"), trimmed);
}
