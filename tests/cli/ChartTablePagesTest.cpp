#include "cli/ChartTablePages.h"

#include "FilmChartInputs.h"
#include "RecordingDC.h"
#include "charts/StackPlan.h"
#include "optics/FocusReach.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

// A4 at the recording's 254 units an inch.
constexpr CRect kPage{0, 0, 2100, 2970};

std::vector<std::string> DrawnTexts(const RecordingDC& dc)
{
    std::vector<std::string> texts;
    for (const RecordingDC::Text& text : dc.texts)
        texts.push_back(text.text);
    return texts;
}

// The shot list of 24 mm at f/8 on 35 mm film from 0.5 m to infinity, without overlap, on its
// page: the header says what the plan was made for, and every frame's cells are there.
TEST(ChartTablePages, AShotListPrintsItsHeaderAndEveryFrame)
{
    const charts::PlanInputs inputs = charts::PlanInputsFor(FilmInMetres(), 24.0, "", 0.0);
    const optics::SharpZone zone{500.0, 0.0, true};
    const optics::FocusStack stack =
        optics::PlanFocusStack(inputs.effectiveFocalMm, inputs.circleOfConfusionMm, 8.0,
                               optics::kUnlimitedReachMm, zone, 0.0);
    const charts::ChartTable table = charts::BuildStackTable(stack.frames, inputs.unit, 600);

    cli::ChartTablePages pages(table, charts::StackPlanHeader(inputs, "f/8", zone, 0.0));
    RecordingDC dc(kPage.right, kPage.bottom);
    ASSERT_EQ(pages.Layout(&dc, kPage), PrintLayoutProblem::None);
    ASSERT_EQ(pages.PageCount(), 1);
    pages.DrawPage(&dc, kPage, 1, 1);

    const std::vector<std::string> texts = DrawnTexts(dc);
    EXPECT_THAT(texts, Contains(HasSubstr("Focus Stacking Plan\r\n")));
    EXPECT_THAT(texts, Contains(HasSubstr("F-stop = f/8\r\nSharp Zone = 0.5000 to Infinity\r\n"
                                          "Overlap = 0 %\r\n")));
    EXPECT_THAT(texts, Contains("Page 1 of 1"));
    EXPECT_THAT(texts, IsSupersetOf({"Frame", "Focus", "Near", "Far", "DOF"}));
    EXPECT_THAT(texts, IsSupersetOf({"1", "0.6253", "0.5000", "0.8343", "0.3343"}));
    EXPECT_THAT(texts, IsSupersetOf({"2", "1.2660", "2.6239", "1.7896"}));
    EXPECT_THAT(texts, IsSupersetOf({"3", "2.4240", "1.2120", "Infinity"}));
}

} // namespace
