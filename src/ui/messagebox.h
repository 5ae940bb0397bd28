#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class TDialogCaptionBar;
class QFrame;
class QPushButton;
class TWUF_HTMLLabel;
class TWUF_ProgressBar;

// The program's one message box: caption bar, a message in the label markup, an optional
// countdown that closes it by itself, one button. Created once, reused for every message.
class TForm_MessageBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString MessageBox_Caption READ messageBoxCaption WRITE setMessageBoxCaption)
    Q_PROPERTY(QString MessageBox_Message READ messageBoxMessage WRITE setMessageBoxMessage)
    Q_PROPERTY(QString MessageBox_Button_OK READ messageBoxButtonOK WRITE setMessageBoxButtonOK)

public:
    // The instance for the run; created on first use (user-interface thread only).
    static TForm_MessageBox *instance();

    QString messageBoxCaption() const;
    void setMessageBoxCaption(const QString &text);
    QString messageBoxMessage() const;
    void setMessageBoxMessage(const QString &text);
    QString messageBoxButtonOK() const;
    void setMessageBoxButtonOK(const QString &text);

    // Caption, message and button text; missing elements leave their text as it is. While a box is
    // open the texts are kept for the next ShowMessageBox instead of changing the open box.
    void SetCombinedProperty(const QStringList &texts);

    // Shows the box modally with its current texts (user-interface thread); returns after it
    // closed. A box that is already open queues the texts instead.
    void ShowMessageBox();
    // Queues a request with its own texts; shown after every earlier one.
    void enqueue(const QStringList &texts);
    bool isPresenting() const { return m_presenting; }
    int pendingCount() const { return int(m_pending.size()); }

    TWUF_HTMLLabel *messageLabel() const { return m_message; }
    TWUF_ProgressBar *countdownBar() const { return m_progress; }
    QTimer *countdownTimer() { return &m_timer; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    explicit TForm_MessageBox(QWidget *parent = nullptr);
    void presentCurrent();
    void fitToMessage();
    void drainQueue();
    void countdownTick();

    QFrame *m_main = nullptr;
    TDialogCaptionBar *m_caption = nullptr;
    TWUF_HTMLLabel *m_message = nullptr;
    TWUF_ProgressBar *m_progress = nullptr;
    QFrame *m_buttons = nullptr;
    QPushButton *m_ok = nullptr;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_countdownSteps = 0;
    bool m_presenting = false;
    QQueue<QStringList> m_pending;
    QStringList m_staged;
};

// Shows a message from any thread. On the user-interface thread the box is shown at once (the
// caller continues after it closed); from a worker the texts travel with the request to the
// user-interface thread and the worker continues at once. Requests are shown in arrival order.
void ShowMessageBox_Thread(const QStringList &texts = QStringList());
