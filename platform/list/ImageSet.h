#pragma once

// Inside the platform: the images of an image list, shared with the windows that draw them, so a
// list or header never draws from an image list that is gone.

#include <QPixmap>
#include <QSize>
#include <vector>

struct ImageSet {
    QSize size;
    std::vector<QPixmap> images;

    // The image at `index`; a null pixmap for an index outside the list.
    QPixmap At(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < images.size()
                   ? images[static_cast<std::size_t>(index)]
                   : QPixmap();
    }
};
