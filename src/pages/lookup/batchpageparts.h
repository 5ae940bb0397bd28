/*
 * Shared constants and helpers for the batch page's files: the two progress colours, parallel
 * suffix tables for the detail fields and their take-over boxes, a table that ties button object
 * names to bool members of TSetupData_AddBatch, the built-in sound resources, a language lookup, a
 * WAVE header check and the page's style rules. The variables are inline, so every file that
 * includes the header uses the same single definition. The option loop in buildOptionsPanel finds
 * the widgets through kBoolSettings by name, so the widget names and the setting members must stay
 * identical.
 */
#pragma once

#include "ui/pagestyle.h"

#include "base/setupdata.h"
#include "settings/langtable.h"

#include <QColor>
#include <QFile>
#include <QString>

// What the batch page's files share: the control tables, colours, style and two small helpers.
namespace BatchPageParts {

// The run swaps these two colours: phase 1 draws sky blue on cream, phase 2 cream on sky blue, and
// finishImport sets the phase-1 pair again.
inline const QColor kCream(255, 251, 240);
inline const QColor kSkyBlue(166, 202, 240);

// The detail fields in the order of their take-over check boxes (the title has none).
inline const char *const kDetailSuffixes[] = {"title",     "author",    "publisher", "publishdate",
                                              "ListPrice", "isbn10",    "isbn13",    "epub",
                                              "pdf",       "webreader", "preview",   "thumbnail"};
// Entry i belongs to kDetailSuffixes[i]. The names can differ, as "ListPrice" and "price" do at
// index 4.
inline const char *const kTakeOverSuffixes[] = {"",      "author",    "publisher", "publishdate",
                                                "price", "isbn10",    "isbn13",    "epub",
                                                "pdf",   "webreader", "preview",   "thumbnail"};

// Pairs an object name with a pointer to a bool member, so one loop can find and save every option
// by name.
struct BoolSetting
{
    const char *name;
    bool TSetupData_AddBatch::*member;
};

// The name is stringized, so the widget's object name and the member's name are the same token.
// KAVU_BATCH_BOOL(CheckBox_addBatch_AddAll) becomes {"CheckBox_addBatch_AddAll",
// &TSetupData_AddBatch::CheckBox_addBatch_AddAll}, and renaming one means renaming the other.
#define KAVU_BATCH_BOOL(name)                                                                                \
    {                                                                                                        \
#name, &TSetupData_AddBatch::name                                                                    \
    }
inline const BoolSetting kBoolSettings[] = {
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_author),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_publisher),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_publishdate),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_price),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_isbn10),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_isbn13),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_epub),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_pdf),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_webreader),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_preview),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_description),
    KAVU_BATCH_BOOL(WUF_AutoSizeCheckBox_addbatch_thumbnail),
    KAVU_BATCH_BOOL(CheckBox_addBatch_AddAll),
    KAVU_BATCH_BOOL(CheckBox_addBatch_PlaySound),
    KAVU_BATCH_BOOL(RadioButton_addBatch_SND1),
    KAVU_BATCH_BOOL(RadioButton_addBatch_SND2),
    KAVU_BATCH_BOOL(RadioButton_addBatch_SND3),
    KAVU_BATCH_BOOL(RadioButton_addBatch_SND4),
    KAVU_BATCH_BOOL(RadioButton_addBatch_SND5),
    KAVU_BATCH_BOOL(CheckBox_addBatch_CheckInvalid),
    KAVU_BATCH_BOOL(CheckBox_addBatch_ClearOnInvalid),
    KAVU_BATCH_BOOL(CheckBox_addBatch_ClearAlways),
    KAVU_BATCH_BOOL(CheckBox_addBatch_CheckDoubles),
    KAVU_BATCH_BOOL(CheckBox_addBatch_Focus),
    KAVU_BATCH_BOOL(CheckBox_addBatch_RepeatRESTRequest),
    KAVU_BATCH_BOOL(CheckBox_addBatch_ShowDetails),
};
#undef KAVU_BATCH_BOOL

// Four resources, as many as the built-in radio buttons SND1 to SND4.
inline const char *const kSoundResources[] = {"qrc:/sounds/collect_wav", "qrc:/sounds/message_wav",
                                              "qrc:/sounds/ping_wav", "qrc:/sounds/popup_wav"};

inline QString text(const char *key)
{
    // The key is converted as Latin-1, so keys must be plain ASCII.
    return GetLangString(QString::fromLatin1(key));
}

// A user's sound file is played only when it really is RIFF WAVE data.
inline bool isWaveFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The check reads 16 bytes: "RIFF" at offset 0 and "WAVEfmt " at offsets 8 to 15. The size
    // field at offsets 4 to 7 is not checked. A file shorter than 16 bytes, or one whose fmt chunk
    // does not directly follow "WAVE", is rejected.
    const QByteArray head = file.read(16);
    return head.size() == 16 && head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ";
}

// The rules of this page's own controls, after the pages' shared style sheet (ui/pagestyle.h).
inline const char *const kPageRules = R"(
QLabel[kavuRole="status"] { color: #3a4a5c; }
QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }
QToolButton:hover { background: #e3ecf7; border-color: #c9d5e4; }
)";

} // namespace BatchPageParts
