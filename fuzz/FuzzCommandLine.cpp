// Command-line parsing and the port filter: any arguments, any variable value.

#include "app/CommandLine.h"
#include "app/InstrumentationPort.h"
#include "FuzzJuce.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = textFrom (data, size);

    // Arguments split at line feeds, as a host could pass anything.
    const auto options = cv::mirandel::parseCommandLine (juce::StringArray::fromTokens (text, "\n", ""));

    if (options.hasRequestedPosition() && (options.requestedX == cv::mirandel::CommandLineOptions::notGiven))
        __builtin_trap();

    const auto port = cv::mirandel::filterInstrumentationPort (text);

    if (port.isNotEmpty())
    {
        // Only digits, naming a port in range.
        if (! port.containsOnly ("0123456789"))
            __builtin_trap();

        const auto value = port.trimCharactersAtStart ("0").getLargeIntValue();

        if (value < 1 || value > 65535)
            __builtin_trap();
    }

    return 0;
}
