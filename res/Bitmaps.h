#pragma once

// The bitmaps of the program, drawn in the desktop's colours at the size their picture item has.

#include "platform/dialog/DialogTemplate.h"
#include "res/Resource.h"

namespace res
{

extern const BitmapResource kMarginsPageBitmap; // 132, a page between the four margin fields

} // namespace res
