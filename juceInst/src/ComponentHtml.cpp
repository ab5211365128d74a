// The interface drawn as an HTML page: a box per window holding its snapshot,
// an outlined box over each visible component; button boxes click the button.

#include "ExplorerImpl.h"

#include <cstdio>

namespace juceInst
{

using Impl = JuceInterfaceExplorer::Impl;

namespace
{
// Button boxes are red and slider, tree-view and combo-box boxes are blue. Component and window
// text is transparent, so the control ID each div holds shows only on hover.
constexpr const char* styleSheet = ".button{background-color: rgba(255, 0, 0, 0.4);}"
                                   ".controlable{background-color: rgba(0, 0, 255, 0.4);}"
                                   ".component{color: rgba(0,0,0,0); border: 1px solid black;}"
                                   ".component:hover{ color: black; border: 1px solid black; background-color: rgba(0,255, 0, 0.6); }"
                                   ".window{color: rgba(0,0,0,0); border: 2px solid red;}"
                                   ".window:hover{color: black; border: 2px dashed red;}";

constexpr size_t formatBufferSize = 500;

// Formats printf-style into a 500-byte stack buffer, so the arguments must match the pattern and
// output beyond 499 bytes is cut off.
template <typename... Args>
juce::String format (const char* pattern, Args... args)
{
    char text[formatBufferSize];
    std::snprintf (text, sizeof (text), pattern, args...);
    return juce::String::fromUTF8 (text);
}
} // namespace

// The returned html element owns the whole page; body is set to point at its body child and stays
// valid only while that element lives.
std::unique_ptr<juce::XmlElement> Impl::createPageSkeleton (juce::XmlElement*& body)
{
    auto html = std::make_unique<juce::XmlElement> ("html");
    auto* head = html->createNewChildElement ("head");
    auto* style = head->createNewChildElement ("style");
    style->addTextElement (styleSheet);
    body = html->createNewChildElement ("body");
    return html;
}

void Impl::componentToHTML (juce::Component* component,
                            unsigned long controlID,
                            bool isTopLevel,
                            const ComponentVisibleArea& area,
                            juce::XmlElement* div)
{
    const bool isButton = dynamic_cast<juce::Button*> (component) != nullptr;
    const bool isControllable = dynamic_cast<juce::Slider*> (component) != nullptr
                                || dynamic_cast<juce::TreeView*> (component) != nullptr
                                || dynamic_cast<juce::ComboBox*> (component) != nullptr;
    const auto id = static_cast<size_t> (controlID);

    // Every div, hidden or not, carries the control ID as its text, which the style sheet reveals
    // on hover.
    div->addTextElement (juce::String (static_cast<juce::uint64> (controlID)));

    if (area.visibility == ComponentVisibility::None || ! isShowing (*component))
    {
        div->setAttribute ("style", "display: none;");
        return;
    }

    const auto* topLevel = component->getTopLevelComponent();
    // Top-level windows float side by side at their visible size. Any other box is placed relative
    // to its window's screen origin, so a visible area at screen x 420 in a window at x 400 gets
    // left: 20px.
    const auto style = isTopLevel
                           ? format ("float: left; margin:10px; position:relative; width: %dpx; height:%dpx;", area.width,
                                     area.height)
                           : format ("position:absolute; left: %dpx; top: %dpx; width: %dpx; height:%dpx;",
                                     area.x - topLevel->getScreenX(), area.y - topLevel->getScreenY(), area.width,
                                     area.height);
    div->setAttribute ("style", style);

    // The button test comes before the top-level test, so a top-level button gets the click
    // handler but no snapshot background.
    if (isButton)
    {
        div->setAttribute ("class", "component button");
        // A synchronous request clicks the button through the server, and then the page reloads so
        // the snapshots show the result.
        div->setAttribute ("onclick", format ("var xmlHttp = new XMLHttpRequest(); xmlHttp.open('GET', "
                                              "'/button/click?CID='+%zu, false); xmlHttp.send(null); location.reload();",
                                              id));
    }
    else if (isControllable)
    {
        div->setAttribute ("class", "component controlable");
    }
    else if (isTopLevel)
    {
        div->setAttribute ("class", "window");
        // The style is set again with the snapshot URL appended. The URL has no leading slash, so
        // it resolves against the page's own location.
        div->setAttribute ("style", format ("%s background-image: url('component/snapshot?CID=%zu');",
                                            style.toRawUTF8(), id));
    }
    else
    {
        div->setAttribute ("class", "component");
    }
}

} // namespace juceInst
