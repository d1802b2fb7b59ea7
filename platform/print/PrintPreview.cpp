#include "platform/print/PrintPreview.h"

#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

#include <QApplication>

struct CPrintPreview::Pages {
    explicit Pages(const PrinterChoice& printed)
        : choice(printed), device(printed), measuring(&device)
    {
    }

    PrinterChoice choice;
    PrinterDevice device; // never opened: it only measures
    CPrinterDC measuring;
};

CPrintPreview::CPrintPreview(const PrinterChoice& choice) : m_pages(std::make_unique<Pages>(choice))
{
}

CPrintPreview::~CPrintPreview() = default;

CDC& CPrintPreview::MeasuringDC()
{
    return m_pages->measuring;
}

CRect CPrintPreview::DrawableRect() const
{
    return {0, 0, m_pages->measuring.GetDeviceCaps(HORZRES),
            m_pages->measuring.GetDeviceCaps(VERTRES)};
}

bool CPrintPreview::Run(CWnd* parent, int pageCount, PageDrawer drawPage)
{
    // Over the window the user works in, as a dialog without an owner of its own is: the modal
    // dialog on top, else the main window.
    QWidget* owner = parent ? parent->GetSafeHwnd() : QApplication::activeModalWidget();
    if (!owner && AfxGetMainWnd())
        owner = AfxGetMainWnd()->GetSafeHwnd();
    PreviewWindow window(owner, m_pages->choice, pageCount, std::move(drawPage));
    return window.exec() == QDialog::Accepted;
}
