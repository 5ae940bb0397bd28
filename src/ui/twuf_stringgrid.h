#pragma once

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QTableView>

class TWUF_StringGrid;
class TWUF_StringGridModel;

// The painting options of the string grid; every change repaints the grid.
class TDoubleColor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DoubleColorOn READ doubleColorOn WRITE setDoubleColorOn)
    Q_PROPERTY(bool DoubleColorFixed READ doubleColorFixed WRITE setDoubleColorFixed)
    Q_PROPERTY(QColor DoubleColor1 READ doubleColor1 WRITE setDoubleColor1)
    Q_PROPERTY(QColor DoubleFontColor1 READ doubleFontColor1 WRITE setDoubleFontColor1)
    Q_PROPERTY(QColor DoubleColor2 READ doubleColor2 WRITE setDoubleColor2)
    Q_PROPERTY(QColor DoubleFontColor2 READ doubleFontColor2 WRITE setDoubleFontColor2)
    Q_PROPERTY(bool DoubleFontColorContrast READ doubleFontColorContrast WRITE setDoubleFontColorContrast)
    Q_PROPERTY(TTextAlignX FontAlignX READ fontAlignX WRITE setFontAlignX)
    Q_PROPERTY(TTextAlignY FontAlignY READ fontAlignY WRITE setFontAlignY)
    Q_PROPERTY(tAutoSize2 AutoLine2 READ autoLine2 WRITE setAutoLine2)
    Q_PROPERTY(bool HoldFocusRect READ holdFocusRect WRITE setHoldFocusRect)
    Q_PROPERTY(QColor HoldFocusRectColor READ holdFocusRectColor WRITE setHoldFocusRectColor)
    Q_PROPERTY(QColor HoldFocusRectFontColor READ holdFocusRectFontColor WRITE setHoldFocusRectFontColor)
    Q_PROPERTY(
        bool HoldSelectedFieldFullLine READ holdSelectedFieldFullLine WRITE setHoldSelectedFieldFullLine)
    Q_PROPERTY(int MinRowHeight READ minRowHeight WRITE setMinRowHeight)

public:
    enum TTextAlignX
    {
        faXNone,
        faXLeft,
        faXCenter,
        faXRight
    };
    Q_ENUM(TTextAlignX)
    enum TTextAlignY
    {
        faYNone,
        faYTop,
        faYMiddle,
        faYBottom
    };
    Q_ENUM(TTextAlignY)
    enum tAutoSize2
    {
        faSNone,
        faSGrid,
        faSLine
    };
    Q_ENUM(tAutoSize2)

    explicit TDoubleColor(QObject *parent = nullptr);

    bool doubleColorOn() const { return m_doubleColorOn; }
    void setDoubleColorOn(bool on) { assign(m_doubleColorOn, on); }
    bool doubleColorFixed() const { return m_doubleColorFixed; }
    void setDoubleColorFixed(bool on) { assign(m_doubleColorFixed, on); }
    QColor doubleColor1() const { return m_doubleColor1; }
    void setDoubleColor1(const QColor &c) { assign(m_doubleColor1, c); }
    QColor doubleFontColor1() const { return m_doubleFontColor1; }
    void setDoubleFontColor1(const QColor &c) { assign(m_doubleFontColor1, c); }
    QColor doubleColor2() const { return m_doubleColor2; }
    void setDoubleColor2(const QColor &c) { assign(m_doubleColor2, c); }
    QColor doubleFontColor2() const { return m_doubleFontColor2; }
    void setDoubleFontColor2(const QColor &c) { assign(m_doubleFontColor2, c); }
    bool doubleFontColorContrast() const { return m_contrast; }
    void setDoubleFontColorContrast(bool on) { assign(m_contrast, on); }
    TTextAlignX fontAlignX() const { return m_alignX; }
    void setFontAlignX(TTextAlignX a) { assign(m_alignX, a); }
    TTextAlignY fontAlignY() const { return m_alignY; }
    void setFontAlignY(TTextAlignY a) { assign(m_alignY, a); }
    tAutoSize2 autoLine2() const { return m_autoLine2; }
    void setAutoLine2(tAutoSize2 a) { assign(m_autoLine2, a); }
    bool holdFocusRect() const { return m_holdFocusRect; }
    void setHoldFocusRect(bool on) { assign(m_holdFocusRect, on); }
    QColor holdFocusRectColor() const { return m_focusColor; }
    void setHoldFocusRectColor(const QColor &c) { assign(m_focusColor, c); }
    QColor holdFocusRectFontColor() const { return m_focusFontColor; }
    void setHoldFocusRectFontColor(const QColor &c) { assign(m_focusFontColor, c); }
    bool holdSelectedFieldFullLine() const { return m_fullLine; }
    void setHoldSelectedFieldFullLine(bool on) { assign(m_fullLine, on); }
    int minRowHeight() const { return m_minRowHeight; }
    void setMinRowHeight(int h) { assign(m_minRowHeight, h); }

signals:
    void changed();

private:
    template <typename T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

    bool m_doubleColorOn = true;
    bool m_doubleColorFixed = false;
    QColor m_doubleColor1 = QColor(0xC0, 0xDC, 0xC0);
    QColor m_doubleFontColor1 = Qt::black;
    QColor m_doubleColor2 = QColor(0xA6, 0xCA, 0xF0);
    QColor m_doubleFontColor2 = Qt::black;
    bool m_contrast = true;
    TTextAlignX m_alignX = faXCenter;
    TTextAlignY m_alignY = faYMiddle;
    tAutoSize2 m_autoLine2 = faSNone;
    bool m_holdFocusRect = true;
    QColor m_focusColor = Qt::red;
    QColor m_focusFontColor;
    bool m_fullLine = false;
    int m_minRowHeight = 0;
};

// Black or white, whichever reads better on the background: luminance
// (77 R + 151 G + 28 B) div 256, 128 and above gives black.
QColor GridContrastColor(const QColor &background);

// A text grid addressed like a classic string grid: Cells(col, row), row and column counts, fixed
// rows and columns (at most one of each; they stay in view as headers), a current cell. It paints
// every cell itself: alternating row colours, contrast text, a focus mark, text placement and
// automatic row heights. Cells may also hold texts in columns beyond ColCount; they are kept but
// not shown.
class TWUF_StringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int RowCount READ GetRowCount WRITE setRowCount)
    Q_PROPERTY(int ColCount READ GetColCount WRITE setColCount)
    Q_PROPERTY(int FixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(int DefaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(int DefaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(bool CellsRandomText READ cellsRandomText WRITE setCellsRandomText)

public:
    explicit TWUF_StringGrid(QWidget *parent = nullptr);
    ~TWUF_StringGrid() override;

    TDoubleColor *DoubleLineColors() const { return m_options; }

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);
    // All texts of a row, hidden columns included.
    QStringList Rows(int row) const;
    void setRows(int row, const QStringList &texts);

    int GetRowCount() const;
    void setRowCount(int rows);
    int GetColCount() const;
    void setColCount(int cols);
    int fixedRows() const;
    void setFixedRows(int rows);
    int fixedCols() const;
    void setFixedCols(int cols);

    // The current cell in grid coordinates (fixed rows and columns counted); the first movable
    // cell when there is no current cell.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);

    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    int RowHeights(int row) const;
    void setRowHeights(int row, int height);
    // The cell's rectangle in this widget's coordinates (empty when it is scrolled out of view).
    QRect CellRect(int col, int row) const;

    bool cellsRandomText() const { return m_randomText; }
    void setCellsRandomText(bool on);
    // Fills every cell with short generated texts (a designer aid).
    void RandomStrings();

    // Applies the automatic row heights at once instead of on the next turn of the event loop.
    void updateAutoRowHeights();

    // Paints one cell; the views and the header sections of the grid call it.
    void paintCell(QPainter *painter, int col, int row, const QRect &rect) const;

signals:
    void colWidthsChanged();
    void drawCell(QPainter *painter, int col, int row, const QRect &rect);
    void cellClicked(int col, int row);
    void cellDoubleClicked(int col, int row);
    void currentCellChanged(int col, int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TWUF_StringGridModel;
    void applyOptions();
    void applyFixedLayout();
    void scheduleAutoRowHeights();
    QModelIndex indexOf(int col, int row) const;

    TDoubleColor *m_options = nullptr;
    TWUF_StringGridModel *m_model = nullptr;
    int m_defaultRowHeight = 24;
    int m_defaultColWidth = 64;
    int m_fixedRowHeight = 24;
    int m_fixedColWidth = 64;
    bool m_randomText = false;
    bool m_autoRowHeightsPending = false;
    bool m_applyingRowHeights = false;
};
