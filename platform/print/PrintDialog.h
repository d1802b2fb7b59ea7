#pragma once

// The printer dialog: which printer (a CUPS queue, or a PDF file), which pages, how many copies.
// Every printer dialog starts from the printer the user chose last (PrinterSelection.h), and an
// accepted one is remembered as the next one's start.

#include "platform/Types.h"
#include "platform/print/PrinterChoice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CWnd;
class PrinterDevice;

using WORD = std::uint16_t;
// A printer device context: where a print job's pages go (PrinterDevice.h).
using HDC = PrinterDevice*;

// Flags of PRINTDLG, combined with |.
inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
    HDC hDC = nullptr; // with PD_RETURNDC, the chosen printer after OK; the dialog owns it
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
};

class CPrintDialog
{
public:
    // `printSetupOnly`: choose the printer only (no pages, no device context).
    explicit CPrintDialog(bool printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                        PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // Shows the dialog on the printer the user chose last; IDOK remembers the choice and, with
    // PD_RETURNDC, makes m_pd.hDC. IDCANCEL changes nothing. A print setup dialog is captioned
    // "Printer Setup" and accepted with "OK".
    int DoModal();

    bool IsPrintSetupOnly() const { return m_printSetupOnly; }
    CWnd* GetParent() const { return m_pParentWnd; }

    // The orientation a document fits best: the dialog opens with it, unless the user turned the
    // sheet themselves in an earlier dialog.
    void OfferOrientation(bool landscape) { m_offeredLandscape = landscape; }

    // Without showing the dialog: all pages to the PDF file `path`, on the paper the user chose
    // last and turned as the dialog would offer it; the printer the user chose stays theirs.
    // IDOK, as an accepted dialog, with m_pd.hDC made.
    int PrintToFile(const std::string& path);

    // Of the printer chosen (or, before DoModal, offered): its queue name, or "PDF" for a file.
    std::string GetDeviceName() const;
    // With PD_PRINTTOFILE: the file the pages go to, chosen in the dialog (Qt's printer dialog
    // asks for it, so no second file dialog is needed).
    std::string GetFileName() const;
    bool IsLandscape() const { return m_choice.landscape; }

    // What the job itself must do about the pages asked for: a PDF file takes the pages of the
    // page set, in reverse order when asked; a queue picks and orders them itself, so for it the
    // job prints every page in order.
    PageSet JobPageSet() const;
    bool JobPrintsInReverse() const;

    // Test seams, for a hook (SetPrintDialogHook) standing in for the user: choose the PDF file
    // `path` (and so PD_PRINTTOFILE) or the CUPS queue `queue`, turn the sheet, set a job option
    // as the dialog's options would ("page-set", "even").
    void ChoosePdfFile(const std::string& path);
    void ChooseQueue(const std::string& queue);
    void ChooseLandscape(bool landscape) { m_choice.landscape = landscape; }
    void SetJobOption(const std::string& name, const std::string& value);

    PRINTDLG m_pd;

private:
    int RunDialog();
    // Makes the device context of the printer chosen, when the dialog returns one.
    void CreatePrinterDC();

    bool m_printSetupOnly;
    CWnd* m_pParentWnd;
    std::optional<bool> m_offeredLandscape;
    PrinterChoice m_choice;
    std::unique_ptr<PrinterDevice> m_device;
};

// Runs `dialog` on the program's printer selection, which the whole run shares: each dialog
// starts from the last choice, and an accepted one keeps its choice for later jobs.
int DoPrintDialog(CPrintDialog& dialog);

// Test seam: while a hook is set, a printer dialog is not shown; the hook gets it, may choose a
// printer and pages as the user would, and returns IDOK or IDCANCEL. An empty hook shows the real
// dialog again.
using PrintDialogHook = std::function<int(CPrintDialog&)>;
void SetPrintDialogHook(PrintDialogHook hook);
