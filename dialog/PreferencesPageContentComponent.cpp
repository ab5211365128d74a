/*
 * Builds the preferences page as two stacked sections, online then offline, each with a title, a
 * switch, a description and a details link. The constructor creates every child, fills it with
 * text from getText for the chosen language and gives it a component ID. The online switch is
 * forced on and disabled, while the offline switch is clicked by the user and read back through
 * isOfflineAllowed. resized places the children in one top-down pass.
 */
#include "PreferencesPageContentComponent.h"

#include "ComponentIds.h"
#include "TextCatalogue.h"
#include "components/TextBlocks.h"

#include <cmath>

namespace cv::mirandel
{

namespace
{
// All values are in pixels: margin is trimmed from every side of the page, sectionGap separates a
// heading from its text and one section from the next, and linkGap sits above each link.
constexpr int margin = 24;
constexpr int sectionGap = 16;
constexpr int linkGap = 8;
constexpr int toggleWidth = 32;
constexpr int linkHeight = 24;

/** A section's heading row: its title on the left, its switch on the right. */
void layOutHeading (juce::Rectangle<int>& area, juce::Label& title, juce::Component& toggle)
{
    // The row is exactly one font height tall, so the switch beside the title gets that same
    // height.
    auto row = area.removeFromTop (static_cast<int> (title.getFont().getHeight()));
    // Rounding up keeps the last glyph from being cut off: a measured width of 143.2 gives a
    // 144-pixel label.
    const auto titleWidth = static_cast<int> (std::ceil (title.getFont().getStringWidthFloat (title.getText())));
    title.setBounds (row.removeFromLeft (titleWidth));
    toggle.setBounds (row.removeFromRight (toggleWidth));
}

void layOutLink (juce::Rectangle<int>& area, components::LinkButton& link)
{
    // The link is only as wide as its text, not the whole row, so the empty space to its right
    // does not fall inside the button's bounds.
    link.setBounds (area.removeFromTop (linkHeight).removeFromLeft (link.getIdealWidth()));
}
} // namespace

PreferencesPageContentComponent::PreferencesPageContentComponent (bool offlineInitiallyOn, Language language)
{
    onlineTitle = components::makeTitleLabel (getText (language, OnlineTitle));
    offlineTitle = components::makeTitleLabel (getText (language, OfflineTitle));
    onlineText = components::makeTextBlock (getText (language, OnlineDescription));
    offlineText = components::makeTextBlock (getText (language, OfflineDescription));

    offlineToggle = std::make_unique<components::ToggleSwitch>();
    offlineToggle->setClickingTogglesState (true);
    // dontSendNotification sets the saved state silently, so no listener reacts as if the user had
    // clicked the switch.
    offlineToggle->setToggleState (offlineInitiallyOn, juce::dontSendNotification);
    offlineToggle->setComponentID (componentIds::offlineToggle);

    // Online collection is what the dialog asks for: shown on, not switchable.
    onlineToggle = std::make_unique<components::ToggleSwitch>();
    onlineToggle->setEnabled (false);
    onlineToggle->setToggleState (true, juce::dontSendNotification);
    onlineToggle->setComponentID (componentIds::onlineToggle);

    seeMoreOnlineButton = std::make_unique<components::LinkButton>();
    seeMoreOnlineButton->setButtonText (getText (language, SeeMoreDetails));
    seeMoreOnlineButton->setComponentID (componentIds::seeMoreOnlineLink);

    seeMoreOfflineButton = std::make_unique<components::LinkButton>();
    seeMoreOfflineButton->setButtonText (getText (language, SeeMoreDetails));
    seeMoreOfflineButton->setComponentID (componentIds::seeMoreOfflineLink);

    for (auto* child : std::initializer_list<juce::Component*> { onlineTitle.get(), offlineTitle.get(), onlineText.get(),
                                                                 offlineText.get(), offlineToggle.get(), onlineToggle.get(),
                                                                 seeMoreOnlineButton.get(), seeMoreOfflineButton.get() })
        addAndMakeVisible (child);
}

PreferencesPageContentComponent::~PreferencesPageContentComponent() = default;

bool PreferencesPageContentComponent::isOfflineAllowed() const
{
    // Reads the switch's live state, so it reflects any clicks made since construction.
    return offlineToggle->getToggleState();
}

void PreferencesPageContentComponent::resized()
{
    // Each step below cuts its height off the top of this area; on a window too short for
    // everything, the later children get zero height.
    auto area = getLocalBounds().reduced (margin);

    layOutHeading (area, *onlineTitle, *onlineToggle);
    area.removeFromTop (sectionGap);
    // The height is recomputed for the current width on every resize, so wrapped text never
    // overlaps the link placed right beneath it.
    onlineText->setBounds (area.removeFromTop (components::getTextHeightForWidth (*onlineText, area.getWidth())));
    area.removeFromTop (linkGap);
    layOutLink (area, *seeMoreOnlineButton);

    // This gap is the space between the two sections, not within one.
    area.removeFromTop (sectionGap);
    layOutHeading (area, *offlineTitle, *offlineToggle);
    area.removeFromTop (sectionGap);
    offlineText->setBounds (area.removeFromTop (components::getTextHeightForWidth (*offlineText, area.getWidth())));
    area.removeFromTop (linkGap);
    layOutLink (area, *seeMoreOfflineButton);
}

} // namespace cv::mirandel
