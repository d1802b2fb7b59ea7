#pragma once

// Inside the platform: what an icon handle stands for.

#include <QIcon>

struct IconResource {
    QIcon icon;
};

inline QIcon QIconOf(const IconResource* icon)
{
    return icon ? icon->icon : QIcon();
}
