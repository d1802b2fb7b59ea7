#include "controls/CoolButton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

bool WaitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Counts its paintings: each one erases the background first.
class CountingButton : public CCoolButton
{
public:
    int m_nPainted = 0;

protected:
    bool OnEraseBkgnd(CDC* dc) override
    {
        ++m_nPainted;
        return CCoolButton::OnEraseBkgnd(dc);
    }
};

class CoolButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bHoverDrawn = false;
        m_window.resize(200, 100);
        m_button.setGeometry(50, 30, 100, 30);
        m_cool.SubclassWindow(&m_button);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // Only the button's own repaints count: the style's hover look is not asked for here.
        m_button.setAttribute(Qt::WA_Hover, false);
        QTest::mouseMove(&m_window, QPoint(5, 5));
        QTest::qWait(20);
    }
    void TearDown() override { QApplication::setPalette(m_palette); }

    void MoveOver(QPoint position = {50, 15}) { QTest::mouseMove(&m_button, position); }
    bool HandShown() const { return m_button.cursor().shape() == Qt::PointingHandCursor; }

    const QPalette m_palette = QApplication::palette();
    QWidget m_window;
    QPushButton m_button{"Print ..", &m_window};
    CountingButton m_cool;
};

TEST_F(CoolButtonTest, RestingOverTheButtonRepaintsItOnceAndShowsTheHand)
{
    const int painted = m_cool.m_nPainted;
    MoveOver();
    EXPECT_FALSE(HandShown()); // the hover starts at the timer's next tick
    ASSERT_TRUE(WaitFor([&] { return g_bHoverDrawn; }));
    ASSERT_TRUE(WaitFor([&] { return m_cool.m_nPainted == painted + 1; }));
    MoveOver({52, 15});
    EXPECT_TRUE(HandShown());

    QTest::qWait(100); // ten ticks with the pointer still
    EXPECT_EQ(m_cool.m_nPainted, painted + 1);

    QTest::mouseMove(&m_window, QPoint(5, 5));
    ASSERT_TRUE(WaitFor([&] { return !g_bHoverDrawn; }));
    EXPECT_TRUE(WaitFor([&] { return m_cool.m_nPainted == painted + 2; }));
}

TEST_F(CoolButtonTest, PressingStopsTheTrackingAndReleasingEndsTheHover)
{
    MoveOver();
    ASSERT_TRUE(WaitFor([&] { return g_bHoverDrawn; }));
    MoveOver({52, 15});
    EXPECT_TRUE(HandShown());

    QTest::mousePress(&m_button, Qt::LeftButton, {}, QPoint(52, 15));
    ASSERT_TRUE(WaitFor([&] { return !g_bHoverDrawn; }));
    QTest::qWait(50); // held down over the button: no hover look comes back
    EXPECT_FALSE(g_bHoverDrawn);

    QTest::mouseRelease(&m_button, Qt::LeftButton, {}, QPoint(52, 15));
    MoveOver({54, 15});
    EXPECT_FALSE(HandShown());
}

// Where the style leaves the background bare (all of a flat button), the button face shows a
// shade off: red and green two lower, blue two higher when red and green are all but black.
TEST_F(CoolButtonTest, FillsItsBackgroundAShadeOffTheButtonFace)
{
    struct Case {
        QColor face;
        QColor fill;
    };
    const Case cases[] = {
        {{100, 150, 200}, {98, 148, 200}}, {{1, 1, 10}, {1, 1, 12}}, {{2, 2, 252}, {0, 0, 254}},
        {{2, 2, 253}, {0, 0, 253}},        {{4, 5, 0}, {2, 3, 0}},   {{4, 4, 0}, {2, 2, 2}},
    };
    m_button.setFlat(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.name().toStdString());
        QPalette palette = m_palette;
        palette.setColor(QPalette::Button, c.face);
        QApplication::setPalette(palette);
        const QImage image = m_button.grab().toImage();
        EXPECT_EQ(image.pixelColor(2, 2), c.fill);
    }
}

} // namespace
