#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>

namespace juceInst
{

/** Reads and drives a live JUCE interface on behalf of another thread.

    Every component the explorer visits gets a stable control ID; a caller on
    any thread other than the message thread can describe the interface (XML),
    draw it as an HTML page, take PNG snapshots and act on components like a
    user would. All work on components runs on the message thread; the caller
    waits for it and gets the outcome as an AccessError.
*/
class JuceInterfaceExplorer final
{
public:
    /** The outcome of every operation. */
    enum AccessError
    {
        NoError = 0,
        ComponentDoesNotExist = 1, ///< the control ID or tree-item ID is not known
        ComponentWasDeleted = 2,   ///< the control ID is known but its component is gone
        WrongComponentType = 3,    ///< the operation does not apply to this kind of component
        InvalidRange = 4,          ///< the value was refused or not reached
        OperationFailed = 5        ///< not carried out (or the message loop would not run it)
    };

    /** Explores the top-level components of this desktop. */
    explicit JuceInterfaceExplorer (juce::Desktop& desktop);
    ~JuceInterfaceExplorer();

    /** Explores the whole interface; the XML text of the description goes to out when given. */
    AccessError getInterfaceDescription (bool exploreClosedTrees, bool activeWindow, bool activeMenu, std::string* out);

    /** Describes one component and its descendants; explores first when nothing has been explored yet. */
    AccessError getInterfaceDescription (unsigned long controlID,
                                         bool recurse,
                                         bool exploreClosedTrees,
                                         bool activeWindow,
                                         bool activeMenu,
                                         std::string* out);

    /** Explores the whole interface and returns it as an HTML page. */
    std::string getInterfaceRepresentation();

    /** The control ID of a JUCE component ID seen by an exploration, or -1. */
    int getControlID (std::string juceID);

    AccessError triggerClick (unsigned long controlID);
    AccessError comboBoxSelectID (unsigned long controlID, int itemID);
    AccessError treeSelectItem (unsigned long treeViewItemID, bool select, bool deselectOthers);
    AccessError treeOpenItem (unsigned long treeViewItemID, bool open);
    AccessError sliderSetValue (unsigned long controlID, double value);
    AccessError sliderSetMinValue (unsigned long controlID, double value);
    AccessError sliderSetMaxValue (unsigned long controlID, double value);
    AccessError setLabelText (unsigned long controlID, std::string text);
    AccessError setViewportPosition (unsigned long controlID, int x, int y);

    /** A PNG of the component into the caller's buffer, never beyond size bytes. */
    AccessError getSnapshot (unsigned long controlID, unsigned char* buffer, unsigned long size, unsigned long* outSize);

    /** Not supported: always OperationFailed. */
    AccessError triggerAction (unsigned long controlID, std::string action);

    /** Explores this component too, besides the desktop windows (message thread only). */
    void addAdditionalComponent (juce::WeakReference<juce::Component> component);

    /** Stops exploring this component (message thread only). */
    void removeAdditionalComponent (juce::WeakReference<juce::Component> component);

    /** Makes every call that is waiting, and every later one, answer
        OperationFailed at once. For shutting down while other threads may
        still call (message thread only); destroying the explorer does it too.
    */
    void cancelPendingOperations();

    class Impl;

private:
    std::unique_ptr<Impl> pImpl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceInterfaceExplorer)
};

} // namespace juceInst
