/*
 * Derives the dialog's language from the locale environment variables. Function-level statics
 * cache the results, so the environment is read only on the first call. getLanguage and
 * offlineChoiceOffered both build on getDisplayLanguage.
 */
#include "Language.h"

#include <cstdlib>

namespace cv::mirandel
{

namespace
{
juce::String localeToLanguageTag (juce::String locale)
{
    // "fr_CA.UTF-8@euro": drop the modifier, then the codeset.
    locale = locale.upToFirstOccurrenceOf ("@", false, false).upToFirstOccurrenceOf (".", false, false).trim();

    // An empty tag maps to English in languageForDisplayLanguage, and offlineChoiceOfferedFor
    // returns false for it because it does not start with "en".
    if (locale == "C" || locale == "POSIX")
        return {};

    return locale.replaceCharacter ('_', '-');
}
} // namespace

juce::String displayLanguageFromEnvironment (const EnvironmentLookup& lookup)
{
    const auto languageList = lookup ("LANGUAGE");

    // Empty entries, as in "::de", are skipped. The first non-empty entry decides even when it is
    // "C": that returns the empty tag without looking at LC_ALL.
    for (const auto& entry : juce::StringArray::fromTokens (languageList, ":", {}))
        if (entry.isNotEmpty())
            return localeToLanguageTag (entry);

    for (const auto* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        const auto value = lookup (name);

        if (value.isNotEmpty())
            return localeToLanguageTag (value);
    }

    return {};
}

Language languageForDisplayLanguage (const juce::String& displayLanguage)
{
    const auto code = displayLanguage.upToFirstOccurrenceOf ("-", false, false);

    if (code == "fre" || code == "fra" || code == "fr")
        return French;

    if (code == "ger" || code == "deu" || code == "de")
        return German;

    return English;
}

bool offlineChoiceOfferedFor (const juce::String& displayLanguage)
{
    // For example, "es-ES" falls back to English but does not start with "en", so the choice is
    // hidden; "en-GB" and "de" both offer it.
    return languageForDisplayLanguage (displayLanguage) != English || displayLanguage.startsWith ("en");
}

const juce::String& getDisplayLanguage()
{
    // The language makes this initialisation run once and thread-safely; changes to the
    // environment after the first call are not seen.
    static const juce::String language = displayLanguageFromEnvironment ([] (const char* name) {
        const auto* value = std::getenv (name);
        return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
    });
    return language;
}

Language getLanguage()
{
    static const Language language = languageForDisplayLanguage (getDisplayLanguage());
    return language;
}

bool offlineChoiceOffered()
{
    return offlineChoiceOfferedFor (getDisplayLanguage());
}

} // namespace cv::mirandel
