/*
 * Paints a filled rounded rectangle whose colour follows the pressed and hover states, with the
 * button text centred over it in a light colour. The button takes no keyboard focus and does not
 * toggle when clicked.
 */
#include "PrimaryButton.h"

#include "design/Palette.h"
#include "design/TextStyle.h"

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr float cornerSize = 2.0f;
}

PrimaryButton::PrimaryButton()
    : juce::Button ({})
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setClickingTogglesState (false);
}

PrimaryButton::~PrimaryButton() = default;

juce::uint32 PrimaryButton::getFillColour (bool highlighted, bool down)
{
    // Pressed is tested first, so a button that is both pressed and hovered shows primaryPressed.
    return down ? palette::primaryPressed : highlighted ? palette::primaryHover : palette::primary;
}

void PrimaryButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto bounds = getLocalBounds();
    g.setColour (juce::Colour (getFillColour (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown)));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);

    g.setColour (juce::Colour (palette::lightText));
    g.setFont (design::getFont (design::ButtonLabel));
    // The final true makes JUCE shorten text that does not fit, ending it with an ellipsis.
    g.drawText (getButtonText(), bounds, juce::Justification::centred, true);
}

} // namespace cv::mirandel::components
