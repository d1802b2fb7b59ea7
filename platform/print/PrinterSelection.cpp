#include "platform/print/PrinterSelection.h"

#include <QCoreApplication>
#include <QPrinter>

namespace
{

// Owned by the application object, so the printer goes before the window system does.
class SelectionHolder : public QObject
{
public:
    explicit SelectionHolder(QObject* application) : QObject(application) {}
    QPrinter printer{QPrinter::HighResolution};
};

} // namespace

QPrinter& CurrentPrinterSelection()
{
    static SelectionHolder* holder = nullptr;
    if (!holder)
        holder = new SelectionHolder(QCoreApplication::instance());
    return holder->printer;
}
