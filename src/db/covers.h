#pragma once

#include <QByteArray>
#include <QString>

class KavuTable;
class QImage;
class QIODevice;

// Largest picture the catalogue stores or decodes; larger data is refused before any decoding.
inline constexpr qint64 kMaxCoverBytes = 16 * 1024 * 1024;
// Largest decoded picture in megabytes, a guard against pictures that claim huge dimensions.
inline constexpr int kMaxCoverDecodeMegabytes = 256;

// SHA-256 of the whole stream as 64 lower-case hex digits; read in 1 MiB chunks, position 0 afterwards.
QString CoverDigest(QIODevice &stream);

// Whether the bytes are a picture the program can show (size limit first, then the header).
bool IsCoverPicture(const QByteArray &picture, QString *error = nullptr);
// Decodes stored cover bytes within the limits; false for no picture or one beyond them.
bool DecodeCover(const QByteArray &picture, QImage *image);

// Makes the picture (its file bytes) the cover of the current book of books; identical pictures
// share one row of the cover table.
bool StoreCover(KavuTable &books, const QByteArray &picture);
// Id of the cover row holding exactly this picture, stored first when new; -1 on failure. For a
// book row still being inserted, whose link is set in the new row itself.
qint64 FindOrStoreCover(const QByteArray &picture, QString *error = nullptr);
// Unlinks the current book's cover; the cover row goes only when no other book links to it.
bool RemoveCover(KavuTable &books);
// The picture bytes of the current book's cover, empty when it has none or the link dangles.
QByteArray CoverBytes(const KavuTable &books);

// Id of the description row with exactly the trimmed text, appended when new; -1 for an empty
// text or on failure.
qint64 FindOrCreateDescription(const QString &text);
