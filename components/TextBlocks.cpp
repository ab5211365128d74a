#include "TextBlocks.h"

#include "design/Palette.h"
#include "design/TextStyle.h"

#include <cmath>

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int measuringHeight = 10000;

// JUCE lays a text editor's text out again on every insertion and size change,
// at the editor's current width. In an editor without a size yet every word is
// wider than a line and is measured character by character, which made building
// the dialog's texts cost several milliseconds at start-up. A block starts wide
// instead; its owner gives it its real bounds when it lays it out.
constexpr int provisionalWidth = 4096;
}

std::unique_ptr<juce::TextEditor> makeTextBlock (const juce::String& text)
{
    auto block = std::make_unique<juce::TextEditor> (juce::String(), static_cast<juce::juce_wchar> (0));
    const auto font = design::getFont (design::Body);

    block->setBorder (juce::BorderSize<int> (0));
    block->setIndents (0, 0);
    block->setFont (font);
    block->setLineSpacing (juce::jmax (1.0f, static_cast<float> (design::getLineHeight (design::Body)) / font.getHeight()));
    block->setMultiLine (true, true);
    block->setReadOnly (true);
    block->setScrollbarsShown (false);
    block->setWantsKeyboardFocus (false);
    block->setMouseClickGrabsKeyboardFocus (false);
    block->setInterceptsMouseClicks (false, false);
    block->setColour (juce::TextEditor::textColourId, juce::Colour (palette::bodyText));
    block->setColour (juce::TextEditor::outlineColourId, juce::Colour (palette::transparent));
    block->setColour (juce::TextEditor::backgroundColourId, juce::Colour (palette::transparent));
    block->setSize (provisionalWidth, 0);
    block->setText (text, false);
    return block;
}

int getTextHeightForWidth (juce::TextEditor& block, int width)
{
    const auto savedBounds = block.getBounds();
    block.setBounds (0, 0, width, measuringHeight);

    block.setCaretPosition (0);
    const auto startY = block.getCaretRectangle().getY();
    block.setCaretPosition (block.getTotalNumChars());
    const auto endY = block.getCaretRectangle().getY();

    const auto lineHeight = block.getFont().getHeight() * block.getLineSpacing();
    block.setBounds (savedBounds);

    const auto lines = static_cast<int> (std::round (static_cast<float> (endY - startY) / lineHeight)) + 1;
    const auto border = block.getBorder();
    return static_cast<int> (std::ceil (lineHeight)) * lines + border.getTop() + border.getBottom();
}

std::unique_ptr<juce::Label> makeTitleLabel (const juce::String& text)
{
    auto label = std::make_unique<juce::Label>();
    label->setFont (design::getFont (design::Title));
    label->setMinimumHorizontalScale (1.0f);
    label->setBorderSize (juce::BorderSize<int> (0));
    label->setEditable (false);
    label->setWantsKeyboardFocus (false);
    label->setColour (juce::Label::textColourId, juce::Colour (palette::bodyText));
    label->setText (text, juce::dontSendNotification);
    return label;
}

} // namespace cv::mirandel::components
