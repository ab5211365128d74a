// Paints each widget state into an image and probes a few pixels.

#include "components/IconButton.h"
#include "components/MenuItem.h"
#include "components/OutlineButton.h"
#include "components/PrimaryButton.h"
#include "components/ToggleSwitch.h"
#include "design/FontsHolder.h"
#include "design/TextStyle.h"
#include "support/Rendering.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cv::mirandel;
using namespace cv::mirandel::components;
using namespace mirandel::test;

namespace
{
// Each test gets its own FontsHolder, built before the test body creates any widget and kept until
// the body ends, so every widget painted here measures and draws with the same fonts.
class ButtonPainting : public ::testing::Test
{
protected:
    design::FontsHolder fonts;
};

// The numeric order shows in failure messages, because the tests print (int) state: Disabled is 0,
// Pressed 1, Highlighted 2 and Normal 3.
enum class State
{
    Disabled,
    Pressed,
    Highlighted,
    Normal
};

// Paints a 24x16 switch in one of the four states. Only Disabled turns the switch off. Highlighted
// and Pressed both pass the hover flag, and only Pressed also passes the down flag.
juce::Image paintSwitch (bool on, State state)
{
    ToggleSwitch toggle;
    toggle.setBounds (0, 0, 24, 16);
    toggle.setToggleState (on, juce::dontSendNotification);
    toggle.setEnabled (state != State::Disabled);
    return paintButtonState (toggle, state == State::Highlighted || state == State::Pressed, state == State::Pressed);
}
} // namespace

TEST_F (ButtonPainting, ToggleSwitchColourTable)
{
    struct Case
    {
        bool on;
        State state;
        // These are the expected ARGB values at the track, outline and knob probes. A track of 0
        // is checked only on alpha, so any fully transparent pixel matches.
        juce::uint32 track, outline, knob;
    };

    const Case cases[] = {
        { true, State::Disabled, 0x00000000, 0xFF8A929B, 0xFF8A929B },
        { true, State::Pressed, 0xFFA0B4C6, 0xFF0080FF, 0xFF003666 },
        { true, State::Highlighted, 0xFFB6CDE2, 0xFF339FFF, 0xFF003666 },
        { true, State::Normal, 0xFFCCE7FF, 0xFF339FFF, 0xFF003666 },
        { false, State::Disabled, 0x00000000, 0xFF8A929B, 0xFF8A929B },
        { false, State::Pressed, 0xFFA8A9A9, 0xFF4B4F54, 0xFF292D2F },
        { false, State::Highlighted, 0xFFDDDEDE, 0xFF7E8790, 0xFF4F555C },
        { false, State::Normal, 0xFFF3F4F4, 0xFF7E8790, 0xFF4F555C },
    };

    // An 8x8 square of 64 pixels, from x 12 to 19 and y 4 to 11, probed for the check mark when on
    // and for bare track when off.
    const juce::Rectangle<int> checkArea { 12, 4, 8, 8 };

    for (const auto& c : cases)
    {
        const auto image = paintSwitch (c.on, c.state);
        // std::to_string on a bool gives "1" or "0", so a failure in the on, Highlighted case
        // prints "1/2".
        const auto name = std::to_string (c.on) + "/" + std::to_string ((int) c.state);

        // Track beside the knob, outline on the left edge, knob on its side.
        const auto trackX = c.on ? 5 : 16;
        // When the expected track is 0 the mask keeps only the alpha byte; otherwise the whole
        // ARGB value must match.
        EXPECT_EQ (pixel (image, trackX, 8) & (c.track == 0 ? 0xFF000000 : 0xFFFFFFFF), c.track) << name;
        EXPECT_EQ (pixel (image, 0, 8), c.outline) << name;
        // The right edge at x 23 goes through coloursNear with 4 as its tolerance argument, while
        // the left edge at x 0 must match exactly.
        EXPECT_PRED3 (coloursNear, pixel (image, 23, 8), c.outline, 4) << name;
        // The knob is probed at two points on the side it sits on: (11, 3) and (20, 12) when on,
        // and (3, 3) and (7, 12) when off.
        EXPECT_EQ (pixel (image, c.on ? 11 : 3, 3), c.knob) << name;
        EXPECT_EQ (pixel (image, c.on ? 20 : 7, 12), c.knob) << name;

        // The check mark, only when on.
        const auto checkPixels = countPixels (image, checkArea, 0xFFF3F4F4);

        if (c.on)
        {
            EXPECT_GT (checkPixels, 4) << name;
        }
        else
        {
            const auto trackPixels = countPixels (image, checkArea, c.track);
            // When off, every one of the 64 pixels must equal the track value, so no trace of the
            // check mark may show.
            EXPECT_EQ (trackPixels, checkArea.getWidth() * checkArea.getHeight()) << name;
        }
    }
}

TEST_F (ButtonPainting, IconButtonSquareOnlyOnHoverAndPress)
{
    struct Case
    {
        bool highlighted, down;
        juce::uint32 fill, outline;
    };

    // The hover and press pairs are the same values the off switch uses for its track and outline
    // in those states. An idle button expects 0 at both probes.
    const Case cases[] = {
        { true, true, 0xFFA8A9A9, 0xFF4B4F54 },
        { true, false, 0xFFDDDEDE, 0xFF7E8790 },
        { false, false, 0, 0 },
    };

    // The cross and type 7 each run through all three cases, so the square's colours are checked
    // apart from which icon is drawn.
    for (const auto iconType : { (int) IconButton::Cross, 7 })
    {
        for (const auto& c : cases)
        {
            IconButton button (iconType);
            button.setBounds (0, 0, 24, 24);
            const auto image = paintButtonState (button, c.highlighted, c.down);
            // x 2 lies inside the square but left of the icon area, which starts at x 4.
            EXPECT_EQ (pixel (image, 2, 12), c.fill) << iconType;  // inside the square, outside the icon
            EXPECT_EQ (pixel (image, 0, 12), c.outline) << iconType;

            // The cross draws in the icon colour at its centre; type 7 draws no icon.
            const auto iconPixels = countPixels (image, { 4, 4, 16, 16 }, 0xFF4F555C);
            // Ties the icon check to the type alone. The cross must show more than 10
            // icon-coloured pixels in every state, and type 7 at most 10.
            EXPECT_EQ (iconPixels > 10, iconType == IconButton::Cross) << iconType;
        }
    }
}

TEST_F (ButtonPainting, PrimaryAndOutlineFills)
{
    struct Case
    {
        bool highlighted, down;
        juce::uint32 primary, outlineFill, outline;
    };

    // The outline button's hover and press pairs match the icon button's square. When idle, its
    // fill is expected to be fully transparent.
    const Case cases[] = {
        { false, false, 0xFF005199, 0x00000000, 0xFF7E8790 },
        { true, false, 0xFF4E70AD, 0xFFDDDEDE, 0xFF7E8790 },
        { true, true, 0xFF0B4989, 0xFFA8A9A9, 0xFF4B4F54 },
    };

    for (const auto& c : cases)
    {
        PrimaryButton primary;
        primary.setButtonText ("Allow all");
        primary.setBounds (0, 0, 140, 32);
        const auto p = paintButtonState (primary, c.highlighted, c.down);
        EXPECT_EQ (pixel (p, 5, 5), c.primary);
        // Reducing by 2 leaves a 136x28 area away from the edges. More than 20 pixels there that
        // differ from the fill show that the label was drawn.
        EXPECT_GT (countPixelsUnlike (p, p.getBounds().reduced (2), c.primary), 20); // the text

        OutlineButton outline (false);
        outline.setButtonText ("Customize");
        outline.setBounds (0, 0, 140, 32);
        const auto o = paintButtonState (outline, c.highlighted, c.down);
        // Measures the label with the ButtonLabel font and rounds up, so a width of 70.2 becomes
        // 71. It then asks getLayout for the text and icon rectangles at that width.
        const auto textWidth = (int) std::ceil (design::getFont (design::ButtonLabel).getStringWidthFloat ("Customize"));
        const auto layout = OutlineButton::getLayout (outline.getLocalBounds(), textWidth, true);
        EXPECT_EQ (pixel (o, 5, 5), c.outlineFill);
        EXPECT_EQ (pixel (o, 0, 16), c.outline);
        EXPECT_PRED3 (coloursNear, pixel (o, 139, 16), c.outline, 4);
        EXPECT_GT (countPixelsUnlike (o, layout.text.reduced (0, 2), c.outlineFill), 20); // the text
        EXPECT_GT (countPixelsUnlike (o, layout.icon, c.outlineFill), 10); // the chevron

        if (! c.highlighted)
        {
            // Over their normal fills the text's own colours show.
            EXPECT_GT (countPixelsOfHue (p, p.getBounds(), 0xFFF3F4F4), 10);
            EXPECT_GT (countPixelsOfHue (o, layout.text, 0xFF0D0E0F), 10);
            EXPECT_GT (countPixelsOfHue (o, layout.icon, 0xFF4F555C), 10);
        }
    }
}

TEST_F (ButtonPainting, MenuItemBarOnlyWhenSelected)
{
    for (const bool selected : { true, false })
    {
        MenuItem item;
        item.setButtonText ("Details");
        item.setBounds (0, 0, item.getTextWidth() + 10, 25);
        item.setToggleState (selected, juce::dontSendNotification);
        const auto image = paintButtonState (item, false, false);
        const auto bar = MenuItem::getBarArea (item.getLocalBounds(), item.getTextWidth());

        // At the bar's centre, its top row must hold the bar colour when selected and 0 when not.
        EXPECT_EQ (pixel (image, bar.getCentreX(), bar.getY()), selected ? 0xFF0080FFu : 0u);
        const auto textArea = MenuItem::getTextArea (item.getLocalBounds(), item.getTextWidth());
        EXPECT_GT (countPixelsOfHue (image, textArea, selected ? 0xFF0D0E0F : 0xFF2D3134), 20);
        // Each state's text colour must be present and the other state's colour completely absent,
        // so a mixed or swapped text colour fails.
        EXPECT_EQ (countPixelsOfHue (image, textArea, selected ? 0xFF2D3134 : 0xFF0D0E0F), 0);
    }
}

TEST_F (ButtonPainting, MenuItemsFormOneRadioGroup)
{
    juce::Component parent;
    MenuItem a, b, c;

    for (auto* item : { &a, &b, &c })
        parent.addAndMakeVisible (item);

    // a starts on. Turning b on must turn a off and leave c off, so the three children of one
    // parent act as one radio group.
    a.setToggleState (true, juce::dontSendNotification);
    b.setToggleState (true, juce::sendNotification);
    EXPECT_FALSE (a.getToggleState());
    EXPECT_TRUE (b.getToggleState());
    EXPECT_FALSE (c.getToggleState());
}
