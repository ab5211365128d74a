/*
 * Paints a toggling page tab: the text centred in a muted colour, or, while its toggle state is
 * set, in a strong colour with an accent bar underneath. Every item joins radio group 1 and
 * toggles on click, so JUCE keeps one selected among sibling items.
 */
#include "MenuItem.h"

#include "design/Palette.h"
#include "design/TextStyle.h"

#include <cmath>

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int radioGroup = 1;
constexpr int textMargin = 4;
constexpr int rowHeight = 25;   // text row and bar, centred together
constexpr int textHeight = 20;
constexpr int barOffset = 23;   // 3 pixels under the text row
constexpr int barHeight = 2;
constexpr float barCorner = 1.0f;

int widthOf (const juce::String& text)
{
    return static_cast<int> (std::ceil (design::getFont (design::MenuLabel).getStringWidthFloat (text)));
}
} // namespace

MenuItem::MenuItem()
    : juce::TextButton (juce::String())
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setColour (juce::TextButton::buttonColourId, juce::Colour (palette::transparent));
    setClickingTogglesState (true);
    setRadioGroupId (radioGroup, juce::sendNotification);
}

MenuItem::~MenuItem() = default;

int MenuItem::getTextWidth() const
{
    return widthOf (getButtonText());
}

juce::Rectangle<int> MenuItem::getTextArea (juce::Rectangle<int> b, int textWidth)
{
    const auto w = textWidth + textMargin;
    // The text row is the text width plus 4, centred horizontally; vertically the 25-pixel row is
    // centred and the text takes its top 20. In 48-pixel-high bounds the row starts at 11, the
    // text spans 11–30 and the bar, 23 below the row's top, covers 34–35, the row's last two
    // pixels.
    return { b.getX() + (b.getWidth() - w) / 2, b.getY() + (b.getHeight() - rowHeight) / 2, w, textHeight };
}

juce::Rectangle<int> MenuItem::getBarArea (juce::Rectangle<int> b, int textWidth)
{
    const auto text = getTextArea (b, textWidth);
    return { text.getX(), text.getY() + barOffset, text.getWidth(), barHeight };
}

void MenuItem::paintButton (juce::Graphics& g, bool, bool)
{
    const auto bounds = getLocalBounds();
    const auto textWidth = getTextWidth();
    const bool selected = getToggleState();

    g.setFont (design::getFont (design::MenuLabel));
    g.setColour (juce::Colour (selected ? palette::strongText : palette::mutedText));
    g.drawText (getButtonText(), getTextArea (bounds, textWidth), juce::Justification::centred, true);

    if (selected)
    {
        g.setColour (juce::Colour (palette::accent));
        g.fillRoundedRectangle (getBarArea (bounds, textWidth).toFloat(), barCorner);
    }
}

} // namespace cv::mirandel::components
