#pragma once

// Inside the platform: what an icon handle stands for. Its files are read the first time the
// icon is drawn or given to a window, not when it is loaded: reading and decoding the program
// icon's six sizes took a tenth of the calculator's start-up.

#include <QIcon>
#include <QStringList>
#include <optional>

struct IconResource {
    QStringList files;

    const QIcon& Icon() const;

private:
    mutable std::optional<QIcon> m_icon;
};

inline QIcon QIconOf(const IconResource* icon)
{
    return icon ? icon->Icon() : QIcon();
}
