#pragma once

// Puts every test process in the same locale environment, whatever the developer's shell says:
// LC_ALL=C.UTF-8, and LOCPATH pointing at the test locales compiled into the build tree.
void PrepareTestEnvironment();
