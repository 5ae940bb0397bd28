/*
 * Supplies fixed look settings for the setup dialog: menu colour schemes in the stored colour
 * format, font suggestions with their panel names, font preview captions, and the names of the
 * per-column controls of the author, book and detail grids. Each column group is built once on
 * first use and pairs four control name prefixes with its column names. detailCaptionCheckBox and
 * detailCaptionColorBox join further prefixes with the detail group's column names.
 */
#include "features/settings/setuplooks.h"

#include <iterator>

namespace {

// Written as RGB like a colour picker shows them; converted to the stored 0x00BBGGRR on the way out.
constexpr unsigned kSchemeRgb[7][10] = {
    {0xFFD700, 0x000000, 0xFFF8DC, 0x000000, 0xFFD700, 0xFFFFFF, 0xFFA500, 0xFFFFFF, 0xFFFFFF, 0xB8860B},
    {0x1E90FF, 0xFFFFFF, 0xADD8E6, 0x000000, 0x1E90FF, 0xFFFFFF, 0x4169E1, 0xFFFFFF, 0x4682B4, 0xFFFFFF},
    {0xFF4500, 0xFFFFFF, 0xFFC0CB, 0x000000, 0xFF4500, 0xFFFFFF, 0xDC143C, 0xFFFFFF, 0xB22222, 0xFFFFFF},
    {0x32CD32, 0xFFFFFF, 0x98FB98, 0x000000, 0x32CD32, 0xFFFFFF, 0x228B22, 0xFFFFFF, 0x006400, 0xFFFFFF},
    {0xFFFF00, 0x000000, 0xFFFACD, 0x000000, 0xFFFF00, 0x000000, 0xFFD700, 0x000000, 0xBDB76B, 0x000000},
    {0x808000, 0xFFFFFF, 0xF0E68C, 0x000000, 0x808000, 0xFFFFFF, 0x556B2F, 0xFFFFFF, 0x6B8E23, 0xFFFFFF},
    {0x000000, 0xFFFFFF, 0xD3D3D3, 0x000000, 0x696969, 0xFFFFFF, 0x808080, 0xFFFFFF, 0xA9A9A9, 0xFFFFFF},
};

int storedColor(unsigned rgb)
{
    // Swaps the red and blue bytes and leaves the top byte zero, so 0x123456 becomes 0x563412.
    return int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

TSetupColumnGroup makeGroup(const char *panel, const char *alignment, const char *button, const char *label,
                            const QStringList &rows)
{
    return {QString::fromLatin1(panel), QString::fromLatin1(alignment), QString::fromLatin1(button),
            QString::fromLatin1(label), rows};
}

} // namespace

QStringList menuColorBoxNames()
{
    QStringList names;
    // Ten names, as many as each scheme row holds.
    for (const char *column : {"BackColorHead", "FontColorHead", "BackColor", "FontColor", "BackColorChecked",
                               "FontColorChecked", "BackColorSelected", "FontColorSelected", "BackLines",
                               "FontLines"})
        names.append(QStringLiteral("ColorBox_Setup_MenuItem") + QString::fromLatin1(column));
    return names;
}

QList<int> menuSchemeColors(int scheme)
{
    QList<int> colors;
    // A scheme outside the table gives an empty list rather than a default.
    if (scheme < 0 || scheme >= int(std::size(kSchemeRgb)))
        return colors;
    for (unsigned rgb : kSchemeRgb[scheme])
        colors.append(storedColor(rgb));
    return colors;
}

TKavuFont menuFontSuggestion(int index)
{
    TKavuFont font = kavuDefaultSettingsFont();
    // Index 0 and any index out of range give the default settings font; indexes 1 to 4 pick from
    // the names below.
    if (index <= 0 || index >= MenuFontSuggestionCount)
        return font;
    static const char *const names[] = {"Arial", "Comic Sans MS", "Courier New", "Verdana"};
    font.Name = QString::fromLatin1(names[index - 1]);
    font.Size = 10;
    font.Charset = 0;
    // Only the second suggestion has its own colour and bold.
    if (index == 2) {
        font.Color = storedColor(0x3A6DA5); // stored 10841402
        font.Bold = true;
    }
    return font;
}

QString menuFontSuggestionPanel(int index)
{
    // Index 0 names the standard panel; any other index is appended, so 3 gives
    // Panel_Setup_Menu_Font_Suggest_3.
    return index == 0 ? QStringLiteral("Panel_Setup_Menu_Font_Standard")
                      : QStringLiteral("Panel_Setup_Menu_Font_Suggest_%1").arg(index);
}

QString fontPreviewCaption(const TKavuFont &font)
{
    // Arial at size 10 gives "Arial [10]".
    return QStringLiteral("%1 [%2]").arg(font.Name).arg(font.Size);
}

QString fontPreviewCaption(const TKavuFont &font, const QString &sample)
{
    // The sample follows on a second line, joined with CRLF.
    return fontPreviewCaption(font) + QStringLiteral("\r\n") + sample;
}

int TSetupColumnGroup::rowOfButton(const QString &name) const
{
    for (int row = 0; row < rows.size(); ++row) {
        // Button names match without regard to case; -1 means no row has that name.
        if (button(row).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

const TSetupColumnGroup &authorColumnGroup()
{
    // Built on the first call and kept for the rest of the program's run; C++ runs this first
    // initialisation only once, even with several threads.
    static const TSetupColumnGroup group =
        makeGroup("Panel_Setup_addauthor_Font_", "ComboBox_Setup_addauthor_TextAlignment_",
                  "Button_Setup_Font_addauthor_", "Label_Setup_addauthor_TextAlignment_",
                  {"ID", "LastName", "FirstName", "BirthDate", "BirthPlace", "DeathDate", "URL", "Remarks"});
    return group;
}

const TSetupColumnGroup &bookColumnGroup()
{
    static const TSetupColumnGroup group =
        makeGroup("Panel_Setup_Font_DataGrid_", "ComboBox_Setup_Alignment_", "Button_Font_Setup_DataGrid_",
                  "Label_Font_Setup_DataGrid_TextAlignment_",
                  {"BookID", "BookName", "PublishDate", "Price", "BorrowTo", "BorrowDate", "ISBN10", "ISBN13", "Regal",
                   "RegalFach"});
    return group;
}

const TSetupColumnGroup &detailColumnGroup()
{
    static const TSetupColumnGroup group =
        makeGroup("Panel_Setup_Font_Detail_", "ComboBox_Setup_Alignment_Detail_", "Button_Setup_Font_Detail_",
                  "Label_Setup_Font_Alignment_Detail_",
                  {"ID", "BookName", "Price", "Author", "Publisher", "PublishDate", "BorrowTo", "BorrowDate", "ISBN10",
                   "ISBN13", "Description", "Thumbnail", "Regal", "RegalFach", "Rating"});
    return group;
}

QString detailCaptionCheckBox(int row)
{
    // row must index the detail group's fifteen column names, so it runs from 0 to 14.
    return QStringLiteral("WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_") + detailColumnGroup().rows.at(row);
}

QString detailCaptionColorBox(int row)
{
    return QStringLiteral("ColorBox_Setup_Font_Detail_Bezeichner_") + detailColumnGroup().rows.at(row);
}
