/*
 * Serves the program texts from one function-local TKeyedTexts built on first use from the
 * built-in German array, and forwards each lookup, change and reset to it.
 */
#include "settings/programtexts.h"

#include "settings/keyedtexts.h"

namespace {

TKeyedTexts &table()
{
    // Built on the first call, converting each UTF-8 key and text of ProgramTextDefaults once, in
    // array order; C++ runs this initialization once even with concurrent first callers.
    static TKeyedTexts instance([] {
        QList<TLangString> defaults;
        defaults.reserve(qsizetype(ProgramTextDefaultCount));
        for (std::size_t i = 0; i < ProgramTextDefaultCount; ++i)
            defaults.append({QString::fromUtf8(ProgramTextDefaults[i].aKey),
                             QString::fromUtf8(ProgramTextDefaults[i].aText)});
        return defaults;
    }());
    return instance;
}

} // namespace

QString ProgramText(const QString &key)
{
    return table().text(key);
}

int ProgramTextIndex(const QString &key)
{
    return table().indexOf(key);
}

bool SetProgramText(const QString &key, const QString &text)
{
    return table().setText(key, text);
}

void ResetProgramTexts()
{
    table().reset();
}

QString DefaultProgramText(const QString &key)
{
    return table().defaultText(key);
}

// Count and keys come straight from the built-in array, not from the table, so a language file
// never changes them.
int ProgramTextCount()
{
    return int(ProgramTextDefaultCount);
}

QStringList ProgramTextKeys()
{
    QStringList keys;
    keys.reserve(qsizetype(ProgramTextDefaultCount));
    for (std::size_t i = 0; i < ProgramTextDefaultCount; ++i)
        keys.append(QString::fromUtf8(ProgramTextDefaults[i].aKey));
    return keys;
}

QList<TLangString> ProgramTexts()
{
    return table().entries();
}
