#pragma once

#include "base/setupdata.h"

#include <QString>
#include <functional>

class QWidget;

// Settings <-> controls. Every setting names the control that shows it (objectName), so a page only
// has to create its controls under those names: the copy routines find them in the main window and
// move the value by the kind of control. Booleans go to checkable buttons; integers to spin boxes,
// combo box indexes and colour boxes; texts to line edits and text edits (a combo box by its item
// text); fonts to their preview panels. Settings without a control in the window are left alone.

// Controls into the record. A maximised window keeps the last normal position and size.
void setupVCLGet(TSetupData &data, QWidget *window = nullptr);
// The record into the controls: window geometry first, then every bound control.
void setupVCLSet(TSetupData &data, QWidget *window = nullptr);

// A control that needs more than the plain copy (a picture preview beside a path, say) registers its
// own pair under the setting's key; it replaces the plain copy for that key.
struct TSettingBinder
{
    std::function<void(TSetupData &, QWidget *control)> get;
    std::function<void(TSetupData &, QWidget *control)> set;
};
void registerSettingBinder(const QString &key, const TSettingBinder &binder);

// A colour box keeps the 0x00BBGGRR value of each entry in this item role.
inline constexpr int KavuColorRole = 0x0100 + 17; // Qt::UserRole + 17

// The font colour a preview panel shows is kept beside its font as this dynamic property, so that
// scheme colours (negative values) survive the round trip.
inline constexpr char KavuFontColorProperty[] = "kavuFontColor";
inline constexpr char KavuFontCharsetProperty[] = "kavuFontCharset";
