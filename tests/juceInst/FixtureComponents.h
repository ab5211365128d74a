/*
 * Declares the components the explorer tests run against: a tree item with a name and a selectable
 * flag, list and table models with a fixed row count that paint nothing, a component that supplies
 * its own metadata element through ICVXmlInstrument, and FixturePanel, which holds one component
 * of each kind as a public member so tests can reach each one directly. Each model is declared
 * before the list box built from its address, so it is constructed before that list box and
 * destroyed after it.
 */
#pragma once

#include "juceInst/ICVXmlInstrument.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace mirandel::test
{

/** A tree item with a name and sub-items. */
class NamedTreeItem final : public juce::TreeViewItem
{
public:
    // Only items that have sub-items report that they might have children, so leaves get no
    // open/close control. Selection follows the flag given at construction.
    explicit NamedTreeItem (juce::String itemName, bool selectable = true) : name (std::move (itemName)), canSelect (selectable) {}
    bool mightContainSubItems() override { return getNumSubItems() > 0; }
    juce::String getUniqueName() const override { return name; }
    bool canBeSelected() const override { return canSelect; }
    // Painting is empty: the tests look at structure and state, not pixels.
    void paintItem (juce::Graphics&, int, int) override {}

private:
    juce::String name;
    bool canSelect;
};

/** A list model with a fixed number of rows. */
class RowsModel final : public juce::ListBoxModel
{
public:
    explicit RowsModel (int rows) : numRows (rows) {}
    int getNumRows() override { return numRows; }
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}

private:
    int numRows;
};

/** A table model with a fixed number of rows. */
class TableRowsModel final : public juce::TableListBoxModel
{
public:
    explicit TableRowsModel (int rows) : numRows (rows) {}
    int getNumRows() override { return numRows; }
    void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}

private:
    int numRows;
};

/** A component that describes itself with a metadata element. */
class InstrumentedComponent final : public juce::Component, public ICVXmlInstrument
{
public:
    // Returns a new heap element named "Anything" with one attribute per setXmlAttribute call: a
    // std::string, an int, a bool, a double and a C string, as the caller's way to check how each
    // kind is written.
    juce::XmlElement* createMetaDataXml() override
    {
        auto* element = new juce::XmlElement ("Anything");
        setXmlAttribute (element, "text", std::string ("value"));
        setXmlAttribute (element, "number", 42);
        setXmlAttribute (element, "flag", true);
        setXmlAttribute (element, "real", 0.25);
        setXmlAttribute (element, "chars", "abc");
        return element;
    }
};

/** One component of every kind the explorer knows, laid out in a 400×600
    panel, each with a component ID named after what it is.
*/
class FixturePanel final : public juce::Component
{
public:
    FixturePanel();
    ~FixturePanel() override;

    juce::TextButton textButton { "Press" };
    juce::TextButton emptyButton;
    juce::ToggleButton toggle { "Toggle" };
    juce::Slider linear { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    juce::Slider twoValue { juce::Slider::TwoValueHorizontal, juce::Slider::NoTextBox };
    juce::Slider threeValue { juce::Slider::ThreeValueVertical, juce::Slider::NoTextBox };
    juce::Slider rotary { juce::Slider::Rotary, juce::Slider::NoTextBox };
    juce::Slider continuous { juce::Slider::LinearBar, juce::Slider::NoTextBox };
    juce::ComboBox comboBox;
    juce::Label editableLabel { {}, "Edit me" };
    juce::Label fixedLabel { {}, "Fixed" };
    juce::Label emptyLabel;
    juce::TextEditor singleLine;
    juce::TextEditor multiLine;
    juce::TreeView tree;
    juce::TreeView emptyTree;
    // Built with 3 rows and declared before list, which keeps a pointer to it.
    RowsModel listModel { 3 };
    juce::ListBox list { "list", &listModel };
    // Has no model, to cover a list box without rows.
    juce::ListBox modelessList;
    TableRowsModel tableModel { 3 };
    juce::TableListBox table { "table", &tableModel };
    // Shown only through viewport, which scrolls it: 900 tall in a viewport 100 tall.
    juce::Component viewed;
    juce::Viewport viewport;
    juce::Viewport emptyViewport;
    juce::Component hidden;
    juce::Component hiddenChild;
    juce::Component partlyOutside;
    juce::Component whollyOutside;
    juce::Component zeroSize;
    InstrumentedComponent instrumented;

    // Owns the tree's root item. Because it is destroyed before tree, the destructor detaches the
    // root first.
    std::unique_ptr<NamedTreeItem> treeRoot;
    int clicks = 0;
};

} // namespace mirandel::test
