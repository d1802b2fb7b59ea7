// Prints where the program it is built into keeps its settings. The settings tests copy it into
// folders whose names are no valid UTF-8.

#include "app/Settings.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    std::cout << SettingsFilePath();
}
