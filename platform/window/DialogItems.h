#pragma once

// Inside the platform: one Qt widget for each kind of dialog template item.

#include "platform/window/DialogTemplate.h"

class DialogWindow;
class QWidget;

QWidget* CreateDialogItem(DialogWindow& window, const DialogItem& item);
