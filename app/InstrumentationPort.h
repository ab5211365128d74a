#pragma once

#include <juce_core/juce_core.h>

namespace cv::mirandel
{

/** Reads the instrumentation port variable's value.

    Keeps only the decimal digits of the value, wherever they stand, and returns
    them when they name a port from 1 to 65535; otherwise returns the empty
    string (instrumentation off). The digits are returned as written, leading
    zeros included, so "008080" stays "008080".
*/
juce::String filterInstrumentationPort (const juce::String& value);

} // namespace cv::mirandel
