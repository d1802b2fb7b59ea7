#include "charts/StackPlan.h"

#include "FilmChartInputs.h"
#include "optics/CalculatorFStops.h"
#include "optics/FocusReach.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

// The card names everything the frames were computed from; a close-up lens only when there is
// one.
TEST(StackPlan, TheHeaderNamesWhatThePlanWasMadeFor)
{
    const optics::SharpZone zone{500.0, 0.0, true};
    const charts::PlanInputs plain = charts::PlanInputsFor(FilmInMetres(), 24.0, "0", 0.0);
    EXPECT_EQ(plain.effectiveFocalMm, 24.0);
    EXPECT_EQ(charts::StackPlanHeader(plain, "f/8", zone, 0.2),
              "Mirsek.DOF\r\nFocus Stacking Plan\r\n\r\nUnits = meters\r\n"
              "Camera = 35 mm film 24x36\r\nFocal Length = 24.0 mm\r\n"
              "Circle of Confusion = 0.0300 mm\r\nF-stop = f/8\r\n"
              "Sharp Zone = 0.5000 to Infinity\r\nOverlap = 20 %\r\n");

    const charts::PlanInputs closeUp = charts::PlanInputsFor(FilmInMetres(), 50.0, "+2", 2.0);
    EXPECT_NEAR(closeUp.effectiveFocalMm, 45.4545, 0.0001);
    const std::string header = charts::StackPlanHeader(closeUp, "f/16", {300.0, 450.0, false}, 0.0);
    EXPECT_NE(header.find("Focal Length = 50.0 mm\r\nClose-up Lens = +2 diopters\r\n"),
              std::string::npos);
    EXPECT_NE(header.find("Sharp Zone = 0.3000 to 0.4500\r\nOverlap = 0 %\r\n"), std::string::npos);

    // The lens as the lens list writes it, whatever was typed; a length between its entries with
    // the decimals it has.
    EXPECT_EQ(charts::PlanInputsFor(FilmInMetres(), 24, "", 0.0).focalLengthText, "24.0");
    EXPECT_EQ(charts::PlanInputsFor(FilmInMetres(), 24.25, "", 0.0).focalLengthText, "24.25");

    const std::vector<std::string> notes = {"One.", "Two."};
    EXPECT_THAT(charts::StackPlanHeader(plain, "f/8", zone, 0.2, notes),
                testing::EndsWith("Overlap = 20 %\r\nNote = One.\r\nNote = Two.\r\n"));
}

// 100 mm at f/1 from 0.2 to 0.21 m: frames a few hundredths of a millimetre apart, which four
// decimals of a metre would write alike.
TEST(StackPlan, ConsecutiveFramesNeverReadAlike)
{
    const charts::PlanInputs macro = charts::PlanInputsFor(FilmInMetres(), 100.0, "", 0.0);
    const optics::FocusStack stack =
        optics::PlanFocusStack(macro.effectiveFocalMm, macro.circleOfConfusionMm, 1.0,
                               optics::kUnlimitedReachMm, {200.0, 210.0, false}, 0.5);
    ASSERT_GT(stack.frames.size(), 100u);
    EXPECT_GT(charts::StackDistanceDecimals(stack.frames, optics::DistanceUnit::Meters), 4);
    const charts::ChartTable table =
        charts::BuildStackTable(stack.frames, optics::DistanceUnit::Meters, 600);
    for (std::size_t row = 1; row < table.RowCount(); ++row)
        EXPECT_NE(table.Cell(row, 1), table.Cell(row - 1, 1)) << "frame " << row + 1;
    // The same frames in centimetres, or frames far apart, keep the chart's four.
    EXPECT_EQ(charts::StackDistanceDecimals(stack.frames, optics::DistanceUnit::Centimeters), 4);
    const optics::FocusStack wide =
        optics::PlanFocusStack(24.0, 0.03, 8.0, optics::kUnlimitedReachMm, {500.0, 0.0, true}, 0.2);
    EXPECT_EQ(charts::StackDistanceDecimals(wide.frames, optics::DistanceUnit::Meters), 4);
}

// A list says where its stop softens the picture, where a close-up lens ends it short of the
// zone, and where it has more frames than are focused by hand.
TEST(StackPlan, TheNotesOfAShotList)
{
    const charts::PlanInputs film = charts::PlanInputsFor(FilmInMetres(), 50.0, "", 0.0);
    const auto notesFor = [](const charts::PlanInputs& inputs, std::string_view label,
                             const optics::SharpZone& zone, double overlap) {
        const optics::FStopEntry& stop = *std::find_if(
            optics::CalculatorFStops.begin(), optics::CalculatorFStops.end(),
            [label](const optics::FStopEntry& entry) { return entry.label == label; });
        const optics::FocusStack stack = optics::PlanFocusStack(
            inputs.effectiveFocalMm, inputs.circleOfConfusionMm, optics::FNumberOf(stop),
            inputs.FarthestFocusMm(), zone, overlap);
        return charts::StackNotes(stack, stop.label, optics::FNumberOf(stop), inputs);
    };
    EXPECT_THAT(notesFor(film, "f/16", {1000.0, 0.0, true}, 0.2), testing::IsEmpty());
    EXPECT_THAT(
        notesFor(film, "f/32", {1000.0, 0.0, true}, 0.2),
        testing::ElementsAre("f/32 (f/32.00) is past this format's diffraction limit of f/22.35."));

    const charts::PlanInputs plus4 = charts::PlanInputsFor(FilmInMetres(), 50.0, "4", 4.0);
    const std::vector<std::string> reach = notesFor(plus4, "f/8", {200.0, 0.0, true}, 0.2);
    ASSERT_EQ(reach.size(), 2u);
    EXPECT_EQ(reach[0], "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp.");
    EXPECT_THAT(reach[1], testing::MatchesRegex("The list stops there, at frame [0-9]+\\."));

    const charts::PlanInputs macro = charts::PlanInputsFor(FilmInMetres(), 100.0, "", 0.0);
    EXPECT_THAT(notesFor(macro, "f/1", {200.0, 250.0, false}, 0.5),
                testing::ElementsAre("This stack has 607 frames: for so many, a focusing rail or "
                                     "a macro stacking tool is the better tool."));
    EXPECT_THAT(notesFor(macro, "f/1", {200.0, 210.0, false}, 0.5), testing::IsEmpty());
}

} // namespace
