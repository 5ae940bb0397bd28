/*
 * Paints a progress bar by hand and keeps its settings in two plain structs: m_status for values
 * and texts, m_layout for colours, frame and text placement. Each setter stores its value and
 * calls update(), most only when the value changed, so all drawing happens in paintEvent.
 * paintEvent fills the background, draws the frame, fills the bar up to barWidth() and then draws
 * displayText(), in the font as set or shrunk to the bar's height. percent() and barWidth() round
 * halves to even and read only Position and Max.
 */
#include "ui/twuf_progressbar.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Halves go to the even neighbour, as the bar's figures are defined.
int roundHalfEven(double value)
{
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// The largest pixel size whose full line height (ascent + descent) still fits the height.
QFont fontWithCellHeight(QFont font, int cellHeight)
{
    // A zero or negative height leaves the font as given.
    if (cellHeight <= 0)
        return font;
    // Starts at the cell height in pixels and shrinks one pixel at a time, since a font's line
    // height is usually taller than its pixel size. It stops at 1 px even if that still does not
    // fit.
    int pixels = cellHeight;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cellHeight) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return font;
}

} // namespace

TWUF_ProgressBar::TWUF_ProgressBar(QWidget *parent) : QWidget(parent)
{
    // Taken from the palette once at construction; later palette changes do not reach it.
    m_layout.aTextColor = palette().color(QPalette::ButtonText);
    m_textFont = font();
    // With the default Position 50 and Max 100, this caption starts as "50".
    m_status.aText = QString::number(percent());
    // The text follows the bar's height, so layouts must not stretch it upwards.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(150, 17);
}

void TWUF_ProgressBar::setMin(int value)
{
    if (value == m_status.aMin)
        return;
    m_status.aMin = value;
    update();
}

void TWUF_ProgressBar::setMax(int value)
{
    if (value == m_status.aMax)
        return;
    m_status.aMax = value;
    update();
}

void TWUF_ProgressBar::SetPosition(int value)
{
    if (value == m_status.aPosition)
        return;
    // A value above Max is stored as Max: 120 with Max 100 stores 100.
    m_status.aPosition = qMin(value, m_status.aMax);
    update();
}

void TWUF_ProgressBar::StepIt()
{
    // Adds Step, 10 by default, so Position 50 becomes 60.
    StepBy(m_status.aStep);
}

void TWUF_ProgressBar::StepBy(int delta)
{
    // Capped at Max like SetPosition. A negative delta can take Position below Min, and the
    // repaint happens even when nothing changed.
    m_status.aPosition = qMin(m_status.aPosition + delta, m_status.aMax);
    update();
}

void TWUF_ProgressBar::setText(const QString &text)
{
    if (text == m_status.aText)
        return;
    m_status.aText = text;
    update();
}

void TWUF_ProgressBar::setTextPreFix(const QString &text)
{
    if (text == m_status.aTextPrefix)
        return;
    m_status.aTextPrefix = text;
    update();
}

void TWUF_ProgressBar::setTextPostFix(const QString &text)
{
    if (text == m_status.aTextPostfix)
        return;
    m_status.aTextPostfix = text;
    update();
}

void TWUF_ProgressBar::setTextAutoHeight(bool on)
{
    if (on == m_status.aAutoTextHeight)
        return;
    m_status.aAutoTextHeight = on;
    update();
}

void TWUF_ProgressBar::setTextColor(const QColor &color)
{
    if (color == m_layout.aTextColor)
        return;
    m_layout.aTextColor = color;
    update();
}

void TWUF_ProgressBar::setProgressColor(const QColor &color)
{
    if (color == m_layout.aProgressColor)
        return;
    m_layout.aProgressColor = color;
    update();
}

void TWUF_ProgressBar::setProgressRahmenColor(const QColor &color)
{
    if (color == m_layout.aProgressRahmenColor)
        return;
    m_layout.aProgressRahmenColor = color;
    update();
}

void TWUF_ProgressBar::setProgressRahmenWidth(int width)
{
    if (width == m_layout.aProgressRahmenWidth)
        return;
    m_layout.aProgressRahmenWidth = width;
    update();
}

void TWUF_ProgressBar::setTextHAlign(TTextHAlign align)
{
    if (align == m_layout.aTextHAlign)
        return;
    m_layout.aTextHAlign = align;
    update();
}

void TWUF_ProgressBar::setTextVAlign(TTextVAlign align)
{
    if (align == m_layout.aTextVAlign)
        return;
    m_layout.aTextVAlign = align;
    update();
}

void TWUF_ProgressBar::setTextDisplayMode(TTextDisplayMode mode)
{
    if (mode == m_layout.aTextDisplayMode)
        return;
    m_layout.aTextDisplayMode = mode;
    update();
}

void TWUF_ProgressBar::setTextFont(const QFont &font)
{
    // There is no equality check here, so every call repaints.
    m_textFont = font;
    update();
}

void TWUF_ProgressBar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

int TWUF_ProgressBar::percent() const
{
    // Max 0 would divide by zero: such a bar shows 0 %.
    if (m_status.aMax == 0)
        return 0;
    // Position 45 and Max 200 give 22.5, which rounds to 22. setMax does not clamp Position, so
    // lowering Max can give more than 100.
    return roundHalfEven(static_cast<double>(m_status.aPosition) / m_status.aMax * 100.0);
}

int TWUF_ProgressBar::barWidth() const
{
    // A width of 150 at 33 % gives 49.5, which rounds to 50.
    return roundHalfEven(width() / 100.0 * percent());
}

QString TWUF_ProgressBar::displayText() const
{
    QString value;
    switch (m_layout.aTextDisplayMode) {
    case TProgressLayout::dmPosition:
        value = QString::number(m_status.aPosition);
        break;
    case TProgressLayout::dmPercentage:
        value = QString::number(percent());
        break;
    case TProgressLayout::dmCaption:
        value = m_status.aText;
        break;
    case TProgressLayout::dmNone:
        break;
    }
    // An empty value, as with dmNone or an empty caption, hides the prefix and suffix too; with
    // the defaults the text reads "50 %".
    if (value.isEmpty())
        return {};
    return m_status.aTextPrefix + value + m_status.aTextPostfix;
}

void TWUF_ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The background covers the whole widget first; the frame, bar and text are drawn over it.
    painter.fillRect(rect(), m_color);

    const int frame = m_layout.aProgressRahmenWidth;
    if (frame > 0) {
        QPen pen(m_layout.aProgressRahmenColor, frame);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(m_color);
        if (frame == 1) {
            // With a 1 px pen this rectangle covers the outermost ring of pixels.
            painter.drawRect(QRect(0, 0, w - 1, h - 1));
        } else {
            // A wide frame is centred on the outline that starts one pixel inside the top left.
            const qreal half = frame / 2.0;
            // A 3 px frame on 150×17 puts the outline at (2, 2), 146×13.
            painter.drawRect(QRectF(1 + half - 0.5, 1 + half - 0.5, w - 2 - frame + 1, h - 2 - frame + 1));
        }
    }

    if (m_status.aPosition > 0) {
        // The bar keeps 2 px from each edge whenever a frame is drawn, whatever the frame's width.
        const int inset = frame > 0 ? 2 : 0;
        // barWidth 75 with a frame gives x 2 to 72 and y 2 to h - 3. A zero or negative percent
        // gives no positive width, so nothing is filled.
        const QRect bar(QPoint(inset, inset), QPoint(barWidth() - inset - 1, h - inset - 1));
        if (bar.width() > 0 && bar.height() > 0)
            painter.fillRect(bar, m_layout.aProgressColor);
    }

    const QString text = displayText();
    if (text.isEmpty())
        return;
    // Auto height fits the font to the full widget height, frame included.
    const QFont font = m_status.aAutoTextHeight ? fontWithCellHeight(m_textFont, h) : m_textFont;
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    int x = 0;
    switch (m_layout.aTextHAlign) {
    case TProgressLayout::halLeft:
        x = 0;
        break;
    case TProgressLayout::halCenter:
        // Uses integer halves: a width of 150 and a text 31 wide give x = 75 - 15 = 60.
        x = w / 2 - textWidth / 2;
        break;
    case TProgressLayout::halRight:
        x = w - textWidth;
        break;
    }
    int y = 0;
    switch (m_layout.aTextVAlign) {
    case TProgressLayout::valTop:
        y = 0;
        break;
    case TProgressLayout::valMiddle:
        y = h / 2 - textHeight / 2;
        break;
    case TProgressLayout::valBottom:
        y = h - textHeight;
        break;
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(isEnabled() ? m_layout.aTextColor
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // x and y are clamped at 0, so text wider or taller than the bar starts at the top left and is
    // clipped on the right or bottom. drawText takes a baseline, hence the added ascent.
    painter.drawText(QPoint(qMax(0, x), qMax(0, y) + metrics.ascent()), text);
}

void TWUF_ProgressBar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Emitted on every enter, after the base handling; nothing else in the bar reacts to hover.
    emit mouseEntered();
}

void TWUF_ProgressBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}
