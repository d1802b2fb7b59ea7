#pragma once

// Mouse cursors: the desktop's own cursors by their system ids, shown over a window from its
// OnSetCursor, and the mouse position.

#include "platform/Types.h"

class CWnd;

struct CursorResource;
using HCURSOR = const CursorResource*;

// System cursor ids
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_HAND = 32649;

// One of the desktop's cursors, shared by the whole program (nobody destroys it); nullptr for an
// id the desktop has no cursor for.
HCURSOR LoadCursor(int systemCursorId);

// Shows `cursor` while the mouse is over `window`: what an OnSetCursor handler does before it
// answers true.
void SetCursor(CWnd& window, HCURSOR cursor);

// The mouse position in screen coordinates.
CPoint GetCursorPos();
