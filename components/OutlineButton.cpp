/*
 * Paints a bordered button whose label and optional trailing chevron are centred together.
 * Painting picks fill, outline and icon copy from the press or hover state, measures the label in
 * the button font on each paint and places text and icon with getLayout.
 */
#include "OutlineButton.h"

#include "design/Icons.h"
#include "design/Palette.h"
#include "design/TextStyle.h"

#include <cmath>

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr float cornerSize = 2.0f;
constexpr int iconSize = 16;
constexpr int iconGap = 4;
constexpr int iconBlock = iconGap + iconSize;
} // namespace

OutlineButton::OutlineButton (bool textOnly)
    : juce::Button ({})
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);

    // Icons load only when textOnly is false, and hasIcon takes the load's result, so a failed
    // load leaves a text-only button.
    if (! textOnly)
        hasIcon = design::loadIconCopies (design::getIconSvg (design::Icon::ChevronRight), juce::Colour (palette::icon),
                                          { &normalIcon, &overIcon, &downIcon });
}

OutlineButton::~OutlineButton() = default;

OutlineButton::Layout OutlineButton::getLayout (juce::Rectangle<int> b, int textWidth, bool withIcon)
{
    const auto iconWidth = withIcon ? iconBlock : 0;
    // Text and icon are centred as one group: bounds 200 wide, text 60 and an icon block of 20
    // give textX 60 and the icon at 124, vertically centred. The vertical positions start at 0,
    // not b.getY(), so the bounds are taken as local.
    const auto textX = b.getX() + (b.getWidth() - textWidth - iconWidth) / 2;
    Layout layout;
    layout.text = { textX, 0, textWidth, b.getHeight() };

    if (withIcon)
        layout.icon = { textX + textWidth + iconGap, (b.getHeight() - iconSize) / 2, iconSize, iconSize };

    return layout;
}

void OutlineButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto bounds = getLocalBounds();
    auto fill = palette::transparent;
    auto outline = palette::outline;
    auto* icon = normalIcon.get();

    // Press takes priority over hover; hover changes only the fill and icon, keeping the normal
    // outline.
    if (shouldDrawButtonAsDown)
    {
        fill = palette::pressedFill;
        outline = palette::pressedOutline;
        icon = downIcon.get();
    }
    else if (shouldDrawButtonAsHighlighted)
    {
        fill = palette::hoverFill;
        icon = overIcon.get();
    }

    g.setColour (juce::Colour (fill));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);
    g.setColour (juce::Colour (outline));
    // The half-pixel offset and one pixel less width and height keep the 1-pixel stroke inside the
    // bounds; jmax stops empty bounds giving negative sizes.
    g.drawRoundedRectangle (bounds.toFloat().getX() + 0.5f, bounds.toFloat().getY() + 0.5f,
                            static_cast<float> (juce::jmax (bounds.getWidth() - 1, 0)),
                            static_cast<float> (juce::jmax (bounds.getHeight() - 1, 0)), cornerSize, 1.0f);

    const auto font = design::getFont (design::ButtonLabel);
    const auto textWidth = static_cast<int> (std::ceil (font.getStringWidthFloat (getButtonText())));
    const auto layout = getLayout (bounds, textWidth, hasIcon);

    g.setFont (font);
    g.setColour (juce::Colour (palette::strongText));
    g.drawText (getButtonText(), layout.text, juce::Justification::centred, true);

    if (hasIcon)
        icon->drawWithin (g, layout.icon.toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

} // namespace cv::mirandel::components
