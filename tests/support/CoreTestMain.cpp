/*
 * Runs the googletest suites once the test environment is prepared.
 */
#include "TestEnvironment.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
