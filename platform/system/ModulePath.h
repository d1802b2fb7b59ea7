#pragma once

// The running program file and the application name derived from it.

#include <string>

// Full path of the running program file.
std::string GetModuleFileName();

// The program file's name without its extension ("mirsekdof"); the caption of message boxes.
std::string AfxGetAppName();

// Test seam: pretend the program file is `path` (for example in a temporary folder); an empty
// path restores the real one.
void SetModuleFileNameForTesting(std::string path);
