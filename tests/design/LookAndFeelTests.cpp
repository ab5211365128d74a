/*
 * Checks the scrollbar drawing of design::LookAndFeel by painting into an off-screen image and
 * measuring the opaque pixels. paintScrollbar renders one bar with fresh look-and-feel and
 * scrollbar objects. paintedArea turns the result into a bounding box and checks each opaque
 * pixel's colour. The first test compares that box against a table for the idle, hovered and
 * pressed states.
 */
#include "design/LookAndFeel.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

namespace
{
constexpr juce::uint32 thumb = 0xFF4F555C;

/** Paints one scrollbar into a transparent image and returns the image. */
juce::Image paintScrollbar (bool vertical, juce::Rectangle<int> bar, int thumbStart, int thumbSize, bool over, bool down)
{
    design::LookAndFeel lookAndFeel;
    juce::ScrollBar scrollBar (vertical);
    // The 40 by 60 image starts cleared to transparent, so any pixel with alpha was painted by
    // drawScrollbar; every bar in the cases fits inside it.
    juce::Image image (juce::Image::ARGB, 40, 60, true);
    juce::Graphics g (image);
    lookAndFeel.drawScrollbar (g, scrollBar, bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), vertical,
                               thumbStart, thumbSize, over, down);
    return image;
}

/** The painted pixels: every one must be the thumb colour. */
juce::Rectangle<int> paintedArea (const juce::Image& image)
{
    juce::Rectangle<int> area;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            // Transparent pixels are background, so skipping them makes the box cover only painted
            // pixels; an image with nothing painted returns the empty default rectangle.
            if (pixel.getAlpha() == 0)
                continue;

            EXPECT_EQ (pixel.getARGB(), thumb) << x << "," << y;
            // Seeds the box with the first painted pixel, then grows it to enclose each later one.
            area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });
        }
    }

    return area;
}
} // namespace

TEST (LookAndFeel, ScrollbarPaintsOnlyTheThinThumb)
{
    struct Case
    {
        const char* name;
        bool vertical;
        juce::Rectangle<int> bar;
        int thumbStart, thumbSize;
        juce::Rectangle<int> painted;
    };

    // The thumb is 2 px thick against the far edge of the bar: vertically x = 10 + 8 - 2 = 16 over
    // rows 12 to 42, horizontally y = 20 + 8 - 2 = 26. A bar only 1 px thick is painted across its
    // full thickness.
    const Case cases[] = {
        { "vertical", true, { 10, 0, 8, 60 }, 12, 30, { 16, 12, 2, 30 } },
        { "vertical, 1 wide", true, { 10, 0, 1, 60 }, 5, 20, { 10, 5, 1, 20 } },
        { "horizontal", false, { 0, 20, 40, 8 }, 4, 16, { 4, 26, 16, 2 } },
        { "horizontal, 1 high", false, { 0, 20, 40, 1 }, 4, 16, { 4, 20, 16, 1 } },
    };

    for (const auto& c : cases)
        for (const auto& [over, down] : { std::pair { false, false }, { true, false }, { true, true } })
            EXPECT_EQ (paintedArea (paintScrollbar (c.vertical, c.bar, c.thumbStart, c.thumbSize, over, down)), c.painted)
                << c.name << " over=" << over << " down=" << down;
}

TEST (LookAndFeel, KeepsTheStandardBarThickness)
{
    design::LookAndFeel lookAndFeel;
    // Matches the 8 px bar thickness used by the scrollbar cases.
    EXPECT_EQ (lookAndFeel.getDefaultScrollbarWidth(), 8);
    EXPECT_FALSE (lookAndFeel.areScrollbarButtonsVisible());
}
