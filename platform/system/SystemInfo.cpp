/*
 * Converts Qt's readable product name for the system to UTF-8.
 */
#include "platform/system/SystemInfo.h"

#include <QString>
#include <QSysInfo>

std::string OperatingSystemName()
{
    return QSysInfo::prettyProductName().toStdString();
}
