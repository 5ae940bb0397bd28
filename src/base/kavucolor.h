#pragma once

#include <QColor>

// Colours are stored as 0x00BBGGRR integers (red in the lowest byte). Negative values name colours of
// the desktop scheme (0xFF0000nn, nn = scheme index); they are resolved through the current palette.
constexpr int kavuColorWindowText = -16777208; // scheme index 8, the text colour of windows
constexpr int kavuColorNone = 0x1FFFFFFF;      // "no colour": painted as transparent
constexpr int kavuColorDefault = 0x20000000;   // "default colour": the palette's base colour

QColor kavuColor(int bgr);
int kavuColorValue(const QColor &c);
