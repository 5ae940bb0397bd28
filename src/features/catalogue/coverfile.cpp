#include "features/catalogue/coverfile.h"

#include "base/boundedread.h"
#include "db/covers.h"
#include "settings/langtable.h"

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
    // Bounded while reading, and a pipe or device picked by mistake is refused, never waited on.
    TBoundedReadOptions options;
    options.MaxBytes = kMaxCoverBytes;
    const TBoundedReadResult read = path.isEmpty() ? TBoundedReadResult() : ReadBoundedFile(path, options);
    if (read.TooLarge)
        return refuse(TCoverFileFault::TooLarge,
                      GetLangString(QStringLiteral("sKavu_Cover_TooLarge")).arg(kMaxCoverBytes / (1024 * 1024)));
    if (!read.Ok)
        return refuse(TCoverFileFault::CannotOpen, path.isEmpty() || QFileInfo(path).isDir()
                                                      ? GetLangString(QStringLiteral("sKavu_Picture_Unreadable"))
                                                      : read.Error);
    TCoverFile result;
    result.Bytes = read.Bytes;
    if (result.Bytes.isEmpty() || !DecodeCover(result.Bytes, &result.Image))
        return refuse(TCoverFileFault::Unreadable, GetLangString(QStringLiteral("sKavu_Picture_Unreadable")));
    return result;
}
