/*
 * Holds a text grid whose cells, fixed ones included, live in a row-by-row list model, and shows
 * it in a table view. The model exposes only the movable cells as items and the fixed row and
 * column as header data. Every visible cell, whether in the viewport, a header section or the
 * corner button, is painted by TWUF_StringGrid::paintCell in grid coordinates, so item, section
 * and corner positions are shifted by the fixed counts before painting. Option changes from
 * TDoubleColor and model change signals lead to repaints and to automatic row heights, which are
 * applied once on the next event-loop turn.
 */
#include "ui/twuf_stringgrid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyledItemDelegate>
#include <QTimer>

#include <climits>

TDoubleColor::TDoubleColor(QObject *parent) : QObject(parent) {}

// Black on light backgrounds and white on dark ones, e.g. white gives (77+151+28)*255/256 = 255,
// so black, and pure red gives 77*255/256 = 76, so white.
QColor GridContrastColor(const QColor &background)
{
    const QColor rgb = background.toRgb();
    const int luminance = (77 * rgb.red() + 151 * rgb.green() + 28 * rgb.blue()) / 256;
    return luminance >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// All cells, fixed ones included, row by row; the table model shows the movable part and the
// header views show the fixed row and column.
class TWUF_StringGridModel : public QAbstractTableModel
{
public:
    // m_cells always holds exactly m_rows inner lists, one per grid row, and setRows and setFixed
    // keep that true; an inner list grows only when a cell is written, so it may be shorter or
    // longer than m_cols.
    explicit TWUF_StringGridModel(QObject *parent) : QAbstractTableModel(parent) { m_cells.resize(m_rows); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Model rows are grid rows minus the fixed rows, e.g. 5 rows with 1 fixed give 4 items.
        return parent.isValid() ? 0 : qMax(0, m_rows - m_fixedRows);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : qMax(0, m_cols - m_fixedCols);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return cell(index.column() + m_fixedCols, index.row() + m_fixedRows);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return m_fixedRows > 0 ? QVariant(cell(section + m_fixedCols, 0)) : QVariant();
        return m_fixedCols > 0 ? QVariant(cell(0, section + m_fixedRows)) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QString cell(int col, int row) const
    {
        // Out-of-range or never-written cells read as an empty string rather than failing.
        if (row < 0 || row >= m_cells.size() || col < 0)
            return {};
        const QStringList &texts = m_cells.at(row);
        return col < texts.size() ? texts.at(col) : QString();
    }
    QStringList row(int row) const
    {
        return row >= 0 && row < m_cells.size() ? m_cells.at(row) : QStringList();
    }

    // Writes beyond m_cols are stored but not announced, so they are kept as hidden columns; an
    // unchanged text emits nothing.
    void setCell(int col, int row, const QString &text)
    {
        if (row < 0 || row >= m_rows || col < 0)
            return;
        QStringList &texts = m_cells[row];
        // Pads the row with empty strings so the column index exists.
        while (texts.size() <= col)
            texts.append(QString());
        if (texts.at(col) == text)
            return;
        texts[col] = text;
        announce(col, row);
    }
    // Replaces the whole row list, hidden columns included, then tells the header or the item
    // range that shows this row.
    void setRow(int row, const QStringList &texts)
    {
        if (row < 0 || row >= m_rows)
            return;
        m_cells[row] = texts;
        if (row < m_fixedRows)
            emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
        else if (columnCount() > 0)
            emit dataChanged(index(row - m_fixedRows, 0), index(row - m_fixedRows, columnCount() - 1));
        // The row's first text is also its vertical header label when a fixed column exists.
        if (m_fixedCols > 0 && row >= m_fixedRows)
            emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    }

    // Never drops below the fixed rows; begin/end ranges are in model rows, e.g. going from 5 to 7
    // grid rows with 1 fixed inserts model rows 4..5. Shrinking discards the texts of removed
    // rows.
    void setRows(int rows)
    {
        rows = qMax(rows, m_fixedRows);
        if (rows == m_rows)
            return;
        if (rows > m_rows) {
            beginInsertRows({}, m_rows - m_fixedRows, rows - m_fixedRows - 1);
            m_rows = rows;
            m_cells.resize(m_rows);
            endInsertRows();
        } else {
            beginRemoveRows({}, rows - m_fixedRows, m_rows - m_fixedRows - 1);
            m_rows = rows;
            m_cells.resize(m_rows);
            endRemoveRows();
        }
    }
    // Mirrors setRows for columns but leaves m_cells untouched, so only the visible column count
    // changes.
    void setCols(int cols)
    {
        cols = qMax(cols, m_fixedCols);
        if (cols == m_cols)
            return;
        // Texts of columns that go out of view are kept, as hidden columns hold data.
        if (cols > m_cols) {
            beginInsertColumns({}, m_cols - m_fixedCols, cols - m_fixedCols - 1);
            m_cols = cols;
            endInsertColumns();
        } else {
            beginRemoveColumns({}, cols - m_fixedCols, m_cols - m_fixedCols - 1);
            m_cols = cols;
            endRemoveColumns();
        }
    }
    // Changing the fixed counts shifts every item index, hence a full model reset instead of
    // insert/remove signals; the counts are raised so the fixed part always fits.
    void setFixed(int fixedRows, int fixedCols)
    {
        beginResetModel();
        m_fixedRows = fixedRows;
        m_fixedCols = fixedCols;
        m_rows = qMax(m_rows, m_fixedRows);
        m_cols = qMax(m_cols, m_fixedCols);
        m_cells.resize(m_rows);
        endResetModel();
    }

    // These counts are read directly by TWUF_StringGrid; they are whole-grid counts including
    // fixed rows and columns.
    int m_rows = 5;
    int m_cols = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;

private:
    // Routes a cell change to the view that shows it; the corner cell (both fixed) emits nothing
    // here, which is why setCells repaints the corner button itself.
    void announce(int col, int row)
    {
        const bool fixedRow = row < m_fixedRows;
        const bool fixedCol = col < m_fixedCols;
        if (col >= m_cols)
            return;
        if (fixedRow && !fixedCol)
            emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
        else if (fixedCol && !fixedRow)
            emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
        else if (!fixedRow && !fixedCol) {
            const QModelIndex i = index(row - m_fixedRows, col - m_fixedCols);
            emit dataChanged(i, i, {Qt::DisplayRole});
        }
    }

    QList<QStringList> m_cells;
};

namespace {

class GridDelegate : public QStyledItemDelegate
{
public:
    // The delegate only forwards to paintCell with the item translated to grid coordinates;
    // save/restore keeps the pen, font and clip set there from leaking into later painting.
    explicit GridDelegate(TWUF_StringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        m_grid->paintCell(painter, index.column() + m_grid->fixedCols(), index.row() + m_grid->fixedRows(),
                          option.rect);
        painter->restore();
    }

private:
    TWUF_StringGrid *m_grid;
};

// The fixed row and column, painted by the grid like every other cell.
class GridHeader : public QHeaderView
{
public:
    GridHeader(Qt::Orientation orientation, TWUF_StringGrid *grid)
        : QHeaderView(orientation, grid), m_grid(grid)
    {
    }

protected:
    // A horizontal section i is grid cell (i + fixed columns, 0), a vertical one (0, i + fixed
    // rows).
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        if (orientation() == Qt::Horizontal)
            m_grid->paintCell(painter, logicalIndex + m_grid->fixedCols(), 0, rect);
        else
            m_grid->paintCell(painter, 0, logicalIndex + m_grid->fixedRows(), rect);
        painter->restore();
    }

private:
    TWUF_StringGrid *m_grid;
};

// Size of a possibly multi-line text: single-line texts use the advance and line height; otherwise
// CR LF and lone CR are turned into LF and measured as a block, left and top aligned, inside a
// very large rectangle.
QSize textBlockSize(const QFontMetrics &metrics, const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {metrics.horizontalAdvance(text), metrics.height()};
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metrics
        .boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::AlignLeft | Qt::AlignTop, normalised)
        .size();
}

} // namespace

// The custom headers are installed before the model so they show the model's header data; the
// delegate and headers hold raw pointers back to this grid, which owns them.
TWUF_StringGrid::TWUF_StringGrid(QWidget *parent) : QTableView(parent)
{
    m_options = new TDoubleColor(this);
    m_model = new TWUF_StringGridModel(this);
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));

    // Cells are read-only and a single cell or row is selected; the corner button does not select
    // all.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        // Minimum section size 0 lets setColWidths and setDefaultColWidth go down to 0 pixels.
        header->setMinimumSectionSize(0);
    }
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    // Columns can be dragged by the user; rows change only from code or from the automatic
    // heights.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(m_options, &TDoubleColor::changed, this, &TWUF_StringGrid::applyOptions);
    // Every column resize, by the user or by setColWidths, is reported and may change automatic
    // row heights.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        emit colWidthsChanged();
        scheduleAutoRowHeights();
    });
    // Text, header and row-count changes can all change the needed row heights.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TWUF_StringGrid::scheduleAutoRowHeights);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &TWUF_StringGrid::scheduleAutoRowHeights);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TWUF_StringGrid::scheduleAutoRowHeights);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TWUF_StringGrid::scheduleAutoRowHeights);
    // Click signals are re-emitted in grid coordinates, so the first movable cell reports (1, 1)
    // with one fixed row and column.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        emit cellClicked(index.column() + fixedCols(), index.row() + fixedRows());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        emit cellDoubleClicked(index.column() + fixedCols(), index.row() + fixedRows());
    });
    // The corner button is the QTableView's own; the filter replaces its painting with cell (0,
    // 0).
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);

    applyFixedLayout();
    applyOptions();
    resize(320, 120);
}

TWUF_StringGrid::~TWUF_StringGrid() = default;

QString TWUF_StringGrid::Cells(int col, int row) const
{
    return m_model->cell(col, row);
}

void TWUF_StringGrid::setCells(int col, int row, const QString &text)
{
    m_model->setCell(col, row, text);
    // The corner cell has no model item or header section, so its button is repainted here.
    if (col == 0 && row == 0 && fixedRows() > 0 && fixedCols() > 0) {
        if (auto *corner = findChild<QAbstractButton *>())
            corner->update();
    }
}

QStringList TWUF_StringGrid::Rows(int row) const
{
    return m_model->row(row);
}

void TWUF_StringGrid::setRows(int row, const QStringList &texts)
{
    m_model->setRow(row, texts);
}

int TWUF_StringGrid::GetRowCount() const
{
    return m_model->m_rows;
}

void TWUF_StringGrid::setRowCount(int rows)
{
    m_model->setRows(rows);
}

int TWUF_StringGrid::GetColCount() const
{
    return m_model->m_cols;
}

void TWUF_StringGrid::setColCount(int cols)
{
    m_model->setCols(cols);
}

int TWUF_StringGrid::fixedRows() const
{
    return m_model->m_fixedRows;
}

// One fixed row and one fixed column at most: they are shown as the grid's headers.
void TWUF_StringGrid::setFixedRows(int rows)
{
    // Values outside 0..1 are clamped, so 3 becomes 1 and -1 becomes 0.
    rows = qBound(0, rows, 1);
    if (rows == fixedRows())
        return;
    m_model->setFixed(rows, fixedCols());
    applyFixedLayout();
}

int TWUF_StringGrid::fixedCols() const
{
    return m_model->m_fixedCols;
}

void TWUF_StringGrid::setFixedCols(int cols)
{
    cols = qBound(0, cols, 1);
    if (cols == fixedCols())
        return;
    m_model->setFixed(fixedRows(), cols);
    applyFixedLayout();
}

int TWUF_StringGrid::Row() const
{
    const QModelIndex current = currentIndex();
    // Without a current item this reports the first movable row.
    return current.isValid() ? current.row() + fixedRows() : fixedRows();
}

void TWUF_StringGrid::setRow(int row)
{
    // Keeps the current column; a row that is fixed or out of range gives an invalid index and is
    // ignored.
    const QModelIndex index = indexOf(Col(), row);
    if (index.isValid())
        setCurrentIndex(index);
}

int TWUF_StringGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + fixedCols() : fixedCols();
}

void TWUF_StringGrid::setCol(int col)
{
    const QModelIndex index = indexOf(col, Row());
    if (index.isValid())
        setCurrentIndex(index);
}

// Grid coordinates to a model index; fixed or out-of-range cells give an invalid index.
QModelIndex TWUF_StringGrid::indexOf(int col, int row) const
{
    return m_model->index(row - fixedRows(), col - fixedCols());
}

// Resets every existing row and the fixed row to the new height, so individually set heights are
// lost; at least 1 pixel.
void TWUF_StringGrid::setDefaultRowHeight(int height)
{
    height = qMax(1, height);
    m_defaultRowHeight = height;
    m_fixedRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    for (int i = 0; i < verticalHeader()->count(); ++i)
        verticalHeader()->resizeSection(i, height);
    applyFixedLayout();
}

// Likewise resets every column and the fixed column width; 0 is allowed.
void TWUF_StringGrid::setDefaultColWidth(int width)
{
    width = qMax(0, width);
    m_defaultColWidth = width;
    m_fixedColWidth = width;
    horizontalHeader()->setDefaultSectionSize(width);
    for (int i = 0; i < horizontalHeader()->count(); ++i)
        horizontalHeader()->resizeSection(i, width);
    applyFixedLayout();
}

int TWUF_StringGrid::ColWidths(int col) const
{
    // The fixed column is the vertical header, so its width is stored separately; any col below
    // fixedCols, negative ones too, returns it.
    if (col < fixedCols())
        return m_fixedColWidth;
    return horizontalHeader()->sectionSize(col - fixedCols());
}

void TWUF_StringGrid::setColWidths(int col, int width)
{
    if (col < 0)
        return;
    // The fixed column signals itself; movable columns signal through sectionResized in the
    // constructor.
    if (col < fixedCols()) {
        m_fixedColWidth = qMax(0, width);
        applyFixedLayout();
        emit colWidthsChanged();
    } else {
        horizontalHeader()->resizeSection(col - fixedCols(), qMax(0, width));
    }
}

int TWUF_StringGrid::RowHeights(int row) const
{
    if (row < fixedRows())
        return m_fixedRowHeight;
    return verticalHeader()->sectionSize(row - fixedRows());
}

void TWUF_StringGrid::setRowHeights(int row, int height)
{
    if (row < 0)
        return;
    height = qMax(1, height);
    // Fixed-row height is the horizontal header's height, applied through applyFixedLayout.
    if (row < fixedRows()) {
        if (height != m_fixedRowHeight) {
            m_fixedRowHeight = height;
            applyFixedLayout();
        }
    } else if (verticalHeader()->sectionSize(row - fixedRows()) != height) {
        verticalHeader()->resizeSection(row - fixedRows(), height);
    }
}

// Headers report positions in their own viewport; translating by the header or viewport geometry
// gives widget coordinates.
QRect TWUF_StringGrid::CellRect(int col, int row) const
{
    const bool fixedRow = row < fixedRows();
    const bool fixedCol = col < fixedCols();
    const QHeaderView *top = horizontalHeader();
    const QHeaderView *side = verticalHeader();
    if (fixedRow && fixedCol)
        return QRect(side->geometry().left(), top->geometry().top(), side->width(), top->height());
    if (fixedRow) {
        const int s = col - fixedCols();
        return QRect(top->sectionViewportPosition(s), 0, top->sectionSize(s), top->height())
            .translated(top->geometry().topLeft());
    }
    if (fixedCol) {
        const int s = row - fixedRows();
        return QRect(0, side->sectionViewportPosition(s), side->width(), side->sectionSize(s))
            .translated(side->geometry().topLeft());
    }
    return visualRect(indexOf(col, row)).translated(viewport()->geometry().topLeft());
}

void TWUF_StringGrid::setCellsRandomText(bool on)
{
    // Turning it off clears every row, hidden columns included.
    m_randomText = on;
    if (on) {
        RandomStrings();
    } else {
        for (int r = 0; r < GetRowCount(); ++r)
            setRows(r, QStringList());
    }
}

void TWUF_StringGrid::RandomStrings()
{
    static const QStringList words = {
        QStringLiteral("Buch"),    QStringLiteral("Autor"), QStringLiteral("Verlag"), QStringLiteral("Regal"),
        QStringLiteral("Fach"),    QStringLiteral("Titel"), QStringLiteral("Seite"),  QStringLiteral("Band"),
        QStringLiteral("Kapitel"), QStringLiteral("Roman")};
    auto *random = QRandomGenerator::global();
    // Every cell, fixed ones included, gets a word and a number from 1 to 999; each write signals
    // on its own, and the row-height pass is coalesced by scheduleAutoRowHeights.
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColCount(); ++c)
            setCells(c, r,
                     words.at(random->bounded(words.size())) + QLatin1Char(' ') +
                         QString::number(random->bounded(1, 1000)));
}

void TWUF_StringGrid::applyOptions()
{
    // Full-line highlighting also switches the view to row selection.
    const auto behaviour = m_options->holdSelectedFieldFullLine() ? QAbstractItemView::SelectRows
                                                                  : QAbstractItemView::SelectItems;
    if (selectionBehavior() != behaviour) {
        setSelectionBehavior(behaviour);
        // Re-selects the current row at once so the selection matches the new behaviour without
        // waiting for the next current change.
        if (currentIndex().isValid() && behaviour == QAbstractItemView::SelectRows)
            selectionModel()->select(currentIndex(),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Every option can affect painting, so viewport and both header viewports are repainted.
    scheduleAutoRowHeights();
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void TWUF_StringGrid::applyFixedLayout()
{
    // A header is shown only while its fixed line exists; its thickness is the stored fixed row
    // height and fixed column width.
    horizontalHeader()->setVisible(fixedRows() > 0);
    verticalHeader()->setVisible(fixedCols() > 0);
    horizontalHeader()->setFixedHeight(m_fixedRowHeight);
    verticalHeader()->setFixedWidth(m_fixedColWidth);
    updateGeometries();
}

// Coalesces many change signals into one pass on the next event-loop turn; requests made while a
// pass sets heights are dropped so that pass does not schedule itself again.
void TWUF_StringGrid::scheduleAutoRowHeights()
{
    if (m_options->autoLine2() == TDoubleColor::faSNone || m_autoRowHeightsPending || m_applyingRowHeights)
        return;
    m_autoRowHeightsPending = true;
    QTimer::singleShot(0, this, [this] {
        // A direct updateAutoRowHeights call in the meantime clears the flag, making this queued
        // run a no-op.
        if (m_autoRowHeightsPending)
            updateAutoRowHeights();
    });
}

void TWUF_StringGrid::updateAutoRowHeights()
{
    m_autoRowHeightsPending = false;
    const int minimum = m_options->minRowHeight();
    m_applyingRowHeights = true;
    switch (m_options->autoLine2()) {
    case TDoubleColor::faSNone:
        break;
    // Shares the client height among all grid rows plus one or two spare rows, e.g. height 120,
    // frame 1, 5 rows and grid lines shown: 118 / 7 = 16.
    case TDoubleColor::faSGrid: {
        const int k = showGrid() ? 1 : 0;
        const int clientHeight = height() - 2 * frameWidth();
        const int h = clientHeight / (GetRowCount() + k + 1);
        // When the minimum is not below the share, every row, the fixed one included, gets the
        // minimum height instead.
        if (minimum < h) {
            if (h != m_defaultRowHeight)
                setDefaultRowHeight(h);
        } else {
            for (int r = 0; r < GetRowCount(); ++r)
                setRowHeights(r, minimum);
        }
        break;
    }
    case TDoubleColor::faSLine: {
        // A row is as high as its tallest text; the classic per-cell rule would let the last
        // painted cell decide and make the height flicker between cells.
        const QFontMetrics metrics(font());
        // Only columns below ColCount count, so hidden texts never raise a row; a row with only
        // empty cells keeps its height.
        for (int r = 0; r < GetRowCount(); ++r) {
            int need = 0;
            for (int c = 0; c < GetColCount(); ++c) {
                const QString text = Cells(c, r);
                if (!text.isEmpty())
                    need = qMax(need, textBlockSize(metrics, text).height() + 2);
            }
            if (need == 0)
                continue;
            setRowHeights(r, minimum < need ? need : minimum);
        }
        break;
    }
    }
    m_applyingRowHeights = false;
}

void TWUF_StringGrid::paintCell(QPainter *painter, int col, int row, const QRect &rect) const
{
    const TDoubleColor *o = m_options;
    // Fixed means in the fixed row or the fixed column; the corner is fixed too.
    const bool fixed = col < fixedCols() || row < fixedRows();
    const QModelIndex current = currentIndex();
    bool marked = false;
    // The mark covers the current cell, or its whole model row when full-line highlighting is on,
    // and only when holdFocusRect is set.
    if (!fixed && o->holdFocusRect() && current.isValid()) {
        const QModelIndex index = indexOf(col, row);
        marked = index == current || (o->holdSelectedFieldFullLine() && index.row() == current.row());
    }

    QColor fill = palette().color(fixed ? QPalette::Button : QPalette::Base);
    QColor textColor = palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
    QFont font = this->font();
    if (o->doubleColorOn() && (!fixed || o->doubleColorFixed())) {
        // Parity is taken in grid rows, so with one fixed row the first movable row (row 1) gets
        // colour 2.
        const bool odd = row % 2 == 1;
        fill = odd ? o->doubleColor2() : o->doubleColor1();
        textColor = odd ? o->doubleFontColor2() : o->doubleFontColor1();
    }
    if (marked) {
        fill = o->holdFocusRectColor();
        // An invalid focus font colour, the default, falls back to the palette's window text.
        textColor = o->holdFocusRectFontColor().isValid() ? o->holdFocusRectFontColor()
                                                          : palette().color(QPalette::WindowText);
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    // Contrast overrides every chosen text colour, the marked one included, and a disabled grid
    // overrides both.
    if (o->doubleFontColorContrast())
        textColor = GridContrastColor(fill);
    if (!isEnabled())
        textColor = palette().color(QPalette::Disabled, QPalette::Text);

    painter->fillRect(rect, fill);
    // Fixed cells get a right and bottom line as their only separators.
    if (fixed) {
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    const QString text = Cells(col, row);
    if (!text.isEmpty()) {
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setFont(font);
        painter->setPen(textColor);
        const QFontMetrics metrics(font);
        const QSize size = textBlockSize(metrics, text);
        const int w = size.width();
        const int h = size.height();
        // Default inset is 2 pixels; e.g. a 64-pixel wide cell at x 0 with 30-pixel text gives x
        // 17 centred and 32 right aligned.
        int x = rect.left() + 2;
        int y = rect.top() + 2;
        Qt::Alignment lines = Qt::AlignLeft;
        switch (o->fontAlignX()) {
        case TDoubleColor::faXNone:
        case TDoubleColor::faXLeft:
            x = rect.left() + 2;
            break;
        case TDoubleColor::faXCenter:
            x = rect.left() + (rect.right() + 1 - rect.left()) / 2 - w / 2;
            lines = Qt::AlignHCenter;
            break;
        case TDoubleColor::faXRight:
            x = rect.right() + 1 - w - 2;
            lines = Qt::AlignRight;
            break;
        }
        switch (o->fontAlignY()) {
        case TDoubleColor::faYNone:
            y = rect.top() + 2;
            break;
        case TDoubleColor::faYTop:
            // Top alignment is flush with the cell, unlike the None case which keeps the 2-pixel
            // inset.
            y = rect.top();
            break;
        case TDoubleColor::faYMiddle:
            y = rect.top() + (rect.bottom() + 1 - rect.top()) / 2 - h / 2;
            break;
        case TDoubleColor::faYBottom:
            y = rect.bottom() + 1 - h;
            break;
        }
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Text that fits is drawn in its measured block with the line alignment; wider text
        // ignores the horizontal setting and starts at the inner left edge.
        if (w < rect.width()) {
            painter->setClipRect(rect, Qt::IntersectClip);
            painter->drawText(QRect(x, y, w, h), lines | Qt::AlignTop, shown);
        } else {
            // Too wide: cut 2 pixels inside the cell rather than run into the next one.
            const QRect inner = rect.adjusted(2, 0, -2, 0);
            painter->setClipRect(inner, Qt::IntersectClip);
            painter->drawText(QRect(inner.left(), y, w, h), Qt::AlignLeft | Qt::AlignTop, shown);
        }
        painter->setClipping(false);
    }
    // Emitted after the cell is painted, with the same painter and clipping turned off, so
    // receivers can draw over it; the const_cast only allows the signal emission from this const
    // method.
    emit const_cast<TWUF_StringGrid *>(this)->drawCell(painter, col, row, rect);
}

void TWUF_StringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Marks depend on the current cell, so the viewport is repainted; the signal reports grid
    // coordinates.
    QTableView::currentChanged(current, previous);
    if (current.isValid() && m_options->holdSelectedFieldFullLine())
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    viewport()->update();
    if (current.isValid())
        emit currentCellChanged(current.column() + fixedCols(), current.row() + fixedRows());
}

void TWUF_StringGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The grid-share mode depends on the widget height, so it is recomputed at once, unless the
    // resize comes from a pass already running.
    if (m_options->autoLine2() == TDoubleColor::faSGrid && !m_applyingRowHeights)
        updateAutoRowHeights();
}

void TWUF_StringGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A new font changes the text block heights used by the per-line mode.
    if (event->type() == QEvent::FontChange)
        scheduleAutoRowHeights();
}

bool TWUF_StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The corner button is looked up again on each paint; returning true keeps the button's own
    // painting from drawing over cell (0, 0).
    if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton *>()) {
        auto *corner = static_cast<QWidget *>(watched);
        QPainter painter(corner);
        paintCell(&painter, 0, 0, corner->rect());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}
