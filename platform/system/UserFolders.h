#pragma once

// Where the program may keep its files: whether a folder takes new files, and the user's own
// configuration folder.

#include <string>

// True when the running program, as the user it runs as, may create files in `folder`; false
// for a folder that does not exist or lies on a read-only file system.
bool CanCreateFilesIn(const std::string& folder);

// The user's configuration folder: $XDG_CONFIG_HOME, by default ~/.config.
std::string UserConfigFolder();
