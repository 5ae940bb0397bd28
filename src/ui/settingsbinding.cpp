/*
 * Copies settings between a TSetupData record and a window's controls: setupVCLSet fills the
 * controls, and setupVCLGet reads them back. The main window's position, size and maximized state
 * are handled first. Each entry of setupKeys() is then matched to a control by object name,
 * without regard to case. Its value is converted by type (Boolean, Integer, Color, String, Font)
 * through helpers that know common control classes and fall back to the control's user property. A
 * binder registered for a key replaces this default handling. The two PDF password keys stay
 * scrambled in the record and plain in their fields.
 */
#include "ui/settingsbinding.h"

#include "base/appstate.h"
#include "base/kavucolor.h"
#include "settings/setupio.h"
#include "settings/setupkeys.h"
#include "ui/formutils.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace {

QHash<QString, TSettingBinder> &binders()
{
    // Built on first use, so registering a binder never meets an unbuilt table.
    static QHash<QString, TSettingBinder> table;
    return table;
}

QWidget *resolveWindow(QWidget *window)
{
    // A null window means the main window, which may itself be null; both entry points then return
    // without doing anything.
    return window ? window : MainForm();
}

// Controls by name. Names are matched without regard to letter case, as everywhere in the program:
// some keys differ from their control only in case (…_Detail_Regalfach shows …_Detail_RegalFach).
class TControlLookup
{
public:
    explicit TControlLookup(QWidget *window) : m_window(window) {}

    QObject *find(const QString &name)
    {
        if (name.isEmpty())
            return nullptr;
        if (m_window->objectName() == name)
            return m_window;
        // An exact match is tried first; findChild searches all descendants, not just direct
        // children.
        if (QObject *exact = m_window->findChild<QObject *>(name))
            return exact;
        // Built once per lookup object on the first miss. Where several objects share a lower-case
        // name, the window wins first, then the first child found.
        if (!m_indexed) {
            m_indexed = true;
            m_index.insert(m_window->objectName().toLower(), m_window);
            for (QObject *child : m_window->findChildren<QObject *>()) {
                const QString key = child->objectName().toLower();
                if (!key.isEmpty() && !m_index.contains(key))
                    m_index.insert(key, child);
            }
        }
        // Returns null when no object has this name in any letter case.
        return m_index.value(name.toLower());
    }

private:
    QWidget *m_window;
    QHash<QString, QObject *> m_index;
    bool m_indexed = false;
};

// Every settings key whose control the window has. A key with a binder of its own gets that
// binder's half (get or set) instead of visit.
template <typename Visit>
void forEachBoundControl(QWidget *window, TSetupData &data,
                         std::function<void(TSetupData &, QWidget *)> TSettingBinder::*half, Visit visit)
{
    TControlLookup controls(window);
    for (const TSetupKey &key : setupKeys()) {
        QObject *control = controls.find(key.control);
        if (!control)
            continue;
        // A registered binder takes the key over completely. If its half is empty or the control
        // is not a widget, the key is skipped rather than passed to visit.
        const auto custom = binders().constFind(key.key);
        if (custom != binders().constEnd()) {
            const auto &own = (*custom).*half;
            if (own && control->isWidgetType())
                own(data, static_cast<QWidget *>(control));
            continue;
        }
        visit(key, control);
    }
}

bool isPasswordKey(const QString &key)
{
    return key == QLatin1String("WUF_WatermarkEdit_Setup_PDFUserPassword") ||
           key == QLatin1String("WUF_WatermarkEdit_Setup_PDFOwnerPassword");
}

// Keys ending in "UserPassword" use the user scramble key; the other password key uses the owner
// key.
QString scrambleKeyFor(const QString &key)
{
    return key.endsWith(QLatin1String("UserPassword")) ? InstallConfig().ScrambleKeyUser
                                                       : InstallConfig().ScrambleKeyOwner;
}

QMetaProperty userProperty(const QObject *object)
{
    return object->metaObject()->userProperty();
}

// Controls of other classes through their user property, when it holds a T.
template <typename T> bool readUserProperty(QObject *control, T *value)
{
    const QMetaProperty user = userProperty(control);
    // Only a user property whose type is exactly T is used. Otherwise value stays untouched, and
    // false tells the caller to keep the record's value.
    if (!user.isValid() || user.typeId() != qMetaTypeId<T>())
        return false;
    *value = user.read(control).value<T>();
    return true;
}

template <typename T> void writeUserProperty(QObject *control, const T &value)
{
    const QMetaProperty user = userProperty(control);
    if (user.isValid() && user.typeId() == qMetaTypeId<T>())
        user.write(control, QVariant::fromValue(value));
}

bool getBoolean(QObject *control, bool *value)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        *value = button->isChecked();
        return true;
    }
    if (auto *action = qobject_cast<QAction *>(control)) {
        *value = action->isChecked();
        return true;
    }
    return readUserProperty(control, value);
}

void setBoolean(QObject *control, bool value)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setChecked(value);
        return;
    }
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->setChecked(value);
        return;
    }
    writeUserProperty(control, value);
}

bool getInteger(QObject *control, TSetupKeyType type, int *value)
{
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        *value = spin->value();
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // For Color keys the value is the colour in the selected item's KavuColorRole data. Other
        // integer keys take the selected index, which is -1 when nothing is selected.
        const QVariant colour = combo->currentData(KavuColorRole);
        if (type == TSetupKeyType::Color && colour.isValid()) {
            *value = colour.toInt();
            return true;
        }
        if (type == TSetupKeyType::Color)
            return false; // nothing chosen: the record keeps its colour
        *value = combo->currentIndex();
        return true;
    }
    const QMetaProperty user = userProperty(control);
    if (!user.isValid())
        return false;
    const QVariant current = user.read(control);
    // A colour-typed user property is converted to the record's integer form with kavuColorValue.
    if (current.typeId() == QMetaType::QColor) {
        *value = kavuColorValue(current.value<QColor>());
        return true;
    }
    bool ok = false;
    // Any other property counts only if it converts to int; otherwise the record keeps its value.
    const int number = current.toInt(&ok);
    if (ok)
        *value = number;
    return ok;
}

void setInteger(QObject *control, TSetupKeyType type, int value)
{
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(value);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (type == TSetupKeyType::Color) {
            // A stored colour missing from the list is added as an item with its colour as data
            // and swatch. For example, a colour named #ff0000 gets the label "#FF0000". It is then
            // selected, so reading back returns the same value.
            int index = combo->findData(value, KavuColorRole);
            if (index < 0) {
                // A colour outside the list stays selectable as a custom entry.
                combo->addItem(QStringLiteral("#%1").arg(kavuColor(value).name().mid(1).toUpper()));
                index = combo->count() - 1;
                combo->setItemData(index, value, KavuColorRole);
                combo->setItemData(index, kavuColor(value), Qt::DecorationRole);
            }
            combo->setCurrentIndex(index);
        } else {
            // An out-of-range index clears the selection instead of being clamped.
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
        }
        return;
    }
    const QMetaProperty user = userProperty(control);
    if (!user.isValid())
        return;
    if (user.typeId() == QMetaType::QColor)
        user.write(control, kavuColor(value));
    else
        user.write(control, value);
}

bool getText(QObject *control, QString *value)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        *value = edit->text();
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        *value = combo->currentIndex() >= 0 ? combo->currentText() : QString();
        return true;
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        *value = edit->toPlainText();
        return true;
    }
    if (auto *edit = qobject_cast<QTextEdit *>(control)) {
        *value = edit->toPlainText();
        return true;
    }
    return readUserProperty(control, value);
}

void setText(QObject *control, const QString &value)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(value);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The item with exactly this text, or no selection.
        combo->setCurrentIndex(value.isEmpty() ? -1 : combo->findText(value, Qt::MatchExactly));
        return;
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        edit->setPlainText(value);
        return;
    }
    if (auto *edit = qobject_cast<QTextEdit *>(control)) {
        edit->setPlainText(value);
        return;
    }
    writeUserProperty(control, value);
}

void getFont(QWidget *panel, TKavuFont &font)
{
    // QFont has no colour or charset, so those travel as dynamic properties written by setFont. A
    // panel that setFont never touched keeps the record's colour and charset.
    font.assignQFont(panel->font());
    const QVariant colour = panel->property(KavuFontColorProperty);
    if (colour.isValid())
        font.Color = colour.toInt();
    const QVariant charset = panel->property(KavuFontCharsetProperty);
    if (charset.isValid())
        font.Charset = charset.toInt();
}

void setFont(QWidget *panel, const TKavuFont &font)
{
    // The colour goes into the palette roles used for window, edit and button text. It is also
    // stored as a property so that getFont can read it back.
    panel->setFont(font.toQFont());
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, font.qColor());
    palette.setColor(QPalette::Text, font.qColor());
    palette.setColor(QPalette::ButtonText, font.qColor());
    panel->setPalette(palette);
    panel->setProperty(KavuFontColorProperty, font.Color);
    panel->setProperty(KavuFontCharsetProperty, font.Charset);
}

} // namespace

void registerSettingBinder(const QString &key, const TSettingBinder &binder)
{
    // A later registration for the same key replaces the earlier binder.
    binders().insert(key, binder);
}

void setupVCLGet(TSetupData &data, QWidget *window)
{
    window = resolveWindow(window);
    if (!window)
        return;

    TSetupData_MainForm &form = data.MainForm;
    // The maximized flag is always saved. Position and size are saved only for a normal window, so
    // the stored normal geometry survives maximizing or minimizing.
    form.aMaximized = window->isMaximized();
    if (!form.aMaximized && !window->isMinimized()) {
        form.aLeft = window->pos().x();
        form.aTop = window->pos().y();
        form.aWidth = window->width();
        form.aHeight = window->height();
    }

    forEachBoundControl(window, data, &TSettingBinder::get, [&](const TSetupKey &key, QObject *control) {
        switch (key.type) {
        case TSetupKeyType::Boolean: {
            bool value = false;
            if (getBoolean(control, &value))
                key.boolean(data) = value;
            break;
        }
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color: {
            int value = 0;
            if (getInteger(control, key.type, &value))
                key.integer(data) = value;
            break;
        }
        case TSetupKeyType::String: {
            QString value;
            if (!getText(control, &value))
                break;
            // The field shows plain text, but the record receives only the scrambled form.
            if (isPasswordKey(key.key)) {
                QString scrambled;
                // Without a configured key the stored value stays as it was rather than in the clear.
                if (setupScramble(value, scrambleKeyFor(key.key), &scrambled))
                    key.text(data) = scrambled;
            } else {
                key.text(data) = value;
            }
            break;
        }
        case TSetupKeyType::Font:
            if (control->isWidgetType())
                getFont(static_cast<QWidget *>(control), key.font(data));
            break;
        }
    });
}

void setupVCLSet(TSetupData &data, QWidget *window)
{
    window = resolveWindow(window);
    if (!window)
        return;

    const TSetupData_MainForm &form = data.MainForm;
    // Maximized and minimized states are cleared first so that move and resize set the normal
    // geometry. Maximizing afterwards keeps that geometry for restore.
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    window->move(form.aLeft, form.aTop);
    window->resize(form.aWidth, form.aHeight);
    if (form.aMaximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);

    forEachBoundControl(window, data, &TSettingBinder::set, [&](const TSetupKey &key, QObject *control) {
        switch (key.type) {
        case TSetupKeyType::Boolean:
            setBoolean(control, key.boolean(data));
            break;
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color:
            setInteger(control, key.type, key.integer(data));
            break;
        case TSetupKeyType::String:
            if (isPasswordKey(key.key)) {
                QString plain;
                // A stored value that does not unscramble leaves the field empty.
                if (!setupUnscramble(key.text(data), scrambleKeyFor(key.key), &plain))
                    plain.clear();
                setText(control, plain);
            } else {
                setText(control, key.text(data));
            }
            break;
        case TSetupKeyType::Font:
            if (control->isWidgetType())
                setFont(static_cast<QWidget *>(control), key.font(data));
            break;
        }
    });
}
