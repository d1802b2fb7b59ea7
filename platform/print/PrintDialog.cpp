#include "platform/print/PrintDialog.h"

#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterSelection.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

#include <QPrintDialog>
#include <QPrinter>

namespace
{

PrintDialogHook& Hook()
{
    static PrintDialogHook hook;
    return hook;
}

QAbstractPrintDialog::PrintDialogOptions OptionsOf(const CPrintDialog& dialog)
{
    const DWORD flags = dialog.m_pd.Flags;
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (!dialog.IsPrintSetupOnly()) {
        options |= QAbstractPrintDialog::PrintCollateCopies;
        if (!(flags & PD_NOPAGENUMS))
            options |= QAbstractPrintDialog::PrintPageRange;
        if (!(flags & PD_NOSELECTION))
            options |= QAbstractPrintDialog::PrintSelection;
    }
    if (!(flags & PD_HIDEPRINTTOFILE))
        options |= QAbstractPrintDialog::PrintToFile;
    return options;
}

// Shows Qt's printer dialog on the selection; an accepted dialog has stored the choice in it.
int RunPrinterDialog(CPrintDialog& dialog)
{
    QPrinter& printer = CurrentPrinterSelection();
    PRINTDLG& block = dialog.m_pd;
    const bool pageRange = block.Flags & PD_PAGENUMS;
    printer.setPrintRange(pageRange ? QPrinter::PageRange : QPrinter::AllPages);
    printer.setFromTo(pageRange ? block.nFromPage : 0, pageRange ? block.nToPage : 0);
    CWnd* parent = dialog.GetParent() ? dialog.GetParent() : AfxGetMainWnd();
    QPrintDialog qdialog(&printer, parent ? parent->GetSafeHwnd() : nullptr);
    qdialog.setOptions(OptionsOf(dialog));
    qdialog.setMinMax(block.nMinPage, block.nMaxPage);
    if (qdialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (printer.printRange() == QPrinter::PageRange) {
        block.Flags |= PD_PAGENUMS;
        block.nFromPage = static_cast<WORD>(printer.fromPage());
        block.nToPage = static_cast<WORD>(printer.toPage());
    } else {
        block.Flags &= ~PD_PAGENUMS;
    }
    return IDOK;
}

} // namespace

void SetPrintDialogHook(PrintDialogHook hook)
{
    Hook() = std::move(hook);
}

CPrintDialog::CPrintDialog(bool printSetupOnly, DWORD flags, CWnd* parent)
    : m_printSetupOnly(printSetupOnly), m_pParentWnd(parent)
{
    m_pd.Flags = flags;
    if (printSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
    else
        m_pd.Flags |= PD_RETURNDC;
}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    const int result = Hook() ? Hook()(*this) : RunPrinterDialog(*this);
    if (result == IDOK)
        CreatePrinterDC();
    return result;
}

std::string CPrintDialog::GetDeviceName() const
{
    const QPrinter& printer = CurrentPrinterSelection();
    return printer.outputFormat() == QPrinter::PdfFormat ? "PDF"
                                                         : printer.printerName().toStdString();
}

std::string CPrintDialog::GetFileName() const
{
    const QPrinter& printer = CurrentPrinterSelection();
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString()
                                                         : std::string();
}

void CPrintDialog::ChoosePdfFile(const std::string& path)
{
    QPrinter& printer = CurrentPrinterSelection();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
}

void CPrintDialog::CreatePrinterDC()
{
    QPrinter& printer = CurrentPrinterSelection();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        m_pd.Flags |= PD_PRINTTOFILE;
    else
        m_pd.Flags &= ~PD_PRINTTOFILE;
    if (!(m_pd.Flags & PD_RETURNDC))
        return;
    m_device = std::make_unique<PrinterDevice>(printer);
    m_pd.hDC = m_device.get();
}
