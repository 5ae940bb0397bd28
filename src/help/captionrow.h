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
