#pragma once

#include <juce_core/juce_core.h>

namespace cv::mirandel
{

/** Which logo the host asked for. */
enum class ProductLogo
{
    Default, ///< the maker's own mark
    KBX,
    PYR,
    HJ
};

/** Everything the host can say on the command line. */
struct CommandLineOptions
{
    /** The value of a coordinate that was not given. */
    static constexpr int notGiven = 0x0FFFFFFF;

    ProductLogo logo = ProductLogo::Default;
    bool offlineEnabled = false;
    bool returningUser = false;
    int requestedX = notGiven;
    int requestedY = notGiven;

    /** True when both coordinates of a window position were given. */
    bool hasRequestedPosition() const noexcept { return requestedX != notGiven && requestedY != notGiven; }
};

/** Parses the process arguments (without the program path).

    Every argument is tested against the options in a fixed order and the first
    option it contains (a case-sensitive substring test) decides what it does;
    later arguments win. Nothing is an error: unknown arguments are ignored.
*/
CommandLineOptions parseCommandLine (const juce::StringArray& arguments);

/** Reads a whole number the way the C library's atoi does: leading white space,
    an optional sign, then decimal digits up to the first other character; no
    digits give 0. Values beyond the 32-bit range saturate.
*/
int parseLeadingInteger (const juce::String& text) noexcept;

} // namespace cv::mirandel
