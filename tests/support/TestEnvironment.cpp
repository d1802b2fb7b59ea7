#include "TestEnvironment.h"

#include <cstdlib>

void PrepareTestEnvironment()
{
    setenv("LOCPATH", MIRSEKDOF_TEST_LOCPATH, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // The tests' own few cameras and lenses, never the machine's database.
    setenv("MIRSEKDOF_LENS_DATABASE", MIRSEKDOF_TEST_LENS_DATABASE, 1);
}

// glibc's newlocale() keeps a copy of LOCPATH it never frees when LOCPATH is set, which only the
// tests do. Fontconfig keeps the faces Qt asks it for until the application ends, and the List
// Print setup's fuzz check keeps its application to the end of the process. libcups keeps the
// queues and options it read for Qt's printer dialog (a test's own print server has queues) in
// caches of its own. Read by LeakSanitizer in the sanitizer build.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n"
           "leak:libfontconfig.so\n"
           "leak:libcups.so\n";
}
