#pragma once

// The application object: the program has exactly one, created before start-up. AfxWinMain
// creates the window system and calls its InitInstance, which runs the program.

#include "platform/window/MessageBox.h"

#include <string_view>

class CWnd;

class CWinApp
{
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The start of the program; returning false ends it without a message loop of its own.
    virtual bool InitInstance();

    // The per-user profile's company key; nothing is written under it.
    void SetRegistryKey(std::string_view company);
    void LoadStdProfileSettings(unsigned recentFileCount);

    CWnd* m_pMainWnd = nullptr;
};

// The application object; nullptr before it is created.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// A message box (MessageBox.h) over the main window, captioned with the application's name.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);
// Embedded controls need no preparation here.
void AfxEnableControlContainer();

// The program's main: creates the window system (saying so in one line on standard error when
// there is no display to show windows on) and runs the application object. `desktopEntry` names
// the program's desktop entry (its file name without ".desktop"), by which the desktop matches
// the running windows to the entry and its icon.
int AfxWinMain(int argc, char** argv, std::string_view desktopEntry = {});
