/*
 * Ties the progress window to one global flag: the constructor clears it, cancelling sets it, and
 * PrintAbortProc stops the job on it.
 */
#include "print/PrintStatus.h"

#include "res/Dialogs.h"

bool g_bPrintCancelled = false;

CPrintStatus::CPrintStatus(CWnd* parent) : CDialog(res::kPrintStatusDialog, parent)
{
    // Still set from an earlier cancel, the flag would abort the new job at its first page.
    g_bPrintCancelled = false;
    Create();
}

void CPrintStatus::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PRINT_PROGRESS, m_ctlProgress);
    DDX_Control(dx, IDC_PRINT_ANIMATION, m_ctlAnimate);
}

bool CPrintStatus::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    m_ctlAnimate.Open(IDR_PRINT_ANIMATION);
    m_ctlAnimate.Play(0, CAnimateCtrl::kLastFrame, CAnimateCtrl::kRepeatForever);
    return true;
}

void CPrintStatus::OnCancel()
{
    g_bPrintCancelled = true;
    CDialog::OnCancel();
}
