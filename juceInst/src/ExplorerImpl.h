#pragma once

#include "GuiJobQueue.h"
#include "VisibleArea.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace juceInst
{

/** The explorer's state and its work on the component tree. Everything here
    runs on the message thread, inside jobs, except getControlID.
*/
class JuceInterfaceExplorer::Impl final
{
public:
    using AccessError = JuceInterfaceExplorer::AccessError;

    explicit Impl (juce::Desktop& desktopToExplore);
    ~Impl();

    // Operations of the public interface.
    AccessError getInterfaceDescription (bool exploreClosedTrees, bool activeWindow, bool activeMenu, std::string* out);
    AccessError getInterfaceDescription (unsigned long controlID, bool recurse, bool exploreClosedTrees, bool activeWindow,
                                         bool activeMenu, std::string* out);
    std::string getInterfaceRepresentation();
    int getControlID (const std::string& juceID);
    AccessError triggerClick (unsigned long controlID);
    AccessError comboBoxSelectID (unsigned long controlID, int itemID);
    AccessError treeSelectItem (unsigned long treeViewItemID, bool select, bool deselectOthers);
    AccessError treeOpenItem (unsigned long treeViewItemID, bool open);
    AccessError sliderSetValue (unsigned long controlID, double value);
    AccessError sliderSetMinMaxValue (unsigned long controlID, double value, bool isMax);
    AccessError setLabelText (unsigned long controlID, const std::string& text);
    AccessError setViewportPosition (unsigned long controlID, int x, int y);
    AccessError getSnapshot (unsigned long controlID, unsigned char* buffer, unsigned long size, unsigned long* outSize);
    void addAdditionalComponent (juce::WeakReference<juce::Component> component);
    void removeAdditionalComponent (juce::WeakReference<juce::Component> component);
    void cancelPendingOperations() { jobs.close(); }

    // The tree walk, for the description and the page.
    unsigned long registerComponent (juce::Component* component);
    void updateJuceIDMap (juce::Component& component, unsigned long controlID);
    unsigned long getTreeViewItemID (juce::TreeViewItem* item);
    void exploreInterface (bool exploreClosedTrees, bool activeWindow, bool activeMenu);
    void exploreTopLevel (const char* wrapperTag, juce::Component& component, juce::XmlElement* body,
                          bool exploreClosedTrees);
    void exploreComponent (juce::Component* component, juce::XmlElement* parentXml, juce::XmlElement* parentHtml,
                           const ComponentVisibleArea* parentArea, juce::ListBox* listBox, juce::TreeView* treeView,
                           bool recurse, bool exploreClosedTrees);
    juce::XmlElement* componentToXML (juce::Component* component, unsigned long controlID,
                                      const ComponentVisibleArea* area, juce::ListBox* listBox,
                                      juce::TreeView* treeView, bool exploreClosedTrees);
    void treeViewItemToXML (juce::TreeViewItem* item, juce::XmlElement* parent, bool exploreClosedTrees);
    void componentToHTML (juce::Component* component, unsigned long controlID, bool isTopLevel,
                          const ComponentVisibleArea& area, juce::XmlElement* div);

    /** A new page: html, head with the style sheet, and an empty body. */
    static std::unique_ptr<juce::XmlElement> createPageSkeleton (juce::XmlElement*& body);

    /** Component::isShowing, but asking each window once per walk whether it is
        minimised: every such question is a round trip to the X server, and a
        description asks it for every visible component.
    */
    bool isShowing (const juce::Component& component);

    /** Forgets the windows' minimised states; called as each walk begins. */
    void beginWalk() { minimisedPeers.clear(); }

private:
    /** Runs a job on the message thread under the state lock; OperationFailed when it cannot run. */
    AccessError runJob (std::function<AccessError()> job);

    /** Finds a registered component: the first two resolution steps. */
    AccessError findComponent (unsigned long controlID, juce::Component*& component) const;

    /** Finds a registered component of one class: all three resolution steps. */
    template <typename ComponentClass>
    AccessError findComponentOf (unsigned long controlID, ComponentClass*& found) const
    {
        juce::Component* component = nullptr;

        if (const auto error = findComponent (controlID, component); error != NoError)
            return error;

        found = dynamic_cast<ComponentClass*> (component);
        return found != nullptr ? NoError : WrongComponentType;
    }

    bool passesWindowFilter (juce::Component& window, bool activeWindow, bool activeMenu) const;
    void addComboBoxItems (const juce::PopupMenu& menu, juce::XmlElement& parent);

    std::unique_ptr<juce::XmlElement> descriptionRoot;
    std::unique_ptr<juce::XmlElement> representationRoot;
    std::vector<juce::WeakReference<juce::Component>> componentRegistry;
    std::map<std::string, unsigned long> juceIDMap;
    std::vector<juce::TreeViewItem*> treeViewItems;
    juce::Desktop& desktop;
    std::vector<juce::WeakReference<juce::Component>> additionalComponents;

    // The page's divs, collected per parent during an exploration and attached
    // at its end: XmlElement only appends by walking the whole child list.
    std::vector<std::pair<juce::XmlElement*, std::vector<juce::XmlElement*>>> pendingDivs;
    std::unordered_map<juce::XmlElement*, size_t> pendingDivsIndex;
    juce::XmlElement* appendDiv (juce::XmlElement& parent);
    void attachPendingDivs();

    // Constant-time lookups beside the registry and the maps above.
    std::unordered_map<const juce::Component*, unsigned long> registryIndex;
    std::unordered_map<unsigned long, std::string> juceIDOfControlID;
    std::unordered_map<const juce::TreeViewItem*, unsigned long> treeViewItemIndex;

    std::unordered_map<const juce::ComponentPeer*, bool> minimisedPeers;

    /** Taken by every job and by getControlID, so a lookup never overlaps a rebuild. */
    std::mutex stateMutex;

    /** Last, so it closes first: queued jobs then find it closed and do nothing. */
    GuiJobQueue jobs;
};

} // namespace juceInst
