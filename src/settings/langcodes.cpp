/*
 * Holds a fixed table of 163 languages, each with a code, a display name and a translated label
 * for the apply button, and turns it once into a shared list that every lookup walks in table
 * order. Lookups by code or by display name compare without letter case and return the first
 * matching index. The file helpers derive a language file's name from its code, find that file in
 * the language folder whatever the letter case of the name on disk, and list the display names
 * whose files exist. The folder is listed only when the direct lower-case path is missing, or to
 * collect all available languages at once.
 */
#include "settings/langcodes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <iterator>

namespace {

// One raw table row as UTF-8 C strings; LangCodes() converts the rows into TLangCodes.
struct TLangCodeData
{
    const char *sCode;
    const char *sCountry;
    const char *sDefaultTranslate;
};

// clang-format off
const TLangCodeData LangCodeData[] = {
    {"af-ZA", "Afrikaans (South Africa)", "Pas taal toe"},
    {"ar", "Arabic", "تطبيق اللغة"},
    {"ar-AE", "Arabic (U.A.E.)", "تطبيق اللغة"},
    {"ar-BH", "Arabic (Bahrain)", "تطبيق اللغة"},
    {"ar-DZ", "Arabic (Algeria)", "تطبيق اللغة"},
    {"ar-EG", "Arabic (Egypt)", "تطبيق اللغة"},
    {"ar-IQ", "Arabic (Iraq)", "تطبيق اللغة"},
    {"ar-JO", "Arabic (Jordan)", "تطبيق اللغة"},
    {"ar-KW", "Arabic (Kuwait)", "تطبيق اللغة"},
    {"ar-LB", "Arabic (Lebanon)", "تطبيق اللغة"},
    {"ar-LY", "Arabic (Libya)", "تطبيق اللغة"},
    {"ar-MA", "Arabic (Morocco)", "تطبيق اللغة"},
    {"ar-OM", "Arabic (Oman)", "تطبيق اللغة"},
    {"ar-QA", "Arabic (Qatar)", "تطبيق اللغة"},
    {"ar-SA", "Arabic (Saudi Arabia)", "تطبيق اللغة"},
    {"ar-SY", "Arabic (Syria)", "تطبيق اللغة"},
    {"ar-TN", "Arabic (Tunisia)", "تطبيق اللغة"},
    {"ar-YE", "Arabic (Yemen)", "تطبيق اللغة"},
    {"az-AZL", "Azeri (Latin) (Azerbaijan)", "Dili tətbiq et"},
    {"az-AZC", "Azeri (Cyrillic) (Azerbaijan)", "Дили тәтбиг ет"},
    {"be-BY", "Belarusian (Belarus)", "Прымяніць мову"},
    {"bg-BG", "Bulgarian (Bulgaria)", "Приложи езика"},
    {"bs-BA", "Bosnian (Bosnia and Herzegovina)", "Primijeni jezik"},
    {"ca-ES", "Catalan (Spain)", "Aplica l'idioma"},
    {"cs-CZ", "Czech (Czech Republic)", "Použít jazyk"},
    {"cy-GB", "Welsh (United Kingdom)", "Defnyddio'r iaith"},
    {"da-DK", "Danish (Denmark)", "Anvend sprog"},
    {"de-AT", "German (Austria)", "Sprache anwenden"},
    {"de-CH", "German (Switzerland)", "Sprache anwenden"},
    {"de-DE", "German (Germany)", "Sprache anwenden"},
    {"de-LI", "German (Liechtenstein)", "Sprache anwenden"},
    {"de-LU", "German (Luxembourg)", "Sprache anwenden"},
    {"dv-MV", "Divehi (Maldives)", "ބަސް ބޭނުންކުރޭ"},
    {"el-GR", "Greek (Greece)", "Εφαρμογή γλώσσας"},
    {"en-AU", "English (Australia)", "Apply language"},
    {"en-BZ", "English (Belize)", "Apply language"},
    {"en-CA", "English (Canada)", "Apply language"},
    {"en-CB", "English (Caribbean)", "Apply language"},
    {"en-GB", "English (United Kingdom)", "Apply language"},
    {"en-IE", "English (Ireland)", "Apply language"},
    {"en-JM", "English (Jamaica)", "Apply language"},
    {"en-NZ", "English (New Zealand)", "Apply language"},
    {"en-PH", "English (Republic of the Philippines)", "Apply language"},
    {"en-TT", "English (Trinidad and Tobago)", "Apply language"},
    {"en-US", "English (United States)", "Apply language"},
    {"en-ZA", "English (South Africa)", "Apply language"},
    {"en-ZW", "English (Zimbabwe)", "Apply language"},
    {"eo", "Esperanto", "Apliki lingvon"},
    {"es", "Spanish", "Aplicar idioma"},
    {"es-AR", "Spanish (Argentina)", "Aplicar idioma"},
    {"es-BO", "Spanish (Bolivia)", "Aplicar idioma"},
    {"es-CL", "Spanish (Chile)", "Aplicar idioma"},
    {"es-CO", "Spanish (Colombia)", "Aplicar idioma"},
    {"es-CR", "Spanish (Costa Rica)", "Aplicar idioma"},
    {"es-DO", "Spanish (Dominican Republic)", "Aplicar idioma"},
    {"es-EC", "Spanish (Ecuador)", "Aplicar idioma"},
    {"es-ES", "Spanish (Castilian)", "Aplicar idioma"},
    {"es-GT", "Spanish (Guatemala)", "Aplicar idioma"},
    {"es-HN", "Spanish (Honduras)", "Aplicar idioma"},
    {"es-MX", "Spanish (Mexico)", "Aplicar idioma"},
    {"es-NI", "Spanish (Nicaragua)", "Aplicar idioma"},
    {"es-PA", "Spanish (Panama)", "Aplicar idioma"},
    {"es-PE", "Spanish (Peru)", "Aplicar idioma"},
    {"es-PR", "Spanish (Puerto Rico)", "Aplicar idioma"},
    {"es-PY", "Spanish (Paraguay)", "Aplicar idioma"},
    {"es-SV", "Spanish (El Salvador)", "Aplicar idioma"},
    {"es-UY", "Spanish (Uruguay)", "Aplicar idioma"},
    {"es-VE", "Spanish (Venezuela)", "Aplicar idioma"},
    {"et-EE", "Estonian (Estonia)", "Rakenda keel"},
    {"eu-ES", "Basque (Spain)", "Aplikatu hizkuntza"},
    {"fa-IR", "Farsi (Iran)", "اعمال زبان"},
    {"fi-FI", "Finnish (Finland)", "Käytä kieltä"},
    {"fo-FO", "Faroese (Faroe Islands)", "Brúka mál"},
    {"fr-BE", "French (Belgium)", "Appliquer la langue"},
    {"fr-CA", "French (Canada)", "Appliquer la langue"},
    {"fr-CH", "French (Switzerland)", "Appliquer la langue"},
    {"fr-FR", "French (France)", "Appliquer la langue"},
    {"fr-LU", "French (Luxembourg)", "Appliquer la langue"},
    {"fr-MC", "French (Monaco)", "Appliquer la langue"},
    {"gl-ES", "Galician (Spain)", "Aplicar o idioma"},
    {"gu-IN", "Gujarati (India)", "ભાષા લાગુ કરો"},
    {"he-IL", "Hebrew (Israel)", "החל שפה"},
    {"hi-IN", "Hindi (India)", "भाषा लागू करें"},
    {"hr-BA", "Croatian (Bosnia and Herzegovina)", "Primijeni jezik"},
    {"hr-HR", "Croatian (Croatia)", "Primijeni jezik"},
    {"hu-HU", "Hungarian (Hungary)", "Nyelv alkalmazása"},
    {"hy-AM", "Armenian (Armenia)", "Կիրառել լեզուն"},
    {"id-ID", "Indonesian (Indonesia)", "Terapkan bahasa"},
    {"is-IS", "Icelandic (Iceland)", "Nota tungumál"},
    {"it-CH", "Italian (Switzerland)", "Applica lingua"},
    {"it-IT", "Italian (Italy)", "Applica lingua"},
    {"ja-JP", "Japanese (Japan)", "言語を適用"},
    {"ka-GE", "Georgian (Georgia)", "ენის გამოყენება"},
    {"kk-KZ", "Kazakh (Kazakhstan)", "Тілді қолдану"},
    {"kn-IN", "Kannada (India)", "ಭಾಷೆಯನ್ನು ಅನ್ವಯಿಸಿ"},
    {"ko-KR", "Korean (Korea)", "언어 적용"},
    {"kok-IN", "Konkani (India)", "भास लागू करात"},
    {"ky-KG", "Kyrgyz (Kyrgyzstan)", "Тилди колдонуу"},
    {"lt-LT", "Lithuanian (Lithuania)", "Taikyti kalbą"},
    {"lv-LV", "Latvian (Latvia)", "Lietot valodu"},
    {"mi-NZ", "Maori (New Zealand)", "Whakamahia te reo"},
    {"mk-MK", "FYRO Macedonian (Former Yugoslav Republic of Macedonia)", "Примени јазик"},
    {"mn-MN", "Mongolian (Mongolia)", "Хэл хэрэглэх"},
    {"mr-IN", "Marathi (India)", "भाषा लागू करा"},
    {"ms-BN", "Malay (Brunei Darussalam)", "Gunakan bahasa"},
    {"ms-MY", "Malay (Malaysia)", "Gunakan bahasa"},
    {"mt-MT", "Maltese (Malta)", "Applika l-lingwa"},
    {"nb-NO", "Norwegian (Bokmål) (Norway)", "Bruk språk"},
    {"nl-BE", "Dutch (Belgium)", "Toepassen taal"},
    {"nl-NL", "Dutch (Netherlands)", "Toepassen taal"},
    {"nn-NO", "Norwegian (Nynorsk) (Norway)", "Bruk språk"},
    {"ns-ZA", "Northern Sotho (South Africa)", "Diriša polelo"},
    {"pa-IN", "Punjabi (India)", "ਭਾਸ਼ਾ ਲਾਗੂ ਕਰੋ"},
    {"pl-PL", "Polish (Poland)", "Zastosuj język"},
    {"ps-AR", "Pashto (Afghanistan)", "ژبه پلي کړئ"},
    {"pt-BR", "Portuguese (Brazil)", "Aplicar idioma"},
    {"pt-PT", "Portuguese (Portugal)", "Aplicar idioma"},
    {"qu-BO", "Quechua (Bolivia)", "Simita llamk'achiy"},
    {"qu-EC", "Quechua (Ecuador)", "Simita llamk'achiy"},
    {"qu-PE", "Quechua (Peru)", "Simita llamk'achiy"},
    {"ro-RO", "Romanian (Romania)", "Aplică limba"},
    {"ru-RU", "Russian (Russia)", "Применить язык"},
    {"sa-IN", "Sanskrit (India)", "भाषां प्रयुङ्क्ष्व"},
    {"se-FI", "Sami (Northern) (Finland)", "Geavat giela"},
    {"se-FI", "Sami (Skolt) (Finland)", "Ââʹnned ǩiõl"},
    {"se-FI", "Sami (Inari) (Finland)", "Kevttii kielâ"},
    {"se-NO", "Sami (Northern) (Norway)", "Geavat giela"},
    {"se-NO", "Sami (Lule) (Norway)", "Ano giellav"},
    {"se-NO", "Sami (Southern) (Norway)", "Nuhtjh gïelem"},
    {"se-SE", "Sami (Northern) (Sweden)", "Geavat giela"},
    {"se-SE", "Sami (Lule) (Sweden)", "Ano giellav"},
    {"se-SE", "Sami (Southern) (Sweden)", "Nuhtjh gïelem"},
    {"sk-SK", "Slovak (Slovakia)", "Použiť jazyk"},
    {"sl-SI", "Slovenian (Slovenia)", "Uporabi jezik"},
    {"sq-AL", "Albanian (Albania)", "Apliko gjuhën"},
    {"sr-BA", "Serbian (Latin) (Bosnia and Herzegovina)", "Primijeni jezik"},
    {"sr-BA", "Serbian (Cyrillic) (Bosnia and Herzegovina)", "Примијени језик"},
    {"sr-SP", "Serbian (Latin) (Serbia and Montenegro)", "Primeni jezik"},
    {"sr-SP", "Serbian (Cyrillic) (Serbia and Montenegro)", "Примени језик"},
    {"sv-FI", "Swedish (Finland)", "Använd språk"},
    {"sv-SE", "Swedish (Sweden)", "Använd språk"},
    {"sw-KE", "Swahili (Kenya)", "Tumia lugha"},
    {"syr-SY", "Syriac (Syria)", "ܡܫܡܫ ܠܫܢܐ"},
    {"ta-IN", "Tamil (India)", "மொழியைப் பயன்படுத்து"},
    {"te-IN", "Telugu (India)", "భాషను వర్తింపజేయి"},
    {"th-TH", "Thai (Thailand)", "ใช้ภาษา"},
    {"tl-PH", "Tagalog (Philippines)", "Ilapat ang wika"},
    {"tn-ZA", "Tswana (South Africa)", "Dirisa puo"},
    {"tr-TR", "Turkish (Turkey)", "Dili uygula"},
    {"tt-RU", "Tatar (Russia)", "Телне куллану"},
    {"ts", "Tsonga", "Tirhisa ririmi"},
    {"uk-UA", "Ukrainian (Ukraine)", "Застосувати мову"},
    {"ur-PK", "Urdu (Islamic Republic of Pakistan)", "زبان لاگو کریں"},
    {"uz-UZ", "Uzbek (Latin) (Uzbekistan)", "Tilni qoʻllash"},
    {"uz-UZ", "Uzbek (Cyrillic) (Uzbekistan)", "Тилни қўллаш"},
    {"vi-VN", "Vietnamese (Viet Nam)", "Áp dụng ngôn ngữ"},
    {"xh-ZA", "Xhosa (South Africa)", "Sebenzisa ulwimi"},
    {"zh-CN", "Chinese (S)", "应用语言"},
    {"zh-HK", "Chinese (Hong Kong)", "應用語言"},
    {"zh-MO", "Chinese (Macau)", "應用語言"},
    {"zh-SG", "Chinese (Singapore)", "应用语言"},
    {"zh-TW", "Chinese (T)", "套用語言"},
    {"zu-ZA", "Zulu (South Africa)", "Sebenzisa ulimi"},
};
// clang-format on

static_assert(std::size(LangCodeData) == 163);

// Lower-case file name -> actual file name, for the case-insensitive match on file systems
// that tell letter case apart. The exact lower-case name wins over other spellings.
QHash<QString, QString> langFilesIn(const QString &langFolder)
{
    // An empty map stands for no files at all, which FindLangFile and AvailableLangCountries both
    // treat as nothing found.
    QHash<QString, QString> files;
    const QDir dir(langFolder);
    // An empty folder string is refused here, since QDir would otherwise take it as the current
    // directory.
    if (langFolder.isEmpty() || !dir.exists())
        return files;
    // Only plain file entries, sorted by name, so when several spellings differ from the
    // lower-case one, this order and not the file system's order decides which is kept.
    const QStringList names = dir.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString lower = name.toLower();
        // Example: with "DE-DE.txt" and "de-de.txt" both present, the key "de-de.txt" ends at
        // "de-de.txt" whichever comes first; with only "DE-DE.txt" and "De-De.txt", the one listed
        // first is kept.
        if (name == lower || !files.contains(lower))
            files.insert(lower, name);
    }
    return files;
}

QString joinPath(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

} // namespace

const QList<TLangCodes> &LangCodes()
{
    // Built on the first call only; a function-local static is initialised once even when several
    // threads arrive first, and every caller gets a reference to this same list.
    static const QList<TLangCodes> codes = [] {
        QList<TLangCodes> list;
        list.reserve(std::size(LangCodeData));
        // Each row's three strings are decoded as UTF-8, since the table holds many non-Latin
        // scripts.
        for (const TLangCodeData &d : LangCodeData)
            list.append({QString::fromUtf8(d.sCode), QString::fromUtf8(d.sCountry),
                         QString::fromUtf8(d.sDefaultTranslate)});
        return list;
    }();
    return codes;
}

int FindLangByCode(const QString &code)
{
    const QList<TLangCodes> &codes = LangCodes();
    // Linear scan of the 163 rows; a code shared by several rows, such as the three "se-FI" rows,
    // returns the first of them.
    for (int i = 0; i < codes.size(); ++i) {
        if (codes.at(i).sCode.compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int FindLangByCountry(const QString &country)
{
    const QList<TLangCodes> &codes = LangCodes();
    // Compared without letter case, so "german (germany)" finds the "German (Germany)" row; -1
    // when no row matches.
    for (int i = 0; i < codes.size(); ++i) {
        if (codes.at(i).sCountry.compare(country, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString LangFolder(const QString &programFolder)
{
    QString folder = programFolder;
    // A trailing "/" or "\" is kept as it is, so "C:\prog\" gives "C:\prog\lang/" and "/opt/prog"
    // gives "/opt/prog/lang/". An empty program folder gives the relative "lang/".
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("lang/");
}

QString LangFileName(const QString &code)
{
    // Example: "de-DE" gives "de-de.txt"; the folder lookups all compare against this lower-case
    // form.
    return code.toLower() + QStringLiteral(".txt");
}

QString FindLangFile(const QString &langFolder, const QString &code)
{
    // An empty code would ask for a bare ".txt", so it yields no file.
    if (code.isEmpty())
        return QString();
    const QString wanted = LangFileName(code);
    // Most folders hold the lower-case name; spare the listing then.
    const QFileInfo direct(joinPath(langFolder, wanted));
    // isFile is false both for a missing path and for a folder of that name, and either case falls
    // through to the listing.
    if (direct.isFile())
        return direct.filePath();
    // The listing maps lower-case names to the spellings on disk, so "DE-DE.TXT" is found for code
    // "de-DE"; the result is empty when nothing matches.
    const QString found = langFilesIn(langFolder).value(wanted);
    return found.isEmpty() ? QString() : joinPath(langFolder, found);
}

QString LangFilePathForCountry(const QString &langFolder, const QString &country)
{
    const int index = FindLangByCountry(country);
    if (index < 0)
        return QString();
    // The code of the first matching row decides the file, so rows that share a code share one
    // file.
    return FindLangFile(langFolder, LangCodes().at(index).sCode);
}

QStringList AvailableLangCountries(const QString &langFolder)
{
    QStringList countries;
    const QHash<QString, QString> files = langFilesIn(langFolder);
    // One listing serves all rows instead of a disk lookup per language; a missing or empty folder
    // ends here with no names.
    if (files.isEmpty())
        return countries;
    for (const TLangCodes &entry : LangCodes()) {
        // Matched by the lower-case name, so a file in any letter case counts, and every row
        // sharing the code appears. For example, both "sr-BA" rows appear when "sr-ba.txt" exists.
        if (files.contains(LangFileName(entry.sCode)))
            countries.append(entry.sCountry);
    }
    return countries;
}
