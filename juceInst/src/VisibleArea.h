#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juceInst
{

enum class ComponentVisibility
{
    Full = 0,
    Partial = 1,
    None = 2
};

/** The part of a component that can be seen, in screen coordinates. */
struct ComponentVisibleArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    ComponentVisibility visibility = ComponentVisibility::Full;

    /** The whole component's top-left corner on the screen. Found once per
        component: each lookup walks up through every ancestor.
    */
    juce::Point<int> screenPosition;

    /** A whole component's screen rectangle, fully visible. */
    static ComponentVisibleArea ofWhole (const juce::Component& component);

    /** The part of a component's screen rectangle (sx, sy, w, h) inside a parent's visible area. */
    static ComponentVisibleArea inside (const ComponentVisibleArea& parent, int sx, int sy, int w, int h);

    /** A component's visible part inside its parent's visible area. */
    static ComponentVisibleArea compute (const ComponentVisibleArea& parent, const juce::Component& component);

    /** A component's visible part, clipped by all its ancestors. */
    static ComponentVisibleArea fromAncestors (const juce::Component& component);

    const char* visibilityName() const noexcept;
};

} // namespace juceInst
