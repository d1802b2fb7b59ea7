/*
 * Handles pending Qt events and returns without waiting for more.
 */
#include "platform/window/MessagePump.h"

#include <QCoreApplication>

void PumpWaitingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
