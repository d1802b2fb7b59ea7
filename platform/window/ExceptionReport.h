#pragma once

// Telling the user of an error the platform's file classes threw: they sit below the window
// system and only throw; telling takes a message box.

class CException;

// Shows the error's text in a box with one OK button and the warning icon, captioned with the
// application's name.
void ReportError(const CException& error);
