// The description XML of a panel of every kind of component, explored as an
// additional component (no display needed).

#include "FixtureComponents.h"
#include "OffMessageThread.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace mirandel::test;
using Explorer = juceInst::JuceInterfaceExplorer;

namespace
{
// Registers the panel but does not explore it. Tests that check the state before the first
// exploration depend on this.
class Description : public ::testing::Test
{
protected:
    Description() { explorer.addAdditionalComponent (&panel); }

    /** The whole description, parsed. */
    std::unique_ptr<juce::XmlElement> describe (bool exploreClosedTrees = false)
    {
        std::string text;
        // The first argument explores closed tree branches. The raw text is kept in lastText for
        // checks on its bytes, and parseXML returns null if the text is not well-formed.
        const auto error = offMessageThread ([&] { return explorer.getInterfaceDescription (exploreClosedTrees, false, false, &text); });
        EXPECT_EQ (error, Explorer::NoError);
        lastText = text;
        return juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    }

    // Depth-first search in document order; the first element whose JuceID matches is returned.
    static juce::XmlElement* byJuceID (juce::XmlElement& root, const juce::String& id)
    {
        if (root.getStringAttribute ("JuceID") == id)
            return &root;

        for (auto* child : root.getChildIterator())
            if (auto* found = byJuceID (*child, id))
                return found;

        return nullptr;
    }

    // Names in the order the element stores them, so AttributeOrder can compare sequences.
    static juce::StringArray attributeNames (const juce::XmlElement& element)
    {
        juce::StringArray names;

        for (int i = 0; i < element.getNumAttributes(); ++i)
            names.add (element.getAttributeName (i));

        return names;
    }

    FixturePanel panel;
    Explorer explorer { juce::Desktop::getInstance() };
    std::string lastText;
};
} // namespace

TEST_F (Description, TextFormAndRoot)
{
    auto root = describe();
    ASSERT_NE (root, nullptr);
    // The declaration is followed by CRLF, not just LF.
    EXPECT_TRUE (juce::String (lastText).startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE (root->hasTagName ("Root"));
    ASSERT_EQ (root->getNumChildElements(), 1);
    auto* wrapper = root->getChildElement (0);
    EXPECT_TRUE (wrapper->hasTagName ("AdditionalComponent"));
    ASSERT_EQ (wrapper->getNumChildElements(), 1);
    EXPECT_TRUE (wrapper->getChildElement (0)->hasTagName ("Component"));
    // The panel is the first component numbered, so it gets ControlID 0.
    EXPECT_EQ (wrapper->getChildElement (0)->getStringAttribute ("ControlID"), "0");
}

TEST_F (Description, TagsAndAttributesOfEveryKind)
{
    auto root = describe();
    ASSERT_NE (root, nullptr);

    struct Case
    {
        const char* id;
        const char* tag;
        std::map<juce::String, juce::String> attributes; // "" means: must be absent
    };

    // Values are compared as exact strings, so number formatting is part of what is checked. For
    // example, "2.5" and "0.0" on the linear slider, "10" on the two-value slider, "-0.50" on the
    // three-value slider.
    const Case cases[] = {
        { "textButton", "Button", { { "ButtonText", "Press" }, { "Tooltip", "Presses" }, { "ToggleState", "false" } } },
        { "emptyButton", "Button", { { "ButtonText", "" }, { "Tooltip", "" }, { "ToggleState", "false" } } },
        { "toggle", "Button", { { "ButtonText", "Toggle" }, { "ToggleState", "true" } } },
        { "linear", "Slider", { { "Style", "LinearHorizontal" }, { "Value", "2.5" }, { "Interval", "0.5" }, { "Minimum", "0.0" }, { "Maximum", "10.0" }, { "MinValue", "" } } },
        { "twoValue", "Slider", { { "Style", "TwoValueHorizontal" }, { "MinValue", "10" }, { "MaxValue", "90" }, { "Value", "" }, { "Interval", "1" } } },
        { "threeValue", "Slider", { { "Style", "ThreeValueVertical" }, { "MinValue", "-0.50" }, { "MaxValue", "0.50" }, { "Value", "0.25" }, { "Minimum", "-1.00" } } },
        { "rotary", "Slider", { { "Style", "Rotary" } } },
        { "comboBox", "ComboBox", { { "Text", "Two" }, { "SelectedId", "2" } } },
        { "editableLabel", "Label", { { "Text", "Edit me" }, { "IsEditable", "true" }, { "IsEditableOnSingleClick", "false" }, { "IsEditableOnDoubleClick", "true" } } },
        { "fixedLabel", "Label", { { "Text", "Fixed" }, { "IsEditable", "false" } } },
        { "singleLine", "TextEditor", { { "IsMultiLine", "false" }, { "Text", "hello" } } },
        { "multiLine", "TextEditor", { { "IsMultiLine", "true" }, { "Text", "" } } },
        { "tree", "TreeView", { { "NumRows", "5" } } },
        { "emptyTree", "TreeView", { { "NumRows", "0" } } },
        { "list", "ListBox", { { "NumRows", "3" } } },
        { "modelessList", "ListBox", { { "NumRows", "0" } } },
        { "table", "TableListBox", { { "NumRows", "3" } } },
        { "viewport", "ViewPort", { { "ViewPositionX", "0" }, { "ViewPositionY", "0" }, { "IsVerticalScrollbarShown", "true" } } },
        { "emptyViewport", "ViewPort", {} },
        { "hidden", "Component", { { "IsVisible", "false" }, { "IsShowing", "false" } } },
        { "hiddenChild", "Component", { { "IsVisible", "true" } } },
        { "partlyOutside", "Component", { { "Visibility", "partial" }, { "VisibleWidth", "50" }, { "VisibleHeight", "50" }, { "Width", "100" } } },
        { "whollyOutside", "Component", { { "Visibility", "none" }, { "VisibleWidth", "0" } } },
        { "zeroSize", "Component", { { "Visibility", "none" }, { "Width", "0" } } },
        { "instrumented", "Component", { { "Visibility", "full" }, { "IsEnabled", "true" } } },
    };

    for (const auto& c : cases)
    {
        auto* element = byJuceID (*root, c.id);
        ASSERT_NE (element, nullptr) << c.id;
        EXPECT_TRUE (element->hasTagName (c.tag)) << c.id << " is " << element->getTagName();

        for (const auto& [name, value] : c.attributes)
        {
            if (value.isEmpty())
                EXPECT_FALSE (element->hasAttribute (name)) << c.id << " " << name;
            else
                EXPECT_EQ (element->getStringAttribute (name), value) << c.id << " " << name;
        }
    }
}

TEST_F (Description, AttributeOrder)
{
    auto root = describe();
    // Type-specific attributes come first, then the common ones, with ControlID last. The
    // viewport's list has no Name entry.
    EXPECT_EQ (attributeNames (*byJuceID (*root, "textButton")),
               juce::StringArray ({ "ButtonText", "Tooltip", "ToggleState", "JuceID", "Name", "HasKeyboardFocus", "IsEnabled",
                                    "IsShowing", "IsVisible", "X", "Y", "Width", "Height", "VisibleX", "VisibleY",
                                    "VisibleWidth", "VisibleHeight", "Visibility", "ControlID" }));
    EXPECT_EQ (attributeNames (*byJuceID (*root, "viewport")).joinIntoString (","),
               "ViewPositionX,ViewPositionY,MaximumVisibleHeight,MaximumVisibleWidth,ViewHeight,ViewWidth,"
               "IsVerticalScrollbarShown,IsHorizontalScrollbarShown,ViewedComponentRef,JuceID,HasKeyboardFocus,IsEnabled,"
               "IsShowing,IsVisible,X,Y,Width,Height,VisibleX,VisibleY,VisibleWidth,VisibleHeight,Visibility,ControlID");
}

TEST_F (Description, ChildrenComeHighestIndexFirst)
{
    auto root = describe();
    // Root, then AdditionalComponent, then the panel's element.
    auto* panelElement = root->getChildElement (0)->getChildElement (0);
    ASSERT_EQ (panelElement->getNumChildElements(), panel.getNumChildComponents());
    // Because children are listed highest index first, the first element is the panel's last child
    // and the last element is its first.
    EXPECT_EQ (panelElement->getChildElement (0)->getStringAttribute ("JuceID"), "instrumented");
    EXPECT_EQ (panelElement->getChildElement (panel.getNumChildComponents() - 1)->getStringAttribute ("JuceID"), "textButton");
}

TEST_F (Description, ComboBoxItemsInMenuOrder)
{
    auto root = describe();
    auto* combo = byJuceID (*root, "comboBox");
    juce::StringArray items;

    for (auto* item : combo->getChildWithTagNameIterator ("ComboBoxItem"))
        items.add (item->getStringAttribute ("ID") + ":" + item->getStringAttribute ("Text") + ":"
                   + item->getStringAttribute ("IsEnabled"));

    // Entries with ID 0 here are non-selectable menu entries: a separator, a section header and
    // the "More" sub-menu, which holds item 3.
    EXPECT_EQ (items, juce::StringArray ({ "1:One:true", "0::true", "0:Section:true", "2:Two:true", "0:More:true" }));
    auto* more = combo->getChildElement (combo->getNumChildElements() - 1);
    ASSERT_EQ (more->getNumChildElements(), 1);
    EXPECT_EQ (more->getChildElement (0)->getStringAttribute ("ID"), "3");
    EXPECT_EQ (more->getChildElement (0)->getStringAttribute ("Text"), "Three");
}

TEST_F (Description, TreeItemsInPreOrderAndClosedBranches)
{
    for (const bool closedToo : { false, true })
    {
        auto root = describe (closedToo);
        auto* tree = byJuceID (*root, "tree");
        ASSERT_NE (tree, nullptr);
        auto* rootItem = tree->getChildByName ("TreeViewItem");
        ASSERT_NE (rootItem, nullptr);

        std::vector<std::pair<juce::String, int>> order;
        // Child elements are reversed back into item order, so order lists items in pre-order.
        std::function<void (juce::XmlElement&)> walk = [&] (juce::XmlElement& item) {
            order.push_back ({ item.getStringAttribute ("Name"), item.getIntAttribute ("TreeViewItemID") });

            // Sub-items are listed highest index first.
            for (int i = item.getNumChildElements(); --i >= 0;)
                walk (*item.getChildElement (i));
        };
        walk (*rootItem);

        // IDs 0 to 4 are the same in both modes. The closed branch's sub-items get 5 and 6 only
        // when closed branches are explored.
        std::vector<std::pair<juce::String, int>> expected { { "root", 0 }, { "open", 1 }, { "open.a", 2 }, { "open.b", 3 }, { "closed", 4 } };

        if (closedToo)
        {
            expected.push_back ({ "closed.a", 5 });
            expected.push_back ({ "closed.b", 6 });
        }

        EXPECT_EQ (order, expected) << closedToo;
        // Highest index first means child element 0 is the last sub-item, "closed". It reports
        // IsOpen false and two sub-items even when those sub-items are not described.
        auto* closed = rootItem->getChildElement (0);
        EXPECT_EQ (closed->getStringAttribute ("Name"), "closed");
        EXPECT_EQ (closed->getStringAttribute ("IsOpen"), "false");
        EXPECT_EQ (closed->getStringAttribute ("NumSubItems"), "2");
    }
}

TEST_F (Description, MetaDataFromTheInstrumentInterface)
{
    auto root = describe();
    auto* element = byJuceID (*root, "instrumented");
    auto* meta = element->getChildByName ("MetaData");
    ASSERT_NE (meta, nullptr);
    EXPECT_EQ (meta->getStringAttribute ("text"), "value");
    EXPECT_EQ (meta->getStringAttribute ("number"), "42");
    EXPECT_EQ (meta->getStringAttribute ("flag"), "true");
    // Read as a double so the check does not depend on how 0.25 is formatted.
    EXPECT_EQ (meta->getDoubleAttribute ("real"), 0.25);
    EXPECT_EQ (meta->getStringAttribute ("chars"), "abc");
}

TEST_F (Description, ListRowsAndViewedComponents)
{
    auto root = describe();
    auto* viewport = byJuceID (*root, "viewport");
    // The viewed component is numbered when its viewport is described.
    const auto viewedRef = viewport->getStringAttribute ("ViewedComponentRef");
    bool viewedFound = false;

    std::function<void (juce::XmlElement&)> find = [&] (juce::XmlElement& e) {
        // The viewport itself is skipped in case its own ControlID matched.
        if (e.getStringAttribute ("ControlID") == viewedRef && &e != viewport)
            viewedFound = e.getIntAttribute ("Height") == 900;

        for (auto* child : e.getChildIterator())
            find (*child);
    };
    find (*viewport);
    EXPECT_TRUE (viewedFound);

    // List rows are marked as rows of their list.
    std::set<int> rows;
    std::function<void (juce::XmlElement&)> collectRows = [&] (juce::XmlElement& e) {
        if (e.getStringAttribute ("IsListBoxRow") == "true")
        {
            rows.insert (e.getIntAttribute ("RowNumber"));
            EXPECT_EQ (e.getStringAttribute ("IsRowSelected"), "false");
            EXPECT_FALSE (e.hasAttribute ("IsTableListBoxRow"));
        }

        for (auto* child : e.getChildIterator())
            collectRows (*child);
    };
    collectRows (*byJuceID (*root, "list"));
    // Rows 0, 1 and 2 of the list's three rows must all be present; extra rows would not fail this
    // check.
    EXPECT_TRUE (rows.count (0) && rows.count (1) && rows.count (2));
}

TEST_F (Description, GeneratedIDsAndStableControlIDs)
{
    auto first = describe();
    // A component without an ID is named after its control ID, and keeps it.
    auto* unnamed = byJuceID (*first, "genID" + first->getChildElement (0)->getChildElement (0)->getStringAttribute ("ControlID"));
    ASSERT_NE (unnamed, nullptr);
    EXPECT_EQ (panel.getComponentID(), "genID0");

    std::map<juce::String, juce::String> idsBefore;
    std::function<void (juce::XmlElement&)> collect = [&] (juce::XmlElement& e) {
        if (e.hasAttribute ("JuceID"))
            idsBefore[e.getStringAttribute ("JuceID")] = e.getStringAttribute ("ControlID");

        for (auto* child : e.getChildIterator())
            collect (*child);
    };
    collect (*first);

    // A second exploration must give every JuceID the same ControlID, and getControlID must agree
    // with it.
    auto second = describe();

    for (const auto& [jid, cid] : idsBefore)
    {
        ASSERT_NE (byJuceID (*second, jid), nullptr) << jid;
        EXPECT_EQ (byJuceID (*second, jid)->getStringAttribute ("ControlID"), cid) << jid;
        EXPECT_EQ (explorer.getControlID (jid.toStdString()), cid.getIntValue()) << jid;
    }
}

TEST_F (Description, DestroyedComponentsKeepTheirNumber)
{
    auto extra = std::make_unique<juce::Component>();
    extra->setComponentID ("extra");
    panel.addAndMakeVisible (*extra);
    describe();
    const auto oldID = explorer.getControlID ("extra");
    ASSERT_GE (oldID, 0);

    // After deletion the number stays registered: an action on it reports ComponentWasDeleted, and
    // the name still maps to the old number.
    extra.reset();
    EXPECT_EQ (offMessageThread ([&] { return explorer.triggerClick ((unsigned long) oldID); }), Explorer::ComponentWasDeleted);
    EXPECT_EQ (explorer.getControlID ("extra"), oldID);

    // A new component, even one at the same address with the same ID, gets a new number.
    auto replacement = std::make_unique<juce::Component>();
    replacement->setComponentID ("extra");
    panel.addAndMakeVisible (*replacement);
    describe();
    // The replacement gets a larger number even though it has the same JuceID.
    EXPECT_GT (explorer.getControlID ("extra"), oldID);
    std::string text;
    EXPECT_EQ (offMessageThread ([&] { return explorer.getInterfaceDescription ((unsigned long) oldID, true, false, false, false, &text); }),
               Explorer::ComponentWasDeleted);
}

TEST_F (Description, NothingIsKnownBeforeTheFirstExploration)
{
    // Before any exploration, no name or number is known.
    EXPECT_EQ (explorer.getControlID ("textButton"), -1);
    EXPECT_EQ (offMessageThread ([&] { return explorer.triggerClick (0); }), Explorer::ComponentDoesNotExist);
    EXPECT_EQ (offMessageThread ([&] { return explorer.setViewportPosition (0, 0, 0); }), Explorer::ComponentDoesNotExist);

    // The by-ID description explores first when nothing is registered.
    std::string text;
    // Describes component 1 alone; its element is the first child of Root.
    EXPECT_EQ (offMessageThread ([&] { return explorer.getInterfaceDescription (1, true, false, false, false, &text); }),
               Explorer::NoError);
    auto root = juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    ASSERT_NE (root, nullptr);
    EXPECT_TRUE (root->hasTagName ("Root"));
    EXPECT_EQ (root->getChildElement (0)->getStringAttribute ("ControlID"), "1");
    EXPECT_GE (explorer.getControlID ("textButton"), 0);
    // 100000 is far beyond any number the exploration assigned.
    EXPECT_EQ (offMessageThread ([&] { return explorer.getInterfaceDescription (100000, true, false, false, false, &text); }),
               Explorer::ComponentDoesNotExist);
}

TEST_F (Description, OneComponentWithItsVisibleArea)
{
    describe();
    const auto id = explorer.getControlID ("partlyOutside");
    std::string text;
    ASSERT_EQ (offMessageThread ([&] { return explorer.getInterfaceDescription ((unsigned long) id, true, false, false, false, &text); }),
               Explorer::NoError);
    auto root = juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    auto* element = root->getChildElement (0);
    EXPECT_EQ (element->getStringAttribute ("JuceID"), "partlyOutside");
    EXPECT_EQ (element->getStringAttribute ("Visibility"), "partial");
    EXPECT_EQ (element->getStringAttribute ("VisibleWidth"), "50");
}

TEST_F (Description, RemovedAndDestroyedAdditionalComponentsAreNotExplored)
{
    // Adding the same component a second time leaves a single entry.
    explorer.addAdditionalComponent (&panel); // twice: still one entry
    auto root = describe();
    EXPECT_EQ (root->getNumChildElements(), 1);

    {
        // The temporary component is destroyed at the end of the block. The next description
        // leaves it out without any call to removeAdditionalComponent.
        juce::Component temporary;
        explorer.addAdditionalComponent (&temporary);
        EXPECT_EQ (describe()->getNumChildElements(), 2);
    }

    EXPECT_EQ (describe()->getNumChildElements(), 1);
    explorer.removeAdditionalComponent (&panel);
    // After removal the panel is not described at all, and Root is left empty.
    EXPECT_EQ (describe()->getNumChildElements(), 0);
}

TEST_F (Description, NamesThatXmlCannotCarryAreReplacedNotBroken)
{
    // A control character in both the button text and the component ID, next to XML-special
    // characters and an accented letter.
    juce::TextButton odd (juce::String::fromUTF8 ("a\x01" "b<&\"'>\xc3\xa9"));
    odd.setComponentID ("odd\x02id");
    panel.addAndMakeVisible (odd);
    auto root = describe();

    // A strict XML 1.0 reader rejects character references to control characters.
    for (const auto* reference : { "&#1;", "&#2;", "&#x1;", "&#x2;" })
        EXPECT_EQ (lastText.find (reference), std::string::npos) << reference;

    // In the description, the control character in the ID appears as U+FFFD.
    auto* element = byJuceID (*root, juce::String::fromUTF8 ("odd\xef\xbf\xbd" "id"));
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getStringAttribute ("Name"), juce::String::fromUTF8 ("a\xef\xbf\xbd" "b<&\"'>\xc3\xa9"));
    // The component keeps its own ID; the map knows it by that.
    EXPECT_GE (explorer.getControlID ("odd\x02id"), 0);
}
