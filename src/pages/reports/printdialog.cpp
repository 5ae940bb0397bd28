/*
 * Provides the single print confirmation dialog. Both instance() and createPrintDialog get it
 * through SharedDialog with the same s_instance pointer. confirm fills the caption and the HTML
 * summary and runs the dialog modally. OK and Cancel end it with kModalResultOK or
 * kModalResultCancel, and confirm turns that into a bool. When DialogSeam reports a
 * non-interactive run, confirm answers true without showing anything.
 */
#include "pages/reports/printdialog.h"

#include "settings/programtexts.h"
#include "ui/captionapply.h"
#include "ui/dialogcaptionbar.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/twuf_htmllabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A QPointer, so it becomes null if the dialog is destroyed and SharedDialog can tell.
QPointer<TForm_Print> s_instance;

} // namespace

TForm_Print::TForm_Print(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form_Print"));
    setModal(true);
    resize(460, 300);

    const TDialogFrame frame = BuildDialogFrame(this, QStringLiteral("Panel_Dummy_Print_Main"), QStringLiteral("Panel_Print_Caption"));
    QFrame *main = frame.main;
    QVBoxLayout *layout = frame.layout;
    m_caption = frame.caption;

    m_summary = new TWUF_HTMLLabel(main);
    m_summary->setObjectName(QStringLiteral("WUF_HTMLLabel_Print_Summary"));
    m_summary->setContentsMargins(16, 12, 16, 12);
    m_summary->setMinimumHeight(160);
    layout->addWidget(m_summary, 1);

    auto *buttons = new QFrame(main);
    buttons->setObjectName(QStringLiteral("Panel_Dummy_Print_Buttons"));
    const TDialogButtons row =
        AddDialogButtonRow(buttons, QStringLiteral("Panel_Print_OK"), QStringLiteral("Panel_Print_Cancel"));
    m_ok = row.ok;
    m_cancel = row.cancel;
    layout->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TForm_Print::Panel_Print_OKClick);
    connect(m_cancel, &QPushButton::clicked, this, &TForm_Print::Panel_Print_CancelClick);

    // Caption rows are applied first. The caption bar text is then set from the program texts, and
    // the summary starts empty until confirm fills it.
    applyCaptionRows(this, captionRows());
    ClearDummyPanels(this);
    m_caption->setText(ProgramText(QStringLiteral("sKavu_Report_Caption")));
    m_summary->setHTMLText(QString());
}

TForm_Print *TForm_Print::instance()
{
    return SharedDialog(s_instance, MainForm());
}

QList<TCaptionRow> TForm_Print::captionRows()
{
    return {
        captionRow("Panel_Print_OK", "Caption", "OK"),
        captionRow("Panel_Print_OK", "Hint", "Die Liste wird mit diesen Einstellungen erstellt."),
        captionRow("Panel_Print_Cancel", "Caption", "Abbrechen"),
        captionRow("Panel_Print_Cancel", "Hint", "Es wird nichts gedruckt oder gespeichert."),
    };
}

bool TForm_Print::confirm(const QString &caption, const QString &summary)
{
    m_caption->setText(caption);
    setWindowTitle(caption);
    m_summary->setHTMLText(summary);
    // The caption and summary are still set here, so the dialog holds the same state as in an
    // interactive run.
    if (DialogSeam::isNonInteractive())
        return true;
    return exec() == kModalResultOK;
}

void TForm_Print::Panel_Print_OKClick()
{
    done(kModalResultOK);
}

void TForm_Print::Panel_Print_CancelClick()
{
    done(kModalResultCancel);
}

void TForm_Print::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Placement, clean-up and focus run only on the dialog's own shows, so a restore
    // does not move the window or steal focus.
    if (event->spontaneous())
        return;
    MoveIntoWorkArea(this);
    ClearDummyPanels(this);
    DressDialogControls(this);
    m_ok->setFocus();
}

QDialog *createPrintDialog(QWidget *parent)
{
    return SharedDialog(s_instance, parent);
}
