/*
 * Works out which part of a component shows on screen. Each component's rectangle is clipped
 * against its parent's already clipped area, walking up to the top-level component, which counts
 * as fully visible. The result is marked Full, Partial or None by how much of the original size
 * survives.
 */
#include "VisibleArea.h"

namespace juceInst
{

namespace
{
/** Clips one axis: start at the later of the two starts, lose what lies outside. */
void clipAxis (int start, int length, int parentStart, int parentLength, int& outStart, int& outLength)
{
    // Example: start 10, length 50, parent 0 to 40. The start stays 10, and the 20 units past 40
    // are removed, leaving 30. A rectangle wholly outside the parent can end with a negative
    // length.
    outStart = juce::jmax (start, parentStart);
    outLength = length;

    // Example: start -5, length 20, parent starting at 0. The start moves to 0 and the length
    // drops to 15.
    if (start < outStart)
        outLength -= outStart - start;

    if (start + length > parentStart + parentLength)
        outLength -= (start + length) - (parentStart + parentLength);
}
} // namespace

ComponentVisibleArea ComponentVisibleArea::ofWhole (const juce::Component& component)
{
    const auto position = component.getScreenPosition();
    return { position.x, position.y, component.getWidth(), component.getHeight(), ComponentVisibility::Full, position };
}

ComponentVisibleArea ComponentVisibleArea::inside (const ComponentVisibleArea& parent, int sx, int sy, int w, int h)
{
    ComponentVisibleArea area;
    clipAxis (sx, w, parent.x, parent.width, area.x, area.width);
    clipAxis (sy, h, parent.y, parent.height, area.y, area.height);
    // A negative width becomes 0 and then reads as None below, as a negative height does.
    area.width = juce::jmax (0, area.width);

    if (area.height < 0)
    {
        area.height = 0;
        area.visibility = ComponentVisibility::None;
    }
    else if (area.height == 0 || area.width == 0)
    {
        area.visibility = ComponentVisibility::None;
    }
    else
    {
        // An area counts as Partial when either axis lost length to clipping.
        area.visibility = area.width < w || area.height < h ? ComponentVisibility::Partial : ComponentVisibility::Full;
    }

    return area;
}

ComponentVisibleArea ComponentVisibleArea::compute (const ComponentVisibleArea& parent, const juce::Component& component)
{
    const auto position = component.getScreenPosition();
    auto area = inside (parent, position.x, position.y, component.getWidth(), component.getHeight());
    area.screenPosition = position;
    return area;
}

ComponentVisibleArea ComponentVisibleArea::fromAncestors (const juce::Component& component)
{
    auto* parent = component.getParentComponent();

    if (parent == nullptr)
        return ofWhole (component);

    // Recursion runs up to a component with no parent, then clips back down level by level, once
    // per ancestor.
    return compute (fromAncestors (*parent), component);
}

const char* ComponentVisibleArea::visibilityName() const noexcept
{
    switch (visibility)
    {
        case ComponentVisibility::Full: return "full";
        case ComponentVisibility::Partial: return "partial";
        case ComponentVisibility::None: return "none";
    }

    // This is reached only for a value outside the three named ones.
    return "none";
}

} // namespace juceInst
