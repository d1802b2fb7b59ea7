#pragma once

// Inside the platform: one Qt widget for each kind of dialog template item.

#include "platform/dialog/DialogTemplate.h"
#include "platform/window/MessageMap.h"

#include <functional>

class QWidget;

// The template's default push button carries this property.
inline constexpr const char* kDefaultButtonProperty = "mirsekdofDefaultButton";
// And a picture its control object draws (ItemKind::Drawn) this one.
inline constexpr const char* kDrawnItemProperty = "mirsekdofDrawnItem";

// Dialog units to pixels for one template font.
struct DialogUnits {
    int baseX = 0; // average character width
    int baseY = 0; // character height
    int X(int units) const { return (units * baseX + 2) / 4; }
    int Y(int units) const { return (units * baseY + 4) / 8; }
};

// Where a dialog's items live: the client area that holds them, the units that place them, and
// the dialog that hears what they tell (the item, its id and the notification). It outlives the
// items.
struct DialogItemHost {
    QWidget* client = nullptr;
    DialogUnits units;
    std::function<void(QWidget* item, int id, Notify code)> notify;
};

QWidget* CreateDialogItem(const DialogItemHost& host, const DialogItem& item);
