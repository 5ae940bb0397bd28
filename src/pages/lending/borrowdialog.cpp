/*
 * Implements the lend/return dialog and the two actions that drive it. One shared dialog holds a
 * stacked pair of panels. The borrow panel has a name edit and a calendar. The retrieve panel has
 * the borrower's name, the book title and a clickable picture that toggles whether the book is
 * back. Callers set the book name, borrower, date and state, then show the dialog over a dimmed
 * main window. showEvent copies those inputs into the controls on each non-spontaneous show, and
 * the results are read after OK. LendCurrentBook and ReturnCurrentBook read the current book's
 * borrow status, run the dialog, write or clear the borrow record and report the outcome unless
 * fewer questions are set.
 */
#include "pages/lending/borrowdialog.h"

#include "base/appstate.h"
#include "ui/captionapply.h"
#include "ui/icons.h"
#include "ui/dialogcaptionbar.h"
#include "settings/langtable.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/modaloverlay.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// Guarded pointer to the shared dialog. instance and createBorrowDialog both pass it to
// SharedDialog, with the main form or the given parent respectively.
QPointer<TForm_BorrowRetrieve> s_instance;

constexpr int kToggleIconSize = 72;

// Draws the SVG into a transparent square; an invalid file leaves the pixmap fully transparent.
QPixmap renderIcon(const QString &path, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QFrame *makePanel(const char *name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

} // namespace

TForm_BorrowRetrieve::TForm_BorrowRetrieve(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form_BorrowRetrieve"));
    setModal(true);
    resize(440, 470);

    const TDialogFrame frame = BuildDialogFrame(this, QStringLiteral("Panel_Dummy_BorrowRetrieve_Main"), QStringLiteral("Panel_BorrowRetrieve_Caption"));
    QFrame *main = frame.main;
    QVBoxLayout *layout = frame.layout;
    m_caption = frame.caption;

    m_panels = new QStackedWidget(main);
    layout->addWidget(m_panels, 1);

    m_borrowPanel = makePanel("Panel_Dummy_Borrow", m_panels);
    {
        auto *grid = new QVBoxLayout(m_borrowPanel);
        grid->setContentsMargins(20, 16, 20, 12);
        grid->setSpacing(6);
        auto *nameCaption = new QLabel(m_borrowPanel);
        nameCaption->setObjectName(QStringLiteral("Label_BorrowName"));
        grid->addWidget(nameCaption);
        m_nameEdit = new TWUF_WatermarkEdit(m_borrowPanel);
        m_nameEdit->setObjectName(QStringLiteral("WUF_WatermarkEdit_BorrowName"));
        // Limits the borrower's name to 255 characters.
        m_nameEdit->setMaxLength(255);
        m_nameEdit->setMinimumHeight(30);
        nameCaption->setBuddy(m_nameEdit);
        grid->addWidget(m_nameEdit);
        grid->addSpacing(12);
        auto *dateCaption = new QLabel(m_borrowPanel);
        dateCaption->setObjectName(QStringLiteral("Label_BorrowDate"));
        grid->addWidget(dateCaption);
        m_calendar = new QCalendarWidget(m_borrowPanel);
        m_calendar->setObjectName(QStringLiteral("CalendarView_Borrow"));
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_calendar->setGridVisible(false);
        dateCaption->setBuddy(m_calendar);
        grid->addWidget(m_calendar, 1);
    }
    m_panels->addWidget(m_borrowPanel);

    m_retrievePanel = makePanel("Panel_Dummy_Retrieve", m_panels);
    {
        auto *column = new QVBoxLayout(m_retrievePanel);
        column->setContentsMargins(20, 20, 20, 12);
        column->setSpacing(8);
        auto *nameCaption = new TWUF_HTMLLabel(m_retrievePanel);
        nameCaption->setObjectName(QStringLiteral("WUF_HTMLLabel_RetrieveNameCaption"));
        nameCaption->setMinimumHeight(24);
        column->addWidget(nameCaption);
        m_retrieveName = new TWUF_HTMLLabel(m_retrievePanel);
        m_retrieveName->setObjectName(QStringLiteral("WUF_HTMLLabel_RetrieveName"));
        QFont big = m_retrieveName->font();
        big.setPointSizeF(big.pointSizeF() * 1.5);
        big.setBold(true);
        m_retrieveName->setFont(big);
        m_retrieveName->setMinimumHeight(36);
        // Both retrieve labels start empty; showEvent fills them from the stored borrower and book
        // name.
        m_retrieveName->setHTMLText(QString());
        column->addWidget(m_retrieveName);
        m_retrieveBookName = new TWUF_HTMLLabel(m_retrievePanel);
        m_retrieveBookName->setObjectName(QStringLiteral("WUF_HTMLLabel_RetrieveBookName"));
        QFont italic = m_retrieveBookName->font();
        italic.setItalic(true);
        m_retrieveBookName->setFont(italic);
        m_retrieveBookName->setMinimumHeight(24);
        m_retrieveBookName->setHTMLText(QString());
        column->addWidget(m_retrieveBookName);
        column->addStretch(1);

        m_retrieveImage = new TWUF_ImageLabel(m_retrievePanel);
        m_retrieveImage->setObjectName(QStringLiteral("WUF_ImageLabel_Retrieve"));
        m_retrieveImage->setCursor(Qt::PointingHandCursor);
        // The pictures follow the state only, not the mouse.
        m_retrieveImage->setHoverLeaveImage(false);
        m_retrieveImage->setHoverLeaveLabel(false);
        m_retrieveImage->setMarqueeOnHover(false);
        const QString retrieveIcon = QStringLiteral("WUF_ImageLabel_Nav_Retrieve");
        // The hover picture stands for "not back yet" and the leave picture for "back", as
        // showRetrieveToggle switches between them.
        m_retrieveImage->setPictureHover(renderIcon(navIconPath(retrieveIcon, false), kToggleIconSize));
        m_retrieveImage->setPictureLeave(renderIcon(navIconPath(retrieveIcon, true), kToggleIconSize));
        // The default picture is the "not back" one, matching the state every retrieve showing
        // starts in.
        m_retrieveImage->setPictureDefault(m_retrieveImage->pictureHover());
        m_retrieveImage->setFixedSize(360, kToggleIconSize + 36);
        column->addWidget(m_retrieveImage, 0, Qt::AlignCenter);
        column->addStretch(1);
        connect(m_retrieveImage, &TWUF_ImageLabel::clicked, this,
                &TForm_BorrowRetrieve::WUF_ImageLabel_RetrieveClick);
    }
    m_panels->addWidget(m_retrievePanel);

    auto *buttons = makePanel("Panel_Dummy_BorrowRetrieve_Buttons", main);
    const TDialogButtons row = AddDialogButtonRow(buttons, QStringLiteral("Panel_BorrowRetrieve_OK"),
                                                  QStringLiteral("Panel_BorrowRetrieve_Cancel"));
    m_ok = row.ok;
    m_cancel = row.cancel;
    layout->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TForm_BorrowRetrieve::Panel_BorrowRetrieve_OKClick);
    connect(m_cancel, &QPushButton::clicked, this, &TForm_BorrowRetrieve::Panel_BorrowRetrieve_CancelClick);

    // Captions are applied first; the lines after set the starting state: today's date selected,
    // no stored inputs, and the toggle on its "not back" picture.
    applyCaptionRows(this, captionRows());
    ClearDummyPanels(this);
    m_calendar->setSelectedDate(QDate::currentDate());
    m_bookName.clear();
    m_borrowTo.clear();
    m_borrowDate = QDate();
    m_retrieveImage->setLabelCaption(QString());
    m_retrieveImage->ToggleToHover();
}

TForm_BorrowRetrieve *TForm_BorrowRetrieve::instance()
{
    return SharedDialog(s_instance, MainForm());
}

QList<TCaptionRow> TForm_BorrowRetrieve::captionRows()
{
    return {
        captionRow("Label_BorrowName", "Caption", "An wen wird das Buch verborgt:"),
        captionRow("WUF_WatermarkEdit_BorrowName", "Watermark", "Name"),
        captionRow("WUF_WatermarkEdit_BorrowName", "Hint", "Name der Person, die das Buch ausleiht"),
        captionRow("Label_BorrowDate", "Caption", "Wann wurde das Buch verborgt:"),
        captionRow("CalendarView_Borrow", "Hint", "Tag, an dem das Buch verliehen wurde"),
        captionRow("WUF_HTMLLabel_RetrieveNameCaption", "HTMLText", "Das Buch wurde ausgeliehen an:"),
        captionRow("WUF_ImageLabel_Retrieve", "Hint", "Anklicken, wenn das Buch wieder zurück ist"),
        captionRow("Panel_BorrowRetrieve_OK", "Caption", "OK"),
        captionRow("Panel_BorrowRetrieve_OK", "Hint", "Der aktuelle Status wird übernommen."),
        captionRow("Panel_BorrowRetrieve_Cancel", "Caption", "Abbrechen"),
        captionRow("Panel_BorrowRetrieve_Cancel", "Hint",
                   "Der aktuelle Status wird nicht übernommen. Der Datenbankeintrag bleibt bestehen."),
    };
}

void TForm_BorrowRetrieve::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring, skip the refill, so the user's
    // edits are kept.
    if (event->spontaneous())
        return;
    MoveIntoWorkArea(this);
    if (m_state == isBorrow) {
        m_caption->setText(GetLangString(QStringLiteral("sPanel_BorrowRetrieve_Caption_borrow")));
        m_panels->setCurrentWidget(m_borrowPanel);
        m_nameEdit->setText(m_borrowTo);
        // Without a valid stored date, the calendar keeps whatever it had selected before.
        if (m_borrowDate.isValid()) {
            m_calendar->setSelectedDate(m_borrowDate);
            // Turns the calendar to the stored date's month so the selection is visible.
            m_calendar->setCurrentPage(m_borrowDate.year(), m_borrowDate.month());
        }
        m_nameEdit->setFocus();
        // Selecting the name lets typing replace it at once.
        m_nameEdit->selectAll();
    } else {
        // Every retrieve showing starts at "not back", so OK alone never clears a loan.
        m_resultRetrieve = false;
        m_caption->setText(GetLangString(QStringLiteral("sPanel_BorrowRetrieve_Caption_retrieve")));
        m_panels->setCurrentWidget(m_retrievePanel);
        m_retrieveName->setHTMLText(m_borrowTo);
        if (!m_bookName.isEmpty())
            m_retrieveBookName->setHTMLText(m_bookName);
        showRetrieveToggle();
        m_ok->setFocus();
    }
    // The window title follows the caption chosen for the state.
    setWindowTitle(m_caption->text());
    DressDialogControls(this);
}

void TForm_BorrowRetrieve::showRetrieveToggle()
{
    // The picture and label text follow m_resultRetrieve; each click flips it and calls this
    // again.
    if (m_resultRetrieve) {
        m_retrieveImage->ToggleToLeave();
        m_retrieveImage->setLabelCaption(GetLangString(QStringLiteral("sRetrieve_Yes")));
    } else {
        m_retrieveImage->ToggleToHover();
        m_retrieveImage->setLabelCaption(GetLangString(QStringLiteral("sRetrieve_No")));
    }
}

void TForm_BorrowRetrieve::WUF_ImageLabel_RetrieveClick()
{
    m_resultRetrieve = !m_resultRetrieve;
    showRetrieveToggle();
}

void TForm_BorrowRetrieve::Panel_BorrowRetrieve_OKClick()
{
    // Only the borrow state captures results here; the retrieve result is already held in
    // m_resultRetrieve. The name is trimmed of surrounding spaces.
    if (m_state == isBorrow) {
        m_resultName = m_nameEdit->text().trimmed();
        m_resultDate = m_calendar->selectedDate();
    }
    done(kModalResultOK);
}

void TForm_BorrowRetrieve::Panel_BorrowRetrieve_CancelClick()
{
    done(kModalResultCancel);
}

void TForm_BorrowRetrieve::reject()
{
    // Escape or closing the window ends the dialog with the same cancel result as the cancel
    // button.
    done(kModalResultCancel);
}

QDialog *createBorrowDialog(QWidget *parent)
{
    return SharedDialog(s_instance, parent);
}

namespace {

bool lessQuestions()
{
    return SetupData.General.CheckBox_Setup_LessQuestions;
}

void message(const QString &caption, const QString &text)
{
    // The OK button text of every message comes from the message table.
    ShowMessageBox_Thread({caption, text, GetLangString(QStringLiteral("Message_OK"))});
}

void messageByKeys(const char *captionKey, const char *textKey)
{
    message(GetLangString(QLatin1String(captionKey)), GetLangString(QLatin1String(textKey)));
}

// Reads the current book into status; without one it reports (unless silenced) and returns false,
// and the dialog is not shown: there is nothing to lend or take back.
bool readStatusOrReport(TBorrowStatus &status)
{
    if (ReadBorrowStatus(status))
        return true;
    // With fewer questions set, the failure to read is not reported at all.
    if (!lessQuestions())
        message(QString(), GetLangString(QStringLiteral("sKavu_Borrow_ReadError")));
    return false;
}

void fillDialog(TForm_BorrowRetrieve *dialog, const TBorrowStatus &status, TBorrowOrRetrieve state)
{
    dialog->setBorrowBookName(status.aBookName);
    dialog->setBorrowTo(status.aBorrowTo);
    // Without a stored date the dialog keeps the date of its last showing.
    if (status.aValidDate)
        dialog->setBorrowDate(status.aBorrowDate);
    // The state is set last; showEvent reads it to pick the panel and caption.
    dialog->setBorrowState(state);
}

int showDimmed(TForm_BorrowRetrieve *dialog, QWidget *mainWindow)
{
    TModalOverlay overlay = MakeModalOverlay(true, true, 192, 0, true, 20, true, 20);
    // Callers compare the value returned from ShowModalDimmed with kModalResultOK.
    overlay.Dialog = dialog;
    overlay.Owner = mainWindow;
    return ShowModalDimmed(overlay);
}

void reportReturn(bool ok)
{
    if (lessQuestions())
        return;
    if (ok)
        messageByKeys("sRemoveBorrow_Success_Caption", "sRemoveBorrow_Success_Message");
    else
        messageByKeys("sRemoveBorrow_Error_Caption", "sRemoveBorrow_Error_Message");
}

} // namespace

// Writes the loan only after OK, using the trimmed name and the calendar date. Fewer questions
// silence the reports but never the write.
void LendCurrentBook(QWidget *mainWindow)
{
    TBorrowStatus status;
    if (!readStatusOrReport(status))
        return;
    TForm_BorrowRetrieve *dialog = TForm_BorrowRetrieve::instance();
    fillDialog(dialog, status, isBorrow);
    if (showDimmed(dialog, mainWindow) == kModalResultOK) {
        // WriteBorrow's result only picks the success or error message.
        const bool ok = WriteBorrow(dialog->resultBorrowName(), dialog->resultBorrowDate());
        if (lessQuestions())
            return;
        if (ok)
            messageByKeys("sAddBorrow_Success_Caption", "sAddBorrow_Success_Message");
        else
            messageByKeys("sAddBorrow_Error_Caption", "sAddBorrow_Error_Message");
    } else if (!lessQuestions()) {
        // A cancelled lend writes nothing and reports the cancel, unless fewer questions are set.
        messageByKeys("sModalResultBorrow_Cancel_Caption", "sModalResultBorrow_Cancel_Message");
    }
}

void ReturnCurrentBook(QWidget *mainWindow)
{
    TBorrowStatus status;
    if (!readStatusOrReport(status))
        return;
    // With fast retrieve, the loan is cleared at once without showing the dialog.
    if (SetupData.General.CheckBox_Setup_FastRetrieve) {
        reportReturn(ClearBorrow());
        return;
    }
    TForm_BorrowRetrieve *dialog = TForm_BorrowRetrieve::instance();
    fillDialog(dialog, status, isRetrieve);
    if (showDimmed(dialog, mainWindow) == kModalResultOK) {
        // OK with the picture left on "not back" clears nothing and shows no message.
        if (dialog->resultRetrieve())
            reportReturn(ClearBorrow());
    } else if (!lessQuestions()) {
        // A cancelled return leaves the loan in place and reports the cancel, unless fewer
        // questions are set.
        messageByKeys("sModalResultRetrieve_Cancel_Caption", "sModalResultRetrieve_Cancel_Message");
    }
}
