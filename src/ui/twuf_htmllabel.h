#pragma once

#include "features/markup/htmlmarkup.h"

#include <QColor>
#include <QWidget>

// A light text control that draws the program's small markup (see htmlmarkup.h). Transparent:
// it never paints a background, the parent shows through. Nothing wraps; what does not fit is
// clipped at the edges.
class TWUF_HTMLLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString HTMLText READ HTMLText WRITE setHTMLText)
    Q_PROPERTY(TTextAlignment TextAlignment READ textAlignment WRITE setTextAlignment)
    Q_PROPERTY(TTextvAlignment TextvAlignment READ textvAlignment WRITE setTextvAlignment)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    enum TTextAlignment
    {
        taLeft,
        taRight,
        taCenter
    };
    Q_ENUM(TTextAlignment)
    enum TTextvAlignment
    {
        tvaTop,
        tvaMiddle,
        tvaBottom
    };
    Q_ENUM(TTextvAlignment)

    explicit TWUF_HTMLLabel(QWidget *parent = nullptr);

    QString HTMLText() const { return m_htmlText; }
    void setHTMLText(const QString &text);
    // True once HTMLText was assigned; before that the label shows its own object name.
    bool isUserDefined() const { return m_userDefined; }

    // The base font is the widget font; its colour is kept beside it.
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    TTextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(TTextAlignment alignment);
    TTextvAlignment textvAlignment() const { return m_textvAlignment; }
    void setTextvAlignment(TTextvAlignment alignment);

    QString version() const { return QStringLiteral("2024.03.29.2318"); }

    // The measured block: widest line and the sum of the line heights.
    QSize contentSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString shownText() const;
    QColor pieceColor(bool hasColor, int color) const;

    QString m_htmlText;
    bool m_userDefined = false;
    bool m_pressed = false;
    QColor m_fontColor;
    TTextAlignment m_textAlignment = taCenter;
    TTextvAlignment m_textvAlignment = tvaMiddle;
};
