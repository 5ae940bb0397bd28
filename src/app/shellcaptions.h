#pragma once

#include "ui/captionrow.h"

#include <QList>
#include <functional>

// Built-in German texts of the frame's own controls: navigation bars, pages, the language section
// and the developer panels. Rows with the property Hint belong to the hint table.
QList<TCaptionRow> shellCaptionRows();

// Further tables (the dialogs' own) join the routines through this; pages bring theirs along.
void registerCaptionTable(const std::function<QList<TCaptionRow>()> &table);

// Every caption row of the frame, the pages and the registered tables, in that order.
QList<TCaptionRow> builtInCaptionRows();

// The caption routine: resets the input fields it names, sets every caption row (Caption,
// LabelCaption, HTMLText, Watermark) by component name across the windows, then the computed texts.
void SetBuiltInCaptions();
// The hint routine: every hint row (an empty text removes the tooltip), then the developer buttons.
void SetBuiltInHints();

// "Lorem ipsum" and 3 to 9 filler words drawn at random, for the font previews.
QString LoremSample();
