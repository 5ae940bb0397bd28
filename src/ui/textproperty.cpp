/*
 * Reads and writes a control's text by the program's property names, matched without regard to
 * case. Each access tries three sources in turn: a QString property the object declares, then a
 * standard Qt property that mappedProperty picks from the object's class, then, for Caption on a
 * widget, the tab text of its QTabWidget page or the item text of its QToolBox page.
 * hasTextProperty and mappedTextPropertyName reuse these same lookups, so reading, writing and
 * name resolution agree on which text a name reaches.
 */
#include "ui/textproperty.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>

namespace {

// Scans every property, inherited ones included, and returns the first QString property whose name
// equals the given name ignoring case. A property of another type with that name is passed over,
// and an invalid QMetaProperty comes back when none fits.
QMetaProperty declaredTextProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType().id() == QMetaType::QString &&
            QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property;
    }
    return {};
}

// A page of a tab widget or tool box carries its caption on the tab.
QTabWidget *tabWidgetOf(const QWidget *page, int *index)
{
    // A tab page's direct parent is the tab widget's internal QStackedWidget, so the QTabWidget is
    // the stack's parent. Any other nesting yields null.
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (tabs)
        *index = tabs->indexOf(const_cast<QWidget *>(page));
    return tabs && *index >= 0 ? tabs : nullptr;
}

QToolBox *toolBoxOf(const QWidget *page, int *index)
{
    // Unlike the tab case, the whole parent chain is searched, but only the nearest QToolBox
    // decides. If the page is not one of its items, the result is null and no outer tool box is
    // tried.
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto *box = qobject_cast<QToolBox *>(w)) {
            *index = box->indexOf(const_cast<QWidget *>(page));
            return *index >= 0 ? box : nullptr;
        }
    }
    return nullptr;
}

// The name of the standard property that stands for the program's name on this object.
const char *mappedProperty(const QObject *object, const QString &name)
{
    const bool caption = name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0;
    const bool hint = name.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0;
    const bool watermark = name.compare(QLatin1String("Watermark"), Qt::CaseInsensitive) == 0;
    const bool text = name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;
    // Names are checked against the class in this order and the first match wins, so a top-level
    // QLabel still maps Caption to "text", not to "windowTitle".
    if (hint && (object->isWidgetType() || qobject_cast<const QAction *>(object)))
        return "toolTip";
    if (caption) {
        if (qobject_cast<const QAction *>(object) || qobject_cast<const QLabel *>(object) ||
            qobject_cast<const QAbstractButton *>(object))
            return "text";
        if (qobject_cast<const QMenu *>(object) || qobject_cast<const QGroupBox *>(object))
            return "title";
        if (qobject_cast<const QDockWidget *>(object))
            return "windowTitle";
        // Any other top-level widget shows its caption as the window title. A child widget of
        // another class gets no mapping and falls through to the tab and tool box lookups.
        if (auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow())
            return "windowTitle";
    }
    if (watermark && (qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object) ||
                      qobject_cast<const QPlainTextEdit *>(object)))
        return "placeholderText";
    if (text && (qobject_cast<const QTextEdit *>(object) || qobject_cast<const QPlainTextEdit *>(object)))
        return "plainText";
    return nullptr;
}

bool isCaption(const QString &name)
{
    return name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray mappedTextPropertyName(const QObject *object, const QString &property)
{
    if (!object || property.isEmpty())
        return {};
    const char *mapped = mappedProperty(object, property);
    return mapped ? QByteArray(mapped) : QByteArray();
}

QString textProperty(const QObject *object, const QString &property, bool *ok)
{
    if (ok)
        *ok = false;
    if (!object || property.isEmpty())
        return {};
    // A declared property beats the mapping, so a control with its own Caption property is read
    // through that property, not through its text or title.
    if (const QMetaProperty own = declaredTextProperty(object, property); own.isValid() && own.isReadable()) {
        if (ok)
            *ok = true;
        return own.read(object).toString();
    }
    if (const char *mapped = mappedProperty(object, property)) {
        if (ok)
            *ok = true;
        return object->property(mapped).toString();
    }
    if (isCaption(property) && object->isWidgetType()) {
        const auto *widget = static_cast<const QWidget *>(object);
        int index = -1;
        if (QTabWidget *tabs = tabWidgetOf(widget, &index)) {
            if (ok)
                *ok = true;
            return tabs->tabText(index);
        }
        if (QToolBox *box = toolBoxOf(widget, &index)) {
            if (ok)
                *ok = true;
            return box->itemText(index);
        }
    }
    return {};
}

bool hasTextProperty(const QObject *object, const QString &property)
{
    bool ok = false;
    textProperty(object, property, &ok);
    return ok;
}

bool setTextProperty(QObject *object, const QString &property, const QString &value)
{
    if (!object || property.isEmpty())
        return false;
    // Unlike reading, a declared property that is not writable ends the search with false, and the
    // mapped and tab fallbacks are never tried for it.
    if (const QMetaProperty own = declaredTextProperty(object, property); own.isValid())
        return own.isWritable() && own.write(object, value);
    if (const char *mapped = mappedProperty(object, property))
        return object->setProperty(mapped, value);
    if (isCaption(property) && object->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(object);
        int index = -1;
        if (QTabWidget *tabs = tabWidgetOf(widget, &index)) {
            tabs->setTabText(index, value);
            return true;
        }
        if (QToolBox *box = toolBoxOf(widget, &index)) {
            box->setItemText(index, value);
            return true;
        }
    }
    return false;
}
