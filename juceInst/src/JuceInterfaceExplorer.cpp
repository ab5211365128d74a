/*
 * A pimpl front for the interface explorer. Every operation except triggerAction passes its
 * arguments unchanged to the Impl built from the desktop and returns that Impl's AccessError or
 * value. Callers see only this class, and the explorer's real state and logic stay behind
 * ExplorerImpl.h.
 */
#include "juceInst/JuceInterfaceExplorer.h"

#include "ExplorerImpl.h"

namespace juceInst
{

JuceInterfaceExplorer::JuceInterfaceExplorer (juce::Desktop& desktop)
    : pImpl (std::make_unique<Impl> (desktop))
{
}

// The destructor is defaulted here, where Impl is a complete type, because the unique_ptr's
// deleter needs that complete type.
JuceInterfaceExplorer::~JuceInterfaceExplorer() = default;

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::getInterfaceDescription (bool exploreClosedTrees,
                                                                                  bool activeWindow,
                                                                                  bool activeMenu,
                                                                                  std::string* out)
{
    return pImpl->getInterfaceDescription (exploreClosedTrees, activeWindow, activeMenu, out);
}

// This is the single-control variant. controlID picks the component, and recurse asks for its
// descendants as well as the control itself.
JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::getInterfaceDescription (unsigned long controlID,
                                                                                  bool recurse,
                                                                                  bool exploreClosedTrees,
                                                                                  bool activeWindow,
                                                                                  bool activeMenu,
                                                                                  std::string* out)
{
    return pImpl->getInterfaceDescription (controlID, recurse, exploreClosedTrees, activeWindow, activeMenu, out);
}

std::string JuceInterfaceExplorer::getInterfaceRepresentation() { return pImpl->getInterfaceRepresentation(); }

// The returned int comes straight from the Impl. Request helpers treat -1 as an unknown JuceID.
int JuceInterfaceExplorer::getControlID (std::string juceID) { return pImpl->getControlID (juceID); }

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::triggerClick (unsigned long controlID)
{
    return pImpl->triggerClick (controlID);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::comboBoxSelectID (unsigned long controlID, int itemID)
{
    return pImpl->comboBoxSelectID (controlID, itemID);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::treeSelectItem (unsigned long treeViewItemID,
                                                                         bool select,
                                                                         bool deselectOthers)
{
    return pImpl->treeSelectItem (treeViewItemID, select, deselectOthers);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::treeOpenItem (unsigned long treeViewItemID, bool open)
{
    return pImpl->treeOpenItem (treeViewItemID, open);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::sliderSetValue (unsigned long controlID, double value)
{
    return pImpl->sliderSetValue (controlID, value);
}

// The minimum and maximum setters share one Impl method. The final flag is false for the minimum
// and true for the maximum.
JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::sliderSetMinValue (unsigned long controlID, double value)
{
    return pImpl->sliderSetMinMaxValue (controlID, value, false);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::sliderSetMaxValue (unsigned long controlID, double value)
{
    return pImpl->sliderSetMinMaxValue (controlID, value, true);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::setLabelText (unsigned long controlID, std::string text)
{
    return pImpl->setLabelText (controlID, text);
}

JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::setViewportPosition (unsigned long controlID, int x, int y)
{
    return pImpl->setViewportPosition (controlID, x, y);
}

// The buffer and its capacity belong to the caller. outSize receives the number of bytes the Impl
// wrote.
JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::getSnapshot (unsigned long controlID,
                                                                      unsigned char* buffer,
                                                                      unsigned long size,
                                                                      unsigned long* outSize)
{
    return pImpl->getSnapshot (controlID, buffer, size, outSize);
}

// Both arguments are ignored, and every call reports OperationFailed.
JuceInterfaceExplorer::AccessError JuceInterfaceExplorer::triggerAction (unsigned long, std::string)
{
    return OperationFailed;
}

// The component is held as a WeakReference, so a component that is later deleted does not leave a
// dangling pointer here.
void JuceInterfaceExplorer::addAdditionalComponent (juce::WeakReference<juce::Component> component)
{
    pImpl->addAdditionalComponent (component);
}

void JuceInterfaceExplorer::removeAdditionalComponent (juce::WeakReference<juce::Component> component)
{
    pImpl->removeAdditionalComponent (component);
}

// The web server calls this when it detaches the explorer, before it waits for requests still
// using it.
void JuceInterfaceExplorer::cancelPendingOperations()
{
    pImpl->cancelPendingOperations();
}

} // namespace juceInst
