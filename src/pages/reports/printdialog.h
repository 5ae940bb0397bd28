#pragma once

#include "ui/captionrow.h"

#include <QDialog>
#include <QList>

class QPushButton;
class TDialogCaptionBar;
class TWUF_HTMLLabel;

// The print dialog, created once at start: a caption bar that drags the window, a summary of what
// is about to be written, and OK and Cancel. The PDF export shows it first when the setting
// "Einstellungsdialog immer anzeigen" is on.
class TForm_Print : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Print(QWidget *parent = nullptr);

    static TForm_Print *instance();
    static QList<TCaptionRow> captionRows();

    // Shows the summary (HTML-label markup) and waits for OK or Cancel. In a test run without a
    // person it answers OK at once.
    bool confirm(const QString &caption, const QString &summary);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void Panel_Print_OKClick();
    void Panel_Print_CancelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDialogCaptionBar *m_caption = nullptr;
    TWUF_HTMLLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

QDialog *createPrintDialog(QWidget *parent);
