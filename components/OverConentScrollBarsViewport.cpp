/*
 * Lays two of its own scroll bars over the edges of the view and keeps them in step with it. Both
 * resized and visibleAreaChanged call updateScrollBars, which sets each bar's bounds, limits and
 * current range from the view position and the content size. When the user drags a bar, the move
 * reaches setViewPosition through the listener's callback. The framework's own bars are switched
 * off in the constructor.
 */
#include "OverConentScrollBarsViewport.h"

namespace cv::mirandel::components
{

namespace
{
// Pixels a bar moves for one step, such as an arrow click.
constexpr double singleStep = 16.0;
}

void OverConentScrollBarsViewport::ScrollBarListenerImpl::scrollBarMoved (juce::ScrollBar* bar, double newRangeStart)
{
    if (onScrollBarMoved != nullptr)
        onScrollBarMoved (bar, newRangeStart);
}

OverConentScrollBarsViewport::OverConentScrollBarsViewport (const juce::String& name)
    : juce::Viewport (name)
{
    // The framework's own bars never show nor take room; wheel scrolling stays.
    setScrollBarsShown (false, false, true, true);

    // Only the axis of the bar that moved changes, and the other coordinate is kept. A range start
    // of 12.6 becomes position 13.
    listener.onScrollBarMoved = [this] (juce::ScrollBar* bar, double newRangeStart) {
        const auto position = juce::roundToInt (newRangeStart);

        if (bar == &horizontalBar)
            setViewPosition (position, getViewPositionY());
        else
            setViewPosition (getViewPositionX(), position);
    };

    addAndMakeVisible (horizontalBar);
    horizontalBar.addListener (&listener);
    addAndMakeVisible (verticalBar);
    verticalBar.addListener (&listener);
}

OverConentScrollBarsViewport::~OverConentScrollBarsViewport()
{
    // Members are destroyed in reverse order, so the listener goes before the bars. Unregistering
    // it here keeps the bars from holding a pointer to it.
    horizontalBar.removeListener (&listener);
    verticalBar.removeListener (&listener);
}

void OverConentScrollBarsViewport::resized()
{
    // The base class lays out its content holder first, so the sizes read in updateScrollBars are
    // current.
    juce::Viewport::resized();
    updateScrollBars();
}

void OverConentScrollBarsViewport::visibleAreaChanged (const juce::Rectangle<int>&)
{
    updateScrollBars();
}

void OverConentScrollBarsViewport::updateScrollBars()
{
    const auto t = getScrollBarThickness();
    const auto w = getWidth();
    const auto h = getHeight();
    // Without a viewed component both content sizes are 0, so each bar's limits shrink to 0–0.
    const auto* viewed = getViewedComponent();
    const auto contentWidth = viewed != nullptr ? viewed->getWidth() : 0;
    const auto contentHeight = viewed != nullptr ? viewed->getHeight() : 0;

    // Programmatic updates must not come back through the listener: the
    // notifications are asynchronous and cancelled at once.
    horizontalBar.setBounds (0, h - t, w, t);
    horizontalBar.setRangeLimits (0.0, contentWidth, juce::sendNotificationAsync);
    // Example: content 800 wide and a view 300 wide at x = 100 give limits 0–800 and range
    // 100–400.
    horizontalBar.setCurrentRange (getViewPositionX(), w, juce::sendNotificationAsync);
    horizontalBar.setSingleStepSize (singleStep);
    // Drops the notifications queued above, so the listener never moves the view in reply to this
    // update.
    horizontalBar.cancelPendingUpdate();

    verticalBar.setBounds (w - t, 0, t, h);
    verticalBar.setRangeLimits (0.0, contentHeight, juce::sendNotificationAsync);
    verticalBar.setCurrentRange (getViewPositionY(), h, juce::sendNotificationAsync);
    verticalBar.setSingleStepSize (singleStep);
    verticalBar.cancelPendingUpdate();
}

} // namespace cv::mirandel::components
