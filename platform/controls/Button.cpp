/*
 * Works on a QCheckBox alone: a push button reads as unchecked and ignores SetCheck, for which any
 * value but BST_CHECKED clears the box.
 */
#include "platform/controls/Button.h"

#include <QCheckBox>

int CButton::GetCheck() const
{
    const auto* box = qobject_cast<const QCheckBox*>(GetSafeHwnd());
    return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* box = qobject_cast<QCheckBox*>(GetSafeHwnd()))
        box->setChecked(check == BST_CHECKED);
}
