#pragma once

// A window that takes no input while this lives: the main window while a print job runs, a chart
// window while its chart is read for a print, a copy or a save (their progress windows keep
// events flowing, and a click must not change the chart under them). The dialogs over it keep
// taking input. Afterwards the window is as enabled as it was.
//
//   const DisabledWindow still(&chartWindow);
//   ...   // read the chart, showing progress

class CWnd;

class DisabledWindow
{
public:
    // Disables `window`; nullptr disables nothing.
    explicit DisabledWindow(CWnd* window);
    ~DisabledWindow() { Release(); }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

    // Gives the window its input back before this ends.
    void Release();

private:
    CWnd* m_window;
    bool m_wasDisabled = false;
};
