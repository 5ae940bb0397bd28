/*
 * Takes typed input into the batch list and reads and writes the list files. AcceptBatchInput
 * checks the input as an ISBN unless every input is taken, formats it and refuses what the list
 * already holds. ReadBatchListFile refuses folders, oversized files and anything that does not
 * decode as text; it picks the encoding from a byte-order mark, else UTF-8, and then splits the
 * text into lines. WriteBatchListFile writes the counterpart form, one UTF-8 line each. The
 * remaining helpers build the dated file name, the counter text and the keep path beside the
 * settings file.
 */
#include "features/batch/batchlist.h"

#include "base/appstate.h"
#include "lookup/isbn.h"
#include "settings/langtable.h"
#include "settings/setupio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

TBatchInputResult AcceptBatchInput(const QString &text, const QStringList &list, const TBatchInputRules &rules)
{
    TBatchInputResult result;
    // With AddAll on, the text skips the ISBN check but is still passed through FormatISBN. An
    // Invalid verdict leaves Text empty.
    if (!rules.AddAll && !CheckISBN(text)) {
        result.Verdict = TBatchInputVerdict::Invalid;
        return result;
    }
    result.Text = FormatISBN(text);
    // The formatted text is compared, not the raw input, and letter case is ignored.
    if (rules.CheckDoubles && list.contains(result.Text, Qt::CaseInsensitive)) {
        result.Verdict = TBatchInputVerdict::Double;
        return result;
    }
    // Empty is returned when formatting leaves no text, so nothing blank enters the list.
    result.Verdict = result.Text.isEmpty() ? TBatchInputVerdict::Empty : TBatchInputVerdict::Accepted;
    return result;
}

bool ReadBatchListFile(const QString &path, QStringList *lines, QString *error)
{
    lines->clear();
    QFile file(path);
    // A folder gets its own message instead of the open error.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = QFileInfo(path).isDir() ? GetLangString(QStringLiteral("sKavu_Batch_FileIsFolder")) : file.errorString();
        return false;
    }
    // Checked before reading, so a huge file never fills the memory.
    if (file.size() > kMaxBatchListFileBytes) {
        *error = GetLangString(QStringLiteral("sKavu_Batch_FileTooLarge")).arg(kMaxBatchListFileBytes / (1024 * 1024));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    const QStringConverter::Encoding encoding = bom.value_or(QStringConverter::Utf8);
    // Without a byte-order mark for a wide encoding, a zero byte means the file is not text.
    if (encoding == QStringConverter::Utf8 && bytes.contains('\0')) {
        *error = GetLangString(QStringLiteral("sKavu_Batch_FileNotText"));
        return false;
    }
    // ConvertInvalidToNull turns a malformed sequence into U+0000, so the single test below
    // catches both a decoder error and broken bytes.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInvalidToNull);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) {
        *error = GetLangString(QStringLiteral("sKavu_Batch_FileNotUtf8"));
        return false;
    }
    // This keeps a leading U+FEFF out of the first entry.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // An empty file gives an empty list; splitting an empty text would give one empty line.
    if (text.isEmpty())
        return true;
    // "\r\n" is replaced before the lone "\r". In the other order, "a\r\nb" would become "a\n\nb",
    // which holds an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A line break ends the last line; it does not start an empty one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    *lines = text.split(QLatin1Char('\n'));
    return true;
}

bool WriteBatchListFile(const QString &path, const QStringList &lines, QString *error)
{
    // QSaveFile writes a temporary file and replaces the target only on commit, so a failed write
    // leaves the old list as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Every line, the last one included, ends with "\n"; the reader drops exactly one trailing
    // break, so the lines come back unchanged. An empty list gives an empty file.
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write("\n", 1);
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString BatchListFileName(const QDate &date)
{
    return QStringLiteral("batch-isbn-") + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

QString BatchCounterText(int count)
{
    // Only a count of exactly 1 uses the singular key; 0 and every other count use the plural key.
    const QString key = count == 1 ? QStringLiteral("Panel_BatchISBN_list_1") : QStringLiteral("Panel_BatchISBN_list_2");
    return QString::number(count) + QLatin1Char(' ') + GetLangString(key);
}

QString BatchListKeepPath()
{
    const QString settings = SetupData.MainForm.aFileName;
    // Without a settings file name there is no keep path, and callers get an empty string.
    if (settings.isEmpty())
        return {};
    // The settings file name is relative to the program's settings folder, not to the current
    // folder of the process.
    return QFileInfo(setupFilePath(settings)).absolutePath() + QStringLiteral("/batch-isbn-list.txt");
}
