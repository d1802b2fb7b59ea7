/*
 * Runs the playback of a clip as a small state machine driven by one timer. Open loads the clip
 * and sets the timer's interval, Play sets the range and the count of plays, and each timeout
 * moves one frame on until the count is used up. An active timer is what counts as playing;
 * ShowFrame only records the frame and asks for a repaint, and paintEvent draws it.
 */
#include "platform/controls/AnimationView.h"

#include "platform/controls/AnimateCtrl.h"
#include "platform/controls/AnimationClip.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

AnimationView::AnimationView(bool autoPlay, QWidget* parent)
    : QWidget(parent), m_timer(this), m_autoPlay(autoPlay)
{
    m_timer.setObjectName(QStringLiteral("frameTimer"));
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, &AnimationView::ShowNextFrame);
}

// Defined here because destroying the unique_ptr needs the complete AnimationClip, which the
// header only declares.
AnimationView::~AnimationView() = default;

bool AnimationView::Open(int id)
{
    // Closing first means a failed load leaves no clip and frame -1.
    Close();
    m_clip = AnimationClip::Load(id);
    if (!m_clip)
        return false;
    m_timer.setInterval(m_clip->FrameMs());
    ShowFrame(0);
    if (m_autoPlay)
        Play(0, CAnimateCtrl::kLastFrame, CAnimateCtrl::kRepeatForever);
    return true;
}

void AnimationView::Close()
{
    m_timer.stop();
    m_clip.reset();
    ShowFrame(-1);
}

int AnimationView::FrameCount() const
{
    return m_clip ? m_clip->FrameCount() : 0;
}

bool AnimationView::Play(UINT from, UINT to, UINT repeat)
{
    if (!m_clip)
        return false;
    const UINT last = static_cast<UINT>(m_clip->FrameCount() - 1);
    to = std::min(to, last);
    // Tested before the timer is stopped, so a refused range leaves a running play as it was.
    if (from > to)
        return false;
    m_timer.stop();
    m_from = static_cast<int>(from);
    m_to = static_cast<int>(to);
    m_playsLeft = repeat;
    ShowFrame(m_from);
    // A single frame needs no timer, and 0 plays must not start it: the countdown would wrap below
    // 0.
    if (m_from < m_to && repeat != 0)
        m_timer.start();
    return true;
}

void AnimationView::Stop()
{
    m_timer.stop();
}

void AnimationView::ShowNextFrame()
{
    if (!IsPlaying())
        return;
    ShowFrame(m_frame < m_to ? m_frame + 1 : m_from);
    // A play counts as done when its last frame appears: frames 2 to 4 played twice show 2, 3, 4,
    // 2, 3, 4 and stay at 4.
    if (m_frame == m_to && m_playsLeft != CAnimateCtrl::kRepeatForever && --m_playsLeft == 0)
        m_timer.stop();
}

void AnimationView::ShowFrame(int frame)
{
    m_frame = frame;
    update();
}

void AnimationView::paintEvent(QPaintEvent*)
{
    if (!m_clip || m_frame < 0)
        return;
    // The clip at its own size, centred, and smaller only where the item is: on whole pixels,
    // so its lines stay sharp.
    QSizeF clipSize = m_clip->FrameSize();
    if (clipSize.width() > width() || clipSize.height() > height())
        clipSize.scale(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF corner(std::round((width() - clipSize.width()) / 2),
                         std::round((height() - clipSize.height()) / 2));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_clip->DrawFrame(painter, m_frame, QRectF(corner, clipSize));
}
