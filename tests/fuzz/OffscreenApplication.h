#pragma once

// The application a fuzz check of real windows needs, on Qt's offscreen platform: the one the
// process runs (a test's), or one made at the first call for the rest of the process. Destroyed at
// the process's exit, it would outlive Qt's own statics.

#include <QApplication>

inline void EnsureOffscreenApplication()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz-check";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
