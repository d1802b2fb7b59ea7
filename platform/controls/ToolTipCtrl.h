#pragma once

// CToolTipCtrl: a tip naming what the mouse rests on. Each tool is a rectangle of a window with
// its text; the desktop shows the text when the mouse rests in the rectangle, with its usual
// delay, and hides it when the mouse leaves the rectangle or a button is pressed. The desktop's
// tips follow the mouse by themselves, so there are no mouse messages to relay to them.

#include "platform/window/Wnd.h"

#include <memory>
#include <string_view>

class CToolTipCtrl
{
public:
    CToolTipCtrl();
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    // `parent`: the window the tip belongs to. False when it has no window or the tip exists.
    bool Create(CWnd* parent);
    // A tool: the rectangle `rect` (client coordinates; nullptr: the whole client area) of
    // `window`, showing `text`.
    bool AddTool(CWnd* window, std::string_view text, const CRect* rect = nullptr);
    // Gives the tools of `window` the text `text`.
    void UpdateTipText(std::string_view text, CWnd* window);

private:
    class Tools;
    std::unique_ptr<Tools> m_tools;
};
