#pragma once

#include "ui/captionrow.h"

#include <QList>

class QWidget;

// Puts built-in texts into the controls below root (root included) by object name and property
// (Caption, Hint, HTMLText, LabelCaption, Watermark; letter case ignored). Rows whose component is
// not there are skipped.
void applyCaptionRows(QWidget *root, const QList<TCaptionRow> &rows);
