/*
 * Builds the panel the window tests describe: each listed child gets a component ID equal to its
 * member name and is added as a visible child, then the children get their state (a click counter,
 * slider ranges and values, combo box items with a submenu, texts, a tree with an open and a
 * closed branch) and their bounds inside a 400×600 panel. Some bounds are chosen for edge cases: a
 * hidden parent with a child, a box partly outside the panel, one wholly outside it, and one of
 * zero size. The destructor detaches the tree's root item, which the panel owns separately.
 */
#include "FixtureComponents.h"

namespace mirandel::test
{

FixturePanel::FixturePanel()
{
    // Pairs each member with its ID. hiddenChild is not in this table: it becomes a child of
    // hidden rather than of the panel, so its ID is set further down.
    const std::pair<juce::Component*, const char*> named[] = {
        { &textButton, "textButton" }, { &emptyButton, "emptyButton" }, { &toggle, "toggle" },
        { &linear, "linear" }, { &twoValue, "twoValue" }, { &threeValue, "threeValue" }, { &rotary, "rotary" },
        { &continuous, "continuous" }, { &comboBox, "comboBox" }, { &editableLabel, "editableLabel" },
        { &fixedLabel, "fixedLabel" }, { &emptyLabel, "emptyLabel" }, { &singleLine, "singleLine" },
        { &multiLine, "multiLine" }, { &tree, "tree" }, { &emptyTree, "emptyTree" }, { &list, "list" },
        { &modelessList, "modelessList" }, { &table, "table" }, { &viewport, "viewport" },
        { &emptyViewport, "emptyViewport" }, { &hidden, "hidden" }, { &partlyOutside, "partlyOutside" },
        { &whollyOutside, "whollyOutside" }, { &zeroSize, "zeroSize" }, { &instrumented, "instrumented" },
    };

    for (const auto& [component, id] : named)
    {
        component->setComponentID (id);
        addAndMakeVisible (component);
    }

    textButton.setTooltip ("Presses");
    // Tests read clicks to see that a click reached this button.
    textButton.onClick = [this] { ++clicks; };
    toggle.setToggleState (true, juce::dontSendNotification);

    // linear snaps to steps of 0.5 between 0 and 10 and starts at 2.5. twoValue spans 10 to 90.
    // threeValue has its thumb at 0.25, between a minimum of -0.5 and a maximum of 0.5.
    linear.setRange (0.0, 10.0, 0.5);
    linear.setValue (2.5);
    twoValue.setRange (0.0, 100.0, 1.0);
    twoValue.setMinAndMaxValues (10.0, 90.0);
    threeValue.setRange (-1.0, 1.0, 0.01);
    threeValue.setMinAndMaxValues (-0.5, 0.5);
    threeValue.setValue (0.25);
    // An interval of 0 gives rotary and continuous unsnapped values between 0 and 1.
    rotary.setRange (0.0, 1.0, 0.0);
    continuous.setRange (0.0, 1.0, 0.0);

    // Items get IDs 1 and 2 around a separator and a heading, and item 3 sits in a "More" submenu
    // added through the root menu. ID 2 is selected without notifying listeners.
    comboBox.addItem ("One", 1);
    comboBox.addSeparator();
    comboBox.addSectionHeading ("Section");
    comboBox.addItem ("Two", 2);
    juce::PopupMenu more;
    more.addItem (3, "Three");
    comboBox.getRootMenu()->addSubMenu ("More", more);
    comboBox.setSelectedId (2, juce::dontSendNotification);

    // Editable on double click only, not on a single click.
    editableLabel.setEditable (false, true);
    singleLine.setText ("hello");
    multiLine.setMultiLine (true);
    multiLine.setText ("line one\nline two");

    // treeRoot keeps ownership of the root. Each sub-item created with new is handed to its parent
    // item by addSubItem. "open.b" is the one item that cannot be selected.
    treeRoot = std::make_unique<NamedTreeItem> ("root");
    auto* open = new NamedTreeItem ("open");
    auto* closed = new NamedTreeItem ("closed");
    open->addSubItem (new NamedTreeItem ("open.a"));
    open->addSubItem (new NamedTreeItem ("open.b", false));
    closed->addSubItem (new NamedTreeItem ("closed.a"));
    closed->addSubItem (new NamedTreeItem ("closed.b"));
    treeRoot->addSubItem (open);
    treeRoot->addSubItem (closed);
    // The root is attached before the open states are set. The root and "open" are expanded and
    // "closed" stays collapsed, so "closed.a" and "closed.b" are not displayed.
    tree.setRootItem (treeRoot.get());
    treeRoot->setOpen (true);
    open->setOpen (true);
    closed->setOpen (false);

    viewed.setSize (300, 900);
    // false: the viewport does not delete viewed, which is a member of the panel.
    viewport.setViewedComponent (&viewed, false);

    // hiddenChild keeps its own visible flag, but hiding its parent afterwards means it is not
    // showing.
    hidden.addAndMakeVisible (hiddenChild);
    hiddenChild.setComponentID ("hiddenChild");
    hidden.setVisible (false);

    // The panel is 400 wide. partlyOutside spans x 350 to 450, so 50 px of it are inside.
    // whollyOutside starts at x 500, past the right edge. zeroSize is 0×0.
    setSize (400, 600);
    textButton.setBounds (10, 10, 80, 24);
    emptyButton.setBounds (100, 10, 80, 24);
    toggle.setBounds (190, 10, 80, 24);
    linear.setBounds (10, 40, 200, 20);
    twoValue.setBounds (10, 60, 200, 20);
    threeValue.setBounds (220, 40, 20, 100);
    rotary.setBounds (250, 40, 40, 40);
    continuous.setBounds (300, 40, 80, 20);
    comboBox.setBounds (10, 90, 150, 24);
    editableLabel.setBounds (10, 120, 100, 20);
    fixedLabel.setBounds (120, 120, 100, 20);
    emptyLabel.setBounds (230, 120, 100, 20);
    singleLine.setBounds (10, 150, 150, 24);
    multiLine.setBounds (170, 150, 150, 60);
    tree.setBounds (10, 220, 180, 120);
    emptyTree.setBounds (200, 220, 50, 50);
    list.setBounds (10, 350, 120, 80);
    modelessList.setBounds (140, 350, 60, 60);
    table.setBounds (210, 350, 150, 80);
    viewport.setBounds (10, 440, 150, 100);
    emptyViewport.setBounds (170, 440, 50, 50);
    hidden.setBounds (230, 440, 50, 50);
    hiddenChild.setBounds (5, 5, 10, 10);
    partlyOutside.setBounds (350, 500, 100, 50);
    whollyOutside.setBounds (500, 10, 20, 20);
    zeroSize.setBounds (300, 300, 0, 0);
    instrumented.setBounds (300, 560, 40, 20);
}

FixturePanel::~FixturePanel()
{
    // treeRoot is declared after tree, so it is destroyed first. Clearing the root here keeps tree
    // from referring to a destroyed item while it is torn down.
    tree.setRootItem (nullptr);
}

} // namespace mirandel::test
