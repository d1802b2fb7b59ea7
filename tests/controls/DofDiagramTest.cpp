#include "controls/DofDiagram.h"

#include "RecordingDC.h"
#include "controls/DistanceScale.h"
#include "platform/draw/SystemColour.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using ::testing::Field;
using ::testing::IsEmpty;

// On a 600 x 120 recording (16-unit lines, 10-unit characters) the axis runs from x 32 to 576,
// the zone from y 46 to 70, and the note starts at y 94 (the rows centred in the height).
constexpr CRect kArea{0, 0, 600, 120};
constexpr int kAxisRight = 576;
constexpr int kInnerRight = 592;
constexpr int kZoneTop = 46;
constexpr int kZoneBottom = 70;

// The calculator's worked example in feet: "Nikon D70", 50.0 mm, f/8, 10 feet.
DofDiagramPicture WorkedExample()
{
    DofDiagramPicture picture;
    picture.nearLimit = 8.370671;
    picture.subject = 10.0;
    picture.farLimit = 12.416920;
    picture.hyperfocal = 50.696252;
    picture.nearLabel = "Near 8.37";
    picture.subjectLabel = "Subject 10.00";
    picture.farLabel = "Far 12.42";
    picture.hyperfocalLabel = "Hyperfocal 50.70";
    picture.note = "Diffraction softens detail beyond f/15 on this format.";
    return picture;
}

// 18.0 mm at f/16, 10 feet: sharp from 2.48 feet to infinity.
DofDiagramPicture InfiniteFar()
{
    DofDiagramPicture picture = WorkedExample();
    picture.nearLimit = 2.477775;
    picture.hyperfocal = 3.333542;
    picture.farIsInfinite = true;
    picture.farLabel = "Far Infinity";
    picture.noteIsWarning = true;
    return picture;
}

struct Drawing {
    RecordingDC dc{kArea.right, kArea.bottom};

    explicit Drawing(const CDofDiagram& diagram) { diagram.Draw(dc, kArea); }

    CRect Zone() const
    {
        const COLORREF zone = GetSysColor(COLOR_HIGHLIGHT);
        const auto found = std::find_if(dc.fills.begin(), dc.fills.end(),
                                        [zone](const auto& fill) { return fill.colour == zone; });
        return found == dc.fills.end() ? CRect{} : found->rect;
    }
    // The x of the vertical mark drawn in `style` and `width`.
    int MarkX(int style, int width) const
    {
        const auto found =
            std::find_if(dc.lines.begin(), dc.lines.end(), [&](const RecordingDC::Line& line) {
                return line.style == style && line.width == width && line.from.x == line.to.x;
            });
        return found == dc.lines.end() ? -1 : found->from.x;
    }
    CRect TextRect(const std::string& text) const
    {
        const auto found =
            std::find_if(dc.texts.begin(), dc.texts.end(),
                         [&](const RecordingDC::Text& drawn) { return drawn.text == text; });
        return found == dc.texts.end() ? CRect{} : found->rect;
    }
    bool HasVerticalLineAt(int x) const
    {
        return std::any_of(dc.lines.begin(), dc.lines.end(), [x](const RecordingDC::Line& line) {
            return line.from.x == x && line.to.x == x && line.from.y == kZoneTop;
        });
    }
};

int Centre(const CRect& rect)
{
    return (rect.left + rect.right) / 2;
}

TEST(DistanceScale, RunsFromTheCameraToTheEndLinearlyFirstThenByRatios)
{
    const DistanceScale scale(2.0, 200.0, 100, 1100);
    EXPECT_EQ(scale.X(0.0), 100);
    EXPECT_EQ(scale.X(200.0), 1100);
    EXPECT_EQ(scale.X(1e9), 1100);
    EXPECT_EQ(scale.X(std::numeric_limits<double>::infinity()), 1100);
    // Nearly linear well below the knee, and equal steps for equal ratios far beyond it.
    EXPECT_NEAR(scale.X(0.02) - 100, (scale.X(0.04) - 100) / 2.0, 1.0);
    EXPECT_NEAR(scale.X(100.0) - scale.X(50.0), scale.X(50.0) - scale.X(25.0), 4.0);
}

TEST(DofDiagram, TheWorkedExampleMarksNearSubjectFarAndHyperfocalInOrder)
{
    CDofDiagram diagram;
    diagram.SetPicture(WorkedExample());
    const Drawing drawing(diagram);

    // Knee 8.370671 / 4, axis end 50.696252 x 1.25, over x 32 to 576.
    const CRect zone = drawing.Zone();
    EXPECT_EQ(zone, (CRect{286, kZoneTop, 338, kZoneBottom}));
    const int subject = drawing.MarkX(PS_SOLID, 2);
    const int hyperfocal = drawing.MarkX(PS_DASH, 1);
    EXPECT_EQ(subject, 309);
    EXPECT_EQ(hyperfocal, 542);
    EXPECT_TRUE(drawing.HasVerticalLineAt(zone.left));
    EXPECT_TRUE(drawing.HasVerticalLineAt(zone.right)) << "a finite zone is closed";

    EXPECT_EQ(Centre(drawing.TextRect("Subject 10.00")), subject);
    // Centred over its mark as far as the right edge allows.
    const CRect hyperfocalLabel = drawing.TextRect("Hyperfocal 50.70");
    EXPECT_EQ(hyperfocalLabel.right, kInnerRight);
    EXPECT_LT(hyperfocalLabel.left, hyperfocal);
    EXPECT_LE(drawing.TextRect("Near 8.37").right, zone.left);
    EXPECT_GE(drawing.TextRect("Far 12.42").left, zone.right);
    EXPECT_EQ(drawing.TextRect("Diffraction softens detail beyond f/15 on this format.").top, 94);
    EXPECT_THAT(drawing.dc.polylines, IsEmpty()) << "no arrow";
}

TEST(DofDiagram, AnInfiniteFarLimitLeavesTheZoneOpenWithAnArrow)
{
    CDofDiagram diagram;
    diagram.SetPicture(InfiniteFar());
    const Drawing drawing(diagram);

    const CRect zone = drawing.Zone();
    EXPECT_EQ(zone.right, kAxisRight);
    EXPECT_FALSE(drawing.HasVerticalLineAt(kAxisRight)) << "no far edge";
    ASSERT_EQ(drawing.dc.polylines.size(), 1u);
    EXPECT_EQ(drawing.dc.polylines[0].points.at(1), (CPoint{kInnerRight - 1, 58}));
    EXPECT_LT(zone.left, drawing.MarkX(PS_DASH, 1)) << "near before hyperfocal";
    EXPECT_LT(drawing.MarkX(PS_DASH, 1), drawing.MarkX(PS_SOLID, 2)) << "subject beyond it";
    EXPECT_EQ(drawing.TextRect("Far Infinity").right, kInnerRight);

    const auto note =
        std::find_if(drawing.dc.texts.begin(), drawing.dc.texts.end(),
                     [](const RecordingDC::Text& text) { return text.text.starts_with("Diff"); });
    ASSERT_NE(note, drawing.dc.texts.end());
    EXPECT_NE(note->colour, GetSysColor(COLOR_WINDOWTEXT)) << "a warning stands out";
}

// A long lens close up: the zone is a few centimetres of a hundred metres.
TEST(DofDiagram, AThinZoneStaysVisibleAndItsLabelsApart)
{
    DofDiagramPicture picture = WorkedExample();
    picture.nearLimit = 9.99;
    picture.farLimit = 10.01;
    picture.hyperfocal = 1500.0;
    CDofDiagram diagram;
    diagram.SetPicture(picture);
    const Drawing drawing(diagram);

    EXPECT_GE(drawing.Zone().Width(), 2);
    EXPECT_LE(drawing.TextRect("Near 8.37").right, drawing.TextRect("Far 12.42").left);
    for (const RecordingDC::Text& text : drawing.dc.texts) {
        EXPECT_GE(text.rect.left, kArea.left) << text.text;
        EXPECT_LE(text.rect.right, kArea.right) << text.text;
    }
}

// On a light and on a dark desktop, the picture takes the palette's background and its texts
// and warning stand out from it.
TEST(DofDiagram, FollowsTheDesktopsPalette)
{
    const auto brightness = [](COLORREF colour) {
        return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
    };
    const QPalette original = QApplication::palette();
    for (const QColor& base : {QColor(Qt::white), QColor(30, 30, 30)}) {
        QPalette palette = original;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
        QApplication::setPalette(palette);

        CDofDiagram diagram;
        diagram.SetPicture(InfiniteFar());
        const Drawing drawing(diagram);
        ASSERT_FALSE(drawing.dc.fills.empty());
        const COLORREF background = drawing.dc.fills.front().colour;
        EXPECT_EQ(background, RGB(base.red(), base.green(), base.blue()));
        for (const RecordingDC::Text& text : drawing.dc.texts)
            EXPECT_GT(std::abs(brightness(text.colour) - brightness(background)), 90)
                << text.text << " on " << base.name().toStdString();
    }
    QApplication::setPalette(original);
}

TEST(DofDiagram, BeforeThePictureOnlyTheHintShows)
{
    const CDofDiagram diagram;
    const Drawing drawing(diagram);
    ASSERT_EQ(drawing.dc.texts.size(), 1u);
    EXPECT_EQ(drawing.dc.texts[0].text, CDofDiagram::kEmptyHint);
    EXPECT_EQ(drawing.Zone(), CRect{});
}

} // namespace
