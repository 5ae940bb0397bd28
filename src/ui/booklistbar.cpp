#include "ui/booklistbar.h"

#include <algorithm>

#include "ui/icons.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kIconSize = 28;
constexpr int kTileWidth = 74;
constexpr int kTileHeight = 58;

QPixmap navPicture(const QString &name, bool hover)
{
    const QString path = navIconPath(name, hover);
    if (path.isEmpty())
        return {};
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(path).pixmap(QSize(kIconSize, kIconSize), ratio);
}

// The ticker is for captions that do not fit the tile; a caption that fits stays still, so that
// hovering "Buch +" does not turn it into "ch + Bu".
class TickerOnlyWhenClipped : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter) {
            if (auto *tile = qobject_cast<TWUF_ImageLabel *>(watched)) {
                const int textWidth = tile->SubLabel()->fontMetrics().horizontalAdvance(tile->LabelCaption());
                tile->setMarqueeOnHover(textWidth > tile->width() - 4);
            }
        }
        return false;
    }
};
} // namespace

TWUF_ImageLabel *createNavigationLabel(const QString &name, QWidget *parent)
{
    auto *label = new TWUF_ImageLabel(parent);
    label->setObjectName(name);
    const QPixmap leave = navPicture(name, false);
    const QPixmap hover = navPicture(name, true);
    label->setPictureDefault(leave);
    label->setPictureLeave(leave);
    label->setPictureHover(hover);
    // The control's own caption size suits big tiles; the bars carry many small ones.
    QFont captionFont = label->SubLabel()->font();
    captionFont.setPointSizeF(8.5);
    label->SubLabel()->setFont(captionFont);
    label->setFixedSize(kTileWidth, kTileHeight);
    label->setToolTipDuration(-1);
    label->installEventFilter(new TickerOnlyWhenClipped(label));
    return label;
}

TNavigationBar::TNavigationBar(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void TNavigationBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent(0x38, 0x8e, 0x3c);
    // A hairline under the bar separates it from the page.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    for (auto *tile : findChildren<TWUF_ImageLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!tile->isVisible() || !tile->lockHover())
            continue;
        const QRectF box = QRectF(tile->geometry()).adjusted(2, 1, -2, -1);
        QColor fill = accent;
        fill.setAlpha(28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 6, 6);
        painter.setBrush(accent);
        painter.drawRoundedRect(QRectF(box.left() + 10, box.bottom() - 3, box.width() - 20, 3), 1.5, 1.5);
    }
}

TBookListBar::TBookListBar(QWidget *parent) : TNavigationBar(parent)
{
    setObjectName(QStringLiteral("Panel_Dummy_Navigation"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(2);

    m_counter = new TWUF_HTMLLabel(this);
    m_counter->setObjectName(QStringLiteral("WUF_HTMLLabel_books_count"));
    m_counter->setTextAlignment(TWUF_HTMLLabel::taLeft);
    m_counter->setMinimumWidth(150);
    m_counter->setHTMLText(QString());
    layout->addWidget(m_counter);

    // Hidden state of the filter label; the book list switches it and keeps it in the settings.
    m_filterShow = new QCheckBox(this);
    m_filterShow->setObjectName(QStringLiteral("CheckBox_Nav_Filter_Show"));
    m_filterShow->hide();

    const QStringList actionNames = {
        QStringLiteral("WUF_ImageLabel_Nav_Filter_Show"), QStringLiteral("WUF_ImageLabel_Nav_Borrow"),
        QStringLiteral("WUF_ImageLabel_Nav_Retrieve"), QStringLiteral("WUF_ImageLabel_Nav_Print")};
    const QStringList moveNames = {
        QStringLiteral("WUF_ImageLabel_Nav_GoFirst"), QStringLiteral("WUF_ImageLabel_Nav_GoPrev10"),
        QStringLiteral("WUF_ImageLabel_Nav_GoNext10"), QStringLiteral("WUF_ImageLabel_Nav_GoLast")};
    layout->addSpacing(12);
    for (const QString &name : actionNames) {
        auto *label = createNavigationLabel(name, this);
        layout->addWidget(label);
        m_labels.append(label);
    }
    layout->addStretch(1);
    for (const QString &name : moveNames) {
        auto *label = createNavigationLabel(name, this);
        layout->addWidget(label);
        m_labels.append(label);
    }
}

void TBookListBar::resizeEvent(QResizeEvent *event)
{
    TNavigationBar::resizeEvent(event);
    // The room for the counter changed with the window.
    if (!m_counterWidest.isEmpty()) {
        fitCounter();
        m_counter->setHTMLText(m_counterHtml);
    }
}

void TBookListBar::setCounterText(const QString &html, const QString &widest)
{
    // Measured again only when the largest numbers, the font or (resizeEvent) the room change, not
    // at every move through the list.
    const bool refit = widest != m_counterWidest || m_counter->font().pointSizeF() != m_counterShownSize;
    m_counterHtml = html;
    m_counterWidest = widest;
    if (refit)
        fitCounter();
    m_counter->setHTMLText(html);
}

void TBookListBar::fitCounter()
{
    m_counter->setHTMLText(m_counterWidest);
    // The room the labels leave; a very large catalogue in a small window gets a smaller counter
    // rather than one that runs under the filter label.
    const int others = layout()->minimumSize().width() - m_counter->minimumWidth();
    const int room = std::max(150, width() - others);
    QFont font = m_counter->font();
    // A size this bar did not set came from outside (the label's own, a setting): it is the full size.
    if (font.pointSizeF() != m_counterShownSize)
        m_counterFullSize = font.pointSizeF();
    font.setPointSizeF(m_counterFullSize);
    m_counter->setFont(font);
    int need = m_counter->sizeHint().width() + 4;
    if (need > room) {
        font.setPointSizeF(std::max(m_counterFullSize * 0.6, m_counterFullSize * room / need));
        m_counter->setFont(font);
        need = std::min(room, m_counter->sizeHint().width() + 4);
    }
    m_counterShownSize = font.pointSizeF();
    const int minimum = std::max(150, need);
    if (m_counter->minimumWidth() != minimum)
        m_counter->setMinimumWidth(minimum);
}

TWUF_ImageLabel *TBookListBar::label(const QString &name) const
{
    for (TWUF_ImageLabel *label : m_labels) {
        if (label->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return label;
    }
    return nullptr;
}
