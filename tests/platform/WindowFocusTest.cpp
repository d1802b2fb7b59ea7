// The keyboard given to a window of the program that is not active: it comes forward while the
// program is the one the user works in, and stays behind while another program is.

#include "platform/dialog/Dialog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace
{

constexpr DialogItem kItems[] = {
    {IDOK, ItemKind::DefPushButton, "OK", 4, 4, 40, 14, ItemStyle::TabStop},
};

constexpr DialogTemplate kTemplate = {
    905, "Window", 60, 30, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

class Window : public CDialog
{
public:
    Window() : CDialog(kTemplate)
    {
        Create();
        ShowWindow(SW_SHOW);
    }
    ~Window() override { DestroyWindow(); }
};

TEST(WindowFocus, AWindowComesForwardOnlyWhileTheProgramIsActive)
{
    Window first;
    Window second;
    QWidget* firstWindow = first.GetSafeHwnd();
    QWidget* secondWindow = second.GetSafeHwnd();
    firstWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(firstWindow));

    // The desktop gives the focus to a window of another program.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    second.GetDlgItem(IDOK)->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

    firstWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(firstWindow));
    second.GetDlgItem(IDOK)->SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(secondWindow));
}

} // namespace
