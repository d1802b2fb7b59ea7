#pragma once

// Inside the platform: the program's printer selection, kept for the whole run, which every
// printer dialog starts from and an accepted one changes.

class QPrinter;

QPrinter& CurrentPrinterSelection();
