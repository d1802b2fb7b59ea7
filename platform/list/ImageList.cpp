/*
 * Holds the images that lists and headers draw, either started empty at a fixed size or cut from a
 * bitmap strip. A successful Create must come before Add, and another Create fails until
 * DeleteImageList. Windows may share the same ImageSet, so deletion empties the set before
 * releasing it.
 */
#include "platform/list/ImageList.h"

#include "platform/draw/QtConversions.h"
#include "platform/list/ImageSet.h"
#include "platform/window/IconResource.h"

#include <QBitmap>

CImageList::CImageList() = default;

CImageList::~CImageList() = default;

bool CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (m_images || cx <= 0 || cy <= 0)
        return false;
    m_images = std::make_shared<ImageSet>();
    m_images->size = QSize(cx, cy);
    return true;
}

bool CImageList::Create(int bitmapId, int cx, int, COLORREF mask)
{
    QPixmap strip(QStringLiteral(":/bitmaps/%1.png").arg(bitmapId));
    if (m_images || cx <= 0 || strip.isNull())
        return false;
    strip.setMask(strip.createMaskFromColor(QColorOf(mask)));
    m_images = std::make_shared<ImageSet>();
    m_images->size = QSize(cx, strip.height());
    // A remainder narrower than cx is dropped: a strip 50 wide with cx 16 gives images at 0, 16
    // and 32.
    for (int x = 0; x + cx <= strip.width(); x += cx)
        m_images->images.push_back(strip.copy(x, 0, cx, strip.height()));
    return true;
}

bool CImageList::DeleteImageList()
{
    if (!m_images)
        return false;
    // Windows that still hold the images draw none from now on.
    m_images->images.clear();
    m_images.reset();
    return true;
}

int CImageList::Add(HICON icon)
{
    if (!m_images || !icon)
        return -1;
    m_images->images.push_back(QIconOf(icon).pixmap(m_images->size));
    return static_cast<int>(m_images->images.size()) - 1;
}

std::shared_ptr<const ImageSet> CImageList::Images() const
{
    return m_images;
}
