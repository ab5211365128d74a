#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace cv::mirandel
{

/** One display as the placement sees it, in logical pixels. */
struct DisplayArea
{
    juce::Rectangle<int> totalArea;
    juce::Rectangle<int> userArea; ///< without menu bars, docks and panels
    bool isMain = false;
};

/** Where the dialog window goes.

    Without a requested point, or when no display contains it, the window is
    centred in the main display's user area. Otherwise it is centred on the
    point and pushed inside the user area of the display that contains it; a
    window larger than that area sticks out at the top or left.
*/
juce::Rectangle<int> placeWindow (juce::Point<int> windowSize,
                                  bool positionRequested,
                                  juce::Point<int> requestedCentre,
                                  const std::vector<DisplayArea>& displays);

} // namespace cv::mirandel
