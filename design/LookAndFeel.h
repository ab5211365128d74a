#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel::design
{

/** The dialog's look and feel. The widgets paint themselves; what JUCE still
    draws through the look and feel is the scrollbars, shown as a thin thumb
    along the bar's outer edge with no track.
*/
class LookAndFeel final : public juce::LookAndFeel_V4
{
public:
    LookAndFeel() = default;
    ~LookAndFeel() override = default;

    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                        bool isMouseDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
};

} // namespace cv::mirandel::design
