#pragma once

#include "base/kavufont.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the setup page offers beyond plain values, kept free of widgets: the menu colour schemes, the
// menu font suggestions and the three column groups with their control names.

// The ten menu colour boxes in scheme-table order (BackColorHead, FontColorHead, BackColor, ...).
QStringList menuColorBoxNames();

// Number of colour schemes; the last one ("System") sets no colours but switches them off.
inline constexpr int MenuSchemeCount = 8;
// The ten 0x00BBGGRR colours of scheme 0 to 6, in the order of menuColorBoxNames(); empty for the
// system scheme and any other index.
QList<int> menuSchemeColors(int scheme);

// The menu font suggestions: 0 the program's default font, 1 to 4 the suggestion panels.
inline constexpr int MenuFontSuggestionCount = 5;
TKavuFont menuFontSuggestion(int index);
QString menuFontSuggestionPanel(int index);

// Preview caption of a font: "Name [size]", and with a sample text on a second line.
QString fontPreviewCaption(const TKavuFont &font);
QString fontPreviewCaption(const TKavuFont &font, const QString &sample);

// One group of column rows: per row a font preview panel, an alignment list and an apply-to-all
// button, named by prefix plus row name.
struct TSetupColumnGroup
{
    QString panelPrefix;
    QString alignmentPrefix;
    QString buttonPrefix;
    QString labelPrefix; // the caption beside the alignment list
    QStringList rows;

    QString panel(int row) const { return panelPrefix + rows.at(row); }
    QString alignment(int row) const { return alignmentPrefix + rows.at(row); }
    QString button(int row) const { return buttonPrefix + rows.at(row); }
    QString label(int row) const { return labelPrefix + rows.at(row); }
    // Row of a button name, letter case ignored; -1 if it is none of this group's.
    int rowOfButton(const QString &name) const;
};

const TSetupColumnGroup &authorColumnGroup();
const TSetupColumnGroup &bookColumnGroup();
const TSetupColumnGroup &detailColumnGroup();

// The detail group's caption switch and caption colour of a row.
QString detailCaptionCheckBox(int row);
QString detailCaptionColorBox(int row);
