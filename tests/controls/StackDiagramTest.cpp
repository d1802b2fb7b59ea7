#include "controls/StackDiagram.h"

#include "RecordingDC.h"
#include "platform/draw/SystemColour.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace
{

constexpr CRect kArea{0, 0, 600, 120};

// 24 mm at f/8 on 35 mm film from 0.5 m to infinity, in metres: three frames joined end to end,
// the last open to infinity.
StackDiagramPicture ThreeFrames()
{
    StackDiagramPicture picture;
    picture.frames = {{0.5, 0.8343, false}, {0.8343, 2.6239, false}, {1.212, 0.0, true}};
    picture.wanted = {0.5, 0.0, true};
    return picture;
}

// The bands: every fill but the background's and the thick zone wanted on the axis, which is
// drawn in the text's colour.
std::vector<RecordingDC::Fill> Bands(const RecordingDC& dc)
{
    std::vector<RecordingDC::Fill> bands;
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    std::copy_if(dc.fills.begin(), dc.fills.end(), std::back_inserter(bands),
                 [&](const RecordingDC::Fill& fill) {
                     return fill.colour != background && fill.colour != text;
                 });
    return bands;
}

// The frame numbers, in the text's colour; the axis's round distances are quieter.
std::vector<RecordingDC::Text> Numbers(const RecordingDC& dc, int first, int last)
{
    std::vector<RecordingDC::Text> numbers;
    for (const RecordingDC::Text& text : dc.texts) {
        const int number = std::atoi(text.text.c_str());
        if (text.colour == GetSysColor(COLOR_WINDOWTEXT) && text.text == std::to_string(number) &&
            number >= first && number <= last)
            numbers.push_back(text);
    }
    return numbers;
}

// Neighbours alternate between two rows and two shades: where one frame ends and the next begins
// shows, and so does the overlap of the last two.
TEST(StackDiagram, NeighboursAlternateRowsAndShades)
{
    CStackDiagram diagram;
    diagram.SetPicture(ThreeFrames());
    RecordingDC dc(kArea.right, kArea.bottom);
    diagram.Draw(dc, kArea);

    const std::vector<RecordingDC::Fill> bands = Bands(dc);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].rect.top, bands[2].rect.top);
    EXPECT_EQ(bands[0].colour, bands[2].colour);
    EXPECT_GT(bands[1].rect.top, bands[0].rect.top);
    EXPECT_NE(bands[1].colour, bands[0].colour);
    EXPECT_EQ(bands[0].rect.right, bands[1].rect.left) << "frames 1 and 2 join end to end";
    EXPECT_LT(bands[2].rect.left, bands[1].rect.right) << "frames 2 and 3 overlap";
    EXPECT_GT(bands[2].rect.right, bands[1].rect.right) << "the last runs on to infinity";

    // Each number stands above the upper row or below the lower one, over its own band.
    const std::vector<RecordingDC::Text> numbers = Numbers(dc, 1, 3);
    ASSERT_EQ(numbers.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const CRect& number = numbers[k].rect;
        const CRect& band = bands[k].rect;
        EXPECT_EQ(numbers[k].text, std::to_string(k + 1));
        EXPECT_TRUE(k % 2 == 0 ? number.bottom <= band.top : number.top >= band.bottom) << k;
        EXPECT_GE((number.left + number.right) / 2, band.left) << k;
        EXPECT_LE((number.left + number.right) / 2, band.right) << k;
    }
}

// Hundreds of thin frames: every band is drawn, the numbers only where they stand apart.
TEST(StackDiagram, CrowdedNumbersAreLeftOut)
{
    StackDiagramPicture picture;
    for (int k = 0; k < 300; ++k)
        picture.frames.push_back({0.2 + 0.001 * k, 0.2015 + 0.001 * k, false});
    picture.wanted = {0.2, 0.5, false};
    CStackDiagram diagram;
    diagram.SetPicture(picture);
    RecordingDC dc(kArea.right, kArea.bottom);
    diagram.Draw(dc, kArea);

    EXPECT_EQ(Bands(dc).size(), 300u);
    const std::vector<RecordingDC::Text> numbers = Numbers(dc, 1, 300);
    EXPECT_GT(numbers.size(), 2u);
    EXPECT_LT(numbers.size(), 300u);
    std::map<int, int> rowEnds; // the right end of the last number on each row
    for (const RecordingDC::Text& number : numbers) {
        const auto end = rowEnds.find(number.rect.top);
        if (end != rowEnds.end()) {
            EXPECT_LT(end->second, number.rect.left) << number.text;
        }
        rowEnds[number.rect.top] = number.rect.right;
    }
}

TEST(StackDiagram, WithoutAPlanOnlyTheHintShows)
{
    CStackDiagram diagram;
    RecordingDC dc(kArea.right, kArea.bottom);
    diagram.Draw(dc, kArea);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0].text, CStackDiagram::kEmptyHint);
    EXPECT_TRUE(Bands(dc).empty());
}

} // namespace
