// Whole-interface exploration of synthetic component trees: its cost must
// grow linearly with the number of components.

#include "juceInst/JuceInterfaceExplorer.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace
{
/** A tree of about `count` components: containers of ten children, nested,
    with buttons, labels and plain components mixed.
*/
class SyntheticPanel final : public juce::Component
{
public:
    explicit SyntheticPanel (int count)
    {
        setSize (1000, 1000);
        std::vector<juce::Component*> containers { this };
        int made = 0;

        for (size_t next = 0; made < count; ++next)
        {
            auto* parent = containers[next % containers.size()];

            for (int i = 0; i < 10 && made < count; ++i, ++made)
            {
                std::unique_ptr<juce::Component> child;

                switch (made % 4)
                {
                    case 0: child = std::make_unique<juce::TextButton> ("Button " + juce::String (made)); break;
                    case 1: child = std::make_unique<juce::Label> (juce::String(), "Label " + juce::String (made)); break;
                    default: child = std::make_unique<juce::Component>(); break;
                }

                child->setBounds ((i * 37) % 900, (made * 13) % 900, 40, 20);
                parent->addAndMakeVisible (*child);

                if (made % 4 >= 2)
                    containers.push_back (child.get());

                owned.push_back (std::move (child));
            }
        }
    }

private:
    std::vector<std::unique_ptr<juce::Component>> owned;
};

void exploreSyntheticWindow (benchmark::State& state)
{
    const auto count = static_cast<int> (state.range (0));
    SyntheticPanel panel (count);
    juceInst::JuceInterfaceExplorer explorer (juce::Desktop::getInstance());
    explorer.addAdditionalComponent (&panel);
    std::string text;

    // On the message thread the job runs at once: this measures the walk and
    // the XML text, not the wait for the message loop.
    for (auto _ : state)
    {
        explorer.getInterfaceDescription (false, false, false, &text);
        benchmark::DoNotOptimize (text.data());
    }

    state.SetItemsProcessed (state.iterations() * count);
}
} // namespace

BENCHMARK (exploreSyntheticWindow)->Arg (1000)->Arg (10000)->Arg (50000)->Unit (benchmark::kMillisecond)->MinTime (1.0);

int main (int argc, char** argv)
{
    ::setenv ("DISPLAY", "no-display", 1);
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
