/*
 * Maps each Icon to its embedded SVG text and turns that text into drawables. loadIconCopies
 * parses the text once and gives each slot its own copy, with black replaced by the given colour.
 * loadIconCopiesOrBlank fills the slots with empty rectangles when parsing fails.
 */
#include "Icons.h"

#include "BinaryData.h"

namespace cv::mirandel::design
{

juce::String getIconSvg (Icon icon)
{
    const auto text = [icon]() -> const char* {
        switch (icon)
        {
            case Icon::ChevronDown: return BinaryData::chevron_down_svg;
            case Icon::ChevronUp: return BinaryData::chevron_up_svg;
            case Icon::ChevronLeft: return BinaryData::chevron_left_svg;
            case Icon::ChevronRight: return BinaryData::chevron_right_svg;
            case Icon::Cross: return BinaryData::cross_svg;
            case Icon::Check: return BinaryData::check_svg;
        }
        return "";
    }();

    return juce::String::fromUTF8 (text);
}

std::unique_ptr<juce::Drawable> parseSvg (const juce::String& svgText)
{
    // An unparsable text gives null, and loadIconCopies checks for that.
    if (const auto xml = juce::XmlDocument::parse (svgText))
        return juce::Drawable::createFromSVG (*xml);

    return nullptr;
}

std::unique_ptr<juce::Drawable> recolouredCopy (const juce::Drawable& drawable, juce::Colour colour)
{
    auto copy = drawable.createCopy();
    // Only parts drawn in pure black take the new colour; others keep theirs.
    copy->replaceColour (juce::Colours::black, colour);
    return copy;
}

bool loadIconCopies (const juce::String& svgText,
                     juce::Colour colour,
                     std::initializer_list<std::unique_ptr<juce::Drawable>*> slots)
{
    const auto icon = parseSvg (svgText);

    if (icon == nullptr)
        return false;

    // Each slot gets a separate copy, so each owner holds its own drawable.
    for (auto* slot : slots)
        *slot = recolouredCopy (*icon, colour);

    return true;
}

void loadIconCopiesOrBlank (const juce::String& svgText,
                            juce::Colour colour,
                            std::initializer_list<std::unique_ptr<juce::Drawable>*> slots)
{
    if (loadIconCopies (svgText, colour, slots))
        return;

    // Every slot still gets a drawable, so callers can draw without checking for null.
    for (auto* slot : slots)
        *slot = std::make_unique<juce::DrawableRectangle>();
}

} // namespace cv::mirandel::design
