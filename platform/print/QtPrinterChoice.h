#pragma once

// Inside the platform: a printer choice as Qt's printer dialog and PDF writer take it.

#include "platform/print/PrinterChoice.h"

#include <QPageLayout>

class QPdfWriter;
class QPrinter;

// Sets `printer` up as `choice` says, for the printer dialog to show; a queue the system no
// longer has leaves the dialog's default printer.
void LoadIntoPrinter(const PrinterChoice& choice, QPrinter& printer);
// What the user left in `printer` when they accepted the dialog.
PrinterChoice ChoiceOf(const QPrinter& printer);

// The page `choice` prints on: its paper (the locale's when none is named) and orientation,
// with the printer's unprintable border as the margins, so that drawing starts inside it.
QPageLayout PageLayoutOf(const PrinterChoice& choice);
// Sets `pages` up to draw pages as `choice` prints them: its resolution, and that page.
void SetUpPages(QPdfWriter& pages, const PrinterChoice& choice);
