/*
 * Hands each call to the AnimationView behind the control's window handle, looked up anew every
 * time. A handle that is null or belongs to another kind of widget makes the call return false.
 */
#include "platform/controls/AnimateCtrl.h"

#include "platform/controls/AnimationView.h"

namespace
{

AnimationView* ViewOf(HWND window)
{
    return qobject_cast<AnimationView*>(window);
}

} // namespace

bool CAnimateCtrl::Open(int resourceId)
{
    AnimationView* view = ViewOf(GetSafeHwnd());
    return view && view->Open(resourceId);
}

bool CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    AnimationView* view = ViewOf(GetSafeHwnd());
    return view && view->Play(from, to, repeat);
}

bool CAnimateCtrl::Stop()
{
    AnimationView* view = ViewOf(GetSafeHwnd());
    if (view)
        view->Stop();
    // True means only that there is a view, not that a clip was playing.
    return view != nullptr;
}

bool CAnimateCtrl::Close()
{
    AnimationView* view = ViewOf(GetSafeHwnd());
    if (view)
        view->Close();
    return view != nullptr;
}
