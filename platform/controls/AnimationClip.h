#pragma once

// Inside the platform: a clip of the program's resources, as an animation control plays it.
//
// Clip `id` is the drawing ":/animations/<id>.svg": a vector drawing whose elements "frame0",
// "frame1", ... are the frames, each drawn where it lies on the drawing's canvas. The root
// element gives the time each frame shows, in milliseconds, as the attribute frame-ms of the
// namespace kAnimationClipNamespace. Drawn from vectors, a clip is as sharp on any screen.

#include <QSvgRenderer>
#include <memory>

inline constexpr const char* kAnimationClipNamespace = "urn:mirsekdof:animation-clip";

class AnimationClip
{
public:
    // The clip `id`, or nullptr when the resources hold no such clip.
    static std::unique_ptr<AnimationClip> Load(int id);

    int FrameCount() const { return m_frameCount; }
    int FrameMs() const { return m_frameMs; }
    // The canvas, in pixels.
    QSize FrameSize() const;
    // Draws `frame` with the canvas scaled onto `target`.
    void DrawFrame(QPainter& painter, int frame, const QRectF& target);

private:
    AnimationClip(const QString& path, int frameMs);

    QSvgRenderer m_renderer;
    int m_frameCount = 0;
    int m_frameMs;
};
