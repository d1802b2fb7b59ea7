/*
 * Runs a drawing callback on a PainterDC away from any window. The clipboard and PNG paths share
 * one image renderer; the SVG path records the same calls as vector output. Either way the
 * callback gets a rectangle starting at 0, 0.
 */
#include "platform/draw/Drawings.h"

#include "platform/QtText.h"
#include "platform/draw/PainterDC.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>

namespace
{

QImage Picture(CSize size, const Drawing& draw)
{
    const qreal ratio = qApp->devicePixelRatio();
    // At ratio 2, a 200 × 100 drawing gets 400 × 200 real pixels, while the ratio set on the image
    // lets the callback keep drawing in 200 × 100.
    QImage picture(QSize(size.cx, size.cy) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QApplication::palette().base().color());
    PainterDC dc(picture, QApplication::font());
    draw(dc, CRect{0, 0, size.cx, size.cy});
    return picture;
}

} // namespace

void CopyDrawingToClipboard(CSize size, const Drawing& draw)
{
    QGuiApplication::clipboard()->setImage(Picture(size, draw));
}

std::string DrawingAsPng(CSize size, const Drawing& draw)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    Picture(size, draw).save(&bytes, "PNG");
    return bytes.data().toStdString();
}

std::string DrawingAsSvg(CSize size, std::string_view title, const Drawing& draw)
{
    QBuffer bytes;
    {
        // The inner block destroys the DC, ending its painter, before the bytes are read: the
        // generator writes its document when painting ends.
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(QSize(size.cx, size.cy));
        svg.setViewBox(QRect(0, 0, size.cx, size.cy));
        svg.setTitle(QStringOf(title));
        PainterDC dc(svg, QApplication::font());
        draw(dc, CRect{0, 0, size.cx, size.cy});
    }
    return bytes.data().toStdString();
}
