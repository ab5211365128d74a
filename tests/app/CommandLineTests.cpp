/*
 * Table-driven tests for parseCommandLine, which turns the program's arguments into a logo choice,
 * an offline flag, a returning-user flag and a requested window position. Each ParseCase gives a
 * gtest name, the raw arguments and the values expected. toArray feeds the arguments to the parser
 * in their original order. The parameterised test compares the five parsed fields. A separate test
 * checks when hasRequestedPosition reports a position.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

namespace
{
// A coordinate holds this value when no --xpos or --ypos was followed by a value.
constexpr int notGiven = CommandLineOptions::notGiven;

// One table row: the test name shown by gtest, the arguments in order, and the option values
// expected after parsing.
struct ParseCase
{
    const char* name;
    std::vector<const char*> arguments;
    ProductLogo logo;
    bool offlineEnabled;
    bool returningUser;
    int x;
    int y;
};

// Decodes each argument as UTF-8 and keeps the order, because the cases rely on later arguments
// overriding earlier ones.
juce::StringArray toArray (const std::vector<const char*>& arguments)
{
    juce::StringArray array;

    for (const auto* argument : arguments)
        array.add (juce::String::fromUTF8 (argument));

    return array;
}

class ParseCommandLine : public ::testing::TestWithParam<ParseCase>
{
};
} // namespace

// Checks all five fields for every case, so a case also shows that the options it does not mention
// keep their defaults.
TEST_P (ParseCommandLine, FillsOptions)
{
    const auto& c = GetParam();
    const auto options = parseCommandLine (toArray (c.arguments));

    EXPECT_EQ (options.logo, c.logo);
    EXPECT_EQ (options.offlineEnabled, c.offlineEnabled);
    EXPECT_EQ (options.returningUser, c.returningUser);
    EXPECT_EQ (options.requestedX, c.x);
    EXPECT_EQ (options.requestedY, c.y);
}

// Options match by substring and by case, and each argument stops at the first option it matches.
// So "--KBX--returning" sets only the logo, and --offline-off is tested before --offline-on. The
// argument after --xpos or --ypos is read as a leading integer. Whitespace and a sign are allowed,
// no digits gives 0, and values are clamped to the int range. That argument is also checked as an
// option itself. A trailing --xpos leaves notGiven, and "--xpos=100" still takes the next
// argument, giving 5.
INSTANTIATE_TEST_SUITE_P (
    Rules,
    ParseCommandLine,
    ::testing::Values (
        ParseCase { "none", {}, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "kbx", { "--KBX" }, ProductLogo::KBX, false, false, notGiven, notGiven },
        ParseCase { "pyr", { "--PYR" }, ProductLogo::PYR, false, false, notGiven, notGiven },
        ParseCase { "hj", { "--HJ" }, ProductLogo::HJ, false, false, notGiven, notGiven },
        ParseCase { "laterLogoWins", { "--KBX", "--HJ" }, ProductLogo::HJ, false, false, notGiven, notGiven },
        ParseCase { "substringMatches", { "x--HJ" }, ProductLogo::HJ, false, false, notGiven, notGiven },
        ParseCase { "logoCaseMatters", { "--kbx" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "firstTestWins", { "--KBX--returning" }, ProductLogo::KBX, false, false, notGiven, notGiven },
        ParseCase { "offlineOn", { "--offline-on" }, ProductLogo::Default, true, false, notGiven, notGiven },
        ParseCase { "laterOfflineWins", { "--offline-on", "--offline-off" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "offlineOffThenOn", { "--offline-off", "--offline-on" }, ProductLogo::Default, true, false, notGiven, notGiven },
        ParseCase { "offTestedBeforeOn", { "--offline-on--offline-off" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "returning", { "--returning" }, ProductLogo::Default, false, true, notGiven, notGiven },
        ParseCase { "returningWithSuffix", { "--returning=yes" }, ProductLogo::Default, false, true, notGiven, notGiven },
        ParseCase { "returningUser", { "--returning-user" }, ProductLogo::Default, false, true, notGiven, notGiven },
        ParseCase { "returningCaseMatters", { "--Returning" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "position", { "--xpos", "100", "--ypos", "200" }, ProductLogo::Default, false, false, 100, 200 },
        ParseCase { "negative", { "--xpos", "-300", "--ypos", "+40" }, ProductLogo::Default, false, false, -300, 40 },
        ParseCase { "leadingDigits", { "--xpos", "12px", "--ypos", "abc" }, ProductLogo::Default, false, false, 12, 0 },
        ParseCase { "leadingSpace", { "--xpos", "  \t7", "--ypos", " -0" }, ProductLogo::Default, false, false, 7, 0 },
        ParseCase { "signOnly", { "--xpos", "-", "--ypos", "+x" }, ProductLogo::Default, false, false, 0, 0 },
        ParseCase { "xposLast", { "--xpos" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "xposOnly", { "--xpos", "10" }, ProductLogo::Default, false, false, 10, notGiven },
        ParseCase { "valueExaminedToo", { "--xpos", "--returning" }, ProductLogo::Default, false, true, 0, notGiven },
        ParseCase { "glued", { "--xpos=100", "5" }, ProductLogo::Default, false, false, 5, notGiven },
        ParseCase { "laterPositionWins", { "--ypos", "1", "--ypos", "2" }, ProductLogo::Default, false, false, notGiven, 2 },
        ParseCase { "unknownIgnored", { "--verbose", "-h", "" }, ProductLogo::Default, false, false, notGiven, notGiven },
        ParseCase { "valueIsAlsoAnOption", { "--ypos", "--KBX" }, ProductLogo::KBX, false, false, notGiven, 0 },
        ParseCase { "saturates", { "--xpos", "99999999999", "--ypos", "-99999999999" }, ProductLogo::Default, false, false, 2147483647, -2147483647 - 1 }),
    [] (const auto& p) { return std::string (p.param.name); });

// A lone x is stored but does not count as a position, while a y of 0 does count as given.
TEST (CommandLine, PositionIsGivenOnlyWithBothCoordinates)
{
    EXPECT_FALSE (parseCommandLine ({ "--xpos", "10" }).hasRequestedPosition());
    EXPECT_TRUE (parseCommandLine ({ "--xpos", "10", "--ypos", "0" }).hasRequestedPosition());
    // The "not given" value itself cannot be told apart from a missing coordinate.
    EXPECT_FALSE (parseCommandLine ({ "--xpos", "268435455", "--ypos", "0" }).hasRequestedPosition());
}
