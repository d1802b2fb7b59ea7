/*
 * Tests the about box by running it modally and acting on it from a callback, as a user would with
 * mouse and keyboard. RunAboutBox installs the callback, runs the dialog and returns its result;
 * the tests look at the window inside the callback, while it exists. They cover the texts shown,
 * the link and the ways to close the box.
 */
#include "app/AboutDlg.h"

#include "UiTestSupport.h"
#include "platform/system/ShellOpen.h"
#include "res/Resource.h"
#include "res/Strings.h"

#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;

// Runs the about box as OnAbout does, handing its modal run to `drive`; returns DoModal's result.
int RunAboutBox(const std::function<void(CDialog&)>& drive)
{
    // Declared before the dialog, so that it is in force for the whole of DoModal and outlives the
    // dialog.
    const ModalRunScope modalRun(drive);
    CAboutDlg dialog;
    return dialog.DoModal();
}

std::vector<std::string> LabelTexts(CDialog& dialog)
{
    std::vector<std::string> texts;
    // findChildren searches nested widgets as well, so a label is found at any depth.
    for (const QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    return texts;
}

TEST(AboutDlg, ShowsNameVersionSystemAndTheMakersLink)
{
    RunAboutBox([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "About Mirsek.DOF");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ABOUT_LINK), res::kMakerWebAddress);
        const std::vector<std::string> texts = LabelTexts(dialog);
        EXPECT_THAT(texts, Contains("Depth of Field Calculator (Mirsek.DOF)"));
        EXPECT_THAT(texts, Contains("Mirsek.DOF Version 1.00"));
        EXPECT_THAT(texts, Contains("This program runs under " +
                                    QSysInfo::prettyProductName().toStdString()));
        // Ends the modal run once the checks are done.
        dialog.EndDialog(IDOK);
    });
}

TEST(AboutDlg, ClickOnTheLinkOpensTheMakersAddress)
{
    std::vector<std::string> opened;
    // Stands in for the real opener, so that the test records the address and starts no browser.
    SetUrlOpenerForTesting([&](std::string_view address) {
        opened.emplace_back(address);
        return true;
    });
    RunAboutBox([](CDialog& dialog) {
        QWidget* link = dialog.GetDlgItem(IDC_ABOUT_LINK)->GetSafeHwnd();
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        dialog.EndDialog(IDOK);
    });
    // The opener holds a reference to the local `opened`, so it must be taken out before this test
    // returns.
    SetUrlOpenerForTesting({});
    EXPECT_THAT(opened, ElementsAre(res::kMakerWebAddress));
}

TEST(AboutDlg, OkEscapeAndCloseBoxEndIt)
{
    struct Case {
        const char* name;
        std::function<void(CDialog&)> close;
        int result;
    };
    // Each case pairs a way of closing with the result DoModal must give: OK and Enter confirm,
    // Escape and the close box cancel.
    const Case cases[] = {
        {"OK",
         [](CDialog& dialog) {
             QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK)->GetSafeHwnd()),
                               Qt::LeftButton);
         },
         IDOK},
        {"Enter", [](CDialog& dialog) { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Return); },
         IDOK},
        {"Escape", [](CDialog& dialog) { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape); },
         IDCANCEL},
        {"close box", [](CDialog& dialog) { dialog.GetSafeHwnd()->close(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        bool closed = false;
        EXPECT_EQ(RunAboutBox([&](CDialog& dialog) {
                      c.close(dialog);
                      // Read inside the callback, because the dialog is local to RunAboutBox and
                      // gone once that returns.
                      closed = !dialog.GetSafeHwnd()->isVisible();
                  }),
                  c.result)
            << c.name;
        EXPECT_TRUE(closed) << c.name;
    }
}

} // namespace
