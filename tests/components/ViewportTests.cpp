/*
 * Checks that OverConentScrollBarsViewport draws its own overlay bars: getOverlayBar(true) gives
 * the vertical bar and false the horizontal one. The tests show each bar appears only when the
 * content is larger than the view along its axis. The bars lie over the content along the right
 * and bottom edges, and they stay in step with the view position both ways. The fixture installs
 * the design look-and-feel and an unowned content component in a 400x500 view, then detaches the
 * look-and-feel in its destructor.
 */
#include "components/OverConentScrollBarsViewport.h"
#include "design/LookAndFeel.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;
using namespace cv::mirandel::components;

namespace
{
class ViewportTest : public ::testing::Test
{
protected:
    ViewportTest()
    {
        viewport.setLookAndFeel (&lookAndFeel);
        viewport.setViewedComponent (&content, false);
        viewport.setBounds (0, 0, 400, 500);
    }

    // The destructor body runs before any member is destroyed, so the viewport stops referring to
    // the look-and-feel first.
    ~ViewportTest() override { viewport.setLookAndFeel (nullptr); }

    design::LookAndFeel lookAndFeel;
    juce::Component content;
    OverConentScrollBarsViewport viewport { {} };
};
} // namespace

TEST_F (ViewportTest, BarsShowOnlyWhenTheContentExceedsTheView)
{
    struct Case
    {
        int contentWidth, contentHeight;
        bool horizontal, vertical;
    };

    // One extra pixel in a direction is enough to show that bar, while the other bar stays hidden.
    const Case cases[] = {
        { 400, 500, false, false },
        { 400, 501, false, true },
        { 401, 500, true, false },
        { 800, 2000, true, true },
    };

    for (const auto& c : cases)
    {
        // A content size change alone moves no visible area: the owner re-lays
        // out the viewport, as the dialog does after an expander changes.
        content.setSize (c.contentWidth, c.contentHeight);
        viewport.resized();
        EXPECT_EQ (viewport.getOverlayBar (false).isVisible(), c.horizontal) << c.contentWidth;
        EXPECT_EQ (viewport.getOverlayBar (true).isVisible(), c.vertical) << c.contentHeight;
    }

    // Each bar is 8 pixels thick along its edge: the vertical one at x 400 - 8 = 392, the
    // horizontal one at y 500 - 8 = 492.
    EXPECT_EQ (viewport.getOverlayBar (true).getBounds(), juce::Rectangle<int> (392, 0, 8, 500));
    EXPECT_EQ (viewport.getOverlayBar (false).getBounds(), juce::Rectangle<int> (0, 492, 400, 8));
}

TEST_F (ViewportTest, BarsFloatOverTheContent)
{
    content.setSize (400, 2000);
    viewport.resized();
    // The framework's own bars take no room: the whole width stays visible.
    EXPECT_EQ (viewport.getMaximumVisibleWidth(), 400);
    EXPECT_EQ (viewport.getMaximumVisibleHeight(), 500);
}

TEST_F (ViewportTest, DraggingABarScrollsToTheRoundedPosition)
{
    content.setSize (800, 2000);
    viewport.resized();
    viewport.getOverlayBar (true).setCurrentRangeStart (120.6, juce::sendNotificationSync);
    // A fractional bar position is rounded to the nearest pixel, so 120.6 gives 121 and 33.4 gives
    // 33. Moving one bar leaves the other axis alone.
    EXPECT_EQ (viewport.getViewPositionY(), 121);
    EXPECT_EQ (viewport.getViewPositionX(), 0);

    viewport.getOverlayBar (false).setCurrentRangeStart (33.4, juce::sendNotificationSync);
    EXPECT_EQ (viewport.getViewPosition(), juce::Point<int> (33, 121));
}

TEST_F (ViewportTest, BarsMirrorProgrammaticScrolling)
{
    content.setSize (400, 2000);
    viewport.resized();
    viewport.setViewPosition (0, 700);
    EXPECT_EQ (viewport.getOverlayBar (true).getCurrentRangeStart(), 700.0);
    // The range size equals the 500-pixel view height.
    EXPECT_EQ (viewport.getOverlayBar (true).getCurrentRangeSize(), 500.0);

    // Shrinking the content clamps the position and the bar follows.
    content.setSize (400, 900);
    // With 900 pixels of content in a 500-pixel view, the furthest position is 900 - 500 = 400, so
    // 700 is clamped to 400.
    EXPECT_EQ (viewport.getViewPositionY(), 400);
    EXPECT_EQ (viewport.getOverlayBar (true).getCurrentRangeStart(), 400.0);
}

TEST (Viewport, WithoutContentBothBarsStayHidden)
{
    OverConentScrollBarsViewport viewport { {} };
    viewport.setBounds (0, 0, 100, 100);
    // With no viewed component, nothing exceeds the view, so neither bar shows.
    EXPECT_FALSE (viewport.getOverlayBar (true).isVisible());
    EXPECT_FALSE (viewport.getOverlayBar (false).isVisible());
}
