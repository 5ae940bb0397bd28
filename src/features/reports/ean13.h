#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The bars of an EAN-13 symbol as zint lays them out, without human-readable text, in zint's own
// units (one unit = one module) together with the size of the whole symbol.
struct TEan13Bars
{
    QVector<QRectF> bars;
    QSizeF size;
    bool isValid() const { return !bars.isEmpty() && size.width() > 0 && size.height() > 0; }
};

// Empty when zint refuses the digits. The check digit is zint's own; the digits are the full
// thirteen of an ISBN-13.
TEan13Bars Ean13Bars(const QString &digits);

// Paints the symbol stretched into target, black on what is there.
void paintEan13(QPainter &painter, const TEan13Bars &bars, const QRectF &target);

// The symbol as a picture of that size in pixels, black bars on white.
QImage ean13Image(const TEan13Bars &bars, const QSize &size);
