#pragma once

// Keys that give commands, as a menu's items do: while the keyboard is in a control, each of its
// keys sends the control's dialog a command (Notify::Command with the key's command id) instead
// of reaching the control.
//
//   static const ACCEL keys[] = {{FCONTROL, 'C', ID_CHART_COPY}};
//   SetAccelerators(m_listChart, keys);

#include "platform/Types.h"

#include <span>

class CWnd;

// Which modifier keys an accelerator needs, combined with |.
inline constexpr UINT FSHIFT = 0x04;
inline constexpr UINT FCONTROL = 0x08;
inline constexpr UINT FALT = 0x10;

struct ACCEL {
    UINT fVirt; // the modifiers, exactly
    UINT key;   // the virtual key: 'C', VK_RETURN, ...
    int cmd;
};

// The keys `window` (bound to a dialog's control) hands to its dialog from now on.
void SetAccelerators(CWnd& window, std::span<const ACCEL> keys);
