/*
 * Sets attributes on an XML element from std::string names and typed values. Text values are read
 * as UTF-8, and booleans are stored as the text "true" or "false". The element pointer is
 * dereferenced without a check.
 */
#include "juceInst/ICVXmlInstrument.h"

void setXmlAttribute (juce::XmlElement* element, const std::string& name, const std::string& value)
{
    element->setAttribute (juce::Identifier (name.c_str()), juce::String::fromUTF8 (value.c_str()));
}

void setXmlAttribute (juce::XmlElement* element, const std::string& name, double value)
{
    element->setAttribute (juce::Identifier (name.c_str()), value);
}

void setXmlAttribute (juce::XmlElement* element, const std::string& name, bool value)
{
    element->setAttribute (juce::Identifier (name.c_str()), value ? "true" : "false");
}

// A string literal would otherwise convert to bool ahead of std::string, so this overload keeps
// literals stored as text.
void setXmlAttribute (juce::XmlElement* element, const std::string& name, const char* value)
{
    element->setAttribute (juce::Identifier (name.c_str()), juce::String::fromUTF8 (value));
}

void setXmlAttribute (juce::XmlElement* element, const std::string& name, int value)
{
    element->setAttribute (juce::Identifier (name.c_str()), value);
}
