#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every modal question and every message box of the program passes through here, so that a
// test can answer questions in advance and read what would have been shown. The questions ask
// before something is deleted, overwritten or lost, so Enter picks the safe button (No, Cancel).

QMessageBox::StandardButton askYesNo(QWidget *parent, const QString &caption, const QString &text,
                                     QMessageBox::Icon icon = QMessageBox::Question);
QMessageBox::StandardButton askYesNoCancel(QWidget *parent, const QString &caption, const QString &text,
                                           QMessageBox::Icon icon = QMessageBox::Question);
// The one-line input dialog; *ok tells whether the user confirmed.
QString askText(QWidget *parent, const QString &title, const QString &prompt, const QString &preset,
                bool *ok);

namespace DialogSeam {

struct ShownMessage
{
    QString caption;
    QString message;
    QString button;
};

struct AskedQuestion
{
    QString caption;
    QString text;
    QMessageBox::StandardButton answer;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers used, in order, by the next questions instead of asking a person.
void setNextAnswer(QMessageBox::StandardButton answer);
void setNextTextAnswer(const QString &text, bool ok = true);
// Unanswered questions then return No (or Cancel), text prompts are cancelled, and message
// boxes are only recorded, never shown.
void setNonInteractive(bool on);
bool isNonInteractive();

QList<ShownMessage> shownMessages();
QList<AskedQuestion> askedQuestions();
void clearRecords();
// Clears queued answers, records and the non-interactive switch.
void reset();

// Called by the message box each time it shows a message.
void recordShownMessage(const ShownMessage &message);

} // namespace DialogSeam
