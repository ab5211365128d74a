#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::components
{

/** A 24×16 on/off switch with a knob and, when on, a check mark.

    The owner decides whether a click toggles it (setClickingTogglesState).
*/
class ToggleSwitch final : public juce::Button
{
public:
    ToggleSwitch();
    ~ToggleSwitch() override;

    /** The colours of one state of the switch. */
    struct Colours
    {
        juce::uint32 track, outline, knob;
    };

    /** The colours for a state; the first matching of disabled, pressed,
        highlighted, normal wins.
    */
    static Colours getColours (bool on, bool enabled, bool pressed, bool highlighted);

    /** The 24×16 box of the switch within some bounds. */
    static juce::Rectangle<int> getBoxArea (juce::Rectangle<int> bounds);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<juce::Drawable> normalIcon;
    std::unique_ptr<juce::Drawable> overIcon;
    std::unique_ptr<juce::Drawable> downIcon;
    std::unique_ptr<juce::Drawable> disabledIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleSwitch)
};

} // namespace cv::mirandel::components
