#pragma once

// The settings file, mirsekdof.ini beside the program file: the five strings of a CDataState in
// the archive's string format, nothing else. Loading and saving tell the user of every error in
// a message box and return false.

#include <string>

class CDataState;

// The directory of the running program file (with its final separator) + "mirsekdof.ini",
// computed anew on every call.
std::string SettingsFilePath();

// Reads the five strings into `state`; true when all five were read. After an error the
// members read before it hold the file's values, the others keep theirs. A null state is false.
bool LoadSettings(CDataState* state);

// Writes the five strings to a new settings file, replacing any; true when it was written. A
// null state is false.
bool SaveSettings(CDataState* state);
