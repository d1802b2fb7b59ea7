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

// On a 600 x 120 recording (16-unit lines, 10-unit characters) the axis runs from x 32 to 576;
// when the subject's and the hyperfocal distance's labels share a line, the zone runs from y 38
// to 62 and the note starts at y 86 (the rows centred in the height).
constexpr CRect kArea{0, 0, 600, 120};
constexpr int kAxisLeft = 32;
constexpr int kAxisRight = 576;
constexpr int kInnerRight = 592;
constexpr int kLineHeight = 16;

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
    picture.depthLabel = "DOF 4.05";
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
    picture.depthLabel.clear();
    picture.noteIsWarning = true;
    return picture;
}

// 200 mm at f/4, 2 feet: a few hundredths of an inch of a hyperfocal distance of 1,618 feet.
DofDiagramPicture LongLensClose()
{
    DofDiagramPicture picture;
    picture.nearLimit = 1.998339;
    picture.subject = 2.0;
    picture.farLimit = 2.001663;
    picture.hyperfocal = 1617.686882;
    picture.nearLabel = "Near 1.998";
    picture.subjectLabel = "Subject 2.00";
    picture.farLabel = "Far 2.002";
    picture.hyperfocalLabel = "Hyperfocal 1617.69";
    picture.depthLabel = "DOF 0.003";
    picture.note = "Diffraction softens detail beyond f/15.";
    return picture;
}

struct Drawing {
    RecordingDC dc{kArea.right, kArea.bottom};

    explicit Drawing(const CDofDiagram& diagram, const CRect& area = kArea)
    {
        diagram.Draw(dc, area);
    }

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
    // A vertical line down the zone's band at `x`: one of its edges.
    bool HasZoneEdgeAt(int x) const
    {
        const CRect zone = Zone();
        return std::any_of(dc.lines.begin(), dc.lines.end(), [&](const RecordingDC::Line& line) {
            return line.from.x == x && line.to.x == x && line.from.y == zone.top &&
                   line.to.y == zone.bottom;
        });
    }
    // The axis's round distances: the texts that are numbers alone.
    std::vector<RecordingDC::Text> Ticks() const
    {
        std::vector<RecordingDC::Text> ticks;
        std::copy_if(dc.texts.begin(), dc.texts.end(), std::back_inserter(ticks),
                     [](const RecordingDC::Text& text) {
                         return text.text.find_first_not_of("0123456789.") == std::string::npos;
                     });
        return ticks;
    }
};

int Centre(const CRect& rect)
{
    return (rect.left + rect.right) / 2;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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
    EXPECT_EQ(zone, (CRect{286, 38, 338, 62}));
    const int subject = drawing.MarkX(PS_SOLID, 2);
    const int hyperfocal = drawing.MarkX(PS_DASH, 1);
    EXPECT_EQ(subject, 309);
    EXPECT_EQ(hyperfocal, 542);
    EXPECT_TRUE(drawing.HasZoneEdgeAt(zone.left));
    EXPECT_TRUE(drawing.HasZoneEdgeAt(zone.right)) << "a finite zone is closed";

    // The subject's and the hyperfocal distance's labels stand apart on one line.
    const CRect subjectLabel = drawing.TextRect("Subject 10.00");
    const CRect hyperfocalLabel = drawing.TextRect("Hyperfocal 50.70");
    EXPECT_EQ(Centre(subjectLabel), subject);
    EXPECT_EQ(subjectLabel.top, hyperfocalLabel.top);
    // Centred over its mark as far as the right edge allows.
    EXPECT_EQ(hyperfocalLabel.right, kInnerRight);
    EXPECT_LT(hyperfocalLabel.left, hyperfocal);
    EXPECT_LE(drawing.TextRect("Near 8.37").right, zone.left);
    EXPECT_GE(drawing.TextRect("Far 12.42").left, zone.right);
    EXPECT_EQ(drawing.TextRect("Diffraction softens detail beyond f/15 on this format.").top, 86);
    EXPECT_THAT(drawing.dc.polylines, IsEmpty()) << "no arrow";
}

TEST(DofDiagram, AnInfiniteFarLimitLeavesTheZoneOpenWithAnArrow)
{
    CDofDiagram diagram;
    diagram.SetPicture(InfiniteFar());
    const Drawing drawing(diagram);

    const CRect zone = drawing.Zone();
    EXPECT_EQ(zone.right, kAxisRight);
    EXPECT_FALSE(drawing.HasZoneEdgeAt(kAxisRight)) << "no far edge";
    ASSERT_EQ(drawing.dc.polylines.size(), 1u);
    EXPECT_EQ(drawing.dc.polylines[0].points.at(1),
              (CPoint{kInnerRight - 1, (zone.top + zone.bottom) / 2}));
    EXPECT_LT(zone.left, drawing.MarkX(PS_DASH, 1)) << "near before hyperfocal";
    EXPECT_LT(drawing.MarkX(PS_DASH, 1), drawing.MarkX(PS_SOLID, 2)) << "subject beyond it";
    EXPECT_EQ(drawing.TextRect("Far Infinity").right, kInnerRight);

    const auto note =
        std::find_if(drawing.dc.texts.begin(), drawing.dc.texts.end(),
                     [](const RecordingDC::Text& text) { return text.text.starts_with("Diff"); });
    ASSERT_NE(note, drawing.dc.texts.end());
    EXPECT_NE(note->colour, GetSysColor(COLOR_WINDOWTEXT)) << "a warning stands out";
}

// Whatever the result, every label stays inside the strip and clear of every other: the
// subject's and the hyperfocal distance's labels take a line each where they would meet, the
// near and far labels stand apart when the zone is thin or pressed against the camera, the
// round distances keep out of their way, and the note wraps.
TEST(DofDiagram, EveryLabelStaysInsideAndApart)
{
    DofDiagramPicture atTheCamera = WorkedExample();
    atTheCamera.nearLimit = 0.2;
    atTheCamera.subject = 0.25;
    atTheCamera.farLimit = 0.35;
    atTheCamera.hyperfocal = 2000.0;
    DofDiagramPicture markTogether = InfiniteFar();
    markTogether.subject = 3.4;
    markTogether.subjectLabel = "Subject 3.40";
    DofDiagramPicture warned = LongLensClose();
    warned.warning = "With a +2 diopter close-up lens nothing beyond 0.50 m is sharp.";
    const std::pair<const char*, DofDiagramPicture> pictures[] = {
        {"worked example", WorkedExample()}, {"infinite far", InfiniteFar()},
        {"thin zone", LongLensClose()},      {"at the camera", atTheCamera},
        {"marks together", markTogether},    {"warned", warned},
    };
    for (const auto& [name, picture] : pictures) {
        CDofDiagram diagram;
        diagram.SetPicture(picture);
        const Drawing drawing(diagram);
        const std::vector<RecordingDC::Text>& texts = drawing.dc.texts;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const CRect& rect = texts[k].rect;
            EXPECT_TRUE(rect.left >= kArea.left && rect.right <= kArea.right &&
                        rect.top >= kArea.top && rect.bottom <= kArea.bottom)
                << name << ": " << texts[k].text;
            for (std::size_t other = 0; other < k; ++other) {
                EXPECT_FALSE(Overlap(rect, texts[other].rect))
                    << name << ": " << texts[k].text << " over " << texts[other].text;
            }
        }
    }
    // The limits a thin zone would hide under one another stand apart.
    CDofDiagram diagram;
    diagram.SetPicture(LongLensClose());
    const Drawing thin(diagram);
    EXPECT_GE(thin.Zone().Width(), 2);
    EXPECT_LE(thin.TextRect("Near 1.998").right, thin.TextRect("Far 2.002").left);
}

// A zone narrower than its labels gets its depth as a label beside it, in its band; one wider
// shows its depth itself.
TEST(DofDiagram, ANarrowZoneIsLabelledWithItsDepth)
{
    struct Case {
        DofDiagramPicture picture;
        bool labelled;
    };
    DofDiagramPicture wide = WorkedExample();
    wide.nearLimit = 5.0;
    wide.farLimit = 40.0;
    wide.depthLabel = "DOF 35.00";
    const Case cases[] = {{LongLensClose(), true}, {WorkedExample(), true}, {wide, false}};
    for (const Case& c : cases) {
        CDofDiagram diagram;
        diagram.SetPicture(c.picture);
        const Drawing drawing(diagram);
        const CRect zone = drawing.Zone();
        const CRect depth = drawing.TextRect(c.picture.depthLabel);
        ASSERT_EQ(depth != CRect{}, c.labelled) << c.picture.depthLabel;
        if (!c.labelled)
            continue;
        EXPECT_LT(zone.Width(), drawing.TextRect(c.picture.nearLabel).Width());
        EXPECT_GE(depth.top, zone.top);
        EXPECT_LE(depth.bottom, zone.bottom);
        EXPECT_GE(depth.left, zone.right);
        EXPECT_LE(depth.left - zone.right, kLineHeight);
    }
}

// The axis is labelled with round distances under tick marks where the scale puts them: 0 at the
// camera and 1, 2, 5 times powers of ten where those stand well apart, only powers of ten where
// they would crowd, none where a limit's label stands.
TEST(DofDiagram, TheAxisShowsRoundDistances)
{
    struct Case {
        DofDiagramPicture picture;
        CRect area;
        std::vector<std::string> ticks;
    };
    const Case cases[] = {
        {WorkedExample(), kArea, {"0", "1", "2", "50"}},
        {LongLensClose(), {0, 0, 1200, 120}, {"0", "10", "20", "50", "100", "200", "500", "1000"}},
        {LongLensClose(), kArea, {"100", "1000"}},
    };
    for (const Case& c : cases) {
        CDofDiagram diagram;
        diagram.SetPicture(c.picture);
        const Drawing drawing(diagram, c.area);
        const std::vector<RecordingDC::Text> ticks = drawing.Ticks();
        std::vector<std::string> values;
        for (const RecordingDC::Text& tick : ticks)
            values.push_back(tick.text);
        EXPECT_EQ(values, c.ticks) << c.picture.nearLabel << " in " << c.area.Width();

        const double farthest = std::max(c.picture.farLimit, c.picture.hyperfocal);
        const DistanceScale scale(c.picture.nearLimit / 4, farthest * 1.25, kAxisLeft,
                                  c.area.right - 8 - kLineHeight);
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            const int x = scale.X(std::stod(ticks[k].text));
            EXPECT_LE(std::abs(Centre(ticks[k].rect) - x), 1) << ticks[k].text;
            EXPECT_TRUE(std::any_of(drawing.dc.lines.begin(), drawing.dc.lines.end(),
                                    [&](const RecordingDC::Line& line) {
                                        return line.from.x == x && line.to.x == x &&
                                               line.to.y == drawing.Zone().bottom;
                                    }))
                << "a tick mark at " << ticks[k].text;
            if (k > 0) {
                EXPECT_GE(ticks[k].rect.left - ticks[k - 1].rect.right, 2 * kLineHeight)
                    << ticks[k].text;
            }
        }
    }
}

// The note and the warning after it wrap as one paragraph across the strip, the warning in the
// warning colour.
TEST(DofDiagram, TheWarningJoinsTheNoteInItsOwnColour)
{
    DofDiagramPicture picture = WorkedExample();
    picture.note = "Diffraction softens detail beyond f/15.";
    picture.warning = "With a +2 diopter close-up lens nothing beyond 0.50 m is sharp.";
    CDofDiagram diagram;
    diagram.SetPicture(picture);
    const Drawing drawing(diagram);

    const CRect note = drawing.TextRect(picture.note);
    ASSERT_NE(note, CRect{});
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    std::vector<RecordingDC::Text> warning;
    for (const RecordingDC::Text& piece : drawing.dc.texts) {
        if (piece.rect.top >= note.top && piece.text != picture.note)
            warning.push_back(piece);
    }
    ASSERT_EQ(warning.size(), 2u);
    EXPECT_EQ(warning[0].text + " " + warning[1].text, picture.warning);
    EXPECT_EQ(warning[0].rect.top, note.top) << "on the note's line, after it";
    EXPECT_GT(warning[0].rect.left, note.right);
    EXPECT_EQ(warning[1].rect.top, note.bottom);
    for (const RecordingDC::Text& piece : warning) {
        EXPECT_LE(piece.rect.right, kInnerRight) << piece.text;
        EXPECT_NE(piece.colour, text) << piece.text;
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
