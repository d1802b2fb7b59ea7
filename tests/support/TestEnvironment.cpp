#include "TestEnvironment.h"

#include <cstdlib>

void PrepareTestEnvironment()
{
    setenv("LOCPATH", MIRSEKDOF_TEST_LOCPATH, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
}

// glibc's newlocale() keeps a copy of LOCPATH it never frees when LOCPATH is set, which only the
// tests do. Read by LeakSanitizer in the sanitizer build.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
