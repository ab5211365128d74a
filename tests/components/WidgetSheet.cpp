// Renders every widget in every state into one picture, for a person to look at:
// build/tests/widget-sheet.png.

#include "components/Expander.h"
#include "components/IconButton.h"
#include "components/LinkButton.h"
#include "components/MenuItem.h"
#include "components/OutlineButton.h"
#include "components/OverConentScrollBarsViewport.h"
#include "components/PrimaryButton.h"
#include "components/RichTextComponent.h"
#include "components/TextBlocks.h"
#include "components/ToggleSwitch.h"
#include "design/FontsHolder.h"
#include "design/LookAndFeel.h"
#include "support/Rendering.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;
using namespace cv::mirandel::components;

namespace
{
// Describes one row of the sheet: the name printed at the row's left, the hover and down flags
// passed to paintButtonState, and the enabled flag set on the widget beforehand.
struct StateSpec
{
    const char* name;
    bool highlighted, down, enabled;
};

// Rows are 48 pixels apart from y 10, so they start at 10, 58, 106 and 154, and the extra widgets
// follow at 202.
constexpr StateSpec states[] = {
    { "normal", false, false, true },
    { "hover", true, false, true },
    { "pressed", true, true, true },
    { "disabled", false, false, false },
};

// Enables or disables the button before painting, since paintButtonState takes only the hover and
// down flags. The button keeps that setting afterwards.
template <typename ButtonType>
void drawButtonAt (juce::Graphics& g, ButtonType& button, const StateSpec& state, juce::Point<int> at)
{
    button.setEnabled (state.enabled);
    const auto image = mirandel::test::paintButtonState (button, state.highlighted, state.down);
    g.drawImageAt (image, at.x, at.y);
}
} // namespace

TEST (WidgetSheet, RendersEveryWidgetInEveryState)
{
    design::FontsHolder fonts;
    design::LookAndFeel lookAndFeel;
    // The image is created cleared and then filled with one background colour, so transparent
    // widget areas show against it.
    juce::Image sheet (juce::Image::ARGB, 1000, 820, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xFFF9FAFA));
    g.setFont (14.0f);

    int y = 10;

    for (const auto& state : states)
    {
        g.setColour (juce::Colours::black);
        g.drawText (state.name, 10, y, 80, 32, juce::Justification::centredLeft);
        // Widgets start at x 90, right of the 80-pixel state name.
        int x = 90;

        // Icon types 0 to 3, each 24 pixels square, placed at 32-pixel steps and 4 pixels down to
        // centre them in the 32-pixel row.
        for (const auto icon : { 0, 1, 2, 3 })
        {
            IconButton button (icon);
            button.setSize (24, 24);
            drawButtonAt (g, button, state, { x, y + 4 });
            x += 32;
        }

        for (const auto on : { false, true })
        {
            ToggleSwitch toggle;
            toggle.setSize (32, 32);
            toggle.setToggleState (on, juce::dontSendNotification);
            drawButtonAt (g, toggle, state, { x, y });
            x += 40;
        }

        for (const auto on : { false, true })
        {
            MenuItem item;
            item.setButtonText ("Preferences");
            // Each item is as wide as its text plus 8, so the step to the next widget follows the
            // text width.
            item.setSize (item.getTextWidth() + 8, 32);
            item.setToggleState (on, juce::dontSendNotification);
            drawButtonAt (g, item, state, { x, y });
            x += item.getWidth() + 8;
        }

        PrimaryButton primary;
        primary.setButtonText ("Allow all");
        primary.setSize (140, 32);
        drawButtonAt (g, primary, state, { x, y });
        x += 148;

        OutlineButton customize (false);
        customize.setButtonText ("Customize");
        customize.setSize (140, 32);
        drawButtonAt (g, customize, state, { x, y });
        x += 148;

        LinkButton link;
        link.setButtonText ("See more details");
        link.setSize (link.getIdealWidth(), link.getIdealHeight());
        drawButtonAt (g, link, state, { x, y + 4 });
        y += 48;
    }

    LinkButton twoLines;
    // The explicit newline splits the text, so the sheet shows a link laid out on two lines.
    twoLines.setButtonText (juce::String::fromUTF8 ("Lire notre politique de confidentialité et notre déclaration relative\nà l'utilisation de fonctionnalités analytiques"));
    twoLines.setSize (twoLines.getIdealWidth(), twoLines.getIdealHeight());
    g.drawImageAt (mirandel::test::paintButtonState (twoLines, false, false), 90, y);
    y += 72;

    // The markup's first line is empty, and the escaped \n becomes a line break inside the title.
    // It mixes headings, bold and links in the same forms the rich-text tests use.
    RichTextComponent document ("\nCH|STATEMENT\\nUSE OF ANALYTICS SERVICES\nC|*This statement supplements the Group Privacy Policy.*\n"
                                "h|Purpose of this Statement\np|This *statement* explains how we use analytics in our desktop software. "
                                "It applies in addition to the [Corvane Group Privacy Policy](https://www.corvane.example/privacy), "
                                "which describes how we process personal data.\np|Write to [privacy@corvane.example](mailto:privacy@corvane.example).");
    Expander expander ("Corvane telemetry legal statement", true);
    expander.setContent (&document);
    expander.toggle (true);
    // The height follows the expander layout: 56 for the header, plus the content's height at 452
    // - 48 = 404, the width left after the 24-pixel side insets, plus 32 for the 16 pixels above
    // and below the content.
    expander.setBounds (0, 0, 452, 56 + document.getHeightForWidth (452 - 48) + 32);
    // Sends a mouse-enter event so the picture shows the hover background behind the header.
    expander.mouseEnter (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0, 0, 0, 0, 0,
                                           &expander, &expander, {}, {}, {}, 1, false));
    g.drawImageAt (mirandel::test::paintComponent (expander), 90, y);

    Expander collapsed ("Data Collection", true);
    collapsed.setBounds (0, 0, 400, 56);
    g.drawImageAt (mirandel::test::paintComponent (collapsed), 560, y);

    juce::Component tall;
    tall.setSize (300, 900);
    OverConentScrollBarsViewport viewport ({});
    viewport.setLookAndFeel (&lookAndFeel);
    viewport.setViewedComponent (&tall, false);
    viewport.setBounds (0, 0, 300, 200);
    // 900 pixels of content in a 200-pixel view, scrolled to 300, so the vertical bar sits away
    // from the top.
    viewport.setViewPosition (0, 300);
    auto viewportImage = mirandel::test::paintComponent (viewport);
    g.drawImageAt (viewportImage, 560, y + 80);
    g.setColour (juce::Colours::grey);
    // The content paints nothing, so a grey frame marks where the viewport sits.
    g.drawRect (560, y + 80, 300, 200);
    viewport.setLookAndFeel (nullptr);

    juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile ("widget-sheet.png"));
    // juce::FileOutputStream appends to an existing file, so the old picture is deleted first
    // rather than written onto its end.
    file.deleteFile();
    juce::FileOutputStream out (file);
    // Stops the test if the file cannot be opened, before any image is written.
    ASSERT_TRUE (out.openedOk());
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, out));
}
