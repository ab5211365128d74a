/*
 * Turns the process arguments into CommandLineOptions. The numbers after --xpos and --ypos are
 * read by parseLeadingInteger, which clamps them into int range instead of overflowing.
 */
#include "CommandLine.h"

#include <limits>

namespace cv::mirandel
{

int parseLeadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;

    // The sign is noted before it is skipped, so "-" with no digits gives minus zero, which is 0.
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    // The limit is one past INT_MAX so that a negative number can reach INT_MIN: "-2147483648"
    // gives magnitude 2147483648 and value -2147483648, while "2147483648" is cut to 2147483647.
    constexpr long long limit = static_cast<long long> (std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;

    while (juce::CharacterFunctions::isDigit (*p))
    {
        // Clamping after each digit keeps magnitude * 10 far from long long overflow, however many
        // digits follow: "99999999999" stops growing at 2147483648.
        magnitude = std::min (limit, magnitude * 10 + (*p - '0'));
        ++p;
    }

    const auto value = negative ? -magnitude : std::min (magnitude, limit - 1);
    return static_cast<int> (value);
}

CommandLineOptions parseCommandLine (const juce::StringArray& arguments)
{
    CommandLineOptions options;

    // Options of the same kind overwrite each other in order, so "--PYR --KBX" leaves KBX and
    // "--offline-on --offline-off" leaves offline off.
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // A --xpos or --ypos that is the last argument leaves that coordinate at notGiven.
        const bool hasValue = i + 1 < arguments.size();

        // The value after --xpos/--ypos is not skipped: it is examined as an
        // argument in its own right on the next turn.
        if (argument.contains ("--KBX"))
            options.logo = ProductLogo::KBX;
        else if (argument.contains ("--PYR"))
            options.logo = ProductLogo::PYR;
        else if (argument.contains ("--HJ"))
            options.logo = ProductLogo::HJ;
        else if (argument.contains ("--offline-off"))
            options.offlineEnabled = false;
        else if (argument.contains ("--offline-on"))
            options.offlineEnabled = true;
        else if (argument.contains ("--returning"))
            options.returningUser = true;
        else if (argument.contains ("--xpos"))
        {
            if (hasValue)
                options.requestedX = parseLeadingInteger (arguments[i + 1]);
        }
        else if (argument.contains ("--ypos"))
        {
            if (hasValue)
                options.requestedY = parseLeadingInteger (arguments[i + 1]);
        }
    }

    return options;
}

} // namespace cv::mirandel
