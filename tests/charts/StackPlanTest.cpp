#include "charts/StackPlan.h"

#include "FilmChartInputs.h"

#include <gtest/gtest.h>

namespace
{

// The card names everything the frames were computed from; a close-up lens only when there is
// one.
TEST(StackPlan, TheHeaderNamesWhatThePlanWasMadeFor)
{
    const optics::SharpZone zone{500.0, 0.0, true};
    const charts::PlanInputs plain = charts::PlanInputsFor(FilmInMetres(), "24.0", "0", 0.0);
    EXPECT_EQ(plain.effectiveFocalMm, 24.0);
    EXPECT_EQ(charts::StackPlanHeader(plain, "f/8", zone, 0.2),
              "Mirsek.DOF\r\nFocus Stacking Plan\r\n\r\nUnits = meters\r\n"
              "Camera = 35 mm film 24x36\r\nFocal Length = 24.0 mm\r\n"
              "Circle of Confusion = 0.0300 mm\r\nF-stop = f/8\r\n"
              "Sharp Zone = 0.5000 to Infinity\r\nOverlap = 20 %\r\n");

    const charts::PlanInputs closeUp = charts::PlanInputsFor(FilmInMetres(), "50.0", "+2", 2.0);
    EXPECT_NEAR(closeUp.effectiveFocalMm, 45.4545, 0.0001);
    const std::string header = charts::StackPlanHeader(closeUp, "f/16", {300.0, 450.0, false}, 0.0);
    EXPECT_NE(header.find("Focal Length = 50.0 mm\r\nClose-up Lens = +2 diopters\r\n"),
              std::string::npos);
    EXPECT_NE(header.find("Sharp Zone = 0.3000 to 0.4500\r\nOverlap = 0 %\r\n"), std::string::npos);
}

} // namespace
