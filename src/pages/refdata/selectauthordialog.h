#pragma once

#include "ui/captionrow.h"

#include <QDialog>
#include <QList>

class QStackedWidget;
class TDialogCaptionBar;
class TWUF_AutoSizeRadioButton;
class TWUF_StringGrid;
class TWUF_WatermarkEdit;

// Asks which of several matching authors is meant, or lets the user describe a new one. Reads the
// author table but never writes it: the caller stores the choice. Created once and reused; every
// showing refills the list and opens in list mode.
class TForm_SelectAuthor : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Set_AuthorLastName READ setAuthorLastNameValue WRITE setSetAuthorLastName)
    Q_PROPERTY(QString Set_AuthorFirstName READ setAuthorFirstNameValue WRITE setSetAuthorFirstName)
    Q_PROPERTY(bool Result_CreateNew READ resultCreateNew)
    Q_PROPERTY(QString Result_AuthorID READ resultAuthorID)
    Q_PROPERTY(QString Result_AuthorLastName READ resultAuthorLastName)
    Q_PROPERTY(QString Result_AuthorFirstName READ resultAuthorFirstName)
    Q_PROPERTY(QString Result_AuthorBirthDate READ resultAuthorBirthDate)
    Q_PROPERTY(QString Result_AuthorBirthPlace READ resultAuthorBirthPlace)
    Q_PROPERTY(QString Result_AuthorDeathDate READ resultAuthorDeathDate)
    Q_PROPERTY(QString Result_AuthorURL READ resultAuthorURL)

public:
    explicit TForm_SelectAuthor(QWidget *parent = nullptr);

    static TForm_SelectAuthor *instance();
    static QList<TCaptionRow> captionRows();

    QString setAuthorLastNameValue() const { return m_searchLast; }
    void setSetAuthorLastName(const QString &name) { m_searchLast = name; }
    QString setAuthorFirstNameValue() const { return m_searchFirst; }
    void setSetAuthorFirstName(const QString &name) { m_searchFirst = name; }

    bool resultCreateNew() const { return m_createNew; }
    QString resultAuthorID() const { return m_result.value(0); }
    QString resultAuthorLastName() const { return m_result.value(1); }
    QString resultAuthorFirstName() const { return m_result.value(2); }
    QString resultAuthorBirthDate() const { return m_result.value(3); }
    QString resultAuthorBirthPlace() const { return m_result.value(4); }
    QString resultAuthorDeathDate() const { return m_result.value(5); }
    QString resultAuthorURL() const { return m_result.value(6); }

    TWUF_StringGrid *grid() const { return m_grid; }
    TWUF_AutoSizeRadioButton *selectRadio() const { return m_selectRadio; }
    TWUF_AutoSizeRadioButton *createRadio() const { return m_createRadio; }
    // The six edits of create mode: last name, first name, birth date, birth place, death date, URL.
    QList<TWUF_WatermarkEdit *> authorEdits() const { return m_edits; }

    // Empties the list to the header and one empty row, with the author table's column titles.
    void Prepare_StringGrid();
    // Lists the authors matching the search names (SQL LIKE, no wildcards added).
    void ReadAuthors_in_StringGrid();

public slots:
    void WUF_AutoSizeRadioButton_Author_Click();
    void Panel_selectAuthor_OKClick();
    void Panel_selectAuthor_CancelClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_searchLast;
    QString m_searchFirst;
    bool m_createNew = false;
    QStringList m_result;

    TDialogCaptionBar *m_caption = nullptr;
    TWUF_AutoSizeRadioButton *m_selectRadio = nullptr;
    TWUF_AutoSizeRadioButton *m_createRadio = nullptr;
    QStackedWidget *m_modes = nullptr;
    TWUF_StringGrid *m_grid = nullptr;
    QWidget *m_editPanel = nullptr;
    QList<TWUF_WatermarkEdit *> m_edits;
};

// Creates the run's author selection dialog (once, at start).
QDialog *createSelectAuthorDialog(QWidget *parent);
