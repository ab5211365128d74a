/*
 * Draws a fixed 24×16 switch centred in its bounds: a track, an outline and a knob in colours from
 * getColours. The knob is narrow on the left when off and wider on the right when on, and only the
 * on state adds a check icon. There is one light-coloured copy of the icon per state.
 */
#include "ToggleSwitch.h"

#include "design/Icons.h"
#include "design/Palette.h"

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int boxWidth = 24;
constexpr int boxHeight = 16;
constexpr float trackCorner = 2.0f;
constexpr float knobCorner = 1.0f;
// These rectangles are relative to the box's top-left corner and are moved by its position when
// painted.
const juce::Rectangle<int> knobOn { 10, 2, 12, 12 };  // relative to the box
const juce::Rectangle<int> knobOff { 2, 2, 8, 12 };
const juce::Rectangle<int> checkArea { 12, 4, 8, 8 };
} // namespace

ToggleSwitch::ToggleSwitch()
    : juce::Button ({})
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);

    // All four slots are filled even if the SVG cannot be parsed, so paintButton can draw
    // whichever icon it picks.
    design::loadIconCopiesOrBlank (design::getIconSvg (design::Icon::Check), juce::Colour (palette::lightText),
                                   { &normalIcon, &overIcon, &downIcon, &disabledIcon });
}

ToggleSwitch::~ToggleSwitch() = default;

ToggleSwitch::Colours ToggleSwitch::getColours (bool on, bool enabled, bool pressed, bool highlighted)
{
    // Disabled wins over on and off alike, with a transparent track.
    if (! enabled)
        return { palette::transparent, palette::disabled, palette::disabled };

    if (on)
    {
        if (pressed)
            return { palette::toggleOnTrackPressed, palette::accent, palette::link };

        if (highlighted)
            return { palette::toggleOnTrackHover, palette::accentLight, palette::link };

        return { palette::toggleOnTrack, palette::accentLight, palette::link };
    }

    if (pressed)
        return { palette::pressedFill, palette::pressedOutline, palette::knobPressed };

    if (highlighted)
        return { palette::hoverFill, palette::outline, palette::icon };

    return { palette::lightText, palette::outline, palette::icon };
}

juce::Rectangle<int> ToggleSwitch::getBoxArea (juce::Rectangle<int> b)
{
    // Integer division centres the box, rounding down. Bounds of 40×20 at the origin put it at (8,
    // 2).
    return { b.getX() + (b.getWidth() - boxWidth) / 2, b.getY() + (b.getHeight() - boxHeight) / 2, boxWidth,
             boxHeight };
}

void ToggleSwitch::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const bool on = getToggleState();
    const bool enabled = isEnabled();
    const auto colours = getColours (on, enabled, shouldDrawButtonAsDown, shouldDrawButtonAsHighlighted);
    const auto box = getBoxArea (getLocalBounds());

    g.setColour (juce::Colour (colours.track));
    g.fillRoundedRectangle (box.toFloat(), trackCorner);
    g.setColour (juce::Colour (colours.outline));
    // Insetting by half a pixel keeps the 1-pixel outline inside the box.
    g.drawRoundedRectangle (box.toFloat().reduced (0.5f), trackCorner, 1.0f);
    g.setColour (juce::Colour (colours.knob));
    g.fillRoundedRectangle ((on ? knobOn : knobOff).translated (box.getX(), box.getY()).toFloat(), knobCorner);

    // The check mark is drawn only in the on state.
    if (! on)
        return;

    // The icon is chosen in the same order getColours uses: disabled, pressed, highlighted,
    // normal.
    auto* icon = ! enabled ? disabledIcon.get()
                 : shouldDrawButtonAsDown ? downIcon.get()
                 : shouldDrawButtonAsHighlighted ? overIcon.get()
                                                : normalIcon.get();
    icon->drawWithin (g, checkArea.translated (box.getX(), box.getY()).toFloat(), juce::RectanglePlacement::centred,
                      1.0f);
}

} // namespace cv::mirandel::components
