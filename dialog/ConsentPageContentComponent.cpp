/*
 * Lays out the consent page: two text blocks in the chosen language, stacked inside a 24-pixel
 * inset with 16-pixel gaps, then the privacy-policy link left-aligned at its ideal size. This
 * component only places the link; clicks reach whoever registers through getPrivacyPolicyButton.
 */
#include "ConsentPageContentComponent.h"

#include "ComponentIds.h"
#include "TextCatalogue.h"
#include "components/TextBlocks.h"

namespace cv::mirandel
{

namespace
{
constexpr int margin = 24;
constexpr int gap = 16;
} // namespace

ConsentPageContentComponent::ConsentPageContentComponent (Language language)
{
    introText = components::makeTextBlock (getText (language, ConsentIntro));
    introText->setJustification (juce::Justification::centredLeft);
    addAndMakeVisible (*introText);

    privacyText = components::makeTextBlock (getText (language, ConsentPrivacy));
    privacyText->setJustification (juce::Justification::centredLeft);
    addAndMakeVisible (*privacyText);

    privacyPolicyButton = std::make_unique<components::LinkButton>();
    privacyPolicyButton->setButtonText (getText (language, PrivacyPolicyLink));
    privacyPolicyButton->setComponentID (componentIds::privacyPolicyLink);
    addAndMakeVisible (*privacyPolicyButton);
}

ConsentPageContentComponent::~ConsentPageContentComponent() = default;

void ConsentPageContentComponent::resized()
{
    auto area = getLocalBounds().reduced (margin);

    // Each block is exactly as tall as its text needs at the current width. In the 500-wide dialog
    // that width is 500 − 2 × 24 = 452.
    introText->setBounds (area.removeFromTop (components::getTextHeightForWidth (*introText, area.getWidth())));
    area.removeFromTop (gap);
    privacyText->setBounds (area.removeFromTop (components::getTextHeightForWidth (*privacyText, area.getWidth())));
    area.removeFromTop (gap);

    // The link may hold several lines (French does): it grows with them.
    auto linkRow = area.removeFromTop (privacyPolicyButton->getIdealHeight());
    // The link is as wide as its own text rather than the full row, so clicks beside it don't hit
    // it.
    privacyPolicyButton->setBounds (linkRow.removeFromLeft (privacyPolicyButton->getIdealWidth()));
}

} // namespace cv::mirandel
