#pragma once

// The printer the next printer dialog offers: the one the user chose last, in this run or, as the
// program remembers it, in an earlier one. What is remembered is where the pages go (the queue,
// or "Print to File (PDF)" with its path), the paper and the orientation; copies and the like
// start afresh at every job.

#include "platform/print/PrinterChoice.h"

PrinterChoice OfferedPrinterChoice();
void RememberPrinterChoice(const PrinterChoice& choice);
