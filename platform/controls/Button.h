#pragma once

#include "platform/window/Wnd.h"

// CButton: a push button; its clicks reach the parent's message map as Notify::Clicked.
class CButton : public CWnd
{
};
