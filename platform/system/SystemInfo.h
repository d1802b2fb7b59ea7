#pragma once

// What the program runs on, for the about box.

#include <string>

// The operating system's name and version as the desktop shows it ("Debian GNU/Linux 12
// (bookworm)", "Windows 11 Version 23H2").
std::string OperatingSystemName();
