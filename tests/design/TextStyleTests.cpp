/*
 * Checks the text style table, in which each TextStyle maps to a font of the embedded family, a
 * face, a height and a line height, with defaults outside the table. The TextStyles fixture keeps
 * a FontsHolder alive for each test. The lifetime test shows that nested holders share one set of
 * loaded faces and that the last holder to go releases them.
 */
#include "design/Fonts.h"
#include "design/FontsHolder.h"
#include "design/TextStyle.h"

#include <gtest/gtest.h>

using namespace cv::mirandel::design;

namespace
{
class TextStyles : public ::testing::Test
{
protected:
    // Holding the fonts for the whole test keeps the embedded faces loaded while getFont is
    // called.
    FontsHolder holder;
};
} // namespace

TEST_F (TextStyles, Table)
{
    struct Case
    {
        TextStyle style;
        const char* face;
        float height;
        int lineHeight;
    };

    const Case cases[] = {
        { Title, "Medium", 16.0f, 24 },     { Heading, "Medium", 20.0f, 28 },
        { MenuLabel, "Medium", 14.0f, 20 }, { Body, "Regular", 14.0f, 20 },
        { BodyStrong, "Medium", 14.0f, 20 }, { Link, "Regular", 14.0f, 20 },
        { SpareMedium, "Medium", 14.0f, 20 }, { ButtonLabel, "Regular", 14.0f, 20 },
    };

    for (const auto& c : cases)
    {
        const auto font = getFont (c.style);
        EXPECT_EQ (font.getTypefaceName(), "IBM Plex Sans") << c.style;
        EXPECT_EQ (font.getTypefaceStyle(), c.face) << c.style;
        EXPECT_FLOAT_EQ (font.getHeight(), c.height) << c.style;
        // The medium weight must come from the face itself, never from a bold, italic or underline
        // flag.
        EXPECT_FALSE (font.isBold() || font.isItalic() || font.isUnderlined()) << c.style;
        EXPECT_EQ (getLineHeight (c.style), c.lineHeight) << c.style;
    }
}

TEST_F (TextStyles, ValuesOutsideTheTableGiveTheDefaults)
{
    // Values below, just past and far past the styles in the table all fall back to a default font
    // and a 20 px line height.
    for (const auto value : { -1, 8, 1000 })
    {
        const auto style = static_cast<TextStyle> (value);
        EXPECT_EQ (getFont (style), juce::Font()) << value;
        EXPECT_EQ (getLineHeight (style), 20) << value;
    }
}

TEST_F (TextStyles, EmbeddedFacesMeasureText)
{
    // Plex's medium face is wider than the regular one: a fallback to one face
    // for both would show here.
    const auto regular = getFont (Body).getStringWidthFloat ("Help us improve your software");
    const auto medium = getFont (BodyStrong).getStringWidthFloat ("Help us improve your software");
    EXPECT_GT (regular, 100.0f);
    EXPECT_GT (medium, regular);
}

TEST (FontsLifetime, LastHolderReleasesTheFaces)
{
    juce::Typeface::Ptr first;
    {
        FontsHolder outer;
        {
            FontsHolder inner;
            // first keeps its own reference, so this typeface outlives both holders and its
            // address cannot be taken by a later instance.
            first = Fonts::getInstance().getRegularTypeface();
            EXPECT_EQ (FontsHolder::getHolderCount(), 2);
        }
        // Still held by the outer holder: the same instance.
        EXPECT_EQ (Fonts::getInstance().getRegularTypeface(), first);
    }
    EXPECT_EQ (FontsHolder::getHolderCount(), 0);

    // A later lookup creates a fresh instance that still works.
    FontsHolder again;
    // Because first still keeps the old face alive, a different pointer proves that a new instance
    // was created rather than the old one handed out again.
    EXPECT_NE (Fonts::getInstance().getRegularTypeface(), first);
    EXPECT_EQ (getFont (Body).getTypefaceName(), "IBM Plex Sans");
}
