/*
 * Draws JUCE scrollbars as a thumb with no track, in the icon colour. The thumb is a strip at most
 * two pixels thick along the bar's right edge when vertical and its bottom edge when horizontal.
 */
#include "LookAndFeel.h"

#include "Palette.h"

namespace cv::mirandel::design
{

namespace
{
constexpr int thumbThickness = 2;
}

void LookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                 bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool, bool)
{
    g.setColour (juce::Colour (palette::icon));

    if (isScrollbarVertical)
    {
        // jmin keeps the strip inside a bar narrower than two pixels.
        const auto s = juce::jmin (thumbThickness, width);
        g.fillRect (x + width - s, thumbStartPosition, s, thumbSize);
    }
    else
    {
        const auto s = juce::jmin (thumbThickness, height);
        g.fillRect (thumbStartPosition, y + height - s, thumbSize, s);
    }
}

} // namespace cv::mirandel::design
