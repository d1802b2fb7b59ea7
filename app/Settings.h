#pragma once

// The settings file, mirsekdof.ini: the five strings of a CDataState in the archive's string
// format, nothing else. Loading and saving tell the user of every error in a message box and
// return false.

#include <string>

class CDataState;

// mirsekdof.ini beside the running program file when that folder holds it or takes new files
// (a program unpacked into a folder of the user's); otherwise, as for an installed program, in
// the user's configuration folder: $XDG_CONFIG_HOME/mirsekdof/mirsekdof.ini. Computed anew on
// every call.
std::string SettingsFilePath();

// mirsekdof-remembered.ini beside the settings file: the printer and print setup the user chose
// last, kept apart so that the settings file keeps its exact bytes.
std::string RememberedChoicesFilePath();

// Reads the five strings into `state`; true when all five were read. After an error the
// members read before it hold the file's values, the others keep theirs. A null state is false.
bool LoadSettings(CDataState* state);

// Writes the five strings to a new settings file, replacing any, and makes its folder in the
// user's configuration folder when it is missing; true when it was written. A null state is
// false.
bool SaveSettings(CDataState* state);
