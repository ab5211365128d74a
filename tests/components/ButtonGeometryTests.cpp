/*
 * Tests the pure layout helpers of MenuItem, OutlineButton and IconButton on sample bounds, and
 * the line-based sizing, rows and hit area of LinkButton once its text is set. All sizes are
 * worked out from text widths measured with the design fonts. Odd spare space is split by integer
 * division, so centring truncates towards zero and can give negative offsets when content is wider
 * than its bounds.
 */
#include "components/IconButton.h"
#include "components/LinkButton.h"
#include "components/MenuItem.h"
#include "components/OutlineButton.h"
#include "design/FontsHolder.h"
#include "design/TextStyle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cv::mirandel;
using namespace cv::mirandel::components;

namespace
{
using R = juce::Rectangle<int>;

class ButtonGeometry : public ::testing::Test
{
protected:
    // Each test gets its own FontsHolder, and the font measurements below run while it exists.
    design::FontsHolder fonts;
};

// The width a link line is expected to take: the Link font width of the text, rounded up to whole
// pixels.
int linkWidth (const juce::String& text)
{
    return static_cast<int> (std::ceil (design::getFont (design::Link).getStringWidthFloat (text)));
}
} // namespace

TEST_F (ButtonGeometry, MenuItemTextAndBar)
{
    struct Case
    {
        R bounds;
        int textWidth;
        R text, bar;
    };

    // The text area is 4 wider than textWidth and is centred with a 25-tall block made of 20 text
    // rows and a 2-pixel bar 23 below. For 200×40 and width 100, x = (200 - 104) / 2 = 48 and y =
    // (40 - 25) / 2 = 7. For width 50, (50 - 61) / 2 truncates to -5.
    const Case cases[] = {
        { { 0, 0, 200, 40 }, 100, { 48, 7, 104, 20 }, { 48, 30, 104, 2 } },
        { { 0, 0, 61, 25 }, 57, { 0, 0, 61, 20 }, { 0, 23, 61, 2 } },
        { { 0, 0, 50, 25 }, 57, { -5, 0, 61, 20 }, { -5, 23, 61, 2 } },
        { { 0, 0, 100, 24 }, 10, { 43, 0, 14, 20 }, { 43, 23, 14, 2 } }, // (24 - 25) / 2 truncates to 0
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (MenuItem::getTextArea (c.bounds, c.textWidth), c.text) << c.bounds.toString();
        EXPECT_EQ (MenuItem::getBarArea (c.bounds, c.textWidth), c.bar) << c.bounds.toString();
    }
}

TEST_F (ButtonGeometry, MenuItemTextWidthIsTheRoundedUpMenuFontWidth)
{
    MenuItem item;
    item.setButtonText ("Preferences");
    const auto expected = std::ceil (design::getFont (design::MenuLabel).getStringWidthFloat ("Preferences"));
    EXPECT_EQ (item.getTextWidth(), static_cast<int> (expected));
    EXPECT_GT (item.getTextWidth(), 50);
}

TEST_F (ButtonGeometry, OutlineButtonTextAndIcon)
{
    struct Case
    {
        bool withIcon;
        R bounds;
        int textWidth;
        int textX, iconX, iconY;
    };

    // Text, a 4-pixel gap and a 16-pixel icon are centred as one block. For 200 wide with text 60
    // this gives (200 - 80) / 2 = 60, the icon at 60 + 60 + 4 = 124, and iconY = (32 - 16) / 2 =
    // 8. Without an icon the text alone is centred, so (41 - 60) / 2 truncates to -9.
    const Case cases[] = {
        { true, { 0, 0, 200, 32 }, 60, 60, 124, 8 },
        { false, { 0, 0, 200, 32 }, 60, 70, 0, 0 },
        { true, { 0, 0, 140, 40 }, 101, 9, 114, 12 },
        { false, { 0, 0, 41, 32 }, 60, -9, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto layout = OutlineButton::getLayout (c.bounds, c.textWidth, c.withIcon);
        EXPECT_EQ (layout.text, R (c.textX, 0, c.textWidth, c.bounds.getHeight()));
        EXPECT_EQ (layout.icon, c.withIcon ? R (c.iconX, c.iconY, 16, 16) : R());
    }
}

TEST_F (ButtonGeometry, OutlineButtonChevronOnlyWhenAsked)
{
    // Passing true to the constructor gives a button without the chevron.
    EXPECT_TRUE (OutlineButton (false).hasChevron());
    EXPECT_FALSE (OutlineButton (true).hasChevron());
}

TEST_F (ButtonGeometry, IconButtonSquareAndIcon)
{
    // A 24-pixel square is centred in the bounds and the 16-pixel icon is inset 4 inside it. For
    // 40×56 that is (8, 16) and (12, 20). In 10×10 the square overhangs by 7.
    EXPECT_EQ (IconButton::getSquareArea ({ 0, 0, 24, 24 }), R (0, 0, 24, 24));
    EXPECT_EQ (IconButton::getIconArea ({ 0, 0, 24, 24 }), R (4, 4, 16, 16));
    EXPECT_EQ (IconButton::getSquareArea ({ 0, 0, 40, 56 }), R (8, 16, 24, 24));
    EXPECT_EQ (IconButton::getIconArea ({ 0, 0, 40, 56 }), R (12, 20, 16, 16));
    EXPECT_EQ (IconButton::getSquareArea ({ 0, 0, 10, 10 }), R (-7, -7, 24, 24));
}

TEST_F (ButtonGeometry, LinkButtonSizesRowsAndHitAreas)
{
    struct Case
    {
        const char* name;
        juce::String text;
        int idealHeight;
        std::vector<int> underlineRows; // relative to the block's top
        std::vector<int> hitHeights;
    };

    // Rows are 32 apart and each takes 24, so the ideal height is 32 × (lines - 1) + 24. The
    // 8-pixel gap is split between the rows around it: end rows get 28 of hit height and a middle
    // row gets 32. The underline sits 23 below each row top.
    const Case cases[] = {
        { "one line", "See more details", 24, { 23 }, { 24 } },
        { "two lines", "A longer first line of link text\nshort", 56, { 23, 55 }, { 28, 28 } },
        { "three lines", "one\ntwo two\nthree three three", 88, { 23, 55, 87 }, { 28, 32, 28 } },
        { "CR LF", "first\r\nsecond", 56, { 23, 55 }, { 28, 28 } },
    };

    for (const auto& c : cases)
    {
        LinkButton link;
        link.setButtonText (c.text);
        const auto lines = juce::StringArray::fromLines (c.text);
        int maxWidth = 0;

        for (const auto& line : lines)
            maxWidth = std::max (maxWidth, linkWidth (line));

        // The ideal width is the widest line's rounded-up width, so the text rectangles below all
        // span maxWidth.
        EXPECT_EQ (link.getIdealWidth(), maxWidth) << c.name;
        EXPECT_EQ (link.getIdealHeight(), c.idealHeight) << c.name;

        // Sized with room to spare: the block is centred.
        link.setBounds (0, 0, maxWidth + 20, c.idealHeight + 10);
        // Half of the 20 and 10 pixels of spare room.
        const auto x0 = 10, y0 = 5;
        const auto rows = link.getRows();
        ASSERT_EQ (rows.size(), c.underlineRows.size()) << c.name;

        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ (rows[i].underline, R (x0, y0 + c.underlineRows[i], linkWidth (lines[(int) i]), 1)) << c.name << i;
            EXPECT_EQ (rows[i].text, R (x0, y0 + 32 * (int) i, maxWidth, 20)) << c.name << i;
        }

        const auto& hitArea = link.getHitArea();
        ASSERT_EQ (hitArea.getNumRectangles(), (int) c.hitHeights.size()) << c.name;
        // Hit rectangles are stacked with no gaps, each as wide as its own line, so y advances by
        // each row's hit height.
        auto y = y0;

        for (int i = 0; i < hitArea.getNumRectangles(); ++i)
        {
            EXPECT_EQ (hitArea.getRectangle (i), R (x0, y, linkWidth (lines[i]), c.hitHeights[(size_t) i])) << c.name << i;
            y += c.hitHeights[(size_t) i];
        }
    }
}

TEST_F (ButtonGeometry, LinkButtonClickBesideTheShorterLineFallsThrough)
{
    LinkButton link;
    link.setButtonText ("A much longer first line of link text\nshort");
    link.setBounds (0, 0, link.getIdealWidth(), link.getIdealHeight());
    const auto shortWidth = linkWidth ("short");

    // With hit heights of 28 and 28, y = 27 is the first row's share of the gap, and y = 30 is in
    // the short row, which does not reach this x.
    EXPECT_TRUE (link.hitTest (link.getWidth() - 2, 10));    // end of the long line
    EXPECT_TRUE (link.hitTest (shortWidth - 2, 40));         // on the short line
    EXPECT_FALSE (link.hitTest (shortWidth + 5, 40));        // beside it
    EXPECT_TRUE (link.hitTest (link.getWidth() - 2, 27));    // the gap belongs to the rows around it
    EXPECT_FALSE (link.hitTest (link.getWidth() - 2, 30));
}

TEST_F (ButtonGeometry, LinkButtonFollowsItsText)
{
    LinkButton link;
    // With no text there are no lines, so both ideal sizes are zero.
    EXPECT_EQ (link.getIdealHeight(), 0);
    EXPECT_EQ (link.getIdealWidth(), 0);

    link.setButtonText ("one");
    EXPECT_EQ (link.getIdealHeight(), 24);
    link.setButtonText ("one\ntwo");
    EXPECT_EQ (link.getIdealHeight(), 56);
    EXPECT_EQ (link.getIdealWidth(), std::max (linkWidth ("one"), linkWidth ("two")));
}

TEST_F (ButtonGeometry, LinkBlockTallerThanTheButtonIsCentredUpwards)
{
    LinkButton link;
    link.setButtonText ("first\nsecond");
    link.setBounds (0, 0, 200, 56);
    // Here the 56-pixel block fits exactly, so the first row starts at 0.
    EXPECT_EQ (link.getRows().size(), 2u);

    // A block taller than the button is centred upwards; the rows stay 32 apart.
    link.setSize (200, 40);
    // (40 - 56) / 2 = -8 for the first row, and -8 + 32 = 24 for the second.
    const auto rows = link.getRows();
    EXPECT_EQ (rows[0].text.getY(), -8);
    EXPECT_EQ (rows[1].text.getY(), 24);
}
