/*
 * Draws a small icon button: the integer icon type is mapped to a design icon, whose SVG is loaded
 * once into three tinted copies for normal, hover and press. Painting centres a 16-pixel icon in
 * the bounds and, only while hovered or pressed, puts a 24-pixel rounded square behind it and
 * swaps in the matching copy.
 */
#include "IconButton.h"

#include "design/Icons.h"
#include "design/Palette.h"

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int squareSize = 24;
constexpr int iconSize = 16;
constexpr float cornerSize = 2.0f;

// Values outside the four enumerators map to no icon, so the constructor passes an empty SVG
// string.
std::optional<design::Icon> iconFor (int iconType)
{
    switch (iconType)
    {
        case IconButton::ChevronLeft: return design::Icon::ChevronLeft;
        case IconButton::Cross: return design::Icon::Cross;
        case IconButton::ChevronUp: return design::Icon::ChevronUp;
        case IconButton::ChevronDown: return design::Icon::ChevronDown;
        default: return std::nullopt;
    }
}
} // namespace

IconButton::IconButton (int iconType)
    : juce::Button ({})
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setClickingTogglesState (false);

    // An unknown icon type draws the squares only, like an icon that does not parse.
    const auto icon = iconFor (iconType);
    design::loadIconCopiesOrBlank (icon.has_value() ? design::getIconSvg (*icon) : juce::String(),
                                   juce::Colour (palette::icon), { &overIcon, &downIcon, &normalIcon });
}

IconButton::~IconButton() = default;

juce::Rectangle<int> IconButton::getSquareArea (juce::Rectangle<int> b)
{
    // Centres the square, flooring odd leftovers: in 40×56 bounds it lands at (8, 16); bounds
    // narrower than 24 give a negative offset, so the square overhangs them.
    return { b.getX() + (b.getWidth() - squareSize) / 2, b.getY() + (b.getHeight() - squareSize) / 2, squareSize,
             squareSize };
}

juce::Rectangle<int> IconButton::getIconArea (juce::Rectangle<int> b)
{
    return { b.getX() + (b.getWidth() - iconSize) / 2, b.getY() + (b.getHeight() - iconSize) / 2, iconSize, iconSize };
}

void IconButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto bounds = getLocalBounds();
    auto* icon = normalIcon.get();

    // Press wins over hover for both colours and icon copy. The outline is inset half a pixel so
    // its 1-pixel stroke stays on whole pixels inside the square.
    if (shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted)
    {
        const auto square = getSquareArea (bounds).toFloat();
        g.setColour (juce::Colour (shouldDrawButtonAsDown ? palette::pressedFill : palette::hoverFill));
        g.fillRoundedRectangle (square, cornerSize);
        g.setColour (juce::Colour (shouldDrawButtonAsDown ? palette::pressedOutline : palette::outline));
        g.drawRoundedRectangle (square.reduced (0.5f), cornerSize, 1.0f);
        icon = shouldDrawButtonAsDown ? downIcon.get() : overIcon.get();
    }

    icon->drawWithin (g, getIconArea (bounds).toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

} // namespace cv::mirandel::components
