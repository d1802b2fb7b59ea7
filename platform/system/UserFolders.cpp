#include "platform/system/UserFolders.h"

#include <QFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

bool CanCreateFilesIn(const std::string& folder)
{
    // The effective user decides, as for the open that follows (a program run with sudo -u).
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string UserConfigFolder()
{
    return QFile::encodeName(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .toStdString();
}
