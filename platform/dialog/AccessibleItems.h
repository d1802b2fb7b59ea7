#pragma once

// Inside the platform: how screen readers see the dialog items Qt would present otherwise. A
// drop-down list goes by its name (Qt on Linux names it after its current entry, leaving the
// label to a relation that not every reader follows), a link label is a link pressed like a click,
// and a picture the program draws is a graphic.

// Makes Qt use these for every window from now on; calling it again changes nothing.
void InstallAccessibleItems();
