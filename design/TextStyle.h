#pragma once

#include <juce_graphics/juce_graphics.h>

namespace cv::mirandel::design
{

/** The text styles every widget takes its font and line height from. */
enum TextStyle : int
{
    Title = 0,
    Heading = 1,
    MenuLabel = 2,
    Body = 3,
    BodyStrong = 4,
    Link = 5,
    SpareMedium = 6,
    ButtonLabel = 7
};

/** The font of a style, from the embedded faces; the default font for a value
    outside the table.
*/
juce::Font getFont (TextStyle style);

/** The distance between baselines that multi-line text of a style uses; 20 for
    a value outside the table.
*/
int getLineHeight (TextStyle style);

} // namespace cv::mirandel::design
