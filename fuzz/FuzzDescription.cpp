// Description and page of components whose names and IDs hold arbitrary bytes:
// the XML must parse back to the same names, and no name may leave its
// attribute or text in the page.

#include "FuzzJuce.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <juce_gui_basics/juce_gui_basics.h>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzJuce juce;

    const auto parts = juce::StringArray::fromTokens (textFrom (data, size), "\n", "");
    juce::Component root;
    root.setSize (300, 300);
    std::vector<std::unique_ptr<juce::Component>> children;

    for (int i = 0; i < juce::jmin (parts.size(), 8); ++i)
    {
        auto child = (i % 2 == 0) ? std::unique_ptr<juce::Component> (std::make_unique<juce::TextButton> (parts[i]))
                                  : std::make_unique<juce::Label> (parts[i], parts[i]);
        child->setComponentID (parts[(i + 1) % parts.size()]);
        child->setBounds (i * 10, i * 10, 50, 20);
        root.addAndMakeVisible (*child);
        children.push_back (std::move (child));
    }

    juceInst::JuceInterfaceExplorer explorer (juce::Desktop::getInstance());
    explorer.addAdditionalComponent (&root);

    // On the message thread the explorer works at once.
    std::string text;
    explorer.getInterfaceDescription (false, false, false, &text);
    const auto xml = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));

    if (xml == nullptr)
        __builtin_trap();

    // Every name comes back unchanged from the parsed XML.
    for (const auto& child : children)
    {
        bool found = false;

        for (auto* element : xml->getChildElement (0)->getChildElement (0)->getChildIterator())
            if (element->getStringAttribute ("JuceID") == child->getComponentID()
                && element->getStringAttribute ("Name") == child->getName())
                found = true;

        if (! found && child->getComponentID().isNotEmpty())
            __builtin_trap();
    }

    const auto page = explorer.getInterfaceRepresentation();

    if (juce::parseXML (juce::String::fromUTF8 (page.data(), (int) page.size())) == nullptr)
        __builtin_trap();

    return 0;
}
