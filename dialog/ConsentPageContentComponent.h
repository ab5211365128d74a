#pragma once

#include "app/Language.h"
#include "components/LinkButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

/** The first page: what is asked and why, and a link to the legal statement. */
class ConsentPageContentComponent final : public juce::Component
{
public:
    explicit ConsentPageContentComponent (Language language = getLanguage());
    ~ConsentPageContentComponent() override;

    /** The link to the legal statement; the dialog listens to it. */
    components::LinkButton* getPrivacyPolicyButton() const noexcept { return privacyPolicyButton.get(); }

    void resized() override;

private:
    std::unique_ptr<juce::TextEditor> introText;
    std::unique_ptr<juce::TextEditor> privacyText;
    std::unique_ptr<components::LinkButton> privacyPolicyButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConsentPageContentComponent)
};

} // namespace cv::mirandel
