#pragma once

// The command line under arbitrary arguments: each line of the input is one argument after the
// program's name, through the whole option parser and the number readers of every command. The
// options that print (--pdf, --printer) are left out, so that nothing is written anywhere. The
// properties: no exception escapes; the exit code is 0 or 2, as an output that takes everything
// never fails; a refusal writes nothing to standard output and one line, naming the program, to
// standard error; and whatever a success says on standard error is a note naming the program.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckCommandLine(std::string_view input);
