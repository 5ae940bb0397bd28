/*
 * Declares the watermark edit and exposes its hint settings as Qt properties, so they can be read
 * and written by name through the meta-object system; each property maps to a getter here and a
 * setter in the source file. The alignment enum is registered with Q_ENUM so a property can carry
 * it as a named value. The field initialisers give a fresh edit a visible default hint, left
 * alignment, its own hint font and a hint that stays visible on focus; the constructor fills in
 * the font and the colour.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>

// A one-line edit that shows a grey hint while it is empty. The hint is only drawn: text() stays
// empty.
class TWUF_WatermarkEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Watermark READ watermark WRITE setWatermark)
    Q_PROPERTY(TWatermarkAlignment WatermarkAlignment READ watermarkAlignment WRITE setWatermarkAlignment)
    Q_PROPERTY(QFont WatermarkFont READ watermarkFont WRITE setWatermarkFont)
    Q_PROPERTY(QColor WatermarkFontColor READ watermarkFontColor WRITE setWatermarkFontColor)
    Q_PROPERTY(bool ParentFont2WatermarkFont READ parentFont2WatermarkFont WRITE setParentFont2WatermarkFont)
    Q_PROPERTY(bool WatermarkOnFocus READ watermarkOnFocus WRITE setWatermarkOnFocus)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    // paintEvent maps waCenter and waRight to centred and right alignment; every other value draws
    // on the left.
    enum TWatermarkAlignment
    {
        waLeft,
        waCenter,
        waRight
    };
    Q_ENUM(TWatermarkAlignment)

    explicit TWUF_WatermarkEdit(QWidget *parent = nullptr);

    QString watermark() const { return m_watermark; }
    void setWatermark(const QString &text);
    TWatermarkAlignment watermarkAlignment() const { return m_alignment; }
    void setWatermarkAlignment(TWatermarkAlignment alignment);
    QFont watermarkFont() const { return m_watermarkFont; }
    void setWatermarkFont(const QFont &font);
    QColor watermarkFontColor() const { return m_watermarkColor; }
    void setWatermarkFontColor(const QColor &color);
    bool parentFont2WatermarkFont() const { return m_parentFont; }
    void setParentFont2WatermarkFont(bool on);
    bool watermarkOnFocus() const { return m_watermarkOnFocus; }
    void setWatermarkOnFocus(bool on);

    // True while the hint would be drawn now.
    bool isWatermarkVisible() const;

    // A fixed string, which is why its property is declared CONSTANT and has no setter.
    QString version() const { return QStringLiteral("2024.03.29.2000"); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The default is not empty, so a new edit shows a hint before any setter is called.
    QString m_watermark = QStringLiteral("...");
    TWatermarkAlignment m_alignment = waLeft;
    QFont m_watermarkFont;
    QColor m_watermarkColor;
    // While true, paintEvent uses font() at paint time, so the hint follows later changes to the
    // widget font.
    bool m_parentFont = false;
    bool m_watermarkOnFocus = true;
    // Not a property. Only the focus handlers and setWatermarkOnFocus change it, and it starts
    // false, so an unfocused new edit shows the hint.
    bool m_suppressed = false;
};
