#pragma once

#include "app/CommandLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

/** The consent dialog and its window: a borderless, always-on-top 500×709
    window that ends the program with the code of the button the user clicks.
*/
class MainComponent final : public juce::Component
{
public:
    static constexpr int width = 500;
    static constexpr int height = 709;

    /** Reads the command line and the language, builds the dialog and shows
        its window. With makeVisible false the component stays off the desktop
        (for tests).
    */
    explicit MainComponent (const juce::StringArray& arguments = juce::JUCEApplicationBase::getCommandLineParameterArray(),
                            bool putOnDesktop = true);
    ~MainComponent() override;

    /** The code of leaving without an answer: the close button's code. */
    int getDismissalCode() const noexcept;

    void paint (juce::Graphics& g) override;

private:
    void placeOnScreen();

    std::unique_ptr<juce::Drawable> logoImage;
    bool offlineEnabled = false;
    bool returningUser = false;
    bool offlineChoiceOffered = false;
    int requestedX = CommandLineOptions::notGiven;
    int requestedY = CommandLineOptions::notGiven;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

} // namespace cv::mirandel
