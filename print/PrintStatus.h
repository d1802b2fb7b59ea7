#pragma once

// CPrintStatus: the small window that stays up while a print job makes its pages: a looping
// animation, the job's line and page line, a percentage, a progress bar and "cancel". It starts
// the animation and raises g_bPrintCancelled when the user cancels; the job writes every text and
// moves the bar, and reads the flag between pages. The window only hears the user while the job
// pumps messages.

#include "platform/controls/AnimateCtrl.h"
#include "platform/controls/ProgressCtrl.h"
#include "platform/dialog/Dialog.h"

// The user asked to cancel printing: cleared by every new CPrintStatus, set by its cancel.
extern bool g_bPrintCancelled;

class CPrintStatus : public CDialog
{
public:
    // Creates the window at once, hidden, owned by `parent` (nullptr: the main window), and
    // clears g_bPrintCancelled.
    explicit CPrintStatus(CWnd* parent);

    CProgressCtrl m_ctlProgress;
    CAnimateCtrl m_ctlAnimate;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Centres the window over its owner and starts the animation, for ever.
    bool OnInitDialog() override;
    // The "cancel" button, Escape and the close box: raises the flag, then ends and hides the
    // window; the job destroys it when it has finished the page in hand.
    void OnCancel() override;
};
