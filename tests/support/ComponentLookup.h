#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirandel::test
{

/** Finds a component by its component ID anywhere below a root. */
inline juce::Component* findById (juce::Component& root, const juce::String& id)
{
    if (root.getComponentID() == id)
        return &root;

    for (auto* child : root.getChildren())
        if (auto* found = findById (*child, id))
            return found;

    return nullptr;
}

/** Finds the first component of a type anywhere below a root. */
template <typename ComponentType>
ComponentType* findFirst (juce::Component& root)
{
    if (auto* match = dynamic_cast<ComponentType*> (&root))
        return match;

    for (auto* child : root.getChildren())
        if (auto* found = findFirst<ComponentType> (*child))
            return found;

    return nullptr;
}

/** Clicks a button as the message loop would, and lets the click run. */
inline void click (juce::Button& button)
{
    button.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
}

} // namespace mirandel::test
