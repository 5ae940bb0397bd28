/*
 * Keeps a list of the program's windows and finds their components by object name, ignoring case.
 * Windows are registered as weak pointers, the main form always comes first, and each window's
 * components leave out the subtrees of the other windows. A language file is applied by looking up
 * each assignment's object in a name index and setting the named text property. The setup page
 * functions tie the language combo box to SetupData.MainForm.aLangCode and apply the chosen file.
 * kavuLangFolder picks the folder every step reads from.
 */
#include "app/language.h"

#include "base/appstate.h"
#include "app/mainwindow.h"
#include "ui/settingsbinding.h"
#include "settings/langcodes.h"
#include "ui/formutils.h"
#include "ui/textproperty.h"
#include "ui/twuf_htmllabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// QPointer entries turn null when their window is destroyed. registerKavuWindow removes them, and
// kavuWindows skips them.
QList<QPointer<QWidget>> &windowList()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The program's own controls are single components: their parts (an image label's picture and
// caption) are not. Qt's internal helpers ("qt_" names) are no components either, but what they
// hold (the pages of a page control) is.
bool isOwnControl(const QObject *object)
{
    // Compares only the first five characters of the class name.
    return qstrncmp(object->metaObject()->className(), "TWUF_", 5) == 0;
}

// Depth-first walk. A child is added when it has a name that does not start with qt_. Unnamed
// children and qt_ helpers are still walked into. The walk stops below the program's own controls,
// though the controls themselves are added.
void collectComponents(QObject *parent, const QList<QWidget *> &otherWindows, QList<QObject *> &out)
{
    for (QObject *child : parent->children()) {
        // Another registered window that is a child of this one, such as a dialog parented to the
        // main window, is listed under its own entry and not here.
        if (child->isWidgetType() && otherWindows.contains(static_cast<QWidget *>(child)))
            continue;
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            out.append(child);
        if (!isOwnControl(child))
            collectComponents(child, otherWindows, out);
    }
}

template <typename T> T *mainControl(const QString &name)
{
    QWidget *main = MainForm();
    return main ? main->findChild<T *>(name) : nullptr;
}

} // namespace

// Null is ignored, and registering a window twice keeps its first place.
void registerKavuWindow(QWidget *window)
{
    if (!window)
        return;
    auto &windows = windowList();
    windows.removeAll(nullptr);
    for (const QPointer<QWidget> &known : windows) {
        if (known == window)
            return;
    }
    windows.append(window);
}

// The main form comes first even when it was never registered, and it is not listed twice.
QList<QWidget *> kavuWindows()
{
    QList<QWidget *> result;
    if (QWidget *main = MainForm())
        result.append(main);
    for (const QPointer<QWidget> &window : windowList()) {
        if (window && !result.contains(window.data()))
            result.append(window.data());
    }
    return result;
}

QList<QObject *> windowComponents(QWidget *window)
{
    QList<QObject *> result;
    if (!window)
        return result;
    QList<QWidget *> others = kavuWindows();
    others.removeAll(window);
    collectComponents(window, others, result);
    return result;
}

// Keys are lowercased names. insert replaces an earlier entry of the same key, so a window name
// wins over an earlier one. A component goes in only when its key is new, so the first in window
// order is kept. Unnamed windows leave an empty key, which is removed at the end.
QHash<QString, QObject *> componentIndex()
{
    QHash<QString, QObject *> index;
    for (QWidget *window : kavuWindows()) {
        index.insert(window->objectName().toLower(), window);
        for (QObject *component : windowComponents(window)) {
            const QString key = component->objectName().toLower();
            if (!index.contains(key))
                index.insert(key, component);
        }
    }
    index.remove(QString());
    return index;
}

// Same search order as componentIndex, but linear, returning the first name that matches ignoring
// case.
QObject *FindComponentByName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget *window : kavuWindows()) {
        if (window->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return window;
        for (QObject *component : windowComponents(window)) {
            if (component->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return component;
        }
    }
    return nullptr;
}

bool SetComponentText(const QString &component, const QString &property, const QString &value)
{
    QObject *object = FindComponentByName(component);
    return object && setTextProperty(object, property, value);
}

TLangFileResult ApplyLangFile(const QString &path)
{
    // When reading fails, the result is returned without touching any control. Assignments to
    // unknown objects or properties are passed over silently.
    TLangFileResult result = ReadLangFile(path, true);
    if (!result.aOk)
        return result;
    const QHash<QString, QObject *> index = componentIndex();
    for (const TLangAssignment &assignment : result.aAssignments) {
        if (QObject *object = index.value(assignment.aObject.toLower()))
            setTextProperty(object, assignment.aProperty, assignment.aValue);
    }
    return result;
}

// The folder under the program's data path comes first, then the one beside the executable. When
// neither exists, the first is returned anyway.
QString kavuLangFolder()
{
    const QString own = LangFolder(SetupData.MainForm.aPath);
    if (QFileInfo(own).isDir())
        return own;
    const QString beside = LangFolder(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    if (QFileInfo(beside).isDir())
        return beside;
    return own;
}

void ApplyLanguage()
{
    const QString path = LangFilePathForCountry(kavuLangFolder(), SetupData.MainForm.aLangCode);
    if (path.isEmpty())
        return;
    ApplyLangFile(path);
    // During start-up only the lookup captions are requested.
    if (auto *form = qobject_cast<TForm1 *>(MainForm())) {
        if (!StartupRunning)
            emit form->gridCaptionsRequested();
        emit form->lookupGridCaptionsRequested();
    }
}

void FillLanguageList(QComboBox *list)
{
    if (!list)
        return;
    // The blocker keeps clear and addItems from calling the change handler. Index -1 leaves
    // nothing selected.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(AvailableLangCountries(kavuLangFolder()));
    list->setCurrentIndex(-1);
}

// The apply label is disabled first and enabled again only when the chosen country is known and
// its language file exists. Only then is the code stored and the label given that language's text.
void ComboBox_Setup_LanguageChange()
{
    auto *apply = mainControl<TWUF_HTMLLabel>(QStringLiteral("WUF_HTMLLabel_Setup_Language"));
    auto *list = mainControl<QComboBox>(QStringLiteral("ComboBox_Setup_Language"));
    if (apply)
        apply->setEnabled(false);
    if (!list || list->currentIndex() < 0)
        return;
    const QString chosen = list->currentText();
    const int index = FindLangByCountry(chosen);
    if (index < 0)
        return;
    const TLangCodes &language = LangCodes().at(index);
    if (FindLangFile(kavuLangFolder(), language.sCode).isEmpty())
        return;
    SetupData.MainForm.aLangCode = chosen;
    if (apply) {
        apply->setEnabled(true);
        apply->setHTMLText(language.sDefaultTranslate);
    }
}

void Setup_LanguageClick()
{
    auto *list = mainControl<QComboBox>(QStringLiteral("ComboBox_Setup_Language"));
    // No selection gives an empty code.
    const QString chosen = list && list->currentIndex() >= 0 ? list->currentText() : QString();
    SetupData.MainForm.aLangCode = chosen;
    ApplyLanguage();
    if (list && QFileInfo(kavuLangFolder()).isDir()) {
        FillLanguageList(list);
        if (!chosen.isEmpty()) {
            const QSignalBlocker blocker(list);
            // Restores the selection after refilling without sending a change. A country no longer
            // listed gives findText -1, so nothing is selected.
            list->setCurrentIndex(list->findText(chosen, Qt::MatchExactly));
        }
    }
    // The shared handler of the setup page: the record takes over the controls (not at start-up).
    if (!StartupRunning)
        setupVCLGet(SetupData);
}
