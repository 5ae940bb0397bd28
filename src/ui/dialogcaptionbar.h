#pragma once

#include <QLabel>
#include <QPoint>

// The coloured caption bar of the program's borderless dialogs: shows the title and drags its
// window with the left button; the window is kept on the screen afterwards.
class TDialogCaptionBar : public QLabel
{
    Q_OBJECT
public:
    explicit TDialogCaptionBar(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_dragOffset;
    bool m_dragging = false;
};

// The OK/Cancel results the program's dialogs close with.
inline constexpr int kModalResultOK = 1;
inline constexpr int kModalResultCancel = 2;

class QPushButton;

// The OK and Cancel buttons at the foot of the program's own dialogs, right-aligned in the given
// panel, with the hand pointer and at least 120 × 32; OK is the default button.
struct TDialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};
TDialogButtons AddDialogButtonRow(QWidget *panel, const QString &okName, const QString &cancelName);

class QDialog;
class QFrame;
class QVBoxLayout;

// The boxed main panel of the program's own dialogs, filling the dialog, with the caption bar on
// top; the dialog's parts go into the returned layout below it.
struct TDialogFrame
{
    QFrame *main = nullptr;
    QVBoxLayout *layout = nullptr;
    TDialogCaptionBar *caption = nullptr;
};
TDialogFrame BuildDialogFrame(QDialog *dialog, const QString &mainName, const QString &captionName);
