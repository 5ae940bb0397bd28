#pragma once

#include "ui/modaloverlay.h"
#include "ui/textutils.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QAbstractItemView;
class QCheckBox;
class QObject;
class QScrollArea;
class QTableWidget;
class TWUF_StringGrid;
class QWidget;

void SetMainForm(QWidget *window);
QWidget *MainForm();

// The one dialog of its kind that a run keeps and reuses: made under parent when slot is empty.
template <typename Dialog> Dialog *SharedDialog(QPointer<Dialog> &slot, QWidget *parent)
{
    if (!slot)
        slot = new Dialog(parent);
    return slot;
}

// The width of a check box that holds exactly its mark and caption, plus 5 pixels.
int CheckBoxCaptionWidth(const QCheckBox *box);

void KeepFormOnScreen(QWidget *window);
// Moves the window inside the work area of its screen when an edge lies outside it.
void MoveIntoWorkArea(QWidget *window);

// Placeholder panels ("Panel_dummy" in name or caption) lose their caption; check boxes get the
// hand pointer.
void ClearDummyPanels(QWidget *window);
// For every object below the owner that inherits className and whose name (or, for a text value,
// whose current text in that property) contains text: set the property when it has one.
void SetPropertyWhere(const char *className, const QString &text, const QString &propertyName, QObject *owner,
                      const QVariant &value);
// What every dialog does when it is shown: placeholder panels empty and inert, check boxes and
// radio buttons with the hand pointer.
void DressDialogControls(QWidget *window);

void UpdateScrollRange(QScrollArea *box, bool toTop);

// Empties the grid's cells from row 0, or from the first row after the fixed ones, and leaves
// the fixed rows plus one.
void ClearGridRows(QTableWidget *grid, bool keepFixedRows);
void ClearGridRows(TWUF_StringGrid *grid, bool keepFixedRows);
// The integer "ID" column of the current row; -1 for no view, no model or no current row.
int GridCurrentID(const QAbstractItemView *grid);

QColor ContrastTextQColor(const QColor &color1, const QColor &color2);

// Hands a web address to the desktop; anything but http and https is refused (false).
bool OpenUrl(const QString &address, const QString &parameters = QString());
