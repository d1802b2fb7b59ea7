#pragma once

// Printed pages as pictures: a PDF's page as poppler's pdftoppm renders it, how many pixels two
// pictures differ in, and whether a picture shows anything.

#include "ChildProcess.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// `pdf`'s page `page` as pdftoppm renders it at 100 dots per inch, through the file `image`.png.
inline QImage RenderedByPdftoppm(const QString& pdf, int page, const QString& image)
{
    const std::string number = std::to_string(page);
    const ChildResult rendered =
        RunChild("/usr/bin/pdftoppm", {"-r", "100", "-f", number, "-l", number, "-png",
                                       "-singlefile", pdf.toStdString(), image.toStdString()});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
    return QImage(image + ".png");
}

// The pixels that differ between two pictures of the same size.
inline int DifferentPixels(const QImage& shown, const QImage& printed)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = printed.convertToFormat(QImage::Format_RGB32);
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    }
    return different;
}

// Whether anything dark is drawn on the picture.
inline bool HasInk(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qGray(pixels.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}
