// The description of one component as an XML element.

#include "ExplorerImpl.h"
#include "juceInst/ICVXmlInstrument.h"

#include <cstdio>

namespace juceInst
{

using Impl = JuceInterfaceExplorer::Impl;

namespace
{
// Maps each slider style to its enumerator name; a value outside the listed styles yields an empty
// Style attribute.
const char* sliderStyleName (juce::Slider::SliderStyle style)
{
    switch (style)
    {
        case juce::Slider::LinearHorizontal: return "LinearHorizontal";
        case juce::Slider::LinearVertical: return "LinearVertical";
        case juce::Slider::LinearBar: return "LinearBar";
        case juce::Slider::LinearBarVertical: return "LinearBarVertical";
        case juce::Slider::Rotary: return "Rotary";
        case juce::Slider::RotaryHorizontalDrag: return "RotaryHorizontalDrag";
        case juce::Slider::RotaryVerticalDrag: return "RotaryVerticalDrag";
        case juce::Slider::RotaryHorizontalVerticalDrag: return "RotaryHorizontalVerticalDrag";
        case juce::Slider::IncDecButtons: return "IncDecButtons";
        case juce::Slider::TwoValueHorizontal: return "TwoValueHorizontal";
        case juce::Slider::TwoValueVertical: return "TwoValueVertical";
        case juce::Slider::ThreeValueHorizontal: return "ThreeValueHorizontal";
        case juce::Slider::ThreeValueVertical: return "ThreeValueVertical";
    }

    return "";
}

/** A slider number as "%.*f" with the slider's display precision, at most 59 characters. */
juce::String formatSliderValue (const juce::Slider& slider, double value)
{
    char text[60];
    // The precision comes from the slider's own display setting, so with 2 decimal places 3.14159
    // is written as 3.14.
    std::snprintf (text, sizeof (text), "%.*f", slider.getNumDecimalPlacesToDisplay(), value);
    return text;
}

/** Text a strict XML 1.0 reader accepts: characters XML cannot carry at all
    (C0 controls but tab and line ends, U+FFFE/U+FFFF) become U+FFFD.
*/
juce::String xmlSafe (const juce::String& text)
{
    // Lone surrogates, U+D800 to U+DFFF, are refused as well, since they fall outside every
    // allowed range.
    const auto allowed = [] (juce::juce_wchar c) {
        return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE)
               || (c >= 0x10000 && c <= 0x10FFFF);
    };

    // A first pass only checks, so text that is already acceptable is returned as it is. Only when
    // a bad character turns up is a copy built with every bad character replaced; for example,
    // U+0001 between 'a' and 'b' gives 'a', U+FFFD, 'b'.
    for (auto c : text)
    {
        if (! allowed (c))
        {
            juce::String cleaned;

            for (auto d : text)
                cleaned += juce::String::charToString (allowed (d) ? d : (juce::juce_wchar) 0xFFFD);

            return cleaned;
        }
    }

    return text;
}

// Every text attribute taken from a component goes through here, so names, IDs and labels with
// arbitrary characters still give a document a strict XML reader accepts.
void setText (juce::XmlElement& element, const char* name, const juce::String& value)
{
    element.setAttribute (name, xmlSafe (value));
}

void setBool (juce::XmlElement& element, const char* name, bool value)
{
    element.setAttribute (name, value ? "true" : "false");
}

// Control IDs are written through a 64-bit unsigned value, so any unsigned long prints in full as
// decimal.
void setNumber (juce::XmlElement& element, const char* name, juce::uint64 value)
{
    element.setAttribute (name, juce::String (value));
}

void addSliderAttributes (juce::XmlElement& element, const juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();
    element.setAttribute ("Style", sliderStyleName (style));

    // Two-value sliders report MinValue and MaxValue but no Value, three-value sliders report all
    // three, and every other style reports Value alone. Interval, Minimum and Maximum are always
    // written.
    const bool twoValue = style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
    const bool threeValue = style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;

    if (twoValue || threeValue)
    {
        element.setAttribute ("MinValue", formatSliderValue (slider, slider.getMinValue()));
        element.setAttribute ("MaxValue", formatSliderValue (slider, slider.getMaxValue()));
    }

    if (! twoValue)
        element.setAttribute ("Value", formatSliderValue (slider, slider.getValue()));

    element.setAttribute ("Interval", formatSliderValue (slider, slider.getInterval()));
    element.setAttribute ("Minimum", formatSliderValue (slider, slider.getMinimum()));
    element.setAttribute ("Maximum", formatSliderValue (slider, slider.getMaximum()));
}

void addViewportAttributes (juce::XmlElement& element, const juce::Viewport& viewport, unsigned long viewedControlID)
{
    element.setAttribute ("ViewPositionX", viewport.getViewPositionX());
    element.setAttribute ("ViewPositionY", viewport.getViewPositionY());
    element.setAttribute ("MaximumVisibleHeight", viewport.getMaximumVisibleHeight());
    element.setAttribute ("MaximumVisibleWidth", viewport.getMaximumVisibleWidth());
    element.setAttribute ("ViewHeight", viewport.getViewHeight());
    element.setAttribute ("ViewWidth", viewport.getViewWidth());
    setBool (element, "IsVerticalScrollbarShown", viewport.isVerticalScrollBarShown());
    setBool (element, "IsHorizontalScrollbarShown", viewport.isHorizontalScrollBarShown());
    // Holds the viewed component's control ID, so a reader can pair the viewport with the element
    // that describes its content.
    setNumber (element, "ViewedComponentRef", viewedControlID);
}
} // namespace

// Walks a combo box's menu, writing one ComboBoxItem per menu item. Items of a sub-menu nest
// inside the element of the item that holds them, to any depth.
void Impl::addComboBoxItems (const juce::PopupMenu& menu, juce::XmlElement& parent)
{
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();
        auto* element = parent.createNewChildElement ("ComboBoxItem");
        element->setAttribute ("ID", item.itemID);
        setText (*element, "Text", item.text);
        setBool (*element, "IsEnabled", item.isEnabled);

        // Only items with a custom component get a showing state and geometry, given in screen
        // coordinates.
        if (auto* custom = item.customComponent.get())
        {
            setBool (*element, "IsShowing", isShowing (*custom));
            setBool (*element, "IsVisible", custom->isVisible());
            element->setAttribute ("X", custom->getScreenX());
            element->setAttribute ("Y", custom->getScreenY());
            element->setAttribute ("Width", custom->getWidth());
            element->setAttribute ("Height", custom->getHeight());
        }

        if (item.subMenu != nullptr)
            addComboBoxItems (*item.subMenu, *element);
    }
}

void Impl::treeViewItemToXML (juce::TreeViewItem* item, juce::XmlElement* parent, bool exploreClosedTrees)
{
    // Each element is prepended to its parent, so sub-items appear in reverse order: sub-items A,
    // B, C are written as C, B, A.
    auto* element = new juce::XmlElement ("TreeViewItem");

    if (const auto name = item->getUniqueName(); name.isNotEmpty())
        setText (*element, "Name", name);

    setBool (*element, "IsOpen", item->isOpen());
    setBool (*element, "IsSelected", item->isSelected());
    element->setAttribute ("NumSubItems", item->getNumSubItems());
    element->setAttribute ("RowNumberInTree", item->getRowNumberInTree());
    element->setAttribute ("Width", item->getItemWidth());
    element->setAttribute ("Height", item->getItemHeight());
    parent->prependChildElement (element);
    setNumber (*element, "TreeViewItemID", getTreeViewItemID (item));

    // Sub-items of a closed item are skipped unless exploreClosedTrees is set, but NumSubItems
    // still counts them.
    if (item->isOpen() || exploreClosedTrees)
        for (int i = 0; i < item->getNumSubItems(); ++i)
            treeViewItemToXML (item->getSubItem (i), element, exploreClosedTrees);
}

// The first matching cast picks the tag and the type-specific attributes. TableListBox is tested
// before ListBox because a table is a list box, and anything unmatched stays 'Component'. The
// element is held by a unique_ptr while it is built, and the caller owns the returned pointer.
juce::XmlElement* Impl::componentToXML (juce::Component* component,
                                        unsigned long controlID,
                                        const ComponentVisibleArea* area,
                                        juce::ListBox* listBox,
                                        juce::TreeView* treeView,
                                        bool exploreClosedTrees)
{
    auto element = std::make_unique<juce::XmlElement> ("Component");

    if (auto* button = dynamic_cast<juce::Button*> (component))
    {
        element->setTagName ("Button");

        if (button->getButtonText().isNotEmpty())
            setText (*element, "ButtonText", button->getButtonText());

        if (button->getTooltip().isNotEmpty())
            setText (*element, "Tooltip", button->getTooltip());

        setBool (*element, "ToggleState", button->getToggleState());
    }
    else if (auto* tree = dynamic_cast<juce::TreeView*> (component))
    {
        element->setTagName ("TreeView");
        element->setAttribute ("NumRows", tree->getNumRowsInTree());

        if (auto* root = tree->getRootItem())
            treeViewItemToXML (root, element.get(), exploreClosedTrees);
    }
    else if (auto* comboBox = dynamic_cast<juce::ComboBox*> (component))
    {
        element->setTagName ("ComboBox");

        if (comboBox->getText().isNotEmpty())
            setText (*element, "Text", comboBox->getText());

        element->setAttribute ("SelectedId", comboBox->getSelectedId());

        if (auto* menu = comboBox->getRootMenu())
            addComboBoxItems (*menu, *element);
    }
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (component))
    {
        element->setTagName ("TextEditor");
        setBool (*element, "IsMultiLine", editor->isMultiLine());

        // Multi-line editors report no Text, only the flag.
        if (! editor->isMultiLine())
            setText (*element, "Text", editor->getText());

        setBool (*element, "IsActive", editor->isTextInputActive());
    }
    else if (auto* label = dynamic_cast<juce::Label*> (component))
    {
        element->setTagName ("Label");
        // getText (false) gives the label's stored text, not what an open editor currently holds.
        setText (*element, "Text", label->getText (false));
        setBool (*element, "IsEditable", label->isEditableOnSingleClick() || label->isEditableOnDoubleClick());
        setBool (*element, "IsEditableOnSingleClick", label->isEditableOnSingleClick());
        setBool (*element, "IsEditableOnDoubleClick", label->isEditableOnDoubleClick());
    }
    else if (auto* slider = dynamic_cast<juce::Slider*> (component))
    {
        element->setTagName ("Slider");
        addSliderAttributes (*element, *slider);
    }
    else if (auto* table = dynamic_cast<juce::TableListBox*> (component))
    {
        element->setTagName ("TableListBox");
        element->setAttribute ("NumRows", table->getNumRows());
    }
    else if (auto* list = dynamic_cast<juce::ListBox*> (component))
    {
        element->setTagName ("ListBox");
        auto* model = list->getModel();
        // A list box without a model reports 0 rows.
        element->setAttribute ("NumRows", model != nullptr ? model->getNumRows() : 0);
    }
    else if (auto* viewport = dynamic_cast<juce::Viewport*> (component))
    {
        element->setTagName ("ViewPort");
        // Registered now, so the viewed component is numbered before the viewport's children.
        addViewportAttributes (*element, *viewport, registerComponent (viewport->getViewedComponent()));
    }

    if (component->getComponentID().isNotEmpty())
        setText (*element, "JuceID", component->getComponentID());

    if (component->getName().isNotEmpty())
        setText (*element, "Name", component->getName());

    if (auto* instrument = dynamic_cast<ICVXmlInstrument*> (component))
    {
        // The element takes ownership of the returned metadata, which becomes its first child,
        // ahead of any tree or combo items already added.
        if (auto* metaData = instrument->createMetaDataXml())
        {
            metaData->setTagName ("MetaData");
            element->prependChildElement (metaData);
        }
    }

    if (treeView != nullptr)
    {
        // This is the vertical centre of the component relative to the tree view: a component at
        // screen y 130 and 20 high, in a tree at y 100, gives 40.
        const auto ty = (component->getScreenY() - treeView->getScreenY()) + component->getHeight() / 2;

        // The row counts only when the item there is at least as tall as the component, allowing
        // one pixel, so a component spanning several rows is not marked.
        if (auto* item = treeView->getItemAt (ty); item != nullptr && item->getItemHeight() + 1 >= component->getHeight())
        {
            element->setAttribute ("IsInTreeView", "true");

            // TreeViewItemRef is written only when the item appears in treeViewItemIndex;
            // IsInTreeView is set either way.
            if (const auto found = treeViewItemIndex.find (item); found != treeViewItemIndex.end())
                setNumber (*element, "TreeViewItemRef", found->second);
        }
    }

    if (listBox != nullptr)
    {
        // A row of -1 means the component is not a row of this list box; rows of a table also get
        // IsTableListBoxRow.
        if (const auto row = listBox->getRowNumberOfComponent (component); row != -1)
        {
            element->setAttribute ("IsListBoxRow", "true");
            element->setAttribute ("RowNumber", row);
            setBool (*element, "IsRowSelected", listBox->isRowSelected (row));

            if (dynamic_cast<juce::TableListBox*> (listBox) != nullptr)
                element->setAttribute ("IsTableListBoxRow", "true");
        }
    }

    // hasKeyboardFocus (true) also counts focus held by a child.
    setBool (*element, "HasKeyboardFocus", component->hasKeyboardFocus (true));
    setBool (*element, "IsEnabled", component->isEnabled());
    setBool (*element, "IsShowing", isShowing (*component));
    setBool (*element, "IsVisible", component->isVisible());
    // With a visible area, X and Y come from its screenPosition, otherwise from the component's
    // own screen position; Width and Height are always the full component size.
    const auto position = area != nullptr ? area->screenPosition : component->getScreenPosition();
    element->setAttribute ("X", position.x);
    element->setAttribute ("Y", position.y);
    element->setAttribute ("Width", component->getWidth());
    element->setAttribute ("Height", component->getHeight());

    // The Visible attributes and Visibility appear only when an area was given.
    if (area != nullptr)
    {
        element->setAttribute ("VisibleX", area->x);
        element->setAttribute ("VisibleY", area->y);
        element->setAttribute ("VisibleWidth", area->width);
        element->setAttribute ("VisibleHeight", area->height);
        element->setAttribute ("Visibility", area->visibilityName());
    }

    setNumber (*element, "ControlID", controlID);
    return element.release();
}

} // namespace juceInst
