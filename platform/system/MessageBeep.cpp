/*
 * Both functions share one function-local handler slot; an empty std::function there tests false,
 * which selects Qt's application bell.
 */
#include "platform/system/MessageBeep.h"

#include <QApplication>

namespace
{

MessageBeepHandler& Handler()
{
    static MessageBeepHandler handler;
    return handler;
}

} // namespace

void MessageBeep(unsigned type)
{
    if (Handler())
        Handler()(type);
    else
        QApplication::beep();
}

void SetMessageBeepHandler(MessageBeepHandler handler)
{
    Handler() = std::move(handler);
}
