/*
 * Checks the embedded design resources. The icon SVGs must parse and recolour, the product logos
 * must parse into square drawables, and the two embedded font files must load as the expected
 * family with the expected styles.
 */
#include "BinaryData.h"
#include "design/Icons.h"
#include "dialog/Logos.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

TEST (Resources, EveryIconParsesWithOneBlackPath)
{
    for (const auto icon : { design::Icon::ChevronDown, design::Icon::ChevronUp, design::Icon::ChevronLeft,
                             design::Icon::ChevronRight, design::Icon::Cross, design::Icon::Check })
    {
        const auto svg = design::getIconSvg (icon);
        // Requiring a black fill in the source gives the red-only check below its meaning: a
        // recolour that missed a path would leave black pixels.
        ASSERT_TRUE (svg.contains ("fill=\"#000000\"")) << static_cast<int> (icon);
        auto drawable = design::parseSvg (svg);
        ASSERT_NE (drawable, nullptr) << static_cast<int> (icon);

        // Recoloured, the icon paints in the new colour and never in black.
        auto red = design::recolouredCopy (*drawable, juce::Colours::red);
        // Drawn in its own scope so the Graphics context is released before the pixels are read.
        juce::Image image (juce::Image::ARGB, 32, 32, true);
        {
            juce::Graphics g (image);
            red->drawWithin (g, { 0.0f, 0.0f, 32.0f, 32.0f }, juce::RectanglePlacement::centred, 1.0f);
        }
        int redPixels = 0;

        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (const auto p = image.getPixelAt (x, y); p.getAlpha() == 255)
                {
                    EXPECT_EQ (p.getARGB(), 0xFFFF0000u);
                    ++redPixels;
                }

        // More than 20 opaque pixels guards against an icon that recolours correctly but draws
        // almost nothing.
        EXPECT_GT (redPixels, 20) << static_cast<int> (icon);
    }
}

TEST (Resources, EveryLogoParsesIntoASquareImage)
{
    for (const auto logo : { ProductLogo::Default, ProductLogo::KBX, ProductLogo::PYR, ProductLogo::HJ })
    {
        const auto xml = juce::XmlDocument::parse (getLogoSvg (logo));
        ASSERT_NE (xml, nullptr);
        // The raw XML must declare a square 256 by 256 viewBox; the parsed drawable's bounds then
        // only need to exceed 100 on each side.
        EXPECT_EQ (xml->getStringAttribute ("viewBox"), "0 0 256 256");

        auto drawable = createLogo (logo);
        ASSERT_NE (drawable, nullptr);
        const auto bounds = drawable->getDrawableBounds();
        EXPECT_GT (bounds.getWidth(), 100.0f);
        EXPECT_GT (bounds.getHeight(), 100.0f);
    }
}

TEST (Resources, FontsAreTheEmbeddedPlexFaces)
{
    struct Case
    {
        const char* data;
        int size;
        const char* style;
    };

    for (const auto& c : { Case { BinaryData::IBMPlexSans_Regular_ttf, BinaryData::IBMPlexSans_Regular_ttfSize, "Regular" },
                           Case { BinaryData::IBMPlexSans_Medium_ttf, BinaryData::IBMPlexSans_Medium_ttfSize, "Medium" } })
    {
        // A TrueType file: sfnt version 1.0.
        ASSERT_GT (c.size, 100000);
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (c.data), 0x00010000u);

        // The face is built from the embedded bytes alone, so its name and style show what the
        // data itself contains.
        const auto typeface = juce::Typeface::createSystemTypefaceFor (c.data, static_cast<size_t> (c.size));
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "IBM Plex Sans");
        EXPECT_EQ (typeface->getStyle(), c.style);
    }
}
