// Description and page of components whose names and IDs hold arbitrary bytes:
// the XML must parse back to the same names, and no name may leave its
// attribute or text in the page.

#include "FuzzJuce.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** What a strict XML 1.0 reader accepts in text. */
bool carriedByXml (const juce::String& text)
{
    for (auto c : text)
        if (! (c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE)
               || (c >= 0x10000 && c <= 0x10FFFF)))
            return false;

    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never destroyed: JUCE must not shut down under objects still alive at exit.
    static auto* runtime = new FuzzJuce();
    juce::ignoreUnused (runtime);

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

        // Names XML can carry come back unchanged; the others are replaced.
        if (! found && carriedByXml (child->getComponentID()) && carriedByXml (child->getName()))
            __builtin_trap();
    }

    // No character reference a strict reader would refuse.
    for (char c = 1; c < 0x20; ++c)
        if (c != '\t' && c != '\n' && c != '\r' && text.find ("&#" + std::to_string ((int) c) + ";") != std::string::npos)
            __builtin_trap();

    const auto page = explorer.getInterfaceRepresentation();

    if (juce::parseXML (juce::String::fromUTF8 (page.data(), (int) page.size())) == nullptr)
        __builtin_trap();

    return 0;
}
