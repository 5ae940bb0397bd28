/*
 * Holds the progress bar's state in two structs: TProgressStatus for range, position, step and
 * text pieces, and TProgressLayout for colours, frame and text placement. TProgressLayout is a
 * Q_GADGET, so its enums can serve as the types of the widget's Q_PROPERTYs, which the widget
 * takes over with using aliases. The widget owns one of each, reads them in paintEvent and exposes
 * them read-only through status() and layout(); all writes go through the setters.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The value side of the bar. Min is stored here, but percent() and barWidth() use only Position
// and Max.
struct TProgressStatus
{
    int aMin = 0;
    int aMax = 100;
    // Starts half full, so a new bar shows 50 % before any position is set.
    int aPosition = 50;
    // The amount StepIt adds.
    int aStep = 10;
    QString aText;
    QString aTextPrefix;
    // The default suffix makes the percentage read "50 %"; it is appended in every mode that shows
    // a value.
    QString aTextPostfix = QStringLiteral(" %");
    // When true, the text font is shrunk on each paint to fit the bar's height.
    bool aAutoTextHeight = true;
};

struct TProgressLayout
{
    // Lets moc see the enums below so that Q_PROPERTY can use them.
    Q_GADGET
public:
    enum TTextHAlign
    {
        halLeft,
        halCenter,
        halRight
    };
    Q_ENUM(TTextHAlign)
    enum TTextVAlign
    {
        valTop,
        valMiddle,
        valBottom
    };
    Q_ENUM(TTextVAlign)
    enum TTextDisplayMode
    {
        dmPosition,
        dmPercentage,
        dmCaption,
        // Shows no text at all, prefix and suffix included.
        dmNone
    };
    Q_ENUM(TTextDisplayMode)

    QColor aTextColor;
    // Fill colour of the bar.
    QColor aProgressColor = QColor(0xA6, 0xCA, 0xF0);
    QColor aProgressRahmenColor = Qt::black;
    // Frame pen width in pixels; 0 or less draws no frame.
    int aProgressRahmenWidth = 1;
    TTextHAlign aTextHAlign = halCenter;
    TTextVAlign aTextVAlign = valMiddle;
    TTextDisplayMode aTextDisplayMode = dmPercentage;
};

// A self-painted progress bar with a text on top: the position, the percentage, a caption or
// nothing, between a prefix and a suffix.
class TWUF_ProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ min WRITE setMin)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(int Position READ position WRITE SetPosition)
    Q_PROPERTY(int Step READ step WRITE setStep)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString TextPreFix READ textPreFix WRITE setTextPreFix)
    Q_PROPERTY(QString TextPostFix READ textPostFix WRITE setTextPostFix)
    Q_PROPERTY(bool TextAutoHeight READ textAutoHeight WRITE setTextAutoHeight)
    Q_PROPERTY(QColor TextColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor ProgressColor READ progressColor WRITE setProgressColor)
    Q_PROPERTY(QColor ProgressRahmenColor READ progressRahmenColor WRITE setProgressRahmenColor)
    Q_PROPERTY(int ProgressRahmenWidth READ progressRahmenWidth WRITE setProgressRahmenWidth)
    Q_PROPERTY(TProgressLayout::TTextHAlign TextHAlign READ textHAlign WRITE setTextHAlign)
    Q_PROPERTY(TProgressLayout::TTextVAlign TextVAlign READ textVAlign WRITE setTextVAlign)
    Q_PROPERTY(
        TProgressLayout::TTextDisplayMode TextDisplayMode READ textDisplayMode WRITE setTextDisplayMode)
    Q_PROPERTY(QFont TextFont READ textFont WRITE setTextFont)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    using TTextHAlign = TProgressLayout::TTextHAlign;
    using TTextVAlign = TProgressLayout::TTextVAlign;
    using TTextDisplayMode = TProgressLayout::TTextDisplayMode;

    explicit TWUF_ProgressBar(QWidget *parent = nullptr);

    // References into the widget's own state: they stay valid as long as the widget does and show
    // later changes.
    const TProgressStatus &status() const { return m_status; }
    const TProgressLayout &layout() const { return m_layout; }

    int min() const { return m_status.aMin; }
    void setMin(int value);
    int max() const { return m_status.aMax; }
    void setMax(int value);
    int position() const { return m_status.aPosition; }
    // Capped at Max; there is no lower cap.
    void SetPosition(int value);
    int step() const { return m_status.aStep; }
    // No repaint, since Step only matters on the next StepIt.
    void setStep(int value) { m_status.aStep = value; }
    void StepIt();
    void StepBy(int delta);

    QString text() const { return m_status.aText; }
    void setText(const QString &text);
    QString textPreFix() const { return m_status.aTextPrefix; }
    void setTextPreFix(const QString &text);
    QString textPostFix() const { return m_status.aTextPostfix; }
    void setTextPostFix(const QString &text);
    bool textAutoHeight() const { return m_status.aAutoTextHeight; }
    void setTextAutoHeight(bool on);

    QColor textColor() const { return m_layout.aTextColor; }
    void setTextColor(const QColor &color);
    QColor progressColor() const { return m_layout.aProgressColor; }
    void setProgressColor(const QColor &color);
    QColor progressRahmenColor() const { return m_layout.aProgressRahmenColor; }
    void setProgressRahmenColor(const QColor &color);
    int progressRahmenWidth() const { return m_layout.aProgressRahmenWidth; }
    void setProgressRahmenWidth(int width);
    TTextHAlign textHAlign() const { return m_layout.aTextHAlign; }
    void setTextHAlign(TTextHAlign align);
    TTextVAlign textVAlign() const { return m_layout.aTextVAlign; }
    void setTextVAlign(TTextVAlign align);
    TTextDisplayMode textDisplayMode() const { return m_layout.aTextDisplayMode; }
    void setTextDisplayMode(TTextDisplayMode mode);
    QFont textFont() const { return m_textFont; }
    void setTextFont(const QFont &font);
    // The background colour of the control.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Position / Max × 100, rounded half to even; 0 while Max is 0.
    int percent() const;
    // The width of the filled part for the current client width.
    int barWidth() const;
    // Prefix + value + suffix as the current mode shows it; empty when nothing is shown.
    QString displayText() const;

    QString version() const { return QStringLiteral("2024.03.12.0648"); }

    // The same size the constructor sets; under the fixed vertical size policy, layouts keep this
    // height.
    QSize sizeHint() const override { return {150, 17}; }

signals:
    // Emitted on each enter and leave; the bar has no other hover behaviour.
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    TProgressStatus m_status;
    TProgressLayout m_layout;
    QFont m_textFont;
    // Background colour, painted over the whole widget before the frame, bar and text.
    QColor m_color = QColor(0xFF, 0xFB, 0xF0);
};
