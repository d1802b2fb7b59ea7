/*
 * Settles where and how a document prints, through Qt's printer dialog, an installed hook in its
 * place, or no dialog at all for a PDF file. Both ways in, DoModal and PrintToFile, start from the
 * offered printer choice and end in CreatePrinterDC, which builds the device from whatever
 * m_choice then holds. Page numbers and flags travel in m_pd, which the caller fills before the
 * run and reads after it.
 */
#include "platform/print/PrintDialog.h"

#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterSelection.h"
#include "platform/print/QtPrinterChoice.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{

// The one hook of the process, made at first use; returned by reference so that SetPrintDialogHook
// can replace it. While it is empty, DoModal shows Qt's dialog.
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

// A print setup dialog only chooses: its caption and its accept button say so.
void MakePrintSetup(QPrintDialog& dialog)
{
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    }
}

} // namespace

void SetPrintDialogHook(PrintDialogHook hook)
{
    Hook() = std::move(hook);
}

// A dialog that prints asks for a device through PD_RETURNDC; a setup dialog gets one only if the
// caller's own flags ask for it.
CPrintDialog::CPrintDialog(bool printSetupOnly, DWORD flags, CWnd* parent)
    : m_printSetupOnly(printSetupOnly), m_pParentWnd(parent), m_choice(OfferedPrinterChoice())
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
    // Taken afresh at each run, so a choice set on this object beforehand does not survive into
    // the dialog.
    m_choice = OfferedPrinterChoice();
    if (m_offeredLandscape && !m_choice.orientationChosen)
        m_choice.landscape = *m_offeredLandscape;
    // Orientation counts as the user's own only if it differs from what was shown: landscape
    // offered and accepted leaves orientationChosen as it was, while landscape changed to portrait
    // sets it, and the program's offer then no longer overrides it.
    const bool shownLandscape = m_choice.landscape;
    const int result = Hook() ? Hook()(*this) : RunDialog();
    if (result != IDOK)
        return result;
    if (m_choice.landscape != shownLandscape)
        m_choice.orientationChosen = true;
    RememberPrinterChoice(m_choice);
    CreatePrinterDC();
    return result;
}

int CPrintDialog::PrintToFile(const std::string& path)
{
    m_choice = OfferedPrinterChoice();
    if (m_offeredLandscape && !m_choice.orientationChosen)
        m_choice.landscape = *m_offeredLandscape;
    ChoosePdfFile(path);
    // Options left from an earlier choice would otherwise still act: a "page-set" of "odd" would
    // make JobPageSet drop the even pages. The whole range is printed, and the choice is not
    // remembered for later dialogs.
    m_choice.jobOptions.clear();
    m_pd.nFromPage = m_pd.nMinPage;
    m_pd.nToPage = m_pd.nMaxPage;
    CreatePrinterDC();
    return IDOK;
}

// Shows Qt's printer dialog on a printer set up as the choice says; an accepted dialog leaves
// the user's choice in it.
int CPrintDialog::RunDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    LoadIntoPrinter(m_choice, printer);
    const bool pageRange = m_pd.Flags & PD_PAGENUMS;
    printer.setPrintRange(pageRange ? QPrinter::PageRange : QPrinter::AllPages);
    // Qt takes 0 to 0 as no range set.
    printer.setFromTo(pageRange ? m_pd.nFromPage : 0, pageRange ? m_pd.nToPage : 0);
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QPrintDialog dialog(&printer, parent ? parent->GetSafeHwnd() : nullptr);
    // As it is made, Qt's dialog points its printer at the default queue: a file chosen last
    // would show greyed out behind that queue and print on paper. Loaded again, the file's
    // choice is what the dialog offers as it shows.
    LoadIntoPrinter(m_choice, printer);
    dialog.setOptions(OptionsOf(*this));
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if (m_printSetupOnly)
        MakePrintSetup(dialog);
    // Accepted without a printer to choose (no queue, and no file offered): nothing was chosen.
    if (dialog.exec() != QDialog::Accepted ||
        (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty()))
        return IDCANCEL;
    if (printer.printRange() == QPrinter::PageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = static_cast<WORD>(printer.fromPage());
        m_pd.nToPage = static_cast<WORD>(printer.toPage());
    } else {
        m_pd.Flags &= ~PD_PAGENUMS;
    }
    // ChoiceOf builds a new choice from the printer, so the flag is carried over by hand; DoModal
    // compares orientations afterwards.
    const bool orientationChosen = m_choice.orientationChosen;
    m_choice = ChoiceOf(printer);
    m_choice.orientationChosen = orientationChosen;
    return IDOK;
}

std::string CPrintDialog::GetDeviceName() const
{
    return m_choice.PrintsToFile() ? "PDF" : m_choice.queue;
}

std::string CPrintDialog::GetFileName() const
{
    return m_choice.PrintsToFile() ? m_choice.pdfFile : std::string();
}

PageSet CPrintDialog::JobPageSet() const
{
    if (!m_choice.PrintsToFile())
        return PageSet::All;
    const std::string pageSet = m_choice.JobOption("page-set");
    return pageSet == "odd" ? PageSet::Odd : pageSet == "even" ? PageSet::Even : PageSet::All;
}

bool CPrintDialog::JobPrintsInReverse() const
{
    return m_choice.PrintsToFile() && m_choice.JobOption("outputorder") == "reverse";
}

void CPrintDialog::ChoosePdfFile(const std::string& path)
{
    m_choice.queue.clear();
    m_choice.pdfFile = path;
}

// Filling one destination empties the other, here as in ChoosePdfFile, so a choice never names
// both a queue and a file.
void CPrintDialog::ChooseQueue(const std::string& queue)
{
    m_choice.queue = queue;
    m_choice.pdfFile.clear();
}

void CPrintDialog::SetJobOption(const std::string& name, const std::string& value)
{
    m_choice.jobOptions.emplace_back(name, value);
}

void CPrintDialog::CreatePrinterDC()
{
    if (m_choice.PrintsToFile())
        m_pd.Flags |= PD_PRINTTOFILE;
    else
        m_pd.Flags &= ~PD_PRINTTOFILE;
    // Without PD_RETURNDC only the print-to-file flag is brought up to date; m_device and hDC stay
    // as they were.
    if (!(m_pd.Flags & PD_RETURNDC))
        return;
    m_device = std::make_unique<PrinterDevice>(m_choice);
    // A plain pointer to the device m_device holds: a later run that makes a new device replaces
    // it.
    m_pd.hDC = m_device.get();
}

int DoPrintDialog(CPrintDialog& dialog)
{
    return dialog.DoModal();
}
