#pragma once

// The application: runs the calculator modally; when it closes, the program ends.

#include "platform/WinApp.h"

class CDUVUzizApp : public CWinApp
{
public:
    bool InitInstance() override;
};
