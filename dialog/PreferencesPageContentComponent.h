#pragma once

#include "app/Language.h"
#include "components/LinkButton.h"
#include "components/ToggleSwitch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

/** The second page: online collection (always on) and offline collection
    (the user's switch), each with a link to the details.
*/
class PreferencesPageContentComponent final : public juce::Component
{
public:
    explicit PreferencesPageContentComponent (bool offlineInitiallyOn, Language language = getLanguage());
    ~PreferencesPageContentComponent() override;

    components::LinkButton* getSeeMoreOnlineButton() const noexcept { return seeMoreOnlineButton.get(); }
    components::LinkButton* getSeeMoreOfflineButton() const noexcept { return seeMoreOfflineButton.get(); }

    /** The offline switch's current state. */
    bool isOfflineAllowed() const;

    void resized() override;

private:
    std::unique_ptr<juce::Label> onlineTitle;
    std::unique_ptr<juce::Label> offlineTitle;
    std::unique_ptr<juce::TextEditor> onlineText;
    std::unique_ptr<juce::TextEditor> offlineText;
    std::unique_ptr<components::ToggleSwitch> offlineToggle;
    std::unique_ptr<components::ToggleSwitch> onlineToggle;
    std::unique_ptr<components::LinkButton> seeMoreOnlineButton;
    std::unique_ptr<components::LinkButton> seeMoreOfflineButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesPageContentComponent)
};

} // namespace cv::mirandel
