#include "InstrumentationPort.h"

namespace cv::mirandel
{

juce::String filterInstrumentationPort (const juce::String& value)
{
    const auto digits = value.retainCharacters ("0123456789");

    // Read with saturation: a number too long for 32 bits is simply out of
    // range, whatever its low-order digits are.
    long long port = 0;

    for (auto c : digits)
    {
        port = port * 10 + (c - '0');

        if (port > 65535)
            return {};
    }

    return port >= 1 ? digits : juce::String();
}

} // namespace cv::mirandel
