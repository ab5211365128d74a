/*
 * Builds MainComponent off-screen from the stored arguments and language, with false as its third
 * argument. It records the bounds of every component that has a non-empty ID, in the dialog's
 * coordinates, and the bounds of a direct child named "logo". centreOf answers from that map, and
 * render builds a fresh dialog of its own and paints it. Each function declares its FontsHolder
 * before its dialog, so the fonts outlive the dialog.
 */
#include "DialogLayout.h"

#include "design/FontsHolder.h"
#include "dialog/MainComponent.h"

#include <stdexcept>

namespace mirandel::test
{

namespace
{
juce::StringArray toStringArray (const std::vector<std::string>& arguments)
{
    juce::StringArray array;

    for (const auto& a : arguments)
        array.add (a);

    return array;
}

// Walks depth first and maps each component's bounds from its parent's space into root's space. If
// an ID repeats, the component visited later overwrites the earlier one.
void collect (juce::Component& root, juce::Component& c, std::map<std::string, juce::Rectangle<int>>& bounds)
{
    if (c.getComponentID().isNotEmpty())
        bounds[c.getComponentID().toStdString()] = root.getLocalArea (c.getParentComponent(), c.getBounds());

    for (auto* child : c.getChildren())
        collect (root, *child, bounds);
}
} // namespace

DialogLayout::DialogLayout (const std::vector<std::string>& arguments, const std::string& displayLanguage)
    : args (arguments), language (displayLanguage)
{
    const cv::mirandel::design::FontsHolder fonts;
    cv::mirandel::MainComponent dialog (toStringArray (args), language, false);
    collect (dialog, dialog, bounds);

    // Only direct children are searched, and the last child named "logo" wins. If none matches,
    // logo stays an empty rectangle.
    for (auto* child : dialog.getChildren())
        if (child->getName() == "logo")
            logo = child->getBounds();
}

juce::Point<int> DialogLayout::centreOf (const std::string& componentId) const
{
    const auto found = bounds.find (componentId);

    // An unknown ID throws, naming the ID, instead of returning a point that tests would click at.
    if (found == bounds.end())
        throw std::runtime_error ("no component " + componentId);

    return found->second.getCentre();
}

juce::Image DialogLayout::render() const
{
    const cv::mirandel::design::FontsHolder fonts;
    cv::mirandel::MainComponent dialog (toStringArray (args), language, false);
    dialog.setVisible (true);
    // The image matches the dialog's size and is filled black first. Passing true makes the dialog
    // paint without regard to its own alpha level.
    juce::Image image (juce::Image::RGB, dialog.getWidth(), dialog.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    dialog.paintEntireComponent (g, true);
    return image;
}

} // namespace mirandel::test
