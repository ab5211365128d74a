/*
 * Tests filterInstrumentationPort, which keeps only the ASCII digits of a value. It returns them
 * as written when they form a port from 1 to 65535, and an empty string otherwise, which turns
 * instrumentation off.
 */
#include "app/InstrumentationPort.h"

#include <gtest/gtest.h>

using cv::mirandel::filterInstrumentationPort;

TEST (InstrumentationPort, KeepsDigitsOfPortsInRange)
{
    // Separators, signs and spaces are dropped before the range test, so "port=80-80" becomes 8080
    // and "-1" becomes 1.
    const std::pair<const char*, const char*> cases[] = {
        { "8080", "8080" },
        { "port=80-80", "8080" },
        { "-1", "1" },
        { "008080", "008080" }, // leading zeros are passed through as written
        { " 6 5 5 3 5 ", "65535" },
        { "1", "1" },
        { "00000000000000000000001", "00000000000000000000001" },
    };

    for (const auto& [value, expected] : cases)
        EXPECT_EQ (filterInstrumentationPort (value), juce::String (expected)) << value;
}

TEST (InstrumentationPort, TurnsInstrumentationOffOutsideTheRange)
{
    // Oversized digit strings are rejected outright rather than wrapped into range, and strings
    // that contain no digits or only zeros give an empty result.
    for (const auto* value : { "", "none", "0", "000", "65536", "99999", "4294975376", "18446744073709559696",
                               "99999999999999999999999999999999" })
        EXPECT_TRUE (filterInstrumentationPort (value).isEmpty()) << value;
}

TEST (InstrumentationPort, IgnoresNonAsciiDigits)
{
    // Arabic-Indic digits are digits to Unicode, not to the port filter.
    EXPECT_TRUE (filterInstrumentationPort (juce::String::fromUTF8 ("\xd9\xa8\xd9\xa0")).isEmpty());
}
