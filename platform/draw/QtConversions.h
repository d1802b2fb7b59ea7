#pragma once

// Inside the platform: the platform's colours and fonts as Qt's.

#include "platform/draw/DC.h"

#include <QColor>
#include <QFont>

QColor QColorOf(COLORREF colour);
COLORREF ColourOf(const QColor& colour);
QFont QFontOf(const CFont& font);
