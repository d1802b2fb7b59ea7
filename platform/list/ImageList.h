#pragma once

// CImageList: a list of images of one size that lists and headers draw by index.

#include "platform/Types.h"

#include <memory>

struct ImageSet;

class CImageList
{
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of `cx` x `cy` images. The other arguments (colour depth, initial size and
    // growth) need no care here.
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    // The images of the bitmap resource `bitmapId` (":/bitmaps/<id>.png" in the program's
    // resources), a strip of `cx`-wide images; pixels of the colour `mask` are transparent.
    bool Create(int bitmapId, int cx, int grow, COLORREF mask);
    bool DeleteImageList();
    bool IsCreated() const { return m_images != nullptr; }

    // Appends the icon at the list's image size; returns its index, -1 on failure.
    int Add(HICON icon);

    // Inside the platform: the images, for the windows that show them (null when not created).
    std::shared_ptr<const ImageSet> Images() const;

private:
    std::shared_ptr<ImageSet> m_images;
};
