/*
 * Exercises the progress window of a print job by itself, with no printer and no running job. Each
 * test constructs a CPrintStatus, drives it through its MFC-style calls and reads the outcome back
 * through the same calls or through the Qt widgets underneath. A cancel is reported in the global
 * g_bPrintCancelled, which outlives the window, so the tests also pin down when it is set, kept
 * and cleared.
 */
#include "print/PrintStatus.h"

#include "platform/controls/AnimationView.h"
#include "res/Resource.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

QWidget* Item(CPrintStatus& status, int id)
{
    return status.GetDlgItem(id)->GetSafeHwnd();
}

AnimationView* Animation(CPrintStatus& status)
{
    // The cast gives null where the control is some other widget, so a caller has to check the
    // result before using it.
    return qobject_cast<AnimationView*>(Item(status, IDC_PRINT_ANIMATION));
}

TEST(PrintStatus, ComesHiddenWithTheTextsTheJobFillsIn)
{
    CPrintStatus status(nullptr);
    ASSERT_NE(status.GetSafeHwnd(), nullptr) << "made at once, without a modal run";
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_EQ(status.GetWindowText(), "Printing");
    // The placeholders are still unfilled at this point: a new window shows its template texts
    // until a job sets its own.
    EXPECT_EQ(status.GetDlgItemText(IDC_PRINT_JOB_LINE), "Printing %s on %s on %s  ..");
    EXPECT_EQ(status.GetDlgItemText(IDC_PRINT_PAGE_LINE), "Page %d of %d, %s left to end ..");
    EXPECT_EQ(status.GetDlgItemText(IDC_PRINT_PERCENT), "100 %");
    EXPECT_EQ(status.GetDlgItemText(IDCANCEL), "cancel");
    // A tool window: a small caption and no entry in the task bar.
    EXPECT_EQ(status.GetSafeHwnd()->windowType(), Qt::Tool);
}

TEST(PrintStatus, ANewWindowClearsACancelLeftFromAnEarlierJob)
{
    // Set by hand to stand for an earlier job's cancel; constructing the window is all that
    // happens before the check.
    g_bPrintCancelled = true;
    CPrintStatus status(nullptr);
    EXPECT_FALSE(g_bPrintCancelled);
}

// What the job does with the window, from the first text to the end.
TEST(PrintStatus, TakesTheJobsTextsAndProgressAndGoesWhenDestroyed)
{
    CPrintStatus status(nullptr);
    status.SetWindowText("Stampa di Chart in corso ..");
    status.SetDlgItemText(IDC_PRINT_JOB_LINE, "Printing Chart on Office on LPT1:  ..");
    status.ShowWindow(SW_SHOW);
    status.UpdateWindow();
    status.m_ctlProgress.SetRange(0, 5);
    status.m_ctlProgress.SetPos(2);
    status.m_ctlProgress.RedrawWindow();
    status.SetDlgItemText(IDC_PRINT_PERCENT, "40 %");

    EXPECT_TRUE(status.IsWindowVisible());
    EXPECT_EQ(status.GetWindowText(), "Stampa di Chart in corso ..");
    EXPECT_EQ(status.GetDlgItemText(IDC_PRINT_PERCENT), "40 %");
    EXPECT_EQ(status.m_ctlProgress.GetPos(), 2);
    EXPECT_TRUE(status.DestroyWindow());
    // The C++ objects outlive their windows: after DestroyWindow both handles, the progress
    // control's included, read null.
    EXPECT_EQ(status.GetSafeHwnd(), nullptr);
    EXPECT_EQ(status.m_ctlProgress.GetSafeHwnd(), nullptr);
}

TEST(PrintStatus, ButtonEscapeAndCloseBoxCancelAndHideIt)
{
    struct Case {
        const char* name;
        std::function<void(CPrintStatus&)> cancel;
    };
    const Case cases[] = {
        {"button",
         [](CPrintStatus& status) {
             QTest::mouseClick(qobject_cast<QPushButton*>(Item(status, IDCANCEL)), Qt::LeftButton);
         }},
        {"Escape",
         [](CPrintStatus& status) { QTest::keyClick(status.GetSafeHwnd(), Qt::Key_Escape); }},
        {"close box", [](CPrintStatus& status) { status.GetSafeHwnd()->close(); }},
    };
    // Each way of cancelling gets a new window, whose constructor clears the flag the case before
    // left set. With a shared window the later cases would pass without cancelling anything.
    for (const Case& c : cases) {
        CPrintStatus status(nullptr);
        status.ShowWindow(SW_SHOW);
        c.cancel(status);
        EXPECT_TRUE(g_bPrintCancelled) << c.name;
        EXPECT_FALSE(status.IsWindowVisible()) << c.name;
        // The job finishes its page, then destroys the window the user already closed.
        EXPECT_TRUE(status.DestroyWindow()) << c.name;
        // The flag has to survive the window, or the user's cancel would be lost once the job
        // destroys it.
        EXPECT_TRUE(g_bPrintCancelled) << c.name;
    }
}

TEST(PrintStatus, PlaysThePrintingClipForEver)
{
    CPrintStatus status(nullptr);
    AnimationView* animation = Animation(status);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->FrameCount(), 34);
    EXPECT_EQ(animation->findChild<QTimer*>("frameTimer")->interval(), 100);
    EXPECT_TRUE(animation->IsPlaying());
    // Frames are stepped by hand instead of waited for: 33 steps from frame 0 reach frame 33, the
    // last of 34, and one more wraps round to 0.
    for (int frame = 1; frame < 34; ++frame)
        animation->ShowNextFrame();
    EXPECT_EQ(animation->Frame(), 33);
    animation->ShowNextFrame();
    EXPECT_EQ(animation->Frame(), 0);
    EXPECT_TRUE(animation->IsPlaying());
}

TEST(PrintStatus, ComesUpCentredOverItsOwner)
{
    QWidget ownerWindow;
    ownerWindow.setGeometry(100, 80, 700, 500);
    ownerWindow.show();
    // The owner is placed and shown first, so that its final position is there to centre on.
    CPrintStatus status(CWnd::FromHandle(&ownerWindow));
    status.ShowWindow(SW_SHOW);
    // Off by at most half the window's frame, which the desktop adds only when it first shows.
    const int frameAllowance = 10;
    const QPoint centre = status.GetSafeHwnd()->frameGeometry().center();
    EXPECT_NEAR(centre.x(), ownerWindow.frameGeometry().center().x(), frameAllowance);
    EXPECT_NEAR(centre.y(), ownerWindow.frameGeometry().center().y(), frameAllowance);
}

} // namespace
