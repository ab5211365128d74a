#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace cv::mirandel
{

/** The languages the dialog speaks; the values index the text catalogue. */
enum Language : int
{
    English = 0,
    French = 1,
    German = 2
};

/** Looks an environment variable up; returns the empty string when it is unset. */
using EnvironmentLookup = std::function<juce::String (const char* name)>;

/** The user's display language in language-region form ("fr-CA", "de", "en-US"),
    read from the environment the way gettext does: the first entry of LANGUAGE,
    else the first non-empty of LC_ALL, LC_MESSAGES and LANG. Codeset and modifier
    are dropped; the C and POSIX locales give the empty string.
*/
juce::String displayLanguageFromEnvironment (const EnvironmentLookup& lookup);

/** The language for a display language string: its part before the first "-"
    compared case-sensitively with the ISO codes of French and German.
*/
Language languageForDisplayLanguage (const juce::String& displayLanguage);

/** True when the offline-collection choice is offered for that display language:
    for French and German, and for any display language that starts with "en".
*/
bool offlineChoiceOfferedFor (const juce::String& displayLanguage);

/** The display language of this process, read from the real environment once. */
const juce::String& getDisplayLanguage();

/** The language of the dialog's texts for this process. */
Language getLanguage();

/** Whether this process offers the offline-collection choice. */
bool offlineChoiceOffered();

} // namespace cv::mirandel
