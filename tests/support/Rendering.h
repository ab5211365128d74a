#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirandel::test
{

/** True when every channel of two colours differs by at most a tolerance, for
    pixels on anti-aliased edges.
*/
inline bool coloursNear (juce::uint32 actual, juce::uint32 expected, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs (static_cast<int> ((actual >> shift) & 0xFF) - static_cast<int> ((expected >> shift) & 0xFF)) > tolerance)
            return false;

    return true;
}

/** Paints a button in a given state into a transparent image of its size
    (our widgets make paintButton public).
*/
template <typename ButtonType>
juce::Image paintButtonState (ButtonType& button, bool highlighted, bool down)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, button.getWidth()), juce::jmax (1, button.getHeight()), true);
    juce::Graphics g (image);
    button.paintButton (g, highlighted, down);
    return image;
}

/** Paints a component (and its children) into a transparent image of its size. */
inline juce::Image paintComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

/** Counts the pixels of exactly one colour inside an area. */
inline int countPixels (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 argb)
{
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getARGB() == argb)
                ++count;

    return count;
}

/** Counts the painted pixels whose colour, whatever their coverage, is within
    a small distance of a colour: the pixels of anti-aliased text or icons.
*/
inline int countPixelsOfHue (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 argb)
{
    const juce::Colour target (argb);
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);

            if (p.getAlpha() > 64 && std::abs (p.getRed() - target.getRed()) <= 6
                && std::abs (p.getGreen() - target.getGreen()) <= 6 && std::abs (p.getBlue() - target.getBlue()) <= 6)
                ++count;
        }
    }

    return count;
}

/** Counts the pixels that are clearly not a given colour: whatever was drawn over a fill. */
inline int countPixelsUnlike (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 argb)
{
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (! coloursNear (image.getPixelAt (x, y).getARGB(), argb, 24))
                ++count;

    return count;
}

/** The ARGB value of one pixel. */
inline juce::uint32 pixel (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB();
}

} // namespace mirandel::test
