/*
 * Routes yes/no, yes/no/cancel and text questions through one shared state guarded by a mutex, so
 * tests can script them. Each question first takes the next queued answer. If none is queued, it
 * gives the fallback in non-interactive mode; otherwise it shows a real dialog. Whichever way it
 * is answered, it is appended to the asked records. Message boxes report what they show through
 * recordShownMessage. reset clears everything, and clearRecords only the records.
 */
#include "ui/dialogseam.h"

#include <QInputDialog>
#include <QMutex>
#include <QMutexLocker>
#include <QQueue>

namespace {

struct TextAnswer
{
    QString text;
    bool ok;
};

struct SeamState
{
    QMutex mutex;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<TextAnswer> textAnswers;
    QList<DialogSeam::ShownMessage> shown;
    QList<DialogSeam::AskedQuestion> asked;
    bool nonInteractive = false;
};

SeamState &state()
{
    // A function-local static is built on first use, and C++ makes that initialisation
    // thread-safe.
    static SeamState s;
    return s;
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton fallback)
{
    SeamState &s = state();
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool answered = false;
    {
        QMutexLocker lock(&s.mutex);
        if (!s.answers.isEmpty()) {
            answer = s.answers.dequeue();
            answered = true;
        } else if (s.nonInteractive) {
            answer = fallback;
            answered = true;
        }
    }
    if (!answered) {
        QMessageBox box(icon, caption, text, buttons, parent);
        box.setDefaultButton(fallback);
        // Enter and Esc both pick the fallback, No or Cancel.
        box.setEscapeButton(fallback);
        answer = QMessageBox::StandardButton(box.exec());
        // Closing the dialog by its frame counts as the safe choice.
        if (!(buttons & answer))
            answer = fallback;
    }
    QMutexLocker lock(&s.mutex);
    // Example: after setNextAnswer(QMessageBox::Yes), askYesNo returns Yes without showing a box
    // and records Yes with No as its default button.
    s.asked.append({caption, text, answer, fallback});
    return answer;
}

} // namespace

QMessageBox::StandardButton askYesNo(QWidget *parent, const QString &caption, const QString &text,
                                     QMessageBox::Icon icon)
{
    return ask(parent, caption, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

QMessageBox::StandardButton askYesNoCancel(QWidget *parent, const QString &caption, const QString &text,
                                           QMessageBox::Icon icon)
{
    return ask(parent, caption, text, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel);
}

QString askText(QWidget *parent, const QString &title, const QString &prompt, const QString &preset, bool *ok)
{
    SeamState &s = state();
    {
        QMutexLocker lock(&s.mutex);
        // A queued text answer is used even in non-interactive mode. With an empty queue there,
        // the prompt counts as cancelled: *ok is false and an empty string is returned.
        if (!s.textAnswers.isEmpty() || s.nonInteractive) {
            const TextAnswer answer =
                s.textAnswers.isEmpty() ? TextAnswer{QString(), false} : s.textAnswers.dequeue();
            // Text prompts record only Ok or Cancel, and their default button stays NoButton.
            s.asked.append({title, prompt, answer.ok ? QMessageBox::Ok : QMessageBox::Cancel});
            if (ok)
                *ok = answer.ok;
            return answer.ok ? answer.text : QString();
        }
    }
    bool accepted = false;
    // The preset fills the field; a cancelled dialog returns an empty string whatever was typed.
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &accepted);
    QMutexLocker lock(&s.mutex);
    s.asked.append({title, prompt, accepted ? QMessageBox::Ok : QMessageBox::Cancel});
    if (ok)
        *ok = accepted;
    return accepted ? text : QString();
}

namespace DialogSeam {

void setNextAnswer(QMessageBox::StandardButton answer)
{
    QMutexLocker lock(&state().mutex);
    state().answers.enqueue(answer);
}

void setNextTextAnswer(const QString &text, bool ok)
{
    QMutexLocker lock(&state().mutex);
    state().textAnswers.enqueue({text, ok});
}

void setNonInteractive(bool on)
{
    QMutexLocker lock(&state().mutex);
    state().nonInteractive = on;
}

bool isNonInteractive()
{
    QMutexLocker lock(&state().mutex);
    return state().nonInteractive;
}

QList<ShownMessage> shownMessages()
{
    QMutexLocker lock(&state().mutex);
    return state().shown;
}

QList<AskedQuestion> askedQuestions()
{
    QMutexLocker lock(&state().mutex);
    return state().asked;
}

void clearRecords()
{
    QMutexLocker lock(&state().mutex);
    state().shown.clear();
    state().asked.clear();
}

void reset()
{
    QMutexLocker lock(&state().mutex);
    state().answers.clear();
    state().textAnswers.clear();
    state().shown.clear();
    state().asked.clear();
    state().nonInteractive = false;
}

void recordShownMessage(const ShownMessage &message)
{
    QMutexLocker lock(&state().mutex);
    state().shown.append(message);
}

} // namespace DialogSeam
