/*
 * Tests TWUF_StringGrid, an item view whose grid rows map onto its own model, by reading both the
 * model and the painted pixels. makeGrid builds a shown 400×300 grid whose row 0 is the header,
 * and cellColours grabs the widget and tallies the pixel colours inside CellRect; dominant then
 * gives the cell background and darkest or lightest finds the text ink. The slots cover
 * GridContrastColor's luminance threshold, cell storage against model shape, alternating row
 * colours and their text colour, focus and full-row selection marks, clipping of wide text,
 * automatic row heights, and the drawCell and colWidthsChanged signals.
 */
#include "ui/twuf_stringgrid.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QtTest>

namespace {

// These are the two row backgrounds the default grid alternates: sky blue on grid row 1 and money
// green on row 2.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

// A grid with one header row, no fixed column and the given rows.
std::unique_ptr<TWUF_StringGrid> makeGrid(int cols, int rows)
{
    // Grid row 0 becomes the horizontal header, so the model has one row fewer than RowCount: 4
    // rows give a model rowCount of 3.
    auto grid = std::make_unique<TWUF_StringGrid>();
    grid->setFixedCols(0);
    grid->setColCount(cols);
    grid->setRowCount(rows);
    grid->resize(400, 300);
    // The grid is shown so grab paints the real layout and mouse clicks reach the viewport.
    grid->show();
    return grid;
}

// Colours found in the cell, by count.
QMap<QRgb, int> cellColours(TWUF_StringGrid &grid, int col, int row, QRect *cell = nullptr)
{
    const QImage image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rect = grid.CellRect(col, row);
    if (cell)
        *cell = rect;
    QMap<QRgb, int> colours;
    // CellRect is in the grab's coordinates, and QRect's bottom and right are inclusive, so both
    // loops use <=.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++colours[image.pixel(x, y)];
    return colours;
}

QRgb dominant(const QMap<QRgb, int> &colours)
{
    QRgb best = 0;
    int count = -1;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > count) {
            best = it.key();
            count = it.value();
        }
    return best;
}

// The darkest and the lightest pixel of the cell: the text is at one end.
int darkest(const QMap<QRgb, int> &colours)
{
    // Starting at 255 means an empty map reports white; lightest likewise starts at 0 and reports
    // black.
    int result = 255;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        result = qMin(result, qGray(it.key()));
    return result;
}

int lightest(const QMap<QRgb, int> &colours)
{
    int result = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        result = qMax(result, qGray(it.key()));
    return result;
}

} // namespace

class TestStringGrid : public QObject
{
    Q_OBJECT
private slots:
    void contrastColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("money green") << kMoneyGreen << QColor(Qt::black);
        QTest::newRow("sky blue") << kSkyBlue << QColor(Qt::black);
        QTest::newRow("navy") << QColor(0, 0, 0x80) << QColor(Qt::white);
        QTest::newRow("red") << QColor(Qt::red) << QColor(Qt::white);
        // The split between black and white text lies at luminance 128: 128 counts as light, 127
        // as dark.
        QTest::newRow("luminance 128 is light") << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("luminance 127 is dark") << QColor(127, 127, 127) << QColor(Qt::white);
    }
    void contrastColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(GridContrastColor(background), text);
    }

    void cellsCountsAndModel()
    {
        auto grid = makeGrid(3, 4);
        // The tester keeps checking the model's consistency through every later change in this
        // slot and reports through QtTest.
        QAbstractItemModelTester tester(grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(grid->model()->rowCount(), 3);
        // Row 0 text appears as horizontal header data, and grid cell (1, 2) is model index (1,
        // 1): the model row is the grid row minus one, and with no fixed column the model column
        // is the grid column.
        grid->setCells(0, 0, QStringLiteral("Titel"));
        grid->setCells(1, 2, QStringLiteral("Mann"));
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Titel"));
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("Mann"));
        // Texts beyond the visible columns are kept.
        grid->setCells(5, 2, QStringLiteral("versteckt"));
        QCOMPARE(grid->Cells(5, 2), QStringLiteral("versteckt"));
        QCOMPARE(grid->GetColCount(), 3);
        grid->setRowCount(10);
        grid->setColCount(5);
        // Shrinking to 2 rows drops the text of row 2, so growing again would not bring it back.
        grid->setRowCount(2);
        QCOMPARE(grid->GetRowCount(), 2);
        QCOMPARE(grid->Cells(1, 2), QString());
        // With one fixed column the model shows ColCount minus one columns: 5 − 1 = 4.
        grid->setFixedCols(1);
        QCOMPARE(grid->model()->columnCount(), 4);
        grid->setRow(1);
        QCOMPARE(grid->Row(), 1);
        // With only the header row left the model is empty, while Row keeps 1 and is not clamped.
        grid->setRowCount(1);
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(grid->Row(), 1);
    }

    void defaultRowsAlternateWithBlackText()
    {
        auto grid = makeGrid(2, 4);
        for (int r = 1; r < 4; ++r)
            grid->setCells(0, r, QStringLiteral("Zeile"));
        grid->DoubleLineColors()->setHoldFocusRect(false);
        QMap<QRgb, int> row1 = cellColours(*grid, 0, 1);
        QMap<QRgb, int> row2 = cellColours(*grid, 0, 2);
        QCOMPARE(QColor(dominant(row1)), kSkyBlue);
        QCOMPARE(QColor(dominant(row2)), kMoneyGreen);
        // Ink darker than grey 60 on both backgrounds shows black text on the light row colours.
        QVERIFY(darkest(row1) < 60);
        QVERIFY(darkest(row2) < 60);
        // The header row keeps the plain button look.
        QVERIFY(QColor(dominant(cellColours(*grid, 0, 0))) != kMoneyGreen);
    }

    void darkRowsGetWhiteText()
    {
        auto grid = makeGrid(2, 4);
        grid->DoubleLineColors()->setHoldFocusRect(false);
        // DoubleColor1 is the colour of grid row 2, so changing it turns that row navy while row 1
        // stays sky blue.
        grid->DoubleLineColors()->setDoubleColor1(QColor(0, 0, 0x80));
        grid->setCells(0, 2, QStringLiteral("Navy"));
        grid->setCells(0, 1, QStringLiteral("Blau"));
        const QMap<QRgb, int> dark = cellColours(*grid, 0, 2);
        QCOMPARE(QColor(dominant(dark)), QColor(0, 0, 0x80));
        // On navy the contrast rule picks white text, so some pixel is lighter than 200; on sky
        // blue nothing is lighter than the background itself plus 2, so no white text there.
        QVERIFY(lightest(dark) > 200);
        const QMap<QRgb, int> light = cellColours(*grid, 0, 1);
        QVERIFY(lightest(light) <= qGray(kSkyBlue.rgb()) + 2);

        // With contrast off, DoubleFontColor1 is used as given, so yellow text is drawn on the
        // navy row.
        grid->DoubleLineColors()->setDoubleFontColorContrast(false);
        grid->DoubleLineColors()->setDoubleFontColor1(Qt::yellow);
        const QMap<QRgb, int> yellow = cellColours(*grid, 0, 2);
        QVERIFY(yellow.contains(QColor(Qt::yellow).rgb()));
    }

    void focusMarkAndFullRowSelection()
    {
        auto grid = makeGrid(3, 4);
        grid->setCells(0, 2, QStringLiteral("x"));
        QSignalSpy clicked(grid.get(), &TWUF_StringGrid::cellClicked);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellRect(1, 2).center() - grid->viewport()->geometry().topLeft());
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(clicked.count(), 1);
        // cellClicked carries (column, row), here (1, 2).
        QCOMPARE(clicked.first(), QVariantList({1, 2}));
        // Only the focused cell is marked red; its neighbour in the same row keeps the money green
        // row colour.
        QCOMPARE(QColor(dominant(cellColours(*grid, 1, 2))), QColor(Qt::red));
        QCOMPARE(QColor(dominant(cellColours(*grid, 0, 2))), kMoneyGreen);

        // In full-line mode a click selects the whole row, all 3 columns, and every cell in it
        // turns red while the earlier cell goes back to its row colour.
        grid->DoubleLineColors()->setHoldSelectedFieldFullLine(true);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellRect(2, 3).center() - grid->viewport()->geometry().topLeft());
        // Grid row 3 is model row 2, one less because of the header.
        QVERIFY(grid->selectionModel()->isRowSelected(2, {}));
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(QColor(dominant(cellColours(*grid, c, 3))), QColor(Qt::red));
        QCOMPARE(QColor(dominant(cellColours(*grid, 1, 2))), kMoneyGreen);
    }

    void wideTextIsClippedInsideTheCell()
    {
        auto grid = makeGrid(3, 3);
        grid->DoubleLineColors()->setHoldFocusRect(false);
        // Twenty W's in a 40 px column cannot fit, which forces clipping.
        grid->setColWidths(0, 40);
        grid->setCells(0, 1, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
        QRect cell;
        const QImage image = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        cellColours(*grid, 0, 1, &cell);
        int inkInside = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const bool ink = qGray(image.pixel(x, y)) < 100;
                // No dark pixel may lie within 2 px of the cell's left or right edge, while some
                // ink must lie inside.
                const bool edge = x < cell.left() + 2 || x > cell.right() - 2;
                QVERIFY2(!(ink && edge), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                inkInside += ink ? 1 : 0;
            }
        }
        QVERIFY(inkInside > 0);
        // Nothing ran into the next cell.
        QCOMPARE(darkest(cellColours(*grid, 1, 1)), qGray(kSkyBlue.rgb()));
    }

    void automaticRowHeights()
    {
        auto grid = makeGrid(2, 4);
        // In faSLine mode a row grows to its tallest cell: three text lines give about 3 × line
        // height + 2 (±3 px), one line gives exactly line height + 2.
        grid->DoubleLineColors()->setAutoLine2(TDoubleColor::faSLine);
        grid->setCells(1, 1, QStringLiteral("eins\nzwei\ndrei"));
        grid->setCells(0, 2, QStringLiteral("eine"));
        grid->updateAutoRowHeights();
        const int line = grid->fontMetrics().height();
        QVERIFY(grid->RowHeights(1) >= 3 * line + 2 - 3);
        QVERIFY(grid->RowHeights(1) <= 3 * line + 2 + 3);
        QCOMPARE(grid->RowHeights(2), line + 2);
        // MinRowHeight raises short rows to 40 px.
        grid->DoubleLineColors()->setMinRowHeight(40);
        grid->updateAutoRowHeights();
        QCOMPARE(grid->RowHeights(2), 40);

        grid->DoubleLineColors()->setMinRowHeight(0);
        grid->DoubleLineColors()->setAutoLine2(TDoubleColor::faSGrid);
        grid->resize(300, 206);
        grid->updateAutoRowHeights();
        // Client height (minus the frame) over row count + grid line + 1.
        const int expected = (206 - 2 * grid->frameWidth()) / (4 + 1 + 1);
        QCOMPARE(grid->RowHeights(1), expected);
        QCOMPARE(grid->defaultRowHeight(), expected);
    }

    void drawCellEventAndColumnWidths()
    {
        auto grid = makeGrid(2, 3);
        // Setting a column width emits colWidthsChanged at least once.
        QSignalSpy widths(grid.get(), &TWUF_StringGrid::colWidthsChanged);
        grid->setColWidths(1, 120);
        QCOMPARE(grid->ColWidths(1), 120);
        QVERIFY(widths.count() >= 1);
        QSet<QPair<int, int>> drawn;
        connect(grid.get(), &TWUF_StringGrid::drawCell, this,
                [&drawn](QPainter *, int col, int row, const QRect &) {
                    drawn.insert({col, row});
                });
        // grab paints synchronously, so drawCell has fired for every painted cell, header row 0
        // included, before the checks run.
        grid->grab();
        QVERIFY(drawn.contains({0, 0}));
        QVERIFY(drawn.contains({1, 2}));
    }
};

QTEST_MAIN(TestStringGrid)
#include "test_stringgrid.moc"
