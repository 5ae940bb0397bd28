#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

// Waits for a modal dialog and answers it. Dropping the object stops the wait, so an answer meant
// for one test never reaches the dialog of the next.
struct DialogAnswer
{
    bool seen = false;
    QTimer timer;
};

// Answers the next modal dialog of type T as soon as it is open: the action fills and closes it.
template <typename T>
[[nodiscard]] std::unique_ptr<DialogAnswer> answerNextDialog(std::function<void(T *)> action)
{
    auto answer = std::make_unique<DialogAnswer>();
    DialogAnswer *raw = answer.get();
    raw->timer.setInterval(10);
    QObject::connect(&raw->timer, &QTimer::timeout, [raw, action] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            raw->timer.stop();
            raw->seen = true;
            action(dialog);
        }
    });
    raw->timer.start();
    return answer;
}
