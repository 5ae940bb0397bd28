#pragma once

#include "base/setupdata.h"

#include <QList>
#include <QString>

enum class TSetupKeyType
{
    Boolean,
    Integer,
    Color,
    String,
    Font
};

// One setting: where the file keeps it, its type and default, the SetupData member that holds it and
// the objectName of the control that shows it. A font is a section of its own (five keys); its entry
// names that section.
struct TSetupKey
{
    QString part; // the SetupData part; for everything but fonts also the file section
    QString key;  // the key, or for a font the font's section
    TSetupKeyType type;
    int defaultValue; // Boolean 0/1, integer, colour
    QString defaultText;
    QString control; // empty where no control shows it (the window geometry)
    void *(*member)(TSetupData &);

    QString section() const { return type == TSetupKeyType::Font ? key : part; }
    bool &boolean(TSetupData &data) const;
    int &integer(TSetupData &data) const; // Integer and Color
    QString &text(TSetupData &data) const;
    TKavuFont &font(TSetupData &data) const;
};

// Every setting in the order the settings file is read: the 240 keys of the nine sections with the 34
// font sections at their places among them.
const QList<TSetupKey> &setupKeys();
// By key (or font section) name, exact case; nullptr if there is none.
const TSetupKey *findSetupKey(const QString &key);
// By the objectName of the control that shows it.
const TSetupKey *findSetupKeyByControl(const QString &control);

// The nine file sections in file order.
const QStringList &setupSections();
