/*
 * Builds the consent dialog from the command-line options and the display language, then, when
 * asked, puts it on the desktop as a borderless, always-on-top window placed from a requested
 * position or the current displays. The three menu items' toggle states decide which page and
 * which footer buttons show; each change ends in updatePages, which resized also calls after
 * layout. The allow, refuse and close buttons pass a result code to finishWithCode. The links on
 * the first two pages switch to the details page and open an expander there. Mouse presses that
 * reach this component drag the window.
 */
#include "MainComponent.h"

#include "ComponentIds.h"
#include "ConsentPageContentComponent.h"
#include "DetailsPageContent.h"
#include "Logos.h"
#include "PreferencesPageContentComponent.h"
#include "TextCatalogue.h"
#include "WindowPlacement.h"
#include "app/ConsentResult.h"
#include "components/TextBlocks.h"
#include "design/Palette.h"

namespace cv::mirandel
{

namespace palette = design::palette;

namespace
{
// No title-bar flag is passed, so the window has no native frame; JUCE's drop shadow outlines it
// instead.
constexpr int windowStyleFlags = juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowHasDropShadow;
constexpr float cornerSize = 4.0f;

// Geometry of the dialog, top to bottom.
constexpr int headerHeight = 224;
constexpr int headerMargin = 24;
constexpr int closeButtonSize = 24;
constexpr int logoGap = 24;
constexpr int logoHeight = 45;
constexpr int titleGap = 16;
constexpr int menuGap = 24;
constexpr int menuHeight = 25;
constexpr int menuItemGap = 24;
// 224 + 405 + 80 = 709, the window height, so header, content band and footer fill the window
// exactly.
constexpr int contentHeight = 405;
constexpr int footerHeight = 80;
constexpr int footerMargin = 24;
constexpr int footerSlotGap = 16;

// Snapshots every display's total area, user area and main flag in the form placeWindow takes.
std::vector<DisplayArea> currentDisplays()
{
    std::vector<DisplayArea> areas;

    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        areas.push_back ({ display.totalArea, display.userArea, display.isMain });

    return areas;
}
} // namespace

MainComponent::MainComponent (const juce::StringArray& arguments, const juce::String& displayLanguage, bool putOnDesktop)
{
    const auto options = parseCommandLine (arguments);
    offlineEnabled = options.offlineEnabled;
    returningUser = options.returningUser;
    requestedX = options.requestedX;
    requestedY = options.requestedY;
    // Whether offline is offered depends only on the display language, not on the arguments.
    offlineChoiceOffered = offlineChoiceOfferedFor (displayLanguage);
    logoImage = createLogo (options.logo);

    // The logo lets clicks through, so the whole header drags the window.
    logoButton = std::make_unique<juce::DrawableButton> ("logo", juce::DrawableButton::ImageFitted);
    logoButton->setImages (logoImage.get());
    logoButton->setInterceptsMouseClicks (false, false);
    // The logo never takes keyboard focus, whether by click or otherwise.
    logoButton->setWantsKeyboardFocus (false);
    logoButton->setMouseClickGrabsKeyboardFocus (false);
    addAndMakeVisible (*logoButton);

    closeButton = std::make_unique<components::IconButton> (components::IconButton::Cross);
    closeButton->setComponentID (componentIds::closeButton);
    // The dismissal code depends on returning user, offline offered and offline enabled.
    closeButton->onClick = [this] { finishWithCode (getDismissalCode()); };
    addAndMakeVisible (*closeButton);

    const auto language = languageForDisplayLanguage (displayLanguage);

    // Every menu item re-runs updatePages on click, which reads the new toggle states.
    const auto makeMenuItem = [this, language] (TextId text, const char* id) {
        auto item = std::make_unique<components::MenuItem>();
        item->setButtonText (getText (language, text));
        item->setComponentID (id);
        item->onClick = [this] { updatePages(); };
        addAndMakeVisible (*item);
        return item;
    };

    consentMenuItem = makeMenuItem (ConsentMenu, componentIds::consentMenuItem);
    // Consent starts selected, matching the consent page being the only page added visible.
    consentMenuItem->setToggleState (true, juce::dontSendNotification);
    preferencesMenuItem = makeMenuItem (PreferencesMenu, componentIds::preferencesMenuItem);
    detailsMenuItem = makeMenuItem (DetailsMenu, componentIds::detailsMenuItem);

    titleLabel = components::makeTitleLabel (getText (language, DialogTitle));
    titleLabel->setJustificationType (juce::Justification::centred);
    addAndMakeVisible (*titleLabel);

    consentPage = std::make_unique<ConsentPageContentComponent> (language);
    consentPage->getPrivacyPolicyButton()->addListener (this);
    addAndMakeVisible (*consentPage);

    preferencesPage = std::make_unique<PreferencesPageContentComponent> (offlineEnabled, language);
    preferencesPage->getSeeMoreOnlineButton()->addListener (this);
    preferencesPage->getSeeMoreOfflineButton()->addListener (this);
    // Added hidden; updatePages shows it when its menu item is on.
    addChildComponent (*preferencesPage);

    detailsViewport = std::make_unique<components::OverConentScrollBarsViewport> (juce::String());
    detailsPage = std::make_unique<DetailsPageContent> (offlineChoiceOffered, language);
    // false: the viewport does not delete the page, which detailsPage owns.
    detailsViewport->setViewedComponent (detailsPage.get(), false);
    addChildComponent (*detailsViewport);

    for (const auto type : { DetailsPageContent::DataCollection, DetailsPageContent::LegalStatement })
    {
        // Opening or closing a section changes the page's height, so the dialog lays out again,
        // re-sizing the page through getRequiredHeight, and the viewport updates for the new size.
        // The weak reference makes the callback do nothing once the dialog is destroyed.
        detailsPage->getExpander (type)->onToggle = [safeThis = juce::WeakReference<MainComponent> (this)] {
            if (auto* self = safeThis.get())
            {
                self->resized();
                self->detailsViewport->resized();
            }
        };
    }

    primaryButton = std::make_unique<components::PrimaryButton>();
    // Without the offline choice, the label and the returned code both switch to the plain allow
    // variant.
    primaryButton->setButtonText (getText (language, offlineChoiceOffered ? AllowAllLabel : AllowLabel));
    primaryButton->onClick = [this] { finishWithCode (offlineChoiceOffered ? AllowAll : AllowWithoutOfflineChoice); };
    primaryButton->setComponentID (componentIds::primaryButton);
    addAndMakeVisible (*primaryButton);

    customizeButton = std::make_unique<components::OutlineButton> (false);
    customizeButton->setButtonText (getText (language, CustomizeLabel));
    customizeButton->onClick = [this] {
        // sendNotification runs the menu item's onClick, so updatePages runs there and again
        // below; the repeat gives the same state.
        preferencesMenuItem->setToggleState (true, juce::sendNotification);
        updatePages();
    };
    customizeButton->setComponentID (componentIds::customizeButton);
    addAndMakeVisible (*customizeButton);

    allowSelectionButton = std::make_unique<components::OutlineButton> (true);
    allowSelectionButton->setButtonText (getText (language, AllowSelectionLabel));
    allowSelectionButton->onClick = [this] {
        // The preferences page's offline toggle decides the code: on gives AllowAll, off
        // AllowOnlineOnly.
        finishWithCode (preferencesPage->isOfflineAllowed() ? AllowAll : AllowOnlineOnly);
    };
    allowSelectionButton->setComponentID (componentIds::allowSelectionButton);
    addChildComponent (*allowSelectionButton);

    refuseButton = std::make_unique<components::OutlineButton> (true);
    refuseButton->setButtonText (getText (language, RefuseAndQuitLabel));
    refuseButton->onClick = [] { finishWithCode (Refuse); };
    // Returning users get no refuse button; addChildComponent keeps this visibility.
    refuseButton->setVisible (! returningUser);
    refuseButton->setComponentID (componentIds::refuseButton);
    addChildComponent (*refuseButton);

    lookAndFeel = std::make_unique<design::LookAndFeel>();
    // Children without their own look and feel use this one, so the details viewport draws the
    // thin scrollbar thumb.
    setLookAndFeel (lookAndFeel.get());

    setSize (width, height);

    if (putOnDesktop)
    {
        // Always on top before the window exists: an X11 window cannot change
        // that later, and JUCE would destroy and recreate the shown window.
        setAlwaysOnTop (true);
        addToDesktop (windowStyleFlags, nullptr);
        // The bounds are set before the window is shown, so it first appears at its final
        // position.
        placeOnScreen();
        setVisible (true);
        toFront (true);
    }
}

MainComponent::~MainComponent()
{
    // Detached before the lookAndFeel member is destroyed, so no component is left pointing at it.
    setLookAndFeel (nullptr);
}

int MainComponent::getDismissalCode() const noexcept
{
    return dismissalCode (returningUser, offlineChoiceOffered, offlineEnabled);
}

void MainComponent::updatePages()
{
    const bool preferencesShown = preferencesMenuItem->getToggleState();

    consentPage->setVisible (consentMenuItem->getToggleState());
    preferencesPage->setVisible (preferencesShown);
    detailsViewport->setVisible (detailsMenuItem->getToggleState());
    // The preferences item and the customize button exist only with the offline choice. While
    // preferences show, allow-selection replaces customize in their shared footer slot.
    preferencesMenuItem->setVisible (offlineChoiceOffered);
    customizeButton->setVisible (offlineChoiceOffered && ! preferencesShown);
    allowSelectionButton->setVisible (preferencesShown);
    refuseButton->setVisible (! returningUser);
}

void MainComponent::buttonClicked (juce::Button* button)
{
    components::Expander* target = nullptr;

    // The privacy link opens the legal statement; either see-more link opens the data-collection
    // section; any other button is ignored.
    if (button == consentPage->getPrivacyPolicyButton())
        target = detailsPage->getExpander (DetailsPageContent::LegalStatement);
    else if (button == preferencesPage->getSeeMoreOnlineButton() || button == preferencesPage->getSeeMoreOfflineButton())
        target = detailsPage->getExpander (DetailsPageContent::DataCollection);

    if (target == nullptr)
        return;

    // dontSendNotification keeps the details item's onClick from running; updatePages is called
    // directly instead.
    detailsMenuItem->setToggleState (true, juce::dontSendNotification);
    updatePages();
    target->toggle (true);
    // Scrolls so the opened section's top is at the top of the view, keeping the horizontal
    // position.
    detailsViewport->setViewPosition (detailsViewport->getViewPositionX(), target->getY());
}

void MainComponent::mouseDown (const juce::MouseEvent& e)
{
    // Only one pointer drags the window at a time.
    if (dragSourceIndex != -1)
        return;

    // -1 means no pointer is dragging. The window's screen position is saved at the press.
    dragSourceIndex = e.source.getIndex();
    dragStartPosition = getScreenPosition();
}

void MainComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (e.source.getIndex() == dragSourceIndex)
        setTopLeftPosition (dragStartPosition + e.getOffsetFromDragStart());
}

void MainComponent::mouseUp (const juce::MouseEvent& e)
{
    // Only the pointer that started the drag can end it.
    if (e.source.getIndex() == dragSourceIndex)
        dragSourceIndex = -1;
}

void MainComponent::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds();
    g.setColour (juce::Colour (palette::dialogBackground));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);

    // The band behind the pages is darker than header and footer.
    g.setColour (juce::Colour (palette::contentBand));
    // For the 709-pixel window this fills y 224 with height 709 − 224 − 80 = 405. jmax keeps a
    // smaller window from getting a negative height.
    g.fillRect (0, headerHeight, bounds.getWidth(), juce::jmax (0, bounds.getHeight() - headerHeight - footerHeight));
}

void MainComponent::resized()
{
    auto bounds = getLocalBounds();

    // The 500 × 224 header minus a 24-pixel inset leaves 452 × 176 for its rows.
    auto header = bounds.removeFromTop (headerHeight).reduced (headerMargin);
    closeButton->setBounds (header.removeFromTop (closeButtonSize).removeFromRight (closeButtonSize));
    header.removeFromTop (logoGap);
    logoButton->setBounds (header.removeFromTop (logoHeight));
    header.removeFromTop (titleGap);
    // The title row is as tall as the title font.
    titleLabel->setBounds (header.removeFromTop (static_cast<int> (titleLabel->getFont().getHeight())));
    header.removeFromTop (menuGap);
    layOutMenu (header.removeFromTop (menuHeight));

    const auto content = bounds.removeFromTop (contentHeight);
    consentPage->setBounds (content);
    preferencesPage->setBounds (content);
    detailsViewport->setBounds (content);

    const auto pageWidth = detailsViewport->getWidth();
    // The page takes the viewport's width and the height its sections need, so the viewport
    // scrolls once expanded sections exceed 405 pixels.
    detailsPage->setSize (pageWidth, detailsPage->getRequiredHeight (pageWidth));

    // Runs after the page is sized; it only switches visibility.
    updatePages();
    layOutFooter (bounds.removeFromTop (footerHeight).reduced (footerMargin));
}

void MainComponent::layOutMenu (juce::Rectangle<int> row)
{
    preferencesMenuItem->setVisible (offlineChoiceOffered);

    // Item widths come from their text, so the menu width changes with the language.
    auto total = consentMenuItem->getTextWidth() + menuItemGap + detailsMenuItem->getTextWidth();

    if (preferencesMenuItem->isVisible())
        total += menuItemGap + preferencesMenuItem->getTextWidth();

    // Centred; a menu wider than the row starts left of it rather than being squeezed.
    const auto offset = juce::jmin ((row.getWidth() - total) / 2, row.getWidth());
    row = row.withLeft (row.getX() + offset);

    consentMenuItem->setBounds (row.removeFromLeft (consentMenuItem->getTextWidth()));

    if (preferencesMenuItem->isVisible())
    {
        row.removeFromLeft (menuItemGap);
        preferencesMenuItem->setBounds (row.removeFromLeft (preferencesMenuItem->getTextWidth()));
    }

    row.removeFromLeft (menuItemGap);
    detailsMenuItem->setBounds (row.removeFromLeft (detailsMenuItem->getTextWidth()));
}

void MainComponent::layOutFooter (juce::Rectangle<int> footer)
{
    // Primary always; one more slot with the offline choice; one more for a first-time user.
    const auto slots = 1 + (offlineChoiceOffered ? 1 : 0) + (returningUser ? 0 : 1);
    // Three slots in 452: (452 − 32) / 3 = 140 each; two: (452 − 16) / 2 = 218; one: 452.
    const auto slotWidth = (footer.getWidth() - footerSlotGap * (slots - 1)) / slots;

    primaryButton->setBounds (footer.removeFromLeft (slotWidth));

    if (offlineChoiceOffered)
    {
        footer.removeFromLeft (footerSlotGap);
        const auto slot = footer.removeFromLeft (slotWidth);
        customizeButton->setBounds (slot);
        // Both get the same slot; updatePages shows at most one of them.
        allowSelectionButton->setBounds (slot);
    }

    if (! returningUser)
    {
        footer.removeFromLeft (footerSlotGap);
        // Refuse takes whatever is left, absorbing the division's remainder: with three slots, 452
        // − 140 − 16 − 140 − 16 = 140.
        refuseButton->setBounds (footer);
    }
}

void MainComponent::placeOnScreen()
{
    // A requested position counts only when both coordinates were given.
    const bool requested = requestedX != CommandLineOptions::notGiven && requestedY != CommandLineOptions::notGiven;
    setBounds (placeWindow ({ width, height }, requested, { requestedX, requestedY }, currentDisplays()));
}

} // namespace cv::mirandel
