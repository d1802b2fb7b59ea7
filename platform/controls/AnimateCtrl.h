#pragma once

// CAnimateCtrl: an animation control. It plays a clip of the program's resources (a drawing of
// numbered frames, shown at the clip's own frame time) on a clear background, for as long as the
// program's messages are pumped.

#include "platform/window/Wnd.h"

#include <limits>

class CAnimateCtrl : public CWnd
{
public:
    // Play's `to` for the clip's last frame, and its `repeat` for without end.
    static constexpr UINT kLastFrame = std::numeric_limits<UINT>::max();
    static constexpr UINT kRepeatForever = std::numeric_limits<UINT>::max();

    // Opens clip `resourceId` in place of the one open and shows its first frame; false when the
    // resources hold no such clip.
    bool Open(int resourceId);
    // Plays frames `from` to `to` `repeat` times; 0 times shows `from` and stops there. False
    // without a clip, or with `from` past `to` or past the last frame.
    bool Play(UINT from, UINT to, UINT repeat);
    // Stops at the frame shown.
    bool Stop();
    // Closes the clip: the control shows nothing.
    bool Close();
};
