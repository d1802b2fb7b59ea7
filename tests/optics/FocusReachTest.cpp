#include "optics/FocusReach.h"

#include "optics/DepthOfField.h"

#include <gtest/gtest.h>

namespace
{

using namespace optics;

// A subject at the focal length itself images at infinity: no picture forms there either.
TEST(FocusReach, OnlyASubjectBeyondTheFocalLengthFormsAnImage)
{
    struct Case {
        double subjectMm;
        double focalLengthMm;
        bool forms;
    };
    const Case cases[] = {{152.4, 200.0, false},
                          {200.0, 200.0, false},
                          {200.0001, 200.0, true},
                          {3000.0, 50.0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(FormsRealImage(c.subjectMm, c.focalLengthMm), c.forms) << c.subjectMm;
}

TEST(FocusReach, ACloseUpLensFocusesNoFartherThanItsOwnFocalLength)
{
    EXPECT_DOUBLE_EQ(CloseUpLensFarthestFocusMm(2.0), 500.0);
    EXPECT_DOUBLE_EQ(CloseUpLensFarthestFocusMm(0.5), 2000.0);
    // Beyond the effective focal length for every lens: a subject too near for an image is
    // never also too far for the close-up lens.
    for (const double focalLengthMm : {18.0, 50.0, 200.0, 1200.0}) {
        for (const double diopter : {0.25, 1.0, 2.0, 10.0}) {
            EXPECT_GT(CloseUpLensFarthestFocusMm(diopter),
                      EffectiveFocalLength(focalLengthMm, diopter))
                << focalLengthMm << " mm, +" << diopter;
        }
    }
}

} // namespace
