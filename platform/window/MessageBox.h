#pragma once

// Message boxes: every box the program shows goes through ShowMessageBox, so tests can record
// them and answer without showing anything.

#include "platform/Types.h"

#include <functional>
#include <string>
#include <string_view>

// Buttons
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
// Icons
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Shows a modal box over the window `owner` (null: over no window) and returns the button
// pressed. The program's boxes come through CWnd::MessageBox and AfxMessageBox (WinApp.h).
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned type);

// Test seam: while a handler is set, boxes are handed to it instead of being shown, and its
// answer is returned. An empty handler restores real boxes.
struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned type = MB_OK;
};
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
