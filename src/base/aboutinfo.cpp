/*
 * Defines the fixed about, splash and help footer texts, and builds the rights notice by joining
 * them with caller-supplied parts.
 */
#include "base/aboutinfo.h"

#include <QStringList>

namespace KavuAbout {

const char kDisplayName[] = "WUF Kavu³";
const char kAuthorName[] = "WUF Kavu³ developers";
const char kDedication[] = "FÜR ALLE, DIE IHRE BÜCHER LIEBEN";
const char kWebAddress[] = "https://codeberg.org/wuf-kavu3/kavu3";
const char kCopyrightYear[] = "2024";
const char kLicenceShortName[] = "GPL-3.0-or-later";

const char kCopyright01[] = "Copyright";
const char kCopyright02[] =
    "Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, "
    "wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß "
    "Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es wird in der Hoffnung verbreitet, "
    "dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der "
    "MARKTFÄHIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK.";
const char kCopyright03[] = "Den vollständigen Text der Lizenz finden Sie unter:";
const char kCopyright04[] = "https://www.gnu.org/licenses/gpl-3.0.html";

const char kHelpFooter[] =
    "© 2024 WUF Kavu³ developers – freie Software unter der GNU GPL, Version 3 oder später";

QString copyrightNotice(const QString &firstWord, const QString &licenceNotice, const QString &leadIn,
                        const QString &address)
{
    const QString rightsLine =
        QStringLiteral("%1 © %2 %3")
            .arg(firstWord, QString::fromLatin1(kCopyrightYear), QString::fromUtf8(kAuthorName));
    return QStringList{rightsLine, licenceNotice, QString::fromLatin1(kLicenceShortName), leadIn, address}
        .join(QStringLiteral("\n\n"));
}

} // namespace KavuAbout
