#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <memory>

namespace cv::mirandel::design
{

/** The six embedded icons. Each is an SVG with one black-filled path. */
enum class Icon
{
    ChevronDown,
    ChevronUp,
    ChevronLeft,
    ChevronRight,
    Cross,
    Check
};

/** The SVG text of an icon. */
juce::String getIconSvg (Icon icon);

/** Parses an SVG text into a drawable; null when it does not parse. */
std::unique_ptr<juce::Drawable> parseSvg (const juce::String& svgText);

/** A copy of a drawable with its black recoloured, as every widget draws its icons. */
std::unique_ptr<juce::Drawable> recolouredCopy (const juce::Drawable& drawable, juce::Colour colour);

/** Fills every slot with its own copy of an icon recoloured from black, the way
    the widgets keep one copy per state. Returns false, leaving the slots alone,
    when the icon does not parse.
*/
bool loadIconCopies (const juce::String& svgText,
                     juce::Colour colour,
                     std::initializer_list<std::unique_ptr<juce::Drawable>*> slots);

/** As loadIconCopies, but an icon that does not parse leaves every slot an
    empty drawable, so the widget still paints everything but the icon.
*/
void loadIconCopiesOrBlank (const juce::String& svgText,
                            juce::Colour colour,
                            std::initializer_list<std::unique_ptr<juce::Drawable>*> slots);

} // namespace cv::mirandel::design
