/*
 * Picks the dialog window's screen rectangle from its size, an optional requested centre and the
 * displays. With no request, or with a point that lies on no display, it centres the window in the
 * main user area; otherwise it centres on the point and clamps the window into that display's user
 * area.
 */
#include "WindowPlacement.h"

namespace cv::mirandel
{

namespace
{
juce::Rectangle<int> centredIn (juce::Rectangle<int> area, juce::Point<int> size)
{
    return { area.getCentreX() - size.x / 2, area.getCentreY() - size.y / 2, size.x, size.y };
}

juce::Rectangle<int> mainUserArea (const std::vector<DisplayArea>& displays)
{
    for (const auto& display : displays)
        if (display.isMain)
            return display.userArea;

    // When no display is flagged main, the first one stands in. An empty list gives an empty
    // rectangle at the origin, so a 400 by 300 window lands at (-200, -150).
    return displays.empty() ? juce::Rectangle<int>() : displays.front().userArea;
}
} // namespace

juce::Rectangle<int> placeWindow (juce::Point<int> windowSize,
                                  bool positionRequested,
                                  juce::Point<int> requestedCentre,
                                  const std::vector<DisplayArea>& displays)
{
    if (! positionRequested)
        return centredIn (mainUserArea (displays), windowSize);

    // Only a display that really contains the point counts; JUCE's own lookup
    // would return the nearest one.
    const DisplayArea* containing = nullptr;

    for (const auto& display : displays)
    {
        // totalArea is tested, so a point over a menu bar or dock still selects that display,
        // while the clamping below uses its user area.
        if (display.totalArea.contains (requestedCentre))
        {
            containing = &display;
            break;
        }
    }

    if (containing == nullptr)
        return centredIn (mainUserArea (displays), windowSize);

    const auto user = containing->userArea;
    // Example: user area 0,0 1000x800, window 400x300, centre (950, 100): x = max(0, 750) = 750
    // and y = max(0, -50) = 0; then 750 + 400 > 1000 moves x to 600, giving (600, 0).
    auto x = juce::jmax (user.getX(), requestedCentre.x - windowSize.x / 2);
    auto y = juce::jmax (user.getY(), requestedCentre.y - windowSize.y / 2);

    if (x + windowSize.x > user.getRight())
        x = user.getRight() - windowSize.x;

    if (y + windowSize.y > user.getBottom())
        y = user.getBottom() - windowSize.y;

    return { x, y, windowSize.x, windowSize.y };
}

} // namespace cv::mirandel
