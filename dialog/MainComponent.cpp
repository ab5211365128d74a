#include "MainComponent.h"

#include "Logos.h"
#include "WindowPlacement.h"
#include "app/ConsentResult.h"
#include "app/Language.h"
#include "design/Palette.h"

namespace cv::mirandel
{

namespace
{
constexpr int windowStyleFlags = juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowHasDropShadow;
constexpr float cornerSize = 4.0f;

std::vector<DisplayArea> currentDisplays()
{
    std::vector<DisplayArea> areas;
    const auto& displays = juce::Desktop::getInstance().getDisplays();

    for (const auto& display : displays.displays)
        areas.push_back ({ display.totalArea, display.userArea, display.isMain });

    return areas;
}
} // namespace

MainComponent::MainComponent (const juce::StringArray& arguments, bool putOnDesktop)
{
    const auto options = parseCommandLine (arguments);
    offlineEnabled = options.offlineEnabled;
    returningUser = options.returningUser;
    requestedX = options.requestedX;
    requestedY = options.requestedY;
    offlineChoiceOffered = mirandel::offlineChoiceOffered();
    logoImage = createLogo (options.logo);

    setSize (width, height);

    if (putOnDesktop)
    {
        addToDesktop (windowStyleFlags, nullptr);
        placeOnScreen();
        setVisible (true);
        setAlwaysOnTop (true);
        toFront (true);
    }
}

MainComponent::~MainComponent() = default;

int MainComponent::getDismissalCode() const noexcept
{
    return dismissalCode (returningUser, offlineChoiceOffered, offlineEnabled);
}

void MainComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (design::palette::dialogBackground));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
}

void MainComponent::placeOnScreen()
{
    const bool requested = requestedX != CommandLineOptions::notGiven && requestedY != CommandLineOptions::notGiven;
    setBounds (placeWindow ({ width, height }, requested, { requestedX, requestedY }, currentDisplays()));
}

} // namespace cv::mirandel
