/*
 * Walks the desktop's windows and any added components, building an XML description of the
 * interface and an HTML page of it, and keeps numeric control IDs that stay stable across walks.
 * componentRegistry holds a weak reference per ID; registryIndex, juceIDMap and juceIDOfControlID
 * look IDs up from components and component-ID keys. Public operations run as jobs through `jobs`
 * under stateMutex, so a lookup never sees a half-rebuilt registry. When the queue gives no
 * result, the job did not run, and OperationFailed is returned. Actions resolve an ID with
 * findComponent or findComponentOf and then check the effect by reading the control back.
 */
#include "ExplorerImpl.h"
#include "Utf8Text.h"

#include <cmath>

namespace juceInst
{

using Impl = JuceInterfaceExplorer::Impl;
using AccessError = JuceInterfaceExplorer::AccessError;

namespace
{
std::string toText (const juce::XmlElement& element)
{
    return element.toString().toStdString();
}

bool withinInterval (double actual, double wanted, double interval)
{
    return std::abs (actual - wanted) <= interval;
}

// Two-value styles have only min and max thumbs; sliderSetValue rejects them, while
// sliderSetMinMaxValue accepts these and the three-value styles.
bool isTwoValue (juce::Slider::SliderStyle style)
{
    return style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
}

bool isThreeValue (juce::Slider::SliderStyle style)
{
    return style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;
}

// Checks the component itself first, then each parent upward, and returns nullptr when none is a
// ContainerClass. This gives a partial description the list box or tree view that a full walk
// would have passed down.
template <typename ContainerClass>
ContainerClass* findSelfOrAncestor (juce::Component* component)
{
    for (; component != nullptr; component = component->getParentComponent())
        if (auto* found = dynamic_cast<ContainerClass*> (component))
            return found;

    return nullptr;
}

// Compares the referenced objects, so two references to deleted components compare equal because
// both give null.
bool sameComponent (const juce::WeakReference<juce::Component>& a, const juce::WeakReference<juce::Component>& b)
{
    return a.get() == b.get();
}
} // namespace

Impl::Impl (juce::Desktop& desktopToExplore)
    : desktop (desktopToExplore)
{
}

Impl::~Impl() = default;

// The job is moved into a wrapper that takes stateMutex, so every action is serialised with
// rebuilds and getControlID.
AccessError Impl::runJob (std::function<AccessError()> job)
{
    return jobs
        .run<AccessError> ([this, job = std::move (job)] {
            std::lock_guard<std::mutex> lock (stateMutex);
            return job();
        })
        .value_or (JuceInterfaceExplorer::OperationFailed);
}

// With a registry of size 3, ID 3 gives ComponentDoesNotExist. An in-range ID whose weak reference
// is now null gives ComponentWasDeleted, and component is then set to null.
AccessError Impl::findComponent (unsigned long controlID, juce::Component*& component) const
{
    if (controlID >= componentRegistry.size())
        return JuceInterfaceExplorer::ComponentDoesNotExist;

    component = componentRegistry[controlID].get();
    return component != nullptr ? JuceInterfaceExplorer::NoError : JuceInterfaceExplorer::ComponentWasDeleted;
}

//==============================================================================
unsigned long Impl::registerComponent (juce::Component* component)
{
    if (component == nullptr)
    {
        // Nothing to show: the first entry whose component is gone stands in for it.
        for (size_t i = 0; i < componentRegistry.size(); ++i)
            if (componentRegistry[i].get() == nullptr)
                return i;

        // With no dead slot, an empty reference is appended, so the returned ID is valid and
        // resolves to ComponentWasDeleted.
        componentRegistry.emplace_back();
        return componentRegistry.size() - 1;
    }

    // The weak reference confirms the entry: a new component at a reused
    // address never inherits an old number.
    if (const auto found = registryIndex.find (component);
        found != registryIndex.end() && componentRegistry[found->second].get() == component)
        return found->second;

    // New components are appended, so IDs grow with the registry and no entry is removed here.
    componentRegistry.emplace_back (component);
    const auto controlID = componentRegistry.size() - 1;
    // Overwrites any stale entry left at this address by a deleted component.
    registryIndex[component] = controlID;
    return controlID;
}

// Keeps juceIDMap (key to ID) and juceIDOfControlID (ID to key) as inverses. If control 4 was
// keyed "ok" and is now "apply", the pair "ok"→4 is dropped and "apply"→4 written.
void Impl::updateJuceIDMap (juce::Component& component, unsigned long controlID)
{
    // Each control ID has at most one key: drop the one it had.
    if (const auto old = juceIDOfControlID.find (controlID); old != juceIDOfControlID.end())
    {
        // Erases only if the old key still points here; another component may have taken that key
        // since.
        if (const auto entry = juceIDMap.find (old->second); entry != juceIDMap.end() && entry->second == controlID)
            juceIDMap.erase (entry);

        juceIDOfControlID.erase (old);
    }

    auto id = component.getComponentID();

    // An empty ID becomes "genID" plus the control ID, for example "genID7", and is written into
    // the component, so later walks find the same key.
    if (id.isEmpty())
    {
        id = "genID" + juce::String (static_cast<juce::uint64> (controlID));
        component.setComponentID (id);
    }

    const auto key = id.toStdString();

    // A key shared by several components maps to the one visited last.
    if (const auto previous = juceIDMap.find (key); previous != juceIDMap.end() && previous->second != controlID)
        juceIDOfControlID.erase (previous->second);

    // Both directions are written together, so each key and each ID appear in at most one pair.
    juceIDMap[key] = controlID;
    juceIDOfControlID[controlID] = key;
}

// Returns the item's index in treeViewItems and assigns the next index on first sight.
// exploreInterface clears both containers, so numbering restarts at 0 each full walk.
unsigned long Impl::getTreeViewItemID (juce::TreeViewItem* item)
{
    if (const auto found = treeViewItemIndex.find (item); found != treeViewItemIndex.end())
        return found->second;

    treeViewItems.push_back (item);
    const auto id = treeViewItems.size() - 1;
    treeViewItemIndex[item] = id;
    return id;
}

// activeMenu wins over activeWindow; with neither set, every window passes. Only an active
// TopLevelWindow passes the activeWindow test.
bool Impl::passesWindowFilter (juce::Component& window, bool activeWindow, bool activeMenu) const
{
    if (activeMenu)
        return window.getName() == "menu";

    if (activeWindow)
    {
        auto* topLevelWindow = dynamic_cast<juce::TopLevelWindow*> (&window);
        return topLevelWindow != nullptr && topLevelWindow->isActiveWindow();
    }

    return true;
}

// Fails on any invisible component from this one up to its top; the top must also have a peer. A
// peer's minimised state is asked once and cached until beginWalk.
bool Impl::isShowing (const juce::Component& component)
{
    const auto* c = &component;

    for (; c->getParentComponent() != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;

    if (! c->isVisible())
        return false;

    auto* peer = c->getPeer();

    if (peer == nullptr)
        return false;

    const auto known = minimisedPeers.find (peer);
    // Only an unknown peer is queried; its answer is stored and reused for the rest of the walk.
    const auto minimised = known != minimisedPeers.end() ? known->second
                                                         : minimisedPeers.emplace (peer, peer->isMinimised()).first->second;
    return ! minimised;
}

// Order matters: the cache is reset, fresh roots are built, tree-item IDs are cleared, windows and
// then added components are explored, and only then are the collected divs attached.
void Impl::exploreInterface (bool exploreClosedTrees, bool activeWindow, bool activeMenu)
{
    beginWalk();
    juce::XmlElement* body = nullptr;
    descriptionRoot = std::make_unique<juce::XmlElement> ("Root");
    representationRoot = createPageSkeleton (body);
    treeViewItems.clear();
    treeViewItemIndex.clear();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* window = desktop.getComponent (i);

        if (window == nullptr || ! passesWindowFilter (*window, activeWindow, activeMenu))
            continue;

        exploreTopLevel ("Window", *window, body, exploreClosedTrees);
    }

    // Index loop: after erasing a dead reference, i stays put, so the entry that moves into that
    // slot is not skipped.
    for (size_t i = 0; i < additionalComponents.size();)
    {
        auto* component = additionalComponents[i].get();

        if (component == nullptr)
        {
            additionalComponents.erase (additionalComponents.begin() + static_cast<std::ptrdiff_t> (i));
            continue;
        }

        exploreTopLevel ("AdditionalComponent", *component, body, exploreClosedTrees);
        ++i;
    }

    // Must follow every exploreComponent call, because until now the divs hang only in
    // pendingDivs.
    attachPendingDivs();
}

void Impl::exploreTopLevel (const char* wrapperTag, juce::Component& component, juce::XmlElement* body,
                            bool exploreClosedTrees)
{
    // Prepending means a wrapper added later ends up before earlier ones in descriptionRoot.
    auto* wrapper = new juce::XmlElement (wrapperTag);
    descriptionRoot->prependChildElement (wrapper);
    const auto area = ComponentVisibleArea::ofWhole (component);
    // The walk starts at the component's top-level ancestor, so an added component inside a window
    // is described from that window down.
    exploreComponent (component.getTopLevelComponent(), wrapper, body, &area, nullptr, nullptr, true, exploreClosedTrees);
}

// Creates a div and records it under its parent, keeping both the order in which parents were
// first used and the order of each parent's divs. The div joins the tree only in
// attachPendingDivs.
juce::XmlElement* Impl::appendDiv (juce::XmlElement& parent)
{
    auto* div = new juce::XmlElement ("div");
    auto [entry, isNew] = pendingDivsIndex.try_emplace (&parent, pendingDivs.size());

    if (isNew)
        pendingDivs.emplace_back (&parent, std::vector<juce::XmlElement*>());

    pendingDivs[entry->second].second.push_back (div);
    return div;
}

void Impl::attachPendingDivs()
{
    // Prepending is constant-time: put the divs in from the last, then the
    // parent's own first children (its text) back in front of them.
    for (auto& [parent, divs] : pendingDivs)
    {
        std::vector<juce::XmlElement*> ownChildren;

        while (auto* first = parent->getFirstChildElement())
        {
            parent->removeChildElement (first, false);
            ownChildren.push_back (first);
        }

        // For a parent with children [t] and divs [d1, d2]: t is removed, then d2 and d1 are
        // prepended to give [d1, d2], and t is prepended back to give [t, d1, d2].
        for (auto it = divs.rbegin(); it != divs.rend(); ++it)
            parent->prependChildElement (*it);

        for (auto it = ownChildren.rbegin(); it != ownChildren.rend(); ++it)
            parent->prependChildElement (*it);
    }

    // Cleared so the next walk starts without parents from the page it replaced.
    pendingDivs.clear();
    pendingDivsIndex.clear();
}

// For each component: it computes the visible area, registers the ID and key, adds a page div when
// an HTML parent is given, prepends the XML element, then recurses. Prepending puts children in
// reverse order.
void Impl::exploreComponent (juce::Component* component,
                             juce::XmlElement* parentXml,
                             juce::XmlElement* parentHtml,
                             const ComponentVisibleArea* parentArea,
                             juce::ListBox* listBox,
                             juce::TreeView* treeView,
                             bool recurse,
                             bool exploreClosedTrees)
{
    if (component == nullptr)
        return;

    auto* topLevel = component->getTopLevelComponent();
    const bool isTopLevel = component == topLevel;
    // A partial description passes no parent area, so the area is worked out from the component's
    // ancestors.
    const auto area = parentArea != nullptr ? ComponentVisibleArea::compute (*parentArea, *component)
                                            : ComponentVisibleArea::fromAncestors (*component);

    const auto controlID = registerComponent (component);
    updateJuceIDMap (*component, controlID);

    juce::XmlElement* div = nullptr;

    if (parentHtml != nullptr)
    {
        // Partial descriptions pass no HTML parent, so they add nothing to the page.
        div = appendDiv (*parentHtml);
        componentToHTML (component, controlID, isTopLevel, area, div);
    }

    // A list box or tree view is the container of everything below it.
    if (listBox == nullptr)
        listBox = dynamic_cast<juce::ListBox*> (component);

    if (treeView == nullptr)
        treeView = dynamic_cast<juce::TreeView*> (component);

    auto* element = componentToXML (component, controlID, &area, listBox, treeView, exploreClosedTrees);
    parentXml->prependChildElement (element);

    if (! recurse)
        return;

    for (int i = 0; i < component->getNumChildComponents(); ++i)
        exploreComponent (component->getChildComponent (i), element, isTopLevel ? div : parentHtml, &area, listBox,
                          treeView, true, exploreClosedTrees);
}

//==============================================================================
AccessError Impl::getInterfaceDescription (bool exploreClosedTrees, bool activeWindow, bool activeMenu, std::string* out)
{
    // The text is made inside the job, so it never overlaps another rebuild,
    // and handed over through the job's own result.
    std::string text;
    // wantText skips serialisation when the caller passed no out.
    const auto produced = jobs.run<std::string> ([this, exploreClosedTrees, activeWindow, activeMenu, wantText = out != nullptr] {
        std::lock_guard<std::mutex> lock (stateMutex);
        exploreInterface (exploreClosedTrees, activeWindow, activeMenu);
        return wantText ? toText (*descriptionRoot) : std::string();
    });

    if (! produced.has_value())
        return JuceInterfaceExplorer::OperationFailed;

    if (out != nullptr)
        *out = *produced;

    return JuceInterfaceExplorer::NoError;
}

AccessError Impl::getInterfaceDescription (unsigned long controlID,
                                           bool recurse,
                                           bool exploreClosedTrees,
                                           bool activeWindow,
                                           bool activeMenu,
                                           std::string* out)
{
    struct Outcome
    {
        AccessError error;
        std::string text;
    };

    // When nothing has been registered yet, a full walk runs first; for example, asking for ID 0
    // before any description then still finds a component.
    const auto outcome = jobs.run<Outcome> ([=]() -> Outcome {
        std::lock_guard<std::mutex> lock (stateMutex);

        if (componentRegistry.empty())
            exploreInterface (exploreClosedTrees, activeWindow, activeMenu);

        juce::Component* component = nullptr;

        if (const auto error = findComponent (controlID, component); error != JuceInterfaceExplorer::NoError)
            return { error, {} };

        juce::XmlElement root ("Root");
        // Builds into a local root, so descriptionRoot and the page stay as they were.
        // Registration still runs, so newly added children get IDs.
        beginWalk();
        exploreComponent (component, &root, nullptr, nullptr, findSelfOrAncestor<juce::ListBox> (component),
                          findSelfOrAncestor<juce::TreeView> (component), recurse, exploreClosedTrees);
        return { JuceInterfaceExplorer::NoError, toText (root) };
    });

    if (! outcome.has_value())
        return JuceInterfaceExplorer::OperationFailed;

    if (outcome->error == JuceInterfaceExplorer::NoError && out != nullptr)
        *out = outcome->text;

    return outcome->error;
}

// A full walk without filters or closed trees, returning the HTML page.
std::string Impl::getInterfaceRepresentation()
{
    const auto page = jobs.run<std::string> ([this] {
        std::lock_guard<std::mutex> lock (stateMutex);
        exploreInterface (false, false, false);
        return toText (*representationRoot);
    });

    if (page.has_value())
        return *page;

    // The message loop is gone: an empty page rather than nothing.
    juce::XmlElement* body = nullptr;
    return toText (*createPageSkeleton (body));
}

// Runs without a job, under the lock only, and reads keys from the latest walk. It returns -1 for
// an unknown key.
int Impl::getControlID (const std::string& juceID)
{
    std::lock_guard<std::mutex> lock (stateMutex);
    const auto found = juceIDMap.find (juceID);
    return found != juceIDMap.end() ? static_cast<int> (found->second) : -1;
}

//==============================================================================
AccessError Impl::triggerClick (unsigned long controlID)
{
    return runJob ([this, controlID] {
        juce::Button* button = nullptr;

        if (const auto error = findComponentOf (controlID, button); error != JuceInterfaceExplorer::NoError)
            return error;

        // Posted: the button reacts after this job has returned.
        button->triggerClick();
        return JuceInterfaceExplorer::NoError;
    });
}

AccessError Impl::comboBoxSelectID (unsigned long controlID, int itemID)
{
    return runJob ([this, controlID, itemID] {
        juce::ComboBox* comboBox = nullptr;

        if (const auto error = findComponentOf (controlID, comboBox); error != JuceInterfaceExplorer::NoError)
            return error;

        // Only IDs from 1 to the item count are set. The read-back then decides: itemID 0 skips
        // the set and gives NoError only when nothing is selected.
        if (itemID > 0 && itemID <= comboBox->getNumItems())
            comboBox->setSelectedId (itemID, juce::sendNotificationAsync);

        return comboBox->getSelectedId() == itemID ? JuceInterfaceExplorer::NoError : JuceInterfaceExplorer::InvalidRange;
    });
}

AccessError Impl::treeSelectItem (unsigned long treeViewItemID, bool select, bool deselectOthers)
{
    return runJob ([=] {
        // treeViewItems is cleared by this walk, so the ID is checked against the items registered
        // now.
        exploreInterface (true, false, false);

        if (treeViewItemID >= treeViewItems.size() || treeViewItems[treeViewItemID] == nullptr)
            return JuceInterfaceExplorer::ComponentDoesNotExist;

        auto* item = treeViewItems[treeViewItemID];
        item->setSelected (select, deselectOthers, juce::sendNotification);
        // Success means the item's state now matches the request.
        return item->isSelected() == select ? JuceInterfaceExplorer::NoError : JuceInterfaceExplorer::OperationFailed;
    });
}

AccessError Impl::treeOpenItem (unsigned long treeViewItemID, bool open)
{
    return runJob ([=] {
        exploreInterface (true, false, false);

        if (treeViewItemID >= treeViewItems.size() || treeViewItems[treeViewItemID] == nullptr)
            return JuceInterfaceExplorer::ComponentDoesNotExist;

        auto* item = treeViewItems[treeViewItemID];
        item->setOpen (open);
        return item->isOpen() == open ? JuceInterfaceExplorer::NoError : JuceInterfaceExplorer::OperationFailed;
    });
}

AccessError Impl::sliderSetValue (unsigned long controlID, double value)
{
    return runJob ([this, controlID, value] {
        juce::Slider* slider = nullptr;

        if (const auto error = findComponentOf (controlID, slider); error != JuceInterfaceExplorer::NoError)
            return error;

        // A two-value slider has no single value; a three-value slider is accepted.
        if (isTwoValue (slider->getSliderStyle()))
            return JuceInterfaceExplorer::WrongComponentType;

        // NaN fails both comparisons.
        if (! (slider->getMinimum() <= value && value <= slider->getMaximum()))
            return JuceInterfaceExplorer::InvalidRange;

        // The slider may snap the value. With interval 0.5, a request of 1.3 that lands on 1.5 is
        // 0.2 away, so it gives NoError.
        slider->setValue (value, juce::sendNotificationAsync);
        return withinInterval (slider->getValue(), value, slider->getInterval()) ? JuceInterfaceExplorer::NoError
                                                                                 : JuceInterfaceExplorer::InvalidRange;
    });
}

AccessError Impl::sliderSetMinMaxValue (unsigned long controlID, double value, bool isMax)
{
    return runJob ([this, controlID, value, isMax] {
        juce::Slider* slider = nullptr;

        if (const auto error = findComponentOf (controlID, slider); error != JuceInterfaceExplorer::NoError)
            return error;

        const auto style = slider->getSliderStyle();

        if (! isTwoValue (style) && ! isThreeValue (style))
            return JuceInterfaceExplorer::WrongComponentType;

        if (! (slider->getMinimum() <= value && value <= slider->getMaximum()))
            return JuceInterfaceExplorer::InvalidRange;

        // With false, the other thumbs are not pushed; the value may be limited by them instead,
        // which the read-back then reports as InvalidRange unless it lands within one interval.
        if (isMax)
            slider->setMaxValue (value, juce::sendNotificationAsync, false);
        else
            slider->setMinValue (value, juce::sendNotificationAsync, false);

        const auto reached = isMax ? slider->getMaxValue() : slider->getMinValue();
        return withinInterval (reached, value, slider->getInterval()) ? JuceInterfaceExplorer::NoError
                                                                      : JuceInterfaceExplorer::InvalidRange;
    });
}

AccessError Impl::setLabelText (unsigned long controlID, const std::string& text)
{
    return runJob ([this, controlID, text] {
        juce::Label* label = nullptr;

        if (const auto error = findComponentOf (controlID, label); error != JuceInterfaceExplorer::NoError)
            return error;

        // Only labels editable by single or double click accept text.
        if (! label->isEditableOnSingleClick() && ! label->isEditableOnDoubleClick())
            return JuceInterfaceExplorer::WrongComponentType;

        label->setText (stringFromUntrustedUtf8 (text), juce::sendNotification);
        return JuceInterfaceExplorer::NoError;
    });
}

AccessError Impl::setViewportPosition (unsigned long controlID, int x, int y)
{
    return runJob ([this, controlID, x, y] {
        juce::Viewport* viewport = nullptr;

        if (const auto error = findComponentOf (controlID, viewport); error != JuceInterfaceExplorer::NoError)
            return error;

        // When the viewport does not take the position as given, the read-back reports
        // InvalidRange.
        viewport->setViewPosition (x, y);
        return viewport->getViewPositionX() == x && viewport->getViewPositionY() == y ? JuceInterfaceExplorer::NoError
                                                                                      : JuceInterfaceExplorer::InvalidRange;
    });
}

AccessError Impl::getSnapshot (unsigned long controlID, unsigned char* buffer, unsigned long size, unsigned long* outSize)
{
    struct Outcome
    {
        AccessError error;
        juce::Image image;
    };

    // Only the drawing needs the message thread. The image is new and nobody
    // else holds it, so the caller's thread encodes it: the PNG encoding, most
    // of a snapshot's cost, then no longer keeps other requests and the user
    // waiting.
    auto outcome = jobs.run<Outcome> ([this, controlID]() -> Outcome {
        std::lock_guard<std::mutex> lock (stateMutex);
        juce::Component* component = nullptr;

        if (const auto error = findComponent (controlID, component); error != JuceInterfaceExplorer::NoError)
            return { error, {} };

        // A component with no area cannot be drawn.
        if (component->getWidth() <= 0 || component->getHeight() <= 0)
            return { JuceInterfaceExplorer::OperationFailed, {} };

        return { JuceInterfaceExplorer::NoError,
                 component->createComponentSnapshot (component->getLocalBounds(), true, 1.0f) };
    });

    if (! outcome.has_value())
        return JuceInterfaceExplorer::OperationFailed;

    if (outcome->error != JuceInterfaceExplorer::NoError)
        return outcome->error;

    // Encoded into memory of its own; the caller's buffer is written only
    // when the whole PNG fits.
    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (outcome->image, png))
        return JuceInterfaceExplorer::OperationFailed;

    // The image is dropped as soon as it is encoded, before the copy.
    outcome->image = {};

    // A null or too small buffer gives OperationFailed, and outSize is left unwritten.
    if (buffer == nullptr || png.getDataSize() > size)
        return JuceInterfaceExplorer::OperationFailed;

    std::memcpy (buffer, png.getData(), png.getDataSize());

    // outSize is optional; it receives the PNG's byte count.
    if (outSize != nullptr)
        *outSize = static_cast<unsigned long> (png.getDataSize());

    return JuceInterfaceExplorer::NoError;
}

//==============================================================================
void Impl::addAdditionalComponent (juce::WeakReference<juce::Component> component)
{
    // Adding the same component twice is ignored, and the order of adding is the order
    // exploreInterface visits them.
    for (const auto& existing : additionalComponents)
        if (sameComponent (existing, component))
            return;

    additionalComponents.push_back (component);
}

void Impl::removeAdditionalComponent (juce::WeakReference<juce::Component> component)
{
    // Removes every matching entry. A reference that gives null matches all dead entries, so
    // passing one removes them all.
    additionalComponents.erase (std::remove_if (additionalComponents.begin(), additionalComponents.end(),
                                                [&] (const auto& existing) { return sameComponent (existing, component); }),
                                additionalComponents.end());
}

} // namespace juceInst
