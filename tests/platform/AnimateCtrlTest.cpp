/*
 * Drives an animation control and the view it is bound to through opening, playing, stopping,
 * closing and painting a three-frame clip. Commands go in through the control, and their effect is
 * read from the view as frame number, frame count, playing state and painted pixels. Except in the
 * last test, the frames are advanced by direct calls to ShowNextFrame, so the results don't depend
 * on time. A clip must be open before Play can succeed.
 */
#include "platform/controls/AnimateCtrl.h"

#include "platform/controls/AnimationView.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Clips of the tests' resources (animations/): 900 has three frames, each a square of its own
// colour in its own third of a 30 x 10 canvas; 901 is a drawing that states no frame time.
constexpr int kThreeSquares = 900;
constexpr int kNoClip = 901;
constexpr int kMissing = 999;

struct BoundView {
    explicit BoundView(bool autoPlay = false) : view(autoPlay, nullptr)
    {
        // The widget gets the size of the clip's canvas, so the pixel positions sampled from a
        // painted image are canvas positions too.
        view.resize(30, 10);
        control.SubclassWindow(&view);
    }

    // The frames shown as the timer moves the play on `ticks` times, the first frame included.
    std::vector<int> FramesOver(int ticks)
    {
        std::vector<int> frames{view.Frame()};
        // Each call stands for one tick of the frame timer. No events are processed here, so a
        // running timer cannot slip in ticks of its own, and the result holds ticks + 1 entries.
        for (int tick = 0; tick < ticks; ++tick) {
            view.ShowNextFrame();
            frames.push_back(view.Frame());
        }
        return frames;
    }

    // The view is declared before the control, so it exists when the control is bound to it and is
    // destroyed after the control.
    AnimationView view;
    CAnimateCtrl control;
};

QImage Painted(AnimationView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the checks for transparent places
    // would read garbage.
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::DrawChildren); // no background: only what it paints
    return image;
}

TEST(AnimateCtrl, OpensOnlyClipsOfTheResources)
{
    BoundView bound;
    EXPECT_FALSE(bound.control.Play(0, CAnimateCtrl::kLastFrame, 1)) << "no clip open";
    EXPECT_FALSE(bound.control.Open(kMissing));
    EXPECT_FALSE(bound.control.Open(kNoClip));
    EXPECT_EQ(bound.view.Frame(), -1);

    ASSERT_TRUE(bound.control.Open(kThreeSquares));
    EXPECT_EQ(bound.view.FrameCount(), 3);
    EXPECT_EQ(bound.view.Frame(), 0);
    EXPECT_FALSE(bound.view.IsPlaying()) << "a control without auto-play waits for Play";

    EXPECT_FALSE(bound.control.Open(kMissing)) << "a failed open closes the clip open before";
    EXPECT_EQ(bound.view.FrameCount(), 0);
}

TEST(AnimateCtrl, PlaysFramesInOrderAsOftenAsAsked)
{
    struct Case {
        UINT from;
        UINT to;
        UINT repeat;
        std::vector<int> frames; // over five ticks of the frame timer
        bool playingAfter;
    };
    const UINT last = CAnimateCtrl::kLastFrame;
    const UINT endless = CAnimateCtrl::kRepeatForever;
    // The third case plays 1, 2 twice: the starting frame and three ticks give 1, 2, 1, 2, and the
    // last two ticks leave it on 2. A range of one frame, or a repeat of 0, shows the first frame
    // and does not count as playing, even when endless repeats were asked for.
    const Case cases[] = {
        {0, last, endless, {0, 1, 2, 0, 1, 2}, true},
        {0, last, 1, {0, 1, 2, 2, 2, 2}, false},
        {1, 2, 2, {1, 2, 1, 2, 2, 2}, false},
        {0, 7, 1, {0, 1, 2, 2, 2, 2}, false}, // past the last frame: to the last
        {2, 2, endless, {2, 2, 2, 2, 2, 2}, false},
        {1, last, 0, {1, 1, 1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        BoundView bound;
        bound.control.Open(kThreeSquares);
        ASSERT_TRUE(bound.control.Play(c.from, c.to, c.repeat)) << c.from << ".." << c.to;
        EXPECT_EQ(bound.FramesOver(5), c.frames) << c.from << ".." << c.to << " x" << c.repeat;
        EXPECT_EQ(bound.view.IsPlaying(), c.playingAfter) << c.from << ".." << c.to;
    }

    BoundView bound;
    bound.control.Open(kThreeSquares);
    EXPECT_FALSE(bound.control.Play(3, last, 1)) << "no such frame";
    EXPECT_FALSE(bound.control.Play(2, 1, 1)) << "backwards";
}

TEST(AnimateCtrl, StopsWhereItIsAndCloseLeavesNothing)
{
    BoundView bound;
    bound.control.Open(kThreeSquares);
    bound.control.Play(0, CAnimateCtrl::kLastFrame, CAnimateCtrl::kRepeatForever);
    bound.view.ShowNextFrame();
    EXPECT_TRUE(bound.control.Stop());
    EXPECT_FALSE(bound.view.IsPlaying());
    // The play had moved on to frame 1 before Stop, and two more ticks must not move it.
    EXPECT_EQ(bound.FramesOver(2), (std::vector<int>{1, 1, 1}));

    EXPECT_TRUE(bound.control.Close());
    EXPECT_EQ(bound.view.Frame(), -1);
    EXPECT_EQ(Painted(bound.view).pixelColor(5, 5), QColor(Qt::transparent));
}

TEST(AnimateCtrl, AutoPlayStartsEveryClipOpened)
{
    BoundView bound(true);
    bound.control.Open(kThreeSquares);
    EXPECT_TRUE(bound.view.IsPlaying());
    // Three ticks from frame 0 go through 1 and 2 and wrap to 0, so a clip started by auto-play
    // repeats.
    EXPECT_EQ(bound.FramesOver(3), (std::vector<int>{0, 1, 2, 0}));
}

// Each frame shows alone, where it lies on the canvas, and leaves the rest clear.
TEST(AnimateCtrl, DrawsTheFrameShownInPlaceOnAClearBackground)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    BoundView bound;
    bound.control.Open(kThreeSquares);
    bound.control.Play(0, CAnimateCtrl::kLastFrame, 1);
    for (int frame = 0; frame < 3; ++frame) {
        const QImage image = Painted(bound.view);
        for (int third = 0; third < 3; ++third) {
            // Samples the middle of each third, at x = 5, 15 and 25. With frame 1 shown, x = 15
            // must be green and the other two transparent.
            EXPECT_EQ(image.pixelColor(10 * third + 5, 5),
                      third == frame ? colours[frame] : QColor(Qt::transparent))
                << "frame " << frame << ", third " << third;
        }
        bound.view.ShowNextFrame();
    }
}

TEST(AnimateCtrl, ItsTimerMovesItOnWhileEventsArePumped)
{
    BoundView bound;
    bound.control.Open(kThreeSquares);
    bound.control.Play(0, CAnimateCtrl::kLastFrame, CAnimateCtrl::kRepeatForever);
    std::vector<bool> seen(3);
    // qWaitFor processes events between checks, which lets the real timer fire. Requiring frame 0
    // after all three were seen proves that the play wrapped. A frame missed between two checks is
    // caught on a later round, because the play is endless.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        seen[static_cast<std::size_t>(bound.view.Frame())] = true;
        return seen == std::vector<bool>{true, true, true} && bound.view.Frame() == 0;
    }));
}

} // namespace
