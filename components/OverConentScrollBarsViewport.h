#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace cv::mirandel::components
{

/** A viewport whose scrollbars float over the content instead of taking room
    beside it. The bars show only while the content is larger than the view.
*/
class OverConentScrollBarsViewport final : public juce::Viewport
{
public:
    explicit OverConentScrollBarsViewport (const juce::String& name);
    ~OverConentScrollBarsViewport() override;

    juce::ScrollBar& getOverlayBar (bool vertical) noexcept { return vertical ? verticalBar : horizontalBar; }

    void resized() override;
    void visibleAreaChanged (const juce::Rectangle<int>& newVisibleArea) override;

private:
    /** Passes the bars' moves on to a callback. */
    class ScrollBarListenerImpl final : public juce::ScrollBar::Listener
    {
    public:
        std::function<void (juce::ScrollBar*, double)> onScrollBarMoved;

        void scrollBarMoved (juce::ScrollBar* scrollBarThatHasMoved, double newRangeStart) override;
    };

    void updateScrollBars();

    juce::ScrollBar horizontalBar { false };
    juce::ScrollBar verticalBar { true };
    ScrollBarListenerImpl listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OverConentScrollBarsViewport)
};

} // namespace cv::mirandel::components
