#pragma once

#include "features/reports/reportlayout.h"

#include <QString>

// The folder beside an HTML export that holds its pictures: "list.html" → "list_files".
QString htmlPictureFolder(const QString &htmlPath);

// One HTML file of fixed-width pages, its styles inside, a page navigator at the top, and the
// barcodes as PNG files in the picture folder. Book data is written as text, never as markup.
bool WriteReportHtml(const TReportDocument &document, const QString &path, const QString &title,
                     const TReportProgress &progress, QString *error);

// An XLSX workbook with one sheet per page, the cells where the page has them and the barcodes as
// pictures. Texts are written as text (a title "=1+1" stays that text).
bool WriteReportXlsx(const TReportDocument &document, const QString &path, const QString &title,
                     const TReportProgress &progress, QString *error);
