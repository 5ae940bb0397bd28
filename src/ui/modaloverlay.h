#pragma once

#include <QColor>
#include <QWidget>

class QDialog;

struct TModalOverlay
{
    QDialog *Dialog = nullptr;
    QWidget *Owner = nullptr; // none covers the whole screen
    bool Enabled = true;
    bool CenterOnMainForm = true;
    int Alpha = 192; // 1 .. 255
    int Color = 0;   // 0x00BBGGRR
    bool FadeIn = true;
    int FadeInDelay = 20; // milliseconds per step
    bool FadeOut = true;
    int FadeOutDelay = 20;
};

TModalOverlay MakeModalOverlay(bool enabled, bool centerOnMainForm, int alpha, int color, bool fadeIn,
                               int fadeInDelay, bool fadeOut, int fadeOutDelay);
// Shows the dialog modally over a dimmed owner and returns its result.
int ShowModalDimmed(const TModalOverlay &options);

// The translucent sheet laid over the owner while a dialog is open.
class ModalOverlayWidget : public QWidget
{
    Q_OBJECT
public:
    ModalOverlayWidget(QWidget *owner, const QColor &color);

    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_owner;
    QColor m_color;
    int m_opacity = 255;
};
