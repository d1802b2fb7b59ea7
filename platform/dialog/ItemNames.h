#pragma once

// Inside the platform: names for the items a screen reader would otherwise announce blank. An
// item that shows no text of its own (a field, a list, a progress bar) is named after the label
// that stands for it in the template: the nearest label on its row to its left, else the
// nearest label just above it, read without its '&' marker and closing ':'. That label becomes
// its buddy, so the label's mnemonic moves the focus there. A template names the item itself
// where no label stands for it, where position picks the wrong one, or where its own text says
// less than a name would (a link's) (DialogTemplate::names).

#include "platform/dialog/DialogTemplate.h"

#include <span>

class QWidget;

// Names the widgets built for the template's items (`widgets[k]` for `items[k]`) and makes each
// naming label the buddy of the item it names.
void NameItems(const DialogTemplate& dialogTemplate, std::span<QWidget* const> widgets);
