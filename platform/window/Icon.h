#pragma once

// Icons of the program's resources. Resource `id` is the set of images under ":/icons/<id>/" in
// the program's Qt resources, one image a size.

#include "platform/Types.h"

class CDC;

HICON LoadIcon(int id);

// Draws `icon` with its top-left corner at (x, y), at its large size.
void DrawIcon(CDC* dc, int x, int y, HICON icon);
int GetSystemMetricsIconSize();
