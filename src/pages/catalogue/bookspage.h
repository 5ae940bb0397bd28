#pragma once

#include "pages/catalogue/bookgrid.h"
#include "ui/kavupage.h"

#include <QHeaderView>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <array>
#include <optional>

class BookTableModel;
class KavuTable;
class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QTableView;
class QTimer;
class TDetailPanel;
class TWUF_HTMLLabel;
class TWUF_WatermarkEdit;

// The books page: the book grid with its filter panel, the book-list bar and the detail panel.
class BooksPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit BooksPage(TKavuPageHost *form);

    void formCreate() override;
    void pageShow() override;
    void applyProportionalLayout() override;
    QList<TCaptionRow> captionRows() const override;

    // Binds the grid and the detail panel to the open catalogue; safe to call again after a reopen.
    void bindTables();

    void ApplyBookFilter();
    void ABSTable_AfterOpen_KavuData();
    void ABSTable_AfterScroll_KavuData();
    void Image_Nav_Go_Click(QObject *sender);
    void Nav_FilterClick(QObject *sender);
    void CheckBox_books_filter_Click();
    void WUF_WatermarkEdit_books_filterChange();
    void MenuItem_nav_books_filter_Click(QAction *item);
    void DataSource_DataChange();
    void SetGridCaptions();
    bool DeleteBook();
    // Largest point size of the eight column fonts.
    static int MaxGridFontSize();
    // Grid font size, row height, title colours and cell painting after the look settings changed.
    void applyGridLook();

    QTableView *grid() const { return m_grid; }
    BookTableModel *model() const { return m_model; }
    TDetailPanel *detailPanel() const { return m_detail; }
    QMenu *gridMenu() const { return m_gridMenu; }
    QMenu *filterMenu() const { return m_filterMenu; }
    QFrame *filterPanel() const { return m_filterPanel; }
    TWUF_WatermarkEdit *filterEdit() const { return m_filterEdit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFilterPanel(QWidget *parent);
    void buildGrid(QWidget *parent);
    void buildMenus();
    void syncGridToTable();
    void gridCurrentChanged(const QModelIndex &current);
    void filterTextSettled();
    void showFilterPanel(bool on);
    void fitFilterBoxes();
    KavuTable *books() const;

    QFrame *m_main = nullptr;
    QFrame *m_filterPanel = nullptr;
    TWUF_WatermarkEdit *m_filterEdit = nullptr;
    QTableView *m_grid = nullptr;
    TBookGridIndicator *m_indicator = nullptr;
    BookTableModel *m_model = nullptr;
    TDetailPanel *m_detail = nullptr;
    QMenu *m_gridMenu = nullptr;
    QMenu *m_filterMenu = nullptr;
    QTimer *m_filterDelay = nullptr;
    QList<QCheckBox *> m_filterBoxes;
    KavuTable *m_boundBooks = nullptr;
    bool m_syncing = false;
};

TKavuPage *createBooksPage(TKavuPageHost *form);
