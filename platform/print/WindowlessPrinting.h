#pragma once

// Printing from a program without windows (the command-line calculator): while an object of this
// class lives, fonts and printers work on Qt's offscreen platform, so no display is needed.

#include <memory>

class WindowlessPrinting
{
public:
    WindowlessPrinting();
    ~WindowlessPrinting();
    WindowlessPrinting(const WindowlessPrinting&) = delete;
    WindowlessPrinting& operator=(const WindowlessPrinting&) = delete;

private:
    struct Session;
    std::unique_ptr<Session> m_session;
};
