#pragma once

#include "features/reports/reportlayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The picture behind every page: off, the user's file, or the program's own drawn picture.
struct TReportBackground
{
    bool enabled = false;
    QImage image; // null: the built-in picture
};

// The background for the settings: the user's picture when the file loads, the built-in picture
// when no file is named or it is missing, and also when it is no picture: *warning then says so.
TReportBackground LoadReportBackground(bool enabled, const QString &path, QString *warning);

// Paints one page. The painter's unit must be a hundredth of a millimetre with the paper's top left
// corner at the origin.
void paintReportPage(QPainter &painter, const TReportPage &page, const TReportBackground &background);

// Paints every page onto the device, which prints the whole paper (no margins of its own); each
// page gets its own size, so an endless page comes out as one tall sheet. False with a reason on
// failure or when progress asked to stop (then *error is empty).
bool paintReport(QPagedPaintDevice *device, const TReportDocument &document, const TReportBackground &background,
                 const TReportProgress &progress, QString *error);

// The document as a PDF in memory, as Qt writes it (before the options of the settings).
bool renderReportPdf(const TReportDocument &document, const TReportBackground &background, const QString &title,
                     QByteArray *pdf, const TReportProgress &progress, QString *error);
