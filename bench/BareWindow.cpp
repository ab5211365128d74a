// The floor for start-up: a JUCE program from the same library that shows an
// empty 500×709 window and nothing else.

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class EmptyWindow final : public juce::Component
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
};

class BareWindowApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "BareWindow"; }
    const juce::String getApplicationVersion() override { return "1.0"; }

    void initialise (const juce::String&) override
    {
        window = std::make_unique<EmptyWindow>();
        window->setSize (500, 709);
        window->addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowHasDropShadow);
        window->setTopLeftPosition (390, 158);
        window->setVisible (true);
    }

    void shutdown() override { window = nullptr; }

private:
    std::unique_ptr<EmptyWindow> window;
};
} // namespace

START_JUCE_APPLICATION (BareWindowApplication)
