#include "features/reports/ean13.h"

#include <QPainter>

#include <zint.h>

#include <memory>

TEan13Bars Ean13Bars(const QString &digits)
{
    TEan13Bars result;
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return result;
    symbol->symbology = BARCODE_EANX;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->border_width = 0;
    // Given all thirteen digits, zint checks the check digit itself and refuses a wrong one.
    const QByteArray body = digits.toLatin1();
    if (body.size() != 13 ||
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(body.constData()),
                        int(body.size())) >= ZINT_ERROR)
        return result;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return result;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        if (r->colour == -1 || r->colour == 7)
            result.bars.append(QRectF(r->x, r->y, r->width, r->height));
    }
    QRectF bounds;
    for (const QRectF &bar : std::as_const(result.bars))
        bounds |= bar;
    // Guard bars reach lower than the others; the symbol is as tall as its tallest bar.
    result.size = QSizeF(symbol->vector->width, bounds.bottom());
    return result;
}

void paintEan13(QPainter &painter, const TEan13Bars &bars, const QRectF &target)
{
    if (!bars.isValid())
        return;
    const double sx = target.width() / bars.size.width();
    const double sy = target.height() / bars.size.height();
    // All bars in one call: far cheaper on a PDF than thirty single rectangles.
    QRectF rects[64];
    int count = 0;
    for (const QRectF &bar : bars.bars) {
        if (count < 64)
            rects[count++] = QRectF(target.x() + bar.x() * sx, target.y() + bar.y() * sy, bar.width() * sx,
                                    bar.height() * sy);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(rects, count);
    painter.restore();
}

QImage ean13Image(const TEan13Bars &bars, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintEan13(painter, bars, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
