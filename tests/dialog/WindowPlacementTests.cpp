/*
 * Checks placeWindow. With no requested point, or a point on no display, the window is centred in
 * the main display's user area. Otherwise it is centred on the point, then pushed inside the user
 * area of the display that holds the point.
 */
#include "dialog/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

namespace
{
const juce::Point<int> dialogSize { 500, 709 };

// Main display 1920×1080 with a 32-pixel panel at the top, and a second
// 1280×1024 display to its right.
const std::vector<DisplayArea> twoDisplays {
    { { 0, 0, 1920, 1080 }, { 0, 32, 1920, 1048 }, true },
    { { 1920, 0, 1280, 1024 }, { 1920, 0, 1280, 1024 }, false },
};
} // namespace

TEST (WindowPlacement, Cases)
{
    struct Case
    {
        const char* name;
        bool requested;
        juce::Point<int> point;
        juce::Rectangle<int> expected;
    };

    // Half the size is taken off a centre point. The main user area's centre (960, 556) gives 960
    // - 250 = 710 and 556 - 354 = 202. The point (1910, 1070) gives (1660, 716), which is pulled
    // back to 1420 and 371 so the window ends at the area's edges.
    const Case cases[] = {
        { "not requested: centred in the main user area", false, { 0, 0 }, { 710, 202, 500, 709 } },
        { "centred on the point", true, { 960, 540 }, { 710, 186, 500, 709 } },
        { "pushed below the panel", true, { 300, 100 }, { 50, 32, 500, 709 } },
        { "pushed in from the bottom-right corner", true, { 1910, 1070 }, { 1420, 371, 500, 709 } },
        { "second display", true, { 3190, 1000 }, { 2700, 315, 500, 709 } },
        { "outside every display: centred", true, { 5000, 5000 }, { 710, 202, 500, 709 } },
        { "left of every display: centred", true, { -10, 500 }, { 710, 202, 500, 709 } },
        { "top-left corner belongs to the display", true, { 1920, 0 }, { 1920, 0, 500, 709 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (placeWindow (dialogSize, c.requested, c.point, twoDisplays), c.expected) << c.name;
}

TEST (WindowPlacement, WindowLargerThanTheAreaSticksOutAtTheTop)
{
    const std::vector<DisplayArea> small { { { 0, 0, 800, 600 }, { 0, 0, 800, 600 }, true } };
    // 300 - 354 = -54 would keep the top inside, but the bottom edge wins: 600 - 709 = -109.
    EXPECT_EQ (placeWindow (dialogSize, true, { 400, 300 }, small), juce::Rectangle<int> (150, -109, 500, 709));
}
