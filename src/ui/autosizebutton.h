#pragma once

#include <QEvent>
#include <QFontMetrics>
#include <QSize>
#include <QString>

// The caption-sized width shared by the auto-size check box and radio button. Base is the Qt
// button class; the two program classes add their properties on top.
template <typename Base> class TAutoSizeButton : public Base
{
public:
    explicit TAutoSizeButton(QWidget *parent) : Base(parent)
    {
        this->setCursor(Qt::PointingHandCursor);
        applyAutoWidth();
    }

    QString caption() const { return this->text(); }
    void setCaption(const QString &caption)
    {
        if (caption == this->text())
            return;
        this->setText(caption);
        if (m_autoSize)
            applyAutoWidth();
    }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on)
    {
        m_autoSize = on;
        if (on)
            applyAutoWidth();
        this->updateGeometry();
    }
    // Caption width + 28 for the indicator and its gap (never less than the style needs);
    // 15 for an empty caption.
    int autoWidth() const
    {
        if (this->text().isEmpty())
            return 15;
        return qMax(QFontMetrics(this->font()).horizontalAdvance(this->text()) + 28,
                    Base::sizeHint().width());
    }

    QString version() const { return QStringLiteral("2024.03.11.1234"); }

    QSize sizeHint() const override
    {
        const QSize hint = Base::sizeHint();
        return m_autoSize ? QSize(autoWidth(), hint.height()) : hint;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        Base::changeEvent(event);
        if (event->type() == QEvent::FontChange && m_autoSize)
            applyAutoWidth();
    }

private:
    void applyAutoWidth()
    {
        this->resize(autoWidth(), qMax(this->height(), Base::sizeHint().height()));
        this->updateGeometry();
    }

    bool m_autoSize = true;
};
