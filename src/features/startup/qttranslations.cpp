/*
 * Loads Qt's own qtbase translation for the program's language. The one installed translator is
 * kept in a function-local static, so each call first removes and deletes the previous one before
 * it tries the new locale.
 */
#include "features/startup/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Returns a reference to that static, so callers can both read the current translator and replace
// it.
QTranslator *&installed()
{
    static QTranslator *translator = nullptr;
    return translator;
}

} // namespace

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LoadQtTranslations(const QString &languageCode)
{
    if (QTranslator *old = installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
        installed() = nullptr;
    }
    // "en-us" -> "en_US"; the program's code names the language, Qt's files are named by it.
    const QLocale locale(QString(languageCode).replace(QLatin1Char('-'), QLatin1Char('_')));
    // A code that QLocale cannot parse gives the C locale. The old translator is already removed
    // at this point, so Qt's texts fall back to its built-in English.
    if (locale.language() == QLocale::C)
        return false;
    // The translator is parented to the application object, so it is also freed at shutdown if it
    // is never replaced.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QtTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed() = translator;
    return true;
}
