#pragma once

#include "ui/captionrow.h"
#include "features/lending/borrow.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QCalendarWidget;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class TDialogCaptionBar;
class TWUF_HTMLLabel;
class TWUF_ImageLabel;
class TWUF_WatermarkEdit;

// The lending dialog in its two states: lending asks for borrower and date, return shows the
// borrower and lets the user confirm that the book is back. Created once and reused; it keeps the
// last shown lending date, the calendar date and the return panel's title between showings.
class TForm_BorrowRetrieve : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int BorrowState READ borrowState WRITE setBorrowState)
    Q_PROPERTY(QString Set_BorrowBookName READ borrowBookName WRITE setBorrowBookName)
    Q_PROPERTY(QString Set_BorrowTo READ borrowTo WRITE setBorrowTo)
    Q_PROPERTY(QDate Set_BorrowDate READ borrowDate WRITE setBorrowDate)
    Q_PROPERTY(QString Result_BorrowName READ resultBorrowName)
    Q_PROPERTY(QDate Result_BorrowDate READ resultBorrowDate)
    Q_PROPERTY(bool Result_Retrieve READ resultRetrieve)

public:
    explicit TForm_BorrowRetrieve(QWidget *parent = nullptr);

    // The instance of the run, created by the factory or on first use.
    static TForm_BorrowRetrieve *instance();
    static QList<TCaptionRow> captionRows();

    int borrowState() const { return m_state; }
    void setBorrowState(int state) { m_state = TBorrowOrRetrieve(state); }
    QString borrowBookName() const { return m_bookName; }
    void setBorrowBookName(const QString &name) { m_bookName = name; }
    QString borrowTo() const { return m_borrowTo; }
    void setBorrowTo(const QString &name) { m_borrowTo = name; }
    // An invalid date stands for "none".
    QDate borrowDate() const { return m_borrowDate; }
    void setBorrowDate(const QDate &date) { m_borrowDate = date; }

    QString resultBorrowName() const { return m_resultName; }
    QDate resultBorrowDate() const { return m_resultDate; }
    bool resultRetrieve() const { return m_resultRetrieve; }

    QCalendarWidget *calendar() const { return m_calendar; }
    TWUF_WatermarkEdit *nameEdit() const { return m_nameEdit; }
    TWUF_ImageLabel *retrieveToggle() const { return m_retrieveImage; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void WUF_ImageLabel_RetrieveClick();
    void Panel_BorrowRetrieve_OKClick();
    void Panel_BorrowRetrieve_CancelClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRetrieveToggle();

    TBorrowOrRetrieve m_state = isBorrow;
    QString m_bookName;
    QString m_borrowTo;
    QDate m_borrowDate;
    QString m_resultName;
    QDate m_resultDate;
    bool m_resultRetrieve = false;

    TDialogCaptionBar *m_caption = nullptr;
    QStackedWidget *m_panels = nullptr;
    QFrame *m_borrowPanel = nullptr;
    QFrame *m_retrievePanel = nullptr;
    TWUF_WatermarkEdit *m_nameEdit = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    TWUF_HTMLLabel *m_retrieveName = nullptr;
    TWUF_HTMLLabel *m_retrieveBookName = nullptr;
    TWUF_ImageLabel *m_retrieveImage = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Creates the run's lending dialog (once, at start).
QDialog *createBorrowDialog(QWidget *parent);

// The two flows on the current book of the book list; mainWindow is the window the dialog dims.
void LendCurrentBook(QWidget *mainWindow);
void ReturnCurrentBook(QWidget *mainWindow);
