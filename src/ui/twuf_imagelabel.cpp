/*
 * Builds a clickable tile from two children, a self-painting picture widget and a QLabel caption,
 * and docks them inside the tile by their TAlign values. Mouse events from both children pass
 * through the tile's event filter. It turns enter and leave into picture switching, ticker start
 * and stop and the mouseEntered and mouseLeft signals, and turns left releases and double clicks
 * into clicked and doubleClicked. The ticker is a QTimer that calls MarqueeStep, which rotates
 * m_tickerText through the caption; StopMarquee can put the whole caption back. Caption alignment
 * is worked out again after each text change and each layout, since both change whether the text
 * fits.
 */
#include "ui/twuf_imagelabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// The least height given to a caption docked at the top or bottom, in pixels, even when its own
// size hint is smaller.
constexpr int kLabelHeight = 25;
// Pixels kept free between a docked caption and the space left for the picture.
constexpr int kLabelGap = 8;
} // namespace

// The picture child: draws its picture centred, scaled down smoothly when the tile is smaller,
// and greyed while the tile is disabled.
class TWUF_ImageLabelPicture : public QWidget
{
public:
    explicit TWUF_ImageLabelPicture(QWidget *parent) : QWidget(parent) {}

    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }
    QPixmap picture() const { return m_picture; }
    QSize sizeHint() const override
    {
        // A null picture still asks for 48×48, so an empty tile keeps room for it; otherwise it
        // asks for the picture's size in device-independent pixels, so a high-DPI pixmap is not
        // doubled.
        return m_picture.isNull() ? QSize(48, 48) : m_picture.deviceIndependentSize().toSize();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = m_picture.deviceIndependentSize();
        // Only shrinks: a picture smaller than the child keeps its own size. For example, a 96×48
        // picture in a 64×56 child scales to 64×32 and is drawn at (0, 12).
        if (size.width() > width() || size.height() > height())
            size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
        if (isEnabled()) {
            painter.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
        } else {
            QStyleOption option;
            option.initFrom(this);
            // The greyed look is made by the style from the same pixmap, again on each paint.
            const QPixmap grey = style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
            painter.drawPixmap(target, grey, QRectF(grey.rect()));
        }
    }

private:
    QPixmap m_picture;
};

TWUF_ImageLabel::TWUF_ImageLabel(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);

    m_image = new TWUF_ImageLabelPicture(this);
    m_image->setObjectName(QStringLiteral("SubImage"));
    // The tile filters the picture's events so that enter, leave and clicks over it reach the
    // tile's logic before the child handles them.
    m_image->installEventFilter(this);

    // LabelCaption returns this placeholder until a caption is stored.
    m_label = new QLabel(QStringLiteral("..."), this);
    m_label->setObjectName(QStringLiteral("SubLabel"));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont captionFont = m_label->font();
    captionFont.setPointSize(14);
    m_label->setFont(captionFont);
    m_label->installEventFilter(this);

    // 225 ms per ticker step by default; the MarqueeIntervall property reads and writes this same
    // interval.
    m_marqueeTimer.setInterval(225);
    connect(&m_marqueeTimer, &QTimer::timeout, this, &TWUF_ImageLabel::MarqueeStep);

    // Same as sizeHint, so a tile outside a layout starts at 64×89.
    resize(64, 89);
}

QWidget *TWUF_ImageLabel::SubImage() const
{
    return m_image;
}

QPixmap TWUF_ImageLabel::shownPicture() const
{
    return m_image->picture();
}

void TWUF_ImageLabel::showPicture(const QPixmap &picture)
{
    m_image->setPicture(picture);
    update();
}

void TWUF_ImageLabel::setPictureDefault(const QPixmap &picture)
{
    m_pictureDefault = picture;
    // Unlike the hover and leave setters, a new default picture is shown at once, whatever state
    // the tile is in.
    showPicture(m_pictureDefault);
    updateGeometry();
}

void TWUF_ImageLabel::setImageAlign(TAlign align)
{
    m_imageAlign = align;
    layoutChildren();
    update();
}

void TWUF_ImageLabel::setLabelAlign(TAlign align)
{
    m_labelAlign = align;
    layoutChildren();
    update();
}

QString TWUF_ImageLabel::LabelCaption() const
{
    // Reading the caption also stores it as the ticker text, which is why m_tickerText is mutable;
    // text the program put on SubLabel directly becomes the ticker text once it is read here.
    const QString caption = m_labelCaption.isEmpty() ? m_label->text() : m_labelCaption;
    m_tickerText = caption;
    return caption;
}

void TWUF_ImageLabel::setLabelCaption(const QString &caption)
{
    // An unchanged caption returns early, so the shown text stays as it is, even in the middle of
    // a rotation.
    if (caption == m_labelCaption)
        return;
    m_labelCaption = caption;
    setCaptionText(caption);
    m_tickerText = caption;
    updateGeometry();
    update();
}

void TWUF_ImageLabel::ToggleToDefault()
{
    showPicture(m_pictureDefault);
}

void TWUF_ImageLabel::ToggleToHover()
{
    showPicture(m_pictureHover);
}

void TWUF_ImageLabel::ToggleToLeave()
{
    showPicture(m_pictureLeave);
}

void TWUF_ImageLabel::ToggleHoverLeaveImageLabelOff()
{
    m_hoverLeaveImage = false;
    m_hoverLeaveLabel = false;
}

void TWUF_ImageLabel::ToggleHoverLeaveImageLabelOn()
{
    m_hoverLeaveImage = true;
    m_hoverLeaveLabel = true;
}

void TWUF_ImageLabel::ToggleLockHoverOff()
{
    m_lockHover = false;
}

void TWUF_ImageLabel::ToggleLockHoverOn()
{
    m_lockHover = true;
}

void TWUF_ImageLabel::StartMarquee()
{
    // Starting does not reset m_marqueePosition, so a restarted ticker carries on from the step
    // where it stopped.
    m_marqueeTimer.start();
}

void TWUF_ImageLabel::StopMarquee()
{
    m_marqueeTimer.stop();
    // With restore on, the full caption comes back; with it off, the rotated text stays as the
    // last step left it.
    if (m_marqueeRestoreOnLeave && !m_tickerText.isEmpty())
        setCaptionText(m_tickerText);
}

void TWUF_ImageLabel::MarqueeStep()
{
    const QString &t = m_tickerText;
    if (t.isEmpty())
        return;
    const int p = m_marqueePosition;
    // Rotates left by p - 1 characters with a space at the seam. For "abc": p 1 gives "abc ", p 2
    // gives "bc a", p 3 gives "c ab".
    setCaptionText(t.mid(p - 1) + QLatin1Char(' ') + t.left(p - 1));
    ++m_marqueePosition;
    // Wraps after the last character, so a caption of n characters cycles through n shapes.
    if (m_marqueePosition > t.size())
        m_marqueePosition = 1;
}

// The lock only stops the picture switching; the ticker and the events still run.
void TWUF_ImageLabel::childEntered(bool switchPictures)
{
    if (!m_lockHover && switchPictures)
        showPicture(m_pictureHover);
    if (m_marqueeOnHover)
        StartMarquee();
    emit mouseEntered();
}

void TWUF_ImageLabel::childLeft(bool switchPictures)
{
    if (!m_lockHover && switchPictures)
        showPicture(m_pictureLeave);
    if (m_marqueeOnHover)
        StopMarquee();
    emit mouseLeft();
}

bool TWUF_ImageLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_image || watched == m_label) {
        // Each child has its own switch flag, so the pictures can follow hovering over the picture
        // but not over the caption, or the other way round.
        const bool switchPictures = watched == m_image ? m_hoverLeaveImage : m_hoverLeaveLabel;
        switch (event->type()) {
        case QEvent::Enter:
            // A disabled tile ignores enter and leave from its children, so neither the pictures
            // nor the ticker change while it is disabled.
            if (isEnabled())
                childEntered(switchPictures);
            break;
        case QEvent::Leave:
            if (isEnabled())
                childLeft(switchPictures);
            break;
        case QEvent::MouseButtonRelease: {
            // Handled here once: the tile must not see it again when the child passes it on.
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *child = static_cast<QWidget *>(watched);
            // The release point is mapped into tile coordinates. A press on the picture that is
            // released over the caption still counts as a click, while a release outside the tile
            // does not.
            if (mouse->button() == Qt::LeftButton &&
                rect().contains(child->mapTo(this, mouse->position().toPoint())))
                emit clicked();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                emit doubleClicked();
            // Any double click on a child is consumed, whatever the button; only the left one
            // emits.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The whole tile is the target, also the gap between picture and caption.
void TWUF_ImageLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press keeps it from going on to the parent, and this tile then receives
    // the matching release.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void TWUF_ImageLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the tile, after dragging away, is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void TWUF_ImageLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        QWidget::mouseDoubleClickEvent(event);
}

void TWUF_ImageLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Handlers the program connected run instead of the tile's own ticker start.
    if (isSignalConnected(QMetaMethod::fromSignal(&TWUF_ImageLabel::mouseEntered)))
        emit mouseEntered();
    else if (m_marqueeOnHover && isEnabled())
        StartMarquee();
}

void TWUF_ImageLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (isSignalConnected(QMetaMethod::fromSignal(&TWUF_ImageLabel::mouseLeft)))
        emit mouseLeft();
    else if (m_marqueeOnHover)
        StopMarquee();
}

void TWUF_ImageLabel::changeEvent(QEvent *event)
{
    // A running ticker is stopped on disabling; the children's leave events are ignored while the
    // tile is disabled, so they would not stop it.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_marqueeTimer.isActive())
        StopMarquee();
    QWidget::changeEvent(event);
}

void TWUF_ImageLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Docking depends on the tile size, so the children are placed again on each resize.
    layoutChildren();
}

// A caption wider than the tile starts at its left edge, so the ticker reads from the start
// instead of being cut on both sides.
void TWUF_ImageLabel::setCaptionText(const QString &text)
{
    m_label->setText(text);
    updateCaptionAlignment();
}

void TWUF_ImageLabel::updateCaptionAlignment()
{
    // Compares the text's pixel width with the caption child's current width, so it has to run
    // again after that child is resized.
    const bool fits = m_label->fontMetrics().horizontalAdvance(m_label->text()) <= m_label->width();
    m_label->setAlignment((fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

QSize TWUF_ImageLabel::sizeHint() const
{
    return {64, 89};
}

void TWUF_ImageLabel::layoutChildren()
{
    // free shrinks as each docked child takes a strip from its edge; what remains goes to an
    // alClient child.
    QRect free = rect();
    auto place = [&free](QWidget *child, TAlign align, int extent, int gap) {
        switch (align) {
        case alTop:
            child->setGeometry(free.left(), free.top() + gap, free.width(), extent);
            free.setTop(free.top() + gap + extent);
            break;
        case alBottom:
            // For alBottom the gap lies between the child and the rest; for alTop it lies above
            // the child, at the tile edge.
            child->setGeometry(free.left(), free.bottom() + 1 - extent, free.width(), extent);
            free.setBottom(free.bottom() - extent - gap);
            break;
        case alLeft:
            child->setGeometry(free.left(), free.top(), extent, free.height());
            free.setLeft(free.left() + extent + gap);
            break;
        case alRight:
            child->setGeometry(free.right() + 1 - extent, free.top(), extent, free.height());
            free.setRight(free.right() - extent - gap);
            break;
        case alClient:
        case alNone:
            break;
        }
    };
    // A caption docked at the top or bottom gets at least kLabelHeight; one docked left or right
    // gets its hinted width instead.
    const int labelExtent = qMax(kLabelHeight, m_label->sizeHint().height());
    const int labelWidth = m_label->sizeHint().width();
    const bool labelVertical = m_labelAlign == alTop || m_labelAlign == alBottom;
    const bool imageVertical = m_imageAlign == alTop || m_imageAlign == alBottom;
    // Docked children claim their edge before the client child takes the rest.
    place(m_label, m_labelAlign, labelVertical ? labelExtent : labelWidth, kLabelGap);
    place(m_image, m_imageAlign, imageVertical ? m_image->sizeHint().height() : m_image->sizeHint().width(),
          0);
    if (m_labelAlign == alClient)
        m_label->setGeometry(free);
    else if (m_labelAlign == alNone)
        m_label->setGeometry(QRect(QPoint(0, 0), m_label->sizeHint()));
    if (m_imageAlign == alClient)
        m_image->setGeometry(free);
    else if (m_imageAlign == alNone)
        m_image->setGeometry(QRect(QPoint(0, 0), m_image->sizeHint()));
    // When both are alClient they share one rectangle, and the caption, created later, lies over
    // the picture.
    if (m_imageAlign == alClient && m_labelAlign == alClient)
        m_label->setGeometry(free);
    // Runs last, because placing the caption may have changed its width.
    updateCaptionAlignment();
}
