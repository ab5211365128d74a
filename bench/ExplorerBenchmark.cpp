// Whole-interface exploration of synthetic component trees: its cost must
// grow linearly with the number of components.

#include "support/FreePort.h"
#include "juceInst/JuceInterfaceExplorer.h"
#include "juceInst/WebServer.h"

#include <httplib.h>

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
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

long residentKiB()
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::strtol (line.c_str() + 6, nullptr, 10);

    return 0;
}

/** Memory must stay flat when the same window is explored again and again:
    resident size after 10 explorations and after 100 more.
*/
void repeatedExplorationMemory (benchmark::State& state)
{
    SyntheticPanel panel (10000);
    juceInst::JuceInterfaceExplorer explorer (juce::Desktop::getInstance());
    explorer.addAdditionalComponent (&panel);
    std::string text;

    for (auto _ : state)
    {
        for (int i = 0; i < 10; ++i)
            explorer.getInterfaceDescription (false, false, false, &text);

        const auto before = residentKiB();

        for (int i = 0; i < 100; ++i)
            explorer.getInterfaceDescription (false, false, false, &text);

        state.counters["rss_after_10_kib"] = static_cast<double> (before);
        state.counters["rss_after_110_kib"] = static_cast<double> (residentKiB());
    }
}

/** The same 10,000-component window described over HTTP by a keep-alive client,
    while this thread runs the message loop as a program's would.
*/
void exploreOverHttp (benchmark::State& state)
{
    SyntheticPanel panel (10000);
    juceInst::JuceInterfaceExplorer explorer (juce::Desktop::getInstance());
    explorer.addAdditionalComponent (&panel);
    // The server starts once per process; later repetitions find it there.
    static const auto port = mirandel::test::findFreePort();
    juceInst::WebServer::getInstance().start (std::to_string (port).c_str(), &explorer);

    for (auto _ : state)
    {
        std::atomic<bool> done { false };
        double milliseconds = 0;

        std::thread client ([&] {
            httplib::Client http ("127.0.0.1", port);
            http.set_keep_alive (true);

            for (int attempt = 0; attempt < 200 && ! http.Get ("/"); ++attempt)
                std::this_thread::sleep_for (std::chrono::milliseconds (10));

            const auto start = std::chrono::steady_clock::now();
            const auto answer = http.Get ("/interface_state");
            milliseconds = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();

            if (! answer || answer->status != 200)
                milliseconds = -1;

            done = true;
        });

        while (! done)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

        client.join();

        if (milliseconds < 0)
            state.SkipWithError ("the description failed");

        state.SetIterationTime (milliseconds / 1000.0);
    }

    juceInst::WebServer::getInstance().detachExplorer();
}
} // namespace

BENCHMARK (repeatedExplorationMemory)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (exploreOverHttp)->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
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
