/*
 * Loads a picture file as a book cover, either returning its unchanged bytes with the decoded
 * image or a fault kind with a localized message. An empty path, a directory or an open failure
 * give CannotOpen, a file above kMaxCoverBytes gives TooLarge, and empty or undecodable bytes give
 * Unreadable.
 */
#include "features/catalogue/coverfile.h"

#include "db/covers.h"
#include "settings/langtable.h"

#include <QFile>
#include <QFileInfo>

namespace {

TCoverFile refuse(TCoverFileFault fault, const QString &error)
{
    TCoverFile result;
    result.Fault = fault;
    result.Error = error;
    return result;
}

} // namespace

TCoverFile LoadCoverFile(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (path.isEmpty() || info.isDir() || !file.open(QIODevice::ReadOnly))
        return refuse(TCoverFileFault::CannotOpen, path.isEmpty() || info.isDir()
                                                      ? GetLangString(QStringLiteral("sKavu_Picture_Unreadable"))
                                                      : file.errorString());
    // Checked before reading, so a huge file never fills the memory.
    if (file.size() > kMaxCoverBytes)
        return refuse(TCoverFileFault::TooLarge,
                      GetLangString(QStringLiteral("sKavu_Cover_TooLarge")).arg(kMaxCoverBytes / (1024 * 1024)));
    // An empty file passes the size check and is refused as Unreadable below.
    TCoverFile result;
    result.Bytes = file.readAll();
    if (result.Bytes.isEmpty() || !DecodeCover(result.Bytes, &result.Image))
        return refuse(TCoverFileFault::Unreadable, GetLangString(QStringLiteral("sKavu_Picture_Unreadable")));
    return result;
}
