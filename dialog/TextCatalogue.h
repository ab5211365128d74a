#pragma once

#include "app/Language.h"

#include <juce_core/juce_core.h>

namespace cv::mirandel
{

/** Every text the dialog shows; the values index the catalogue. */
enum TextId : int
{
    DialogTitle = 0,
    ConsentMenu,
    PreferencesMenu,
    DetailsMenu,
    AllowAllLabel,
    AllowLabel,
    CustomizeLabel,
    RefuseAndQuitLabel,
    AllowSelectionLabel,
    ConsentIntro,
    ConsentPrivacy,
    PrivacyPolicyLink,
    OnlineTitle,
    OfflineTitle,
    OnlineDescription,
    OfflineDescription,
    SeeMoreDetails,
    DataCollectionTitle,
    LegalStatementTitle,
    DataCollectionText,
    LocalDataCollectionText,
    LegalStatementText,
    numTextIds
};

/** The text of an identifier in a language; the empty string for a language or
    identifier outside the catalogue. The long documents use the rich-text markup.
*/
juce::String getText (Language language, TextId id);

} // namespace cv::mirandel
