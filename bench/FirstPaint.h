#pragma once

// What the start-up benchmark's two programs share: they wait for their window's first paint and
// then tell the benchmark, on one line of standard output, how long they took.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>

// Returns once `window` has been painted for the first time.
inline void WaitForFirstPaint(QWidget& window)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    window.installEventFilter(&paint);
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.removeEventFilter(&paint);
}

// "<width> <height> <milliseconds>": the window's size and the time from `started` (just before
// the program began to make its window) to its first paint.
inline void ReportFirstPaint(const QWidget& window, const QElapsedTimer& started)
{
    std::printf("%d %d %.3f\n", window.width(), window.height(),
                static_cast<double>(started.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
}
