#include "MirandelApplication.h"

#include "CommandLine.h"
#include "ConsentResult.h"
#include "DisplayLossGuard.h"
#include "DockIcon.h"
#include "Language.h"
#include "ProjectInfo.h"
#include "QuitSignalWatcher.h"
#include "InstrumentationPort.h"
#include "dialog/MainComponent.h"
#include "juceInst/JuceInterfaceExplorer.h"
#include "juceInst/ServerLibrary.h"

#include <cstdio>
#include <cstdlib>

namespace cv::mirandel
{

namespace
{
constexpr const char* instrumentationPortVariable = "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT";

/** The instrumentation server library: beside the program in a build tree,
    in lib/mirandel beside bin once installed. Never looked up in the working
    directory or through the environment.
*/
juce::File findServerLibrary()
{
    const auto programFolder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    const auto beside = programFolder.getChildFile (juceInst::ServerLibrary::getFileName());

    if (beside.existsAsFile())
        return beside;

    return programFolder.getSiblingFile ("lib").getChildFile ("mirandel").getChildFile (juceInst::ServerLibrary::getFileName());
}

/** Why no window can be shown, or the empty string when a display is there. */
juce::String findMissingDisplayCause()
{
    const auto* display = std::getenv ("DISPLAY");

    // JUCE would fall back to ":0" for an unset DISPLAY; a program launched
    // without one must not pop up on somebody else's screen.
    if (display == nullptr || *display == 0)
        return "no display: DISPLAY is not set";

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return "no display: cannot connect to the X server at \"" + juce::String::fromUTF8 (display) + "\"";

    return {};
}
} // namespace

void finishWithCode (int code)
{
    auto* app = juce::JUCEApplication::getInstance();

    if (app == nullptr)
        return;

    if (auto* mirandel = dynamic_cast<MirandelApplication*> (app))
        mirandel->markAnswered (code);

    app->setApplicationReturnValue (code);
    app->systemRequestedQuit();
}

MirandelApplication::MirandelApplication()
{
    hideDockIcon();
}

MirandelApplication::~MirandelApplication()
{
    shutdown();
}

const juce::String MirandelApplication::getApplicationName() { return projectInfo::name; }
const juce::String MirandelApplication::getApplicationVersion() { return projectInfo::version; }
bool MirandelApplication::moreThanOneInstanceAllowed() { return true; }

void MirandelApplication::initialise (const juce::String&)
{
    if (const auto cause = findMissingDisplayCause(); cause.isNotEmpty())
    {
        std::fprintf (stderr, "%s: %s\n", projectInfo::name, cause.toRawUTF8());
        markAnswered (noDisplayExitStatus);
        setApplicationReturnValue (noDisplayExitStatus);
        quit();
        return;
    }

    // Everything that ends the dialog from outside is ready before the window
    // appears: a signal or a lost display at that moment already gives the
    // dismissal code.
    const auto options = parseCommandLine (getCommandLineParameterArray());
    dismissal = dismissalCode (options.returningUser, offlineChoiceOffered(), options.offlineEnabled);
    DisplayLossGuard::setExitCode (dismissal);
    quitSignalWatcher = std::make_unique<QuitSignalWatcher> ([this] { systemRequestedQuit(); });
    displayLossGuard = std::make_unique<DisplayLossGuard>();

    startInstrumentation();
    mainComponent = std::make_unique<MainComponent>();
}

void MirandelApplication::startInstrumentation()
{
    const auto port = filterInstrumentationPort (juce::SystemStats::getEnvironmentVariable (instrumentationPortVariable, {}));

    if (port.isEmpty())
        return;

    interfaceExplorer = std::make_unique<juceInst::JuceInterfaceExplorer> (juce::Desktop::getInstance());

    if (! juceInst::ServerLibrary::start (findServerLibrary(), port.toRawUTF8(), interfaceExplorer.get()))
        interfaceExplorer = nullptr;
}

void MirandelApplication::shutdown()
{
    // No request may reach the explorer once it is gone; the server itself
    // lives until the process ends.
    if (interfaceExplorer != nullptr)
    {
        juceInst::ServerLibrary::detachExplorer();
        interfaceExplorer = nullptr;
    }

    quitSignalWatcher = nullptr;
    mainComponent = nullptr;
}

void MirandelApplication::anotherInstanceStarted (const juce::String&) {}

void MirandelApplication::systemRequestedQuit()
{
    if (! answered)
        setApplicationReturnValue (dismissal);

    quit();
}

void MirandelApplication::suspended() {}
void MirandelApplication::resumed() {}
void MirandelApplication::unhandledException (const std::exception*, const juce::String&, int) {}
void MirandelApplication::memoryWarningReceived() {}
bool MirandelApplication::backButtonPressed() { return false; }

void MirandelApplication::markAnswered (int code)
{
    answered = true;
    DisplayLossGuard::setExitCode (code);
}

} // namespace cv::mirandel
