/*
 * Tests how a display language is taken from the locale environment variables, and how that code
 * is mapped to one of the supported languages and to whether an offline choice is offered.
 */
#include "app/Language.h"

#include <gtest/gtest.h>

#include <map>

using namespace cv::mirandel;

namespace
{
// Turns a plain map into the lookup function that displayLanguageFromEnvironment expects, so each
// case can control exactly which variables exist.
juce::String fromEnvironment (std::map<std::string, std::string> variables)
{
    return displayLanguageFromEnvironment ([&variables] (const char* name) {
        const auto found = variables.find (name);
        // A variable missing from the map comes back as an empty string, which the cases treat the
        // same as one that is set but empty.
        return found != variables.end() ? juce::String (found->second) : juce::String();
    });
}
} // namespace

TEST (Language, DisplayLanguageFromEnvironment)
{
    struct Case
    {
        std::map<std::string, std::string> variables;
        const char* expected;
    };

    // The first non-empty source is used, in this order: LANGUAGE (its first non-empty
    // colon-separated entry), LC_ALL, LC_MESSAGES, then LANG. The codeset after '.' and the
    // modifier after '@' are dropped, '_' becomes '-', and C or POSIX give an empty result.
    const Case cases[] = {
        { {}, "" },
        { { { "LANG", "fr_CA.UTF-8@euro" } }, "fr-CA" },
        { { { "LANG", "de" } }, "de" },
        { { { "LANG", "de_AT.ISO-8859-1" } }, "de-AT" },
        { { { "LANG", "C" } }, "" },
        { { { "LANG", "C.UTF-8" } }, "" },
        { { { "LANG", "POSIX" } }, "" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_MESSAGES", "de_DE.UTF-8" } }, "de-DE" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_MESSAGES", "de_DE.UTF-8" }, { "LC_ALL", "fr_FR.UTF-8" } }, "fr-FR" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_ALL", "" } }, "en-US" },
        { { { "LANGUAGE", "fr_CA:fr:en" }, { "LC_ALL", "de_DE.UTF-8" } }, "fr-CA" },
        { { { "LANGUAGE", "" }, { "LANG", "de_DE.UTF-8" } }, "de-DE" },
        { { { "LANGUAGE", ":de" }, { "LANG", "fr_FR" } }, "de" },
        { { { "LANGUAGE", "sr@latin" } }, "sr" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (fromEnvironment (c.variables), juce::String (c.expected)) << c.expected;
}

TEST (Language, LanguageAndOfflineChoiceForDisplayLanguage)
{
    struct Case
    {
        const char* displayLanguage;
        Language language;
        bool offlineChoice;
    };

    // Matching is case-sensitive. fr, fra and fre, or one of them followed by '-', give French,
    // and de, deu and ger work the same way for German. English matches anything starting with
    // "en". Every other code falls back to English with no offline choice, including "french".
    const Case cases[] = {
        { "fr-CA", French, true },
        { "fr", French, true },
        { "fra", French, true },
        { "fre-FR", French, true },
        { "de-AT", German, true },
        { "de", German, true },
        { "deu", German, true },
        { "ger", German, true },
        { "en-US", English, true },
        { "en", English, true },
        { "en-GB", English, true },
        { "es-ES", English, false },
        { "FR-fr", English, false },
        { "DE", English, false },
        { "-x", English, false },
        { "", English, false },
        { "zh-Hans-CN", English, false },
        { "french", English, false },
        { "eng", English, true }, // a prefix test, as specified for English
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (languageForDisplayLanguage (c.displayLanguage), c.language) << c.displayLanguage;
        EXPECT_EQ (offlineChoiceOfferedFor (c.displayLanguage), c.offlineChoice) << c.displayLanguage;
    }
}
