#pragma once

#include "ConsentResult.h"
#include "design/FontsHolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace juceInst
{
class JuceInterfaceExplorer;
}

namespace cv::mirandel
{

class MainComponent;
class QuitSignalWatcher;
class DisplayLossGuard;

/** The application object: shows the consent dialog and returns the user's
    answer as the process exit code.
*/
class MirandelApplication final : public juce::JUCEApplication
{
public:
    MirandelApplication();
    ~MirandelApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

    void anotherInstanceStarted (const juce::String& commandLine) override;

    /** Quits. A quit the user did not ask for through the dialog (a signal,
        the session ending) ends like the close button, never with a consent
        the user did not give.
    */
    void systemRequestedQuit() override;

    void suspended() override;
    void resumed() override;
    void unhandledException (const std::exception*, const juce::String& sourceFilename, int lineNumber) override;
    void memoryWarningReceived() override;
    bool backButtonPressed() override;

    /** Records that the dialog's code is final; called by finishWithCode. */
    void markAnswered (int code);

private:
    void startInstrumentation();

    design::FontsHolder fontsHolder;
    std::unique_ptr<MainComponent> mainComponent;
    std::unique_ptr<juceInst::JuceInterfaceExplorer> interfaceExplorer;
    std::unique_ptr<QuitSignalWatcher> quitSignalWatcher;
    std::unique_ptr<DisplayLossGuard> displayLossGuard;
    int dismissal = Refuse;
    bool answered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirandelApplication)
};

} // namespace cv::mirandel
