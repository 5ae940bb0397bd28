#pragma once

#include <QString>

// One built-in text of a control: component name, property (Caption, LabelCaption, HTMLText,
// Watermark or Hint) and the German text.
struct TCaptionRow
{
    QString component;
    QString property;
    QString text;
};

// A row from source literals: names are ASCII, the text is UTF-8.
inline TCaptionRow captionRow(const char *component, const char *property, const char *text)
{
    return {QString::fromLatin1(component), QString::fromLatin1(property), QString::fromUtf8(text)};
}
