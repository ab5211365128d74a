#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::components
{

/** The dialog's main action: a filled blue rounded rectangle with light text. */
class PrimaryButton final : public juce::Button
{
public:
    PrimaryButton();
    ~PrimaryButton() override;

    /** The fill colour for a state. */
    static juce::uint32 getFillColour (bool highlighted, bool down);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrimaryButton)
};

} // namespace cv::mirandel::components
