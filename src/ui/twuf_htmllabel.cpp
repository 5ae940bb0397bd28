/*
 * Draws a small markup text as a label. ParseHtmlMarkup splits the shown text into lines of styled
 * pieces, and each piece's font is the widget font with its style applied. The same width and
 * height measures serve sizeHint and painting, so the block lands where it was measured. Until
 * setHTMLText is called, the label shows its object name, and a left press released inside the
 * widget emits clicked.
 */
#include "ui/twuf_htmllabel.h"

#include "base/kavucolor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

int lineWidth(const THtmlMarkupLine &line, const QFont &base)
{
    int width = 0;
    for (const THtmlMarkupPiece &piece : line.Pieces)
        width += QFontMetrics(piece.Style.applyTo(base)).horizontalAdvance(piece.Text);
    return width;
}

// The full line height (ascent + descent) in the style at the end of the line; measure and draw
// use the same figure so that the block is placed where it is drawn.
int lineHeight(const THtmlMarkupLine &line, const QFont &base)
{
    return QFontMetrics(line.EndStyle.applyTo(base)).height();
}

} // namespace

TWUF_HTMLLabel::TWUF_HTMLLabel(QWidget *parent) : QWidget(parent)
{
    // No opaque painting and no auto-filled background, so the parent shows through around the
    // text.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    QFont base = font();
    base.setPointSize(16);
    setFont(base);
    m_fontColor = palette().color(QPalette::WindowText);
    resize(200, 100);
}

void TWUF_HTMLLabel::setHTMLText(const QString &text)
{
    // The first assignment counts even when it is the empty text: the name must disappear.
    if (text == m_htmlText && m_userDefined)
        return;
    m_htmlText = text;
    m_userDefined = true;
    updateGeometry();
    update();
}

void TWUF_HTMLLabel::setFontColor(const QColor &color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

void TWUF_HTMLLabel::setTextAlignment(TTextAlignment alignment)
{
    if (alignment == m_textAlignment)
        return;
    m_textAlignment = alignment;
    update();
}

void TWUF_HTMLLabel::setTextvAlignment(TTextvAlignment alignment)
{
    if (alignment == m_textvAlignment)
        return;
    m_textvAlignment = alignment;
    update();
}

QString TWUF_HTMLLabel::shownText() const
{
    return m_userDefined ? m_htmlText : objectName();
}

QColor TWUF_HTMLLabel::pieceColor(bool hasColor, int color) const
{
    // A piece with its own colour converts it with kavuColor, and the others use m_fontColor. When
    // the label is disabled, every piece takes the palette's disabled text colour.
    QColor c = hasColor ? kavuColor(color) : m_fontColor;
    if (!isEnabled())
        c = palette().color(QPalette::Disabled, QPalette::WindowText);
    return c;
}

QSize TWUF_HTMLLabel::contentSize() const
{
    const QFont base = font();
    const QList<THtmlMarkupLine> lines = ParseHtmlMarkup(shownText(), THtmlMarkupStyle::fromFont(base));
    int width = 0;
    int height = 0;
    for (const THtmlMarkupLine &line : lines) {
        width = qMax(width, lineWidth(line, base));
        height += lineHeight(line, base);
    }
    return {width, height};
}

QSize TWUF_HTMLLabel::sizeHint() const
{
    // The hint is never smaller than 16 pixels wide and one line of the widget font high, even for
    // empty text.
    return contentSize().expandedTo(QSize(16, QFontMetrics(font()).height()));
}

QSize TWUF_HTMLLabel::minimumSizeHint() const
{
    return {16, QFontMetrics(font()).height()};
}

void TWUF_HTMLLabel::paintEvent(QPaintEvent *)
{
    const QFont base = font();
    const THtmlMarkupStyle baseStyle = THtmlMarkupStyle::fromFont(base);
    const QList<THtmlMarkupLine> lines = ParseHtmlMarkup(shownText(), baseStyle);
    if (lines.isEmpty())
        return;

    int blockHeight = 0;
    QList<int> widths;
    for (const THtmlMarkupLine &line : lines) {
        widths.append(lineWidth(line, base));
        blockHeight += lineHeight(line, base);
    }

    const int clientWidth = width();
    const int clientHeight = height();
    int y = 0;
    // Top starts at 0, middle centres the block, and bottom leaves 8 pixels below it. With a
    // height of 100 and a block of 40, middle gives y = 30; a block taller than the widget gets a
    // negative y.
    switch (m_textvAlignment) {
    case tvaTop:
        y = 0;
        break;
    case tvaMiddle:
        y = clientHeight / 2 - blockHeight / 2;
        break;
    case tvaBottom:
        y = clientHeight - blockHeight - 8;
        break;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < lines.size(); ++i) {
        const THtmlMarkupLine &line = lines.at(i);
        int x = 0;
        switch (m_textAlignment) {
        case taLeft:
            x = 0;
            break;
        case taRight:
            x = clientWidth - widths.at(i) - 8;
            break;
        case taCenter:
            x = (clientWidth - widths.at(i)) / 2;
            break;
        }
        for (const THtmlMarkupPiece &piece : line.Pieces) {
            const QFont font = piece.Style.applyTo(base);
            const QFontMetrics metrics(font);
            painter.setFont(font);
            painter.setPen(pieceColor(piece.HasColor, piece.Color));
            // Each piece's baseline sits its own ascent below the line top, so mixed sizes in one
            // line share their tops rather than a baseline.
            painter.drawText(QPoint(x, y + metrics.ascent()), piece.Text);
            x += metrics.horizontalAdvance(piece.Text);
        }
        y += lineHeight(line, base);
    }
}

void TWUF_HTMLLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TWUF_HTMLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left press recorded by mousePressEvent and a left release inside the
    // widget. The flag is cleared before the base handler runs, and clicked is emitted last.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TWUF_HTMLLabel::changeEvent(QEvent *event)
{
    // The size hint depends on the font, so a font change updates geometry as well as repainting.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
