/*
 * Checks the position and range that CProgressCtrl reports, and the picture its bar draws. The
 * first test runs each case on a fresh BoundBar: act works the control, then its result, the
 * position and both ends of the range are compared. The second test compares two bars as images.
 */
#include "platform/controls/ProgressCtrl.h"

#include "platform/controls/ProgressBar.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace
{

struct BoundBar {
    BoundBar() { control.SubclassWindow(&bar); }

    // Declared before the control, so the control is destroyed first, while its bar still exists.
    ProgressBar bar{nullptr};
    CProgressCtrl control;
};

TEST(ProgressCtrl, KeepsItsPositionInItsRange)
{
    struct Case {
        const char* name;
        std::function<int(CProgressCtrl&)> act; // returns what the last call returned
        int previous;
        int position;
        int lower;
        int upper;
    };
    const Case cases[] = {
        {"a new bar", [](CProgressCtrl& c) { return c.GetPos(); }, 0, 0, 0, 100},
        {"a position in range", [](CProgressCtrl& c) { return c.SetPos(40); }, 0, 40, 0, 100},
        {"the previous position back",
         [](CProgressCtrl& c) {
             c.SetPos(40);
             return c.SetPos(7);
         },
         40, 7, 0, 100},
        {"past the upper end", [](CProgressCtrl& c) { return c.SetPos(250); }, 0, 100, 0, 100},
        {"below the lower end",
         [](CProgressCtrl& c) {
             // The new range lifts the position from 0 to 10, so SetPos(-5) returns 10 and leaves
             // it there.
             c.SetRange(10, 20);
             return c.SetPos(-5);
         },
         10, 10, 10, 20},
        {"a range that leaves the position out",
         [](CProgressCtrl& c) {
             c.SetPos(40);
             c.SetRange(0, 12);
             return c.GetPos();
         },
         12, 12, 0, 12},
        {"a range whose upper end is below the lower",
         [](CProgressCtrl& c) {
             // The upper end is raised to 5, and position 0 moves into the range 5..5 before
             // SetPos(3).
             c.SetRange(5, 2);
             return c.SetPos(3);
         },
         5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        BoundBar bound;
        EXPECT_EQ(c.act(bound.control), c.previous) << c.name;
        EXPECT_EQ(bound.control.GetPos(), c.position) << c.name;
        // No case expects -1, so an end that GetRange leaves unset fails.
        int lower = -1;
        int upper = -1;
        bound.control.GetRange(lower, upper);
        EXPECT_EQ(lower, c.lower) << c.name;
        EXPECT_EQ(upper, c.upper) << c.name;
    }
}

// A job without pages sets the range 0..0: an empty bar, not one busy with work of unknown size.
TEST(ProgressCtrl, ARangeWithoutStepsShowsAnEmptyBar)
{
    BoundBar empty;
    BoundBar notStarted;
    // Both need one size, since images of different sizes never compare equal.
    for (BoundBar* bound : {&empty, &notStarted})
        bound->bar.resize(120, 16);
    empty.control.SetRange(0, 0);
    notStarted.control.SetRange(0, 10);
    EXPECT_EQ(empty.bar.grab().toImage(), notStarted.bar.grab().toImage());
}

} // namespace
