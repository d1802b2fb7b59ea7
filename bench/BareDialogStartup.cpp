// The yardstick of the start-up benchmark: a program that shows an empty QDialog of the size
// given (width and height as arguments) and nothing else, linked to Qt Widgets alone.

#include "FirstPaint.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList size = QApplication::arguments().mid(1);
    if (size.size() != 2)
        return 2;
    QElapsedTimer started;
    started.start();
    QDialog dialog;
    dialog.resize(size[0].toInt(), size[1].toInt());
    dialog.show();
    WaitForFirstPaint(dialog);
    ReportFirstPaint(dialog, started);
    return 0;
}
