#pragma once

#include "IconButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace cv::mirandel::components
{

/** A collapsible section: a 56-pixel header with a title and a chevron, and
    below it a content component (owned by the caller) shown while expanded.

    A click on the header flips it; the owner re-lays out from onToggle.
*/
class Expander final : public juce::Component
{
public:
    static constexpr int headerHeight = 56;
    static constexpr int sideMargin = 24;
    static constexpr int contentMargin = 16;

    Expander (const juce::String& title, bool collapsed);
    ~Expander() override;

    /** Called after every state change made by a click or by toggle. */
    std::function<void()> onToggle;

    /** Shows this component below the header (null for none). The expander
        listens to its mouse events, so hovering the content counts too.
    */
    void setContent (juce::Component* newContent);

    bool isCollapsed() const noexcept { return collapsed; }

    /** Expands when forceExpand is true, otherwise flips; then notifies. */
    void toggle (bool forceExpand);

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void stateChanged();

    std::unique_ptr<juce::Label> headerLabel;
    juce::Component* content = nullptr;
    std::unique_ptr<IconButton> collapseButton;
    std::unique_ptr<IconButton> expandButton;
    bool hovered = false;
    bool collapsed = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Expander)
};

} // namespace cv::mirandel::components
