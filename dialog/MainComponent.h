#pragma once

#include "app/CommandLine.h"
#include "app/Language.h"
#include "components/IconButton.h"
#include "components/MenuItem.h"
#include "components/OutlineButton.h"
#include "components/OverConentScrollBarsViewport.h"
#include "components/PrimaryButton.h"
#include "design/LookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

class ConsentPageContentComponent;
class PreferencesPageContentComponent;
class DetailsPageContent;

/** The consent dialog and its window: a borderless, always-on-top 500×709
    window with three pages, ended by the code of the button the user clicks.
*/
class MainComponent final : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int width = 500;
    static constexpr int height = 709;

    /** Reads the arguments and the display language, builds the dialog and,
        unless putOnDesktop is false (tests), shows it as its own window.
    */
    explicit MainComponent (const juce::StringArray& arguments = juce::JUCEApplicationBase::getCommandLineParameterArray(),
                            const juce::String& displayLanguage = getDisplayLanguage(),
                            bool putOnDesktop = true);
    ~MainComponent() override;

    /** Applies the visibility rules from the menu items' states. */
    void updatePages();

    /** The close button's code: leaving without an answer. */
    int getDismissalCode() const noexcept;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void buttonClicked (juce::Button* button) override;
    void placeOnScreen();
    void layOutMenu (juce::Rectangle<int> row);
    void layOutFooter (juce::Rectangle<int> footer);

    std::unique_ptr<juce::Drawable> logoImage;
    std::unique_ptr<components::IconButton> closeButton;
    std::unique_ptr<components::MenuItem> consentMenuItem;
    std::unique_ptr<components::MenuItem> preferencesMenuItem;
    std::unique_ptr<components::MenuItem> detailsMenuItem;
    std::unique_ptr<components::OverConentScrollBarsViewport> detailsViewport;
    std::unique_ptr<ConsentPageContentComponent> consentPage;
    std::unique_ptr<PreferencesPageContentComponent> preferencesPage;
    std::unique_ptr<DetailsPageContent> detailsPage;
    std::unique_ptr<juce::DrawableButton> logoButton;
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<components::PrimaryButton> primaryButton;
    std::unique_ptr<components::OutlineButton> customizeButton;
    std::unique_ptr<components::OutlineButton> refuseButton;
    std::unique_ptr<components::OutlineButton> allowSelectionButton;
    std::unique_ptr<design::LookAndFeel> lookAndFeel;
    bool offlineEnabled = false;
    bool returningUser = false;
    bool offlineChoiceOffered = false;
    int requestedX = CommandLineOptions::notGiven;
    int requestedY = CommandLineOptions::notGiven;
    juce::Point<int> dragStartPosition;
    int dragSourceIndex = -1;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MainComponent)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

} // namespace cv::mirandel
