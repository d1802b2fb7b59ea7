#pragma once

// Inside the platform: the widget of an animation item. It plays a clip of the program's
// resources frame by frame, a timer at the clip's frame time moving it on, and draws only the
// frame, so the dialog shows through around it. CAnimateCtrl is its interface to the program.

#include "platform/Types.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class AnimationClip;

class AnimationView : public QWidget
{
    Q_OBJECT

public:
    // With `autoPlay`, a clip plays from first to last frame for ever as soon as it is open.
    AnimationView(bool autoPlay, QWidget* parent);
    ~AnimationView() override;

    // Opens clip `id` in place of the one open and shows its first frame; false, and no clip,
    // when there is no such clip.
    bool Open(int id);
    void Close();
    // Plays frames `from` to `to` (past the last: to the last) `repeat` times, or without end
    // for CAnimateCtrl::kRepeatForever; 0 times shows `from` and stops there. False without a
    // clip, or with `from` past `to` or past the last frame.
    bool Play(UINT from, UINT to, UINT repeat);
    // Stops at the frame shown.
    void Stop();

    int Frame() const { return m_frame; } // -1 without a clip
    int FrameCount() const;
    bool IsPlaying() const { return m_timer.isActive(); }
    // Shows the next frame of the play running, and ends the play after its last frame; the
    // frame timer calls it.
    void ShowNextFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowFrame(int frame);

    std::unique_ptr<AnimationClip> m_clip;
    QTimer m_timer;
    bool m_autoPlay;
    int m_frame = -1;
    int m_from = 0;
    int m_to = 0;
    UINT m_playsLeft = 0;
};
