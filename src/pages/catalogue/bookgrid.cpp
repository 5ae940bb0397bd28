/*
 * Paints the book list grid. A delegate draws cells with each column's font and alignment from the
 * font/colour settings and alternates the two row colours. A vertical header draws an arrow beside
 * the current row. Two free helpers build the counter text and place a cell's text. The delegate
 * reads SetupData.FontColor on every paint, so a changed setting shows on the next repaint; only
 * the QFont and QFontMetrics of each styled column are cached, keyed by the TKavuFont they came
 * from. With CheckBox_Setup_DrawColor off, both classes leave the drawing to Qt, and the header
 * still adds its arrow.
 */
#include "pages/catalogue/bookgrid.h"

#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "base/kavucolor.h"
#include "ui/kavupage.h"
#include "ui/settingsbinding.h"
#include "features/catalogue/bookfilter.h"
#include "features/lending/borrow.h"
#include "pages/catalogue/detailpanel.h"
#include "db/booktablemodel.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"
#include "ui/textutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

QString BookCounterText(const QString &caption, int recNo, int count, bool filtered)
{
    // One arg() call: a caption that holds a percent sign and a digit stays as it is.
    const QString format = filtered ? QStringLiteral("%1: <b>%2</b> [<c>$0000ff</c>%3<c>$000000</c>]")
                                    : QStringLiteral("%1: <b>%2</b> [%3]");
    // Example: ("Books", 3, 120, false) gives "Books: <b>3</b> [120]". The filtered form wraps the
    // 120 in colour tags.
    return format.arg(caption, QString::number(recNo), QString::number(count));
}

// Example, for a cell at left 100, 80 wide, with text 50 wide: centred gives 100 + 15 = 115, right
// gives 100 + 80 - 50 - 3 = 127, and left gives 102. Any alignment other than 1 or 2 is treated as
// left. The 2 px and 3 px insets match the ones used for focused cells in paint.
int GridCellTextX(int alignment, const QRect &cell, int textWidth)
{
    switch (alignment) {
    case 1:
        return cell.left() + (cell.width() - textWidth) / 2;
    case 2:
        // The cell ends at left + width; QRect::right() is one pixel short of that.
        return cell.left() + cell.width() - textWidth - 3;
    default:
        return cell.left() + 2;
    }
}

// style is the position of the GridStyle in kGridStyles, which the header's static_assert ties to
// the eight slots of m_fonts. A slot is rebuilt only when it was never built (no metrics yet) or
// when the setting's TKavuFont no longer equals the one it was built from.
const TBookGridDelegate::ColumnFont &TBookGridDelegate::columnFont(qsizetype style,
                                                                   const TKavuFont &font) const
{
    ColumnFont &entry = m_fonts[size_t(style)];
    if (!entry.metrics || !(entry.source == font)) {
        entry.source = font;
        entry.font = font.toQFont();
        // QFontMetrics has no default constructor, hence the optional. emplace replaces the old
        // metrics with metrics for the new font.
        entry.metrics.emplace(entry.font);
    }
    return entry;
}

void TBookGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const TSetupData_FontColor &look = SetupData.FontColor;
    // With colours off, the standard delegate paints everything, including the selection.
    if (!look.CheckBox_Setup_DrawColor) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Both states are needed: a selected cell in a grid without focus gets the ordinary row
    // colour.
    const bool focused = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus);
    QColor background;
    if (focused)
        background = kavuColor(kFocusedColour);
    else
        background = kavuColor((index.row() + 1) % 2 == 1 ? look.ColorBox_Setup_DataGridBackGroundA
                                                          : look.ColorBox_Setup_DataGridBackGroundB);
    painter->fillRect(option.rect, background);

    const GridStyle *style = gridStyle(index.column());
    QStyleOptionViewItem plain = option;
    // initStyleOption fills plain.text with the model's display text for this cell.
    initStyleOption(&plain, index);
    // The focused cell and the columns without a GridStyle are drawn in the view's font,
    // left-aligned and shortened at the right. Focused text is white on the focus colour.
    if (focused || !style) {
        const QString text = plain.text;
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(focused ? QColor(Qt::white) : option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, option.rect.width() - 5));
        painter->restore();
        return;
    }

    const TKavuFont &kavuFont = look.*(style->font);
    // The pointer difference is this style's position in kGridStyles (0 to 7), which is also its
    // slot in m_fonts.
    const ColumnFont &cached = columnFont(style - kGridStyles, kavuFont);
    const QFont &font = cached.font;
    const QFontMetrics &metrics = *cached.metrics;
    const QString text = plain.text;
    const int alignment = look.*(style->alignment);
    // Left-aligned text needs no measuring.
    const int textWidth = alignment == 0 ? 0 : metrics.horizontalAdvance(text);
    const QRect rect = option.rect;
    const int x = GridCellTextX(alignment, rect, textWidth);
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(font);
    painter->setPen(kavuFont.qColor());
    // The baseline sits at top + 2 + ascent. Styled text is not shortened, only clipped at the
    // cell's edge.
    painter->drawText(x, rect.top() + 2 + metrics.ascent(), text);
    painter->restore();
}

// Fixed, non-clickable sections: the header only marks the current row, and a click on it does not
// select a row.
TBookGridIndicator::TBookGridIndicator(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
}

// Repaints only the two sections concerned, the old arrow's row and the new one. Any negative row
// means no arrow, and that side is not repainted.
void TBookGridIndicator::setCurrentRow(int row)
{
    if (m_current == row)
        return;
    const int old = m_current;
    m_current = row;
    if (old >= 0)
        updateSection(old);
    if (row >= 0)
        updateSection(row);
}

QSize TBookGridIndicator::sizeHint() const
{
    // The grid reads only the width. The base class would measure the captions of up to 200
    // sections for the height, after every filtered key.
    return QSize(14, defaultSectionSize());
}

// With colours off, Qt draws the section, and only the current row gets more on top. With colours
// on, every section gets the title colour and a right and a bottom line. The current row gets a
// filled triangle pointing right, 6 px wide and 9 px tall, centred in the section.
void TBookGridIndicator::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!SetupData.FontColor.CheckBox_Setup_DrawColor) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        if (logicalIndex != m_current)
            return;
    }
    painter->save();
    if (SetupData.FontColor.CheckBox_Setup_DrawColor)
        painter->fillRect(rect, kavuColor(kTitleColour));
    if (SetupData.FontColor.CheckBox_Setup_DrawColor) {
        painter->setPen(QColor(0xD5, 0xDB, 0xD6));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (logicalIndex == m_current) {
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect).center();
        QPainterPath arrow;
        arrow.moveTo(c.x() - 3, c.y() - 4.5);
        arrow.lineTo(c.x() + 3, c.y());
        arrow.lineTo(c.x() - 3, c.y() + 4.5);
        arrow.closeSubpath();
        painter->fillPath(arrow, QColor(0x3C, 0x46, 0x50));
    }
    painter->restore();
}
