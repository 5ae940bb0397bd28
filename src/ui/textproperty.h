#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QObject;

// Texts of controls addressed by the program's property names (Caption, Hint, Watermark,
// LabelCaption, HTMLText, Text), matched without regard to letter case, so that language files and
// the developer dumps reach our own controls and Qt's standard widgets alike. A QString property
// the object declares itself wins; otherwise Caption maps to the text, title, tab text or window
// title, Hint to the tool tip and Watermark to the placeholder text of Qt's widgets. Only text
// properties are reached.

// True when the object has a text property of that name.
bool hasTextProperty(const QObject *object, const QString &property);
// The text; empty with *ok false when the object has no such text property.
QString textProperty(const QObject *object, const QString &property, bool *ok = nullptr);
// Sets the text; false when the object has no such writable text property.
bool setTextProperty(QObject *object, const QString &property, const QString &value);
// The standard property that stands for a program name on Qt's widgets ("toolTip" for Hint,
// "text", "title" or "windowTitle" for Caption, ...); empty when the name is not mapped. Tab and
// tool box captions are no property and are reached only through textProperty/setTextProperty.
QByteArray mappedTextPropertyName(const QObject *object, const QString &property);
