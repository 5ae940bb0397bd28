#pragma once

#include "ui/kavupage.h"

class KavuTable;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TRefTableGrid;
class TWUF_ProgressBar;
class TWUF_WatermarkEdit;

// The publishers page: the publisher table in a grid, the current publisher in seven fields, save
// (a new publisher after the fields were cleared, else the changes of the shown one), clear, delete
// all and the import of the default publishers.
class PublishersPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit PublishersPage(TKavuPageHost *form);

    QList<TCaptionRow> captionRows() const override;

    void bindTables();
    void SetGridCaptions();
    void ABSTable_AfterScroll_Publisher();
    void Panel_addpublisher_saveClick();
    void Panel_clearfieldsClick();
    void Panel_addpublisher_emptytableClick();
    void Panel_addpublisher_standardClick();

    // The id of the publisher the fields show; -1 after clearing (save then adds).
    qint64 shownId() const { return m_shownId; }
    QTableView *grid() const;

private:
    KavuTable *publishers() const;
    void setBusy(bool busy);

    QList<TWUF_WatermarkEdit *> m_edits; // name, location, founding year, end, focus, URL
    QPlainTextEdit *m_remarks = nullptr;
    QList<QPushButton *> m_buttons;
    TWUF_ProgressBar *m_progress = nullptr;
    TRefTableGrid *m_grid = nullptr;
    qint64 m_shownId = -1;
};

TKavuPage *createPublishersPage(TKavuPageHost *form);
