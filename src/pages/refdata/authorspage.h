#pragma once

#include "ui/kavupage.h"
#include "features/refdata/authorrecords.h"

#include <QStyledItemDelegate>

class KavuTable;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class TRefTableGrid;
class TWUF_AutoSizeCheckBox;
class TWUF_ProgressBar;
class TWUF_StringGrid;
class TWUF_WatermarkEdit;

// Paints the author grid with the column fonts, alignments and the two row colours of the settings.
class TAuthorGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The authors page: seven fields, save with the duplicate search and the update mode, clear,
// delete all, the import of the default authors, and the grid with its delayed filter.
class AuthorsPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit AuthorsPage(TKavuPageHost *form);

    QList<TCaptionRow> captionRows() const override;

    void bindTables();
    void SetGridCaptions();
    void ShowAuthorRecord();

    void Panel_addauthor_saveClick();
    void Panel_addauthor_updateClick();
    // Back to save mode.
    void Panel_updatecancelClick();
    void Panel_clearfieldsClick();
    void Panel_addauthor_emptytableClick();
    void Panel_addauthor_standardClick();

    void WUF_WatermarkEdit_Filter_AuthorChange(QObject *sender = nullptr);
    void WUF_AutoSizeCheckBox_AuthorFilter_Click(QObject *sender);
    void Timer_Author_FilterCountDownTimer();
    void ApplyAuthorFilter();

    // The fields as the commands read them (untrimmed).
    TAuthorValues fieldValues() const;
    bool updateMode() const;
    TWUF_StringGrid *multiGrid() const { return m_multi; }
    QTableView *grid() const;
    QTimer *filterTimer() const { return m_filterTimer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KavuTable *authors() const;
    void buildFields(QWidget *parent);
    void buildGridSide(QWidget *parent);
    void prepareMultiGrid();
    void setBusy(bool busy);
    void updateCounter();
    // Refuses values that cannot be stored, with a message; true when they can.
    bool acceptValues(const TAuthorValues &values, bool noDataMessage);

    QList<TWUF_WatermarkEdit *> m_edits; // last, first, birth date, birth place, death date, URL
    QPlainTextEdit *m_remarks = nullptr;
    QDateEdit *m_birthPicker = nullptr;
    QDateEdit *m_deathPicker = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_updateCancel = nullptr;
    QWidget *m_commands = nullptr; // Panel_dummy_28
    QList<QPushButton *> m_commandButtons;
    TWUF_ProgressBar *m_importProgress = nullptr;
    TWUF_StringGrid *m_multi = nullptr;

    TWUF_WatermarkEdit *m_filter = nullptr;
    QList<TWUF_AutoSizeCheckBox *> m_filterBoxes; // on/off, first name, last name, whole text
    TWUF_ProgressBar *m_countdown = nullptr;
    QTimer *m_filterTimer = nullptr;
    TRefTableGrid *m_grid = nullptr;
    QLabel *m_counter = nullptr;
    KavuTable *m_bound = nullptr;
};

TKavuPage *createAuthorsPage(TKavuPageHost *form);
