#pragma once

#include "base/kavufont.h"
#include "base/setupdata.h"
#include "db/database.h"

#include <QHeaderView>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <array>
#include <iterator>
#include <optional>

inline constexpr int kTitleColour = 16121338;   // F5FDFA
inline constexpr int kFocusedColour = 10975143; // A777A7

// The eight grid columns with their own font and alignment.
struct GridStyle
{
    int column;
    TKavuFont TSetupData_FontColor::*font;
    int TSetupData_FontColor::*alignment;
};

inline const GridStyle kGridStyles[] = {
    {BC_id, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_BookID,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_BookID},
    {BC_book_name, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_BookName,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_BookName},
    {BC_book_publishdate, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_PublishDate,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_PublishDate},
    {BC_book_price, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_Price,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_Price},
    {BC_book_borrowto, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_BorrowTo,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_BorrowTo},
    {BC_book_borrowdate, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_BorrowDate,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_BorrowDate},
    {BC_book_isbn10, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_ISBN10,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_ISBN10},
    {BC_book_isbn13, &TSetupData_FontColor::Panel_Setup_Font_DataGrid_ISBN13,
     &TSetupData_FontColor::ComboBox_Setup_Alignment_ISBN13},
};

static_assert(std::size(kGridStyles) == 8, "TBookGridDelegate keeps a font for each styled column");

inline const GridStyle *gridStyle(int column)
{
    for (const GridStyle &style : kGridStyles) {
        if (style.column == column)
            return &style;
    }
    return nullptr;
}

// Counter text of the book list: position and row count, the count in red while filtered.
QString BookCounterText(const QString &caption, int recNo, int count, bool filtered);
// Where a styled cell's text starts for an alignment (0 left, 1 centre, 2 right).
int GridCellTextX(int alignment, const QRect &cell, int textWidth);

// Paints the book grid's cells with the column fonts, alignments and the two row colours.
class TBookGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // Font and metrics of each styled column, made again only when the setting changes: a
    // repaint of the grid draws hundreds of cells.
    struct ColumnFont
    {
        TKavuFont source;
        QFont font;
        std::optional<QFontMetrics> metrics;
    };
    const ColumnFont &columnFont(qsizetype style, const TKavuFont &font) const;

    mutable std::array<ColumnFont, 8> m_fonts;
};

// The grid's row indicator: a small arrow beside the current book.
class TBookGridIndicator : public QHeaderView
{
    Q_OBJECT
public:
    explicit TBookGridIndicator(QWidget *parent = nullptr);
    void setCurrentRow(int row);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sizeHint() const override;

private:
    int m_current = -1;
};

