#pragma once

#include "features/reports/reportdata.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The faces of the template; "Arial" falls back to an installed sans face.
enum class TReportFont : quint8
{
    Heading, // 14 pt bold
    Bold,    // 10 pt bold: filter line, title, page footer
    Id,      // 10 pt, red
    Child    // 8 pt
};

// A font of the template at a pixel size in hundredths of a millimetre, the painter's unit.
QFont reportFont(TReportFont font);

// One text object placed on a page; positions in millimetres from the paper's top left corner.
// The lines are broken at layout time, so every output shows the same lines.
struct TReportText
{
    QRectF rect;
    QStringList lines;
    QString text; // the whole text, for outputs that break lines themselves
    TReportFont font = TReportFont::Bold;
    bool alignRight = false;
    QString object; // the template object's name ("book_name", "Memo1", ...)
};

struct TReportBarcode
{
    QRectF rect;
    QString digits;
};

struct TReportPage
{
    QSizeF size; // millimetres
    QVector<TReportText> texts;
    QVector<QLineF> lines;
    QVector<TReportBarcode> barcodes;
};

struct TReportLayoutOptions
{
    bool endlessHeight = false;
};

struct TReportDocument
{
    QVector<TReportPage> pages;
    int bookCount = 0;
};

// Paper and margins of the template, in millimetres.
inline constexpr double kReportPaperWidth = 215.9;
inline constexpr double kReportPaperHeight = 279.4;
inline constexpr double kReportMargin = 10.0;
// The tallest page PDF viewers accept (200 inches); an endless page is never taller.
inline constexpr double kReportMaxPageHeight = 5080.0;

// Called now and then with the books laid out so far; false stops the work.
using TReportProgress = std::function<bool(int done, int total)>;

// Lays the books out on pages: the title band on the first page, per book the master band with its
// separator line and the child band, each book kept on one page, and "Seite x von y" at the foot of
// every page. Needs a QGuiApplication (font metrics). False when progress asked to stop.
bool LayoutReport(const TReportData &data, const TReportLayoutOptions &options, TReportDocument *document,
                  const TReportProgress &progress = {});
