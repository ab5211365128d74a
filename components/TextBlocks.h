#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel::components
{

/** A read-only, word-wrapping text block in the body style, without border,
    focus or mouse handling, holding the given text.
*/
std::unique_ptr<juce::TextEditor> makeTextBlock (const juce::String& text);

/** The height a text block's text needs when laid out at a width: whole lines
    of the editor's line height, measured from the caret positions of the text's
    start and end. Leaves the caret at the end of the text.
*/
int getTextHeightForWidth (juce::TextEditor& block, int width);

/** A title label: title font, no squeezing, no border, not editable. */
std::unique_ptr<juce::Label> makeTitleLabel (const juce::String& text);

} // namespace cv::mirandel::components
