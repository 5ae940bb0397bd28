#pragma once

#include <QCheckBox>

// A check box that sets its own width from its caption, so captions of any language
// are neither cut nor followed by a large gap.
class TWUF_AutoSizeCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    explicit TWUF_AutoSizeCheckBox(QWidget *parent = nullptr);
    explicit TWUF_AutoSizeCheckBox(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Caption width + 28 for the indicator and its gap (never less than the style needs);
    // 15 for an empty caption.
    int autoWidth() const;

    QString version() const { return QStringLiteral("2024.03.11.1234"); }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyAutoWidth();

    bool m_autoSize = true;
};
