#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::components
{

/** A 16×16 icon that shows a 24×24 rounded square behind it on hover and press. */
class IconButton final : public juce::Button
{
public:
    enum IconType
    {
        ChevronLeft = 0,
        Cross = 1,
        ChevronUp = 2,
        ChevronDown = 3
    };

    /** An icon type outside the enumeration draws the squares only. */
    explicit IconButton (int iconType);
    ~IconButton() override;

    /** Where the hover/press square goes within some bounds. */
    static juce::Rectangle<int> getSquareArea (juce::Rectangle<int> bounds);

    /** Where the icon goes within some bounds. */
    static juce::Rectangle<int> getIconArea (juce::Rectangle<int> bounds);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<juce::Drawable> overIcon;
    std::unique_ptr<juce::Drawable> downIcon;
    std::unique_ptr<juce::Drawable> normalIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};

} // namespace cv::mirandel::components
