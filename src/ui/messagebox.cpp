/*
 * Runs the single reusable message box. It lays out a caption, a message label, a countdown bar
 * and an OK button, sizes the window to the message, and shows it modally over a dimmed main
 * window through ShowModalDimmed. Requests can arrive while a box is open, either from code inside
 * its modal loop or from workers through ShowMessageBox_Thread. Those requests wait in m_pending
 * and are shown in order once the open box closes. m_presenting marks the open period, and
 * m_staged holds texts set during it. An optional auto-hide countdown, started in showEvent,
 * closes the box after the configured number of seconds.
 */
#include "ui/messagebox.h"

#include "base/kavuclock.h"

#include "base/appstate.h"
#include "base/kavucolor.h"
#include "ui/dialogcaptionbar.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_progressbar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {

// 60 countdown steps per second.
constexpr int StepsPerSecond = 60;

// Size used for short messages. fitToMessage only grows from here, then bounds the result by the
// screen's available area.
constexpr int DefaultWidth = 384;
constexpr int DefaultHeight = 261;
// Room left and right of the longest message line.
constexpr int MessagePadding = 24;

// Becomes null if the box is ever destroyed, so instance() then builds a new one.
QPointer<TForm_MessageBox> s_instance;

} // namespace

TForm_MessageBox *TForm_MessageBox::instance()
{
    // The box is a widget, so it is created and used only on the user-interface thread; workers go
    // through ShowMessageBox_Thread instead.
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    if (!s_instance)
        s_instance = new TForm_MessageBox(MainForm());
    return s_instance;
}

TForm_MessageBox::TForm_MessageBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_MessageBox"));
    resize(DefaultWidth, DefaultHeight);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(21);
    setFont(font);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_main = new QFrame(this);
    m_main->setObjectName(QStringLiteral("Panel_MessageBox_Main"));
    m_main->setFrameShape(QFrame::Box);
    outer->addWidget(m_main);

    auto *layout = new QVBoxLayout(m_main);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_caption = new TDialogCaptionBar(m_main);
    m_caption->setObjectName(QStringLiteral("Panel_MessageBox_Caption"));
    // The message box keeps its caption in the box's own plain font.
    m_caption->setFont(font);
    layout->addWidget(m_caption);

    m_message = new TWUF_HTMLLabel(m_main);
    m_message->setObjectName(QStringLiteral("WUF_HTMLLabel_MessageBox"));
    m_message->setHTMLText(QString());
    // Stretch factor 1 gives the message label all extra height when fitToMessage enlarges the
    // box.
    layout->addWidget(m_message, 1);

    m_progress = new TWUF_ProgressBar(m_main);
    m_progress->setObjectName(QStringLiteral("WUF_Progressbar1"));
    m_progress->setTextDisplayMode(TProgressLayout::dmPercentage);
    m_progress->setTextPostFix(QStringLiteral(" %"));
    m_progress->setTextColor(Qt::gray);
    m_progress->setColor(QColor(0xFF, 0xFB, 0xF0));
    m_progress->setProgressRahmenWidth(0);
    m_progress->setMin(0);
    m_progress->setFixedHeight(17);
    layout->addWidget(m_progress);

    m_buttons = new QFrame(m_main);
    m_buttons->setObjectName(QStringLiteral("Panel_MessageBox_Buttons"));
    auto *buttonLayout = new QHBoxLayout(m_buttons);
    buttonLayout->setContentsMargins(8, 6, 8, 6);
    m_ok = new QPushButton(m_buttons);
    m_ok->setObjectName(QStringLiteral("Panel_MessageBox_Buttons_OK"));
    m_ok->setCursor(Qt::PointingHandCursor);
    // As the default button it accepts on Enter, and accepting ends the modal exec in
    // ShowModalDimmed.
    m_ok->setDefault(true);
    m_ok->setMinimumWidth(120);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_ok);
    buttonLayout->addStretch();
    layout->addWidget(m_buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setParent(this);
    m_timer.setTimerType(Qt::PreciseTimer);
    // 1000 / 60 is 16 ms in integer arithmetic. The exact rate does not change when the box
    // closes, because countdownTick derives progress from m_clock.
    m_timer.setInterval(1000 / StepsPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &TForm_MessageBox::countdownTick);

    ClearDummyPanels(this);
    // The button starts without text; callers supply it as the third element of
    // SetCombinedProperty or through MessageBox_Button_OK.
    m_ok->setText(QString());
}

QString TForm_MessageBox::messageBoxCaption() const
{
    return m_caption->text();
}

void TForm_MessageBox::setMessageBoxCaption(const QString &text)
{
    m_caption->setText(text);
    setWindowTitle(text);
}

QString TForm_MessageBox::messageBoxMessage() const
{
    return m_message->HTMLText();
}

void TForm_MessageBox::setMessageBoxMessage(const QString &text)
{
    m_message->setHTMLText(text);
}

QString TForm_MessageBox::messageBoxButtonOK() const
{
    return m_ok->text();
}

void TForm_MessageBox::setMessageBoxButtonOK(const QString &text)
{
    m_ok->setText(text);
}

void TForm_MessageBox::SetCombinedProperty(const QStringList &texts)
{
    if (m_presenting) {
        // The open box keeps its own texts; these belong to the next request.
        if (m_staged.isEmpty())
            m_staged = {messageBoxCaption(), messageBoxMessage(), messageBoxButtonOK()};
        // Example: with nothing staged and texts {"Note"}, m_staged becomes {"Note", current
        // message, current button text}. A later call with three texts overwrites all three.
        for (int i = 0; i < qMin(3, int(texts.size())); ++i)
            m_staged[i] = texts.at(i);
        return;
    }
    // Outside a presentation each given element is applied at once; an empty list changes nothing.
    if (texts.size() > 0)
        setMessageBoxCaption(texts.at(0));
    if (texts.size() > 1)
        setMessageBoxMessage(texts.at(1));
    if (texts.size() > 2)
        setMessageBoxButtonOK(texts.at(2));
}

void TForm_MessageBox::ShowMessageBox()
{
    // m_presenting is true only while presentCurrent runs, so this call comes from inside the open
    // box's modal loop. The staged texts, or else the open box's own, join the queue behind every
    // earlier request.
    if (m_presenting) {
        const QStringList texts =
            m_staged.isEmpty() ? QStringList{messageBoxCaption(), messageBoxMessage(), messageBoxButtonOK()}
                               : m_staged;
        m_staged.clear();
        enqueue(texts);
        return;
    }
    // presentCurrent returns only after the box closed; anything queued meanwhile is shown next,
    // in order.
    presentCurrent();
    drainQueue();
}

void TForm_MessageBox::enqueue(const QStringList &texts)
{
    m_pending.enqueue(texts);
    // With no box open the request is shown immediately, so enqueue then blocks just as
    // ShowMessageBox does.
    if (!m_presenting)
        drainQueue();
}

void TForm_MessageBox::drainQueue()
{
    // Requests that arrive while a box is open wait here until it has been closed.
    while (!m_presenting && !m_pending.isEmpty()) {
        // m_presenting is false here, so SetCombinedProperty applies the texts directly instead of
        // staging them.
        SetCombinedProperty(m_pending.dequeue());
        presentCurrent();
    }
}

void TForm_MessageBox::presentCurrent()
{
    // Set before any event loop can run, so nested requests during the display are queued rather
    // than changing the open box.
    m_presenting = true;
    fitToMessage();
    DialogSeam::recordShownMessage({messageBoxCaption(), messageBoxMessage(), messageBoxButtonOK()});
    // The request is recorded before this check, so every request is recorded. In non-interactive
    // mode the box is never shown and the call returns at once.
    if (DialogSeam::isNonInteractive()) {
        m_presenting = false;
        return;
    }

    // The colour argument 0 is replaced on the next line by the palette's tooltip background, and
    // both fades are shortened to 5 ms per step.
    TModalOverlay overlay = MakeModalOverlay(true, true, 192, 0, true, 20, true, 20);
    overlay.Color = kavuColorValue(QApplication::palette().color(QPalette::ToolTipBase));
    overlay.FadeInDelay = 5;
    overlay.FadeOutDelay = 5;
    overlay.Dialog = this;
    overlay.Owner = MainForm();
    ShowModalDimmed(overlay);
    m_timer.stop();
    m_presenting = false;
}

void TForm_MessageBox::fitToMessage()
{
    // The message label never wraps, so a long line or many lines widen or heighten the box
    // instead of being cut off; short messages get the usual size back.
    QSize wanted(DefaultWidth, DefaultHeight);
    if (QLayout *inner = m_main->layout()) {
        // Ask the inner layout afresh: the hints cached for a hidden window belong to the previous
        // message, and the label's text width is asked directly for the same reason.
        inner->invalidate();
        const QSize hint = inner->sizeHint();
        // Example: a 500-pixel message line gives a text width of 548. With a layout hint of
        // 300×250 the box becomes 548×274, since 250 + 24 exceeds the default 261.
        const int textWidth = m_message->contentSize().width() + 2 * MessagePadding;
        wanted = wanted.expandedTo(QSize(qMax(hint.width(), textWidth), hint.height() + MessagePadding));
    }
    // The screen of the main window is used when there is one, else the box's own screen.
    if (const QScreen *screen = MainForm() ? MainForm()->screen() : this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

void TForm_MessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, not from exec; they leave the position
    // and a running countdown untouched.
    if (event->spontaneous())
        return;
    MoveIntoWorkArea(this);
    const TSetupData_General &general = SetupData.General;
    if (general.CheckBox_Setup_MessageBox_AutoHide) {
        // Example: 5 seconds gives 300 steps; a negative setting counts as 0.
        m_countdownSteps = qMax(0, general.SpinEdit_Setup_MessageBox_AutoHide) * StepsPerSecond;
        m_progress->setVisible(true);
        // The maximum is at least 1 so a zero-second countdown still has a valid range; such a box
        // closes on the first tick.
        m_progress->setMax(qMax(1, m_countdownSteps));
        m_progress->SetPosition(m_countdownSteps);
        m_clock.start();
        m_timer.start();
    } else {
        m_progress->setVisible(false);
        m_timer.stop();
    }
    DressDialogControls(this);
}

void TForm_MessageBox::countdownTick()
{
    // The remaining steps follow the clock, so the box closes after N seconds however often the
    // timer actually fires.
    const double scale = KavuClock::animationScale();
    // Elapsed milliseconds are divided by the animation scale and converted to steps. After 2500
    // ms at scale 1 that is 2500 × 60 / 1000 = 150 of 300; at scale 2 only 75. A scale of 0 or
    // less counts the whole countdown as elapsed.
    const qint64 elapsedSteps = scale > 0.0 ? qint64(double(m_clock.elapsed()) / scale) * StepsPerSecond / 1000
                                            : m_countdownSteps;
    const int remaining = int(qMax<qint64>(0, m_countdownSteps - elapsedSteps));
    m_progress->SetPosition(remaining);
    if (remaining <= 0) {
        m_timer.stop();
        accept();
    }
}

void TForm_MessageBox::done(int result)
{
    // Button, countdown and Escape all end in done, so the timer stops before the dialog hides.
    m_timer.stop();
    QDialog::done(result);
}

void TForm_MessageBox::hideEvent(QHideEvent *event)
{
    // Also stops the countdown when the window is hidden without going through done.
    m_timer.stop();
    QDialog::hideEvent(event);
}

void ShowMessageBox_Thread(const QStringList &texts)
{
    if (QThread::currentThread() == qApp->thread()) {
        TForm_MessageBox *box = TForm_MessageBox::instance();
        box->SetCombinedProperty(texts);
        box->ShowMessageBox();
        return;
    }
    // The worker does not touch the window: its texts go with the request.
    QMetaObject::invokeMethod(
        qApp, [texts]() { TForm_MessageBox::instance()->enqueue(texts); }, Qt::QueuedConnection);
}
