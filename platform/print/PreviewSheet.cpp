/*
 * Shows a page's picture with a shadow inside a fixed margin, the widget taking its size from the
 * picture.
 */
#include "platform/print/PreviewSheet.h"

#include <QPainter>
#include <cmath>

namespace
{

constexpr int kShadow = 3;

} // namespace

PreviewSheet::PreviewSheet(QWidget* parent) : QWidget(parent) {}

void PreviewSheet::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    const QSizeF sheet = picture.deviceIndependentSize();
    // Logical pixels: 1001 pixels at ratio 2 measure 500.5, rounded up to 501, which gives a
    // widget 525 wide.
    resize(static_cast<int>(std::ceil(sheet.width())) + 2 * kMargin,
           static_cast<int>(std::ceil(sheet.height())) + 2 * kMargin);
    update();
}

QRect PreviewSheet::SheetRect() const
{
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void PreviewSheet::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect sheet = SheetRect();
    painter.fillRect(sheet.translated(kShadow, kShadow), palette().shadow());
    painter.drawPixmap(sheet.topLeft(), m_picture);
}
