/*
 * Loads an animation drawing from the resources and paints single frames of it. Load reads the
 * drawing twice: first as plain XML for the frame time, then through the SVG renderer, which finds
 * the frames by element name. A clip that Load returns therefore has a positive frame time and at
 * least one frame.
 */
#include "platform/controls/AnimationClip.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

namespace
{

QString FrameId(int frame)
{
    return QStringLiteral("frame%1").arg(frame);
}

// The frame time the drawing's root states; 0 when it states none.
int FrameMsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement())
        return 0;
    const int frameMs =
        reader.attributes()
            .value(QLatin1String(kAnimationClipNamespace), QLatin1String("frame-ms"))
            .toInt();
    return std::max(frameMs, 0);
}

} // namespace

AnimationClip::AnimationClip(const QString& path, int frameMs)
    : m_renderer(path), m_frameMs(frameMs)
{
    // Counting ends at the first gap: with frame0, frame1 and frame3 the count is 2.
    while (m_renderer.elementExists(FrameId(m_frameCount)))
        ++m_frameCount;
}

std::unique_ptr<AnimationClip> AnimationClip::Load(int id)
{
    const QString path = QStringLiteral(":/animations/%1.svg").arg(id);
    const int frameMs = FrameMsOf(path);
    // A missing file, an absent or unreadable attribute and a negative time all arrive here as 0.
    if (frameMs == 0)
        return nullptr;
    std::unique_ptr<AnimationClip> clip(new AnimationClip(path, frameMs));
    if (!clip->m_renderer.isValid() || clip->m_frameCount == 0)
        return nullptr;
    return clip;
}

QSize AnimationClip::FrameSize() const
{
    return m_renderer.defaultSize();
}

void AnimationClip::DrawFrame(QPainter& painter, int frame, const QRectF& target)
{
    const QString id = FrameId(frame);
    const QRectF canvas = m_renderer.viewBoxF();
    const QRectF bounds = m_renderer.boundsOnElement(id);
    if (canvas.isEmpty() || bounds.isEmpty())
        return;
    // Qt draws an element into the rectangle given for its own bounds: that rectangle is where
    // the bounds lie once the canvas is on the target.
    const qreal scaleX = target.width() / canvas.width();
    const qreal scaleY = target.height() / canvas.height();
    // For example, a canvas 100 wide from x 0 on a target 200 wide at x 10 gives a scale of 2;
    // bounds at x 20, 30 wide, land at x 50, 60 wide.
    const QRectF placed(target.x() + (bounds.x() - canvas.x()) * scaleX,
                        target.y() + (bounds.y() - canvas.y()) * scaleY, bounds.width() * scaleX,
                        bounds.height() * scaleY);
    m_renderer.render(&painter, id, placed);
}
