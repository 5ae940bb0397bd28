#pragma once

#include <QString>

// Resource paths of the navigation pictures. Each label has a plain ("leave") picture and a
// green highlighted ("hover") copy; an unknown label name gives an empty path.
QString navIconPath(const QString &labelName, bool hover);

// The twenty navigation labels of the main bar and the book-list bar, in bar order.
QStringList navIconLabelNames();

// Rating star of the detail panel.
QString starIconPath(bool full);

// The detail panel's cover buttons; which is "add", "edit" or "remove".
QString coverButtonIconPath(const QString &which, bool hover);

// The setup page's password "eye": grey (Image_Setup_PDFEye_sw) or coloured (Image_Setup_PDFEye_cl).
QString pdfEyeIconPath(bool coloured);
