#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::components
{

/** A secondary action: an outlined rounded rectangle with dark text and,
    unless built text-only, a right chevron after the text.
*/
class OutlineButton final : public juce::Button
{
public:
    explicit OutlineButton (bool textOnly);
    ~OutlineButton() override;

    bool hasChevron() const noexcept { return hasIcon; }

    /** Where text and chevron go in some bounds, for a text of that width. */
    struct Layout
    {
        juce::Rectangle<int> text;
        juce::Rectangle<int> icon; ///< empty without chevron
    };
    static Layout getLayout (juce::Rectangle<int> bounds, int textWidth, bool withIcon);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<juce::Drawable> normalIcon;
    std::unique_ptr<juce::Drawable> overIcon;
    std::unique_ptr<juce::Drawable> downIcon;
    bool hasIcon = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutlineButton)
};

} // namespace cv::mirandel::components
