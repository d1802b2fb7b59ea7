#include "TestEnvironment.h"
#include "platform/system/RememberedChoices.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace
{

// The printer and the print setup a test chose are not the next test's: every test starts as a
// first run of the program, and keeps what it chooses in no file unless it names one.
class ForgetRememberedChoices : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { KeepRememberedChoicesIn({}); }
};

} // namespace

// Window tests run real widgets on Qt's offscreen platform: no display needed.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetRememberedChoices);
    return RUN_ALL_TESTS();
}
