#pragma once

#include <juce_core/juce_core.h>

#include <string>

/** Lets a component add data of its own to its interface description.

    A component that also derives from this interface gets the element returned
    by createMetaDataXml inserted into its description, renamed "MetaData".
*/
class ICVXmlInstrument
{
public:
    virtual ~ICVXmlInstrument() = default;

    /** A newly created element (the caller takes ownership), or null for none. */
    virtual juce::XmlElement* createMetaDataXml() = 0;
};

/** Helpers for implementers of ICVXmlInstrument. */
void setXmlAttribute (juce::XmlElement* element, const std::string& name, const std::string& value);
void setXmlAttribute (juce::XmlElement* element, const std::string& name, double value);
void setXmlAttribute (juce::XmlElement* element, const std::string& name, bool value);
void setXmlAttribute (juce::XmlElement* element, const std::string& name, const char* value);
void setXmlAttribute (juce::XmlElement* element, const std::string& name, int value);
