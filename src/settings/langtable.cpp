/*
 * Builds the message table once from the compiled default list, fills rows that have no text from
 * help resources, and flattens every text to one line. Reads, writes and resets go first to that
 * table and then to the program texts for keys the table lacks, so both sets act as one set of
 * keys.
 */
#include "settings/langtable.h"

#include "settings/helparticles.h"

#include "settings/keyedtexts.h"
#include "settings/langtabledata.h"
#include "settings/programtexts.h"

namespace {

// A language-file line and a translators' dump line carry one text each, so the built-in texts
// are single lines too. Only HTML texts span lines in the source, where a line break is a blank.
QString singleLine(QString text)
{
    // Example: "a\r\nb\nc" becomes "a b c"; texts without line breaks keep their outer blanks.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// Defaults kept as resource files rather than in the table.
QString resourceDefault(const QString &key)
{
    static const QString articlePrefix = QStringLiteral("sPanel_Help_Main_");
    if (key.startsWith(articlePrefix))
        return helpArticleBody(key.mid(articlePrefix.size()).toInt());
    if (key == QLatin1String("sHTMLHead_addBatch_Body"))
        return addBatchExplanationBody();
    return {};
}

TKeyedTexts &table()
{
    static TKeyedTexts instance([] {
        QList<TLangString> defaults;
        defaults.reserve(LangStringDefaultCount);
        for (const TLangStringDefault &d : LangStringDefaults) {
            const QString key = QString::fromUtf8(d.aKey);
            // A null text pointer marks a row whose default lives in a resource file.
            const QString text = d.aText ? QString::fromUtf8(d.aText) : resourceDefault(key);
            defaults.append({key, singleLine(text)});
        }
        return defaults;
    }());
    return instance;
}

} // namespace

QString GetLangString(const QString &key)
{
    bool found = false;
    const QString text = table().text(key, &found);
    return found ? text : ProgramText(key);
}

int LangStringIndex(const QString &key)
{
    return table().indexOf(key);
}

bool HasLangString(const QString &key)
{
    return table().indexOf(key) >= 0 || ProgramTextIndex(key) >= 0;
}

bool SetLangString(const QString &key, const QString &text)
{
    // The program texts are tried only when the table does not know the key.
    return table().setText(key, text) || SetProgramText(key, text);
}

void ResetLangStrings()
{
    table().reset();
    ResetProgramTexts();
}

QString DefaultLangString(const QString &key)
{
    return table().indexOf(key) >= 0 ? table().defaultText(key) : DefaultProgramText(key);
}

int LangStringCount()
{
    // Counts the rows of the default list, duplicates included, as LangStringKeys lists them.
    return int(LangStringDefaultCount);
}

QStringList LangStringKeys()
{
    QStringList keys;
    keys.reserve(LangStringDefaultCount);
    for (const TLangStringDefault &d : LangStringDefaults)
        keys.append(QString::fromUtf8(d.aKey));
    return keys;
}

QList<TLangString> LangStrings()
{
    return table().entries();
}
