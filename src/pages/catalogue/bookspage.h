#pragma once

#include "base/kavufont.h"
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

// Counter text of the book list: position and row count, the count in red while filtered.
QString BookCounterText(const QString &caption, int recNo, int count, bool filtered);
// Where a styled cell's text starts for an alignment (0 left, 1 centre, 2 right).
int GridCellTextX(int alignment, const QRect &cell, int textWidth);

// Paints the book grid's cells with the column fonts, alignments and the two row colours.
class TBookGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // Font and metrics of each styled column, made again only when the setting changes: a
    // repaint of the grid draws hundreds of cells.
    struct ColumnFont
    {
        TKavuFont source;
        QFont font;
        std::optional<QFontMetrics> metrics;
    };
    const ColumnFont &columnFont(qsizetype style, const TKavuFont &font) const;

    mutable std::array<ColumnFont, 8> m_fonts;
};

// The grid's row indicator: a small arrow beside the current book.
class TBookGridIndicator : public QHeaderView
{
    Q_OBJECT
public:
    explicit TBookGridIndicator(QWidget *parent = nullptr);
    void setCurrentRow(int row);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sizeHint() const override;

private:
    int m_current = -1;
};

// The books page: the book grid with its filter panel, the book-list bar and the detail panel.
class BooksPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit BooksPage(TKavuPageHost *form);

    void formCreate() override;
    void pageShow() override;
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
