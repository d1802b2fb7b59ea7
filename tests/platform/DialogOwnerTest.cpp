#include "platform/dialog/Dialog.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

constexpr DialogItem kItems[] = {
    {IDOK, ItemKind::DefPushButton, "OK", 4, 4, 40, 14, ItemStyle::TabStop},
};

constexpr DialogTemplate kTemplate = {
    903, "Owner", 60, 30, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// A window the program opens while a modal dialog runs (a print job's progress window over a
// chart) must belong to that dialog: a window it does not own stays below it and, under its
// modality, takes no input; the windows a modal dialog owns take input.
TEST(DialogOwner, ADialogWithoutOwnerBelongsToTheModalDialogOnTop)
{
    CDialog modal(kTemplate);
    QWidget* modalWindow = nullptr;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        modalWindow = modal.GetSafeHwnd();
        CDialog modeless(kTemplate);
        modeless.Create();
        modeless.ShowWindow(SW_SHOW);
        owner = modeless.GetSafeHwnd()->parentWidget();
        modal.EndDialog(IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_NE(owner, nullptr);
    EXPECT_EQ(owner, modalWindow);
}

} // namespace
