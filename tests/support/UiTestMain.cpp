#include "TestEnvironment.h"

#include <QApplication>
#include <gmock/gmock.h>

// Window tests run real widgets on Qt's offscreen platform: no display needed.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
