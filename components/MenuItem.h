#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::components
{

/** A page tab of the dialog's menu: its text, and under the selected one a
    blue bar. All menu items of one parent form one radio group.
*/
class MenuItem final : public juce::TextButton
{
public:
    MenuItem();
    ~MenuItem() override;

    /** The text's width in the menu font, rounded up, without margins. */
    int getTextWidth() const;

    /** Where the text row goes within some bounds, for a text of that width. */
    static juce::Rectangle<int> getTextArea (juce::Rectangle<int> bounds, int textWidth);

    /** Where the selection bar goes, under the text row. */
    static juce::Rectangle<int> getBarArea (juce::Rectangle<int> bounds, int textWidth);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuItem)
};

} // namespace cv::mirandel::components
