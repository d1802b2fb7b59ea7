#pragma once

// The application: runs the calculator modally; when it closes, the program ends.

#include "platform/window/WinApp.h"

class CDUVUzizApp : public CWinApp
{
public:
    bool InitInstance() override;
};
