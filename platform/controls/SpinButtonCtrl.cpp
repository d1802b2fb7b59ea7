/*
 * Forwards position and buddy requests to the up-down widget behind the window handle; without
 * one, positions read 0 and the buddy is null.
 */
#include "platform/controls/SpinButtonCtrl.h"

#include "platform/controls/UpDownControl.h"

#include <QLineEdit>

namespace
{

// A null handle casts to null too, so callers need one test for both cases.
UpDownControl* UpDownOf(HWND window)
{
    return dynamic_cast<UpDownControl*>(window);
}

} // namespace

int CSpinButtonCtrl::GetPos() const
{
    const UpDownControl* upDown = UpDownOf(GetSafeHwnd());
    return upDown ? upDown->Position() : 0;
}

int CSpinButtonCtrl::SetPos(int position)
{
    UpDownControl* upDown = UpDownOf(GetSafeHwnd());
    if (!upDown)
        return 0;
    const int previous = upDown->Position();
    upDown->SetPosition(position);
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    const UpDownControl* upDown = UpDownOf(GetSafeHwnd());
    return upDown ? FromHandle(upDown->Buddy()) : nullptr;
}
