/*
 * Reads the installation file into a TInstallConfig. The bytes are size-checked, decoded as strict
 * UTF-8 and split into lines of [Section] headers and Key=Value pairs. Three keys are recognised,
 * each validated before it is taken, and the first bad line stops parsing with a message naming
 * the file and line. ParseInstallConfig fills a local copy and writes *config only on success.
 * LoadInstallConfig then copies it into the KavuState instance, so a failing file never leaves a
 * half-applied configuration.
 */
#include "base/installconfig.h"
#include "base/appstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace {

// Files above 64 KiB (65536 bytes) are refused before reading.
constexpr qint64 kMaxFileSize = 64 * 1024;

QString lineError(const QString &path, int line, const QString &what)
{
    return QStringLiteral("Die Installationsdatei \"%1\" ist fehlerhaft (Zeile %2): %3")
        .arg(path)
        .arg(line)
        .arg(what);
}

// A value may be quoted to keep spaces at its ends; a key containing '"' can still be written unquoted.
QString unquote(const QString &value)
{
    // Strips one pair of surrounding quotes, so "x" becomes x. A lone " has size 1 and stays
    // unchanged. The caller has already trimmed the value, so quotes are the only way to keep
    // spaces at its ends.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

bool checkOrigin(QString &origin, QString *what)
{
    const QUrl url(origin, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Accepts only http or https URLs, parsed in strict mode, with a host and without query,
    // fragment or user info.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        *what = QStringLiteral("Die Adresse des Buchsuchdienstes \"%1\" ist keine gültige http- oder "
                               "https-Adresse.")
                    .arg(origin);
        return false;
    }
    // Requests are built as <origin>books/v1/..., so the origin always ends in '/'.
    if (!origin.endsWith(QLatin1Char('/')))
        origin += QLatin1Char('/');
    return true;
}

bool checkKey(const QString &name, const QString &key, QString *what)
{
    // An empty key passes, so the file may leave a key unset. Any other value needs exactly
    // kavuScrambleKeyLength (31) QString characters.
    if (key.isEmpty() || key.size() == kavuScrambleKeyLength)
        return true;
    *what = QStringLiteral("Der Schlüssel %1 muss genau %2 Zeichen lang sein (er hat %3).")
                .arg(name)
                .arg(kavuScrambleKeyLength)
                .arg(key.size());
    return false;
}

} // namespace

TInstallConfig &InstallConfig()
{
    return KavuState::instance().Install;
}

QString InstallConfigPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kavu3.ini");
}

bool ParseInstallConfig(const QString &path, TInstallConfig *config, QString *error)
{
    TInstallConfig result;
    QString what;
    // Every failure returns through here, so a null error pointer is allowed and *config stays
    // untouched.
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    QFile file(path);
    if (!file.exists()) {
        *config = result;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Installationsdatei \"%1\" kann nicht gelesen werden: %2")
                        .arg(path, file.errorString()));
    if (file.size() > kMaxFileSize)
        return fail(QStringLiteral("Die Installationsdatei \"%1\" ist zu groß.").arg(path));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // Any invalid UTF-8 sequence rejects the whole file instead of being replaced.
    if (decoder.hasError())
        return fail(QStringLiteral("Die Installationsdatei \"%1\" ist nicht UTF-8-kodiert.").arg(path));

    QString section;
    // Splitting on '\n' alone leaves a '\r' at the end of CRLF lines, which trimmed() then
    // removes.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int lineNo = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A header needs at least one character between the brackets. [] is refused, while [ ]
            // passes and trims to an empty section name.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return fail(lineError(path, lineNo, QStringLiteral("Ungültiger Abschnittsname.")));
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Both eq 0 (line starts with '=') and -1 (no '=') fail. The value keeps any further '='
        // characters.
        if (eq <= 0)
            return fail(lineError(path, lineNo, QStringLiteral("Erwartet wird Schlüssel=Wert.")));
        const QString key = line.left(eq).trimmed();
        const QString value = unquote(line.mid(eq + 1).trimmed());

        // Section and key comparisons are case-sensitive. A repeated key overwrites the earlier
        // one, so the last occurrence wins.
        if (section == QLatin1String("BookSearch") && key == QLatin1String("Origin")) {
            QString origin = value;
            if (!checkOrigin(origin, &what))
                return fail(lineError(path, lineNo, what));
            result.ServiceOrigin = origin;
        } else if (section == QLatin1String("PdfPasswords") && key == QLatin1String("ScrambleKeyUser")) {
            if (!checkKey(key, value, &what))
                return fail(lineError(path, lineNo, what));
            result.ScrambleKeyUser = value;
        } else if (section == QLatin1String("PdfPasswords") && key == QLatin1String("ScrambleKeyOwner")) {
            if (!checkKey(key, value, &what))
                return fail(lineError(path, lineNo, what));
            result.ScrambleKeyOwner = value;
        }
        // Unknown keys belong to newer versions of the program and are left alone.
    }
    *config = result;
    return true;
}

bool LoadInstallConfig(const QString &path, QString *error)
{
    TInstallConfig config;
    if (!ParseInstallConfig(path, &config, error))
        return false;
    // Reached only after a complete parse, so the shared state changes in one step.
    InstallConfig() = config;
    return true;
}
