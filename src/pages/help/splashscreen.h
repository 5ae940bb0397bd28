#pragma once

#include "ui/captionrow.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class TWUF_HTMLLabel;
class TWUF_ProgressBar;

// The splash screen shown while the program starts: one of three pictures, the program's name,
// author and version, and a progress bar that the start-up steps to its end. A click anywhere ends
// it at the next step.
class TForm_SplashScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
    static constexpr int kSteps = 45;

    explicit TForm_SplashScreen(QWidget *parent = nullptr);

    static QList<TCaptionRow> captionRows();

    TWUF_ProgressBar *progressBar() const { return m_bar; }
    // Index 0..2 of the stock picture chosen for this showing.
    int chosenPicture() const { return m_chosen; }
    QPixmap stockPicture(int index) const;

    // The start-up loop: while the bar is below its maximum, step it, repaint and wait
    // 10 + 0..224 milliseconds through wait (Delay by default).
    void runProgress(const std::function<void(int)> &wait = {});
    // A click on the picture, a label or the bar: the bar jumps to its end.
    void finishNow();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepare();
    void placeControls();

    QLabel *m_image = nullptr;
    QList<QLabel *> m_stock;
    TWUF_HTMLLabel *m_name = nullptr;
    TWUF_HTMLLabel *m_author = nullptr;
    TWUF_HTMLLabel *m_version = nullptr;
    TWUF_ProgressBar *m_bar = nullptr;
    int m_chosen = 0;
};
