// Several clients at once while the message thread runs: every answer right.

#include "FixtureComponents.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace mirandel::test;
using Explorer = juceInst::JuceInterfaceExplorer;

// Six client threads call the explorer directly while the main thread runs the message loop. Each
// thread does 15 rounds of describe, label set, slider set and representation fetch. The main
// thread keeps dispatching until every client has finished, and only then joins them.
TEST (ExplorerConcurrency, ParallelClientsGetConsistentAnswers)
{
    FixturePanel panel;
    Explorer explorer { juce::Desktop::getInstance() };
    explorer.addAdditionalComponent (&panel);

    constexpr int clients = 6, rounds = 15;
    std::atomic<int> finished { 0 };
    std::atomic<int> failures { 0 };
    std::vector<std::thread> threads;

    for (int c = 0; c < clients; ++c)
    {
        threads.emplace_back ([&, c] {
            for (int r = 0; r < rounds; ++r)
            {
                std::string text;

                if (explorer.getInterfaceDescription (false, false, false, &text) != Explorer::NoError
                    || juce::parseXML (juce::String::fromUTF8 (text.c_str())) == nullptr)
                    ++failures;

                const auto label = explorer.getControlID ("editableLabel");

                if (label < 0 || explorer.setLabelText ((unsigned long) label, "client " + std::to_string (c)) != Explorer::NoError)
                    ++failures;

                const auto slider = explorer.getControlID ("linear");

                // 0.5 * (c % 20) gives 0, 0.5, ..., 2.5 for the six clients. Each value lies
                // within 0..10 and on the 0.5 interval, so only NoError is acceptable.
                if (explorer.sliderSetValue ((unsigned long) slider, 0.5 * (c % 20)) != Explorer::NoError)
                    ++failures;

                if (explorer.getInterfaceRepresentation().find ("<html>") == std::string::npos)
                    ++failures;
            }
            ++finished;
        });
    }

    // Runs the loop 1 ms at a time and rechecks finished between runs.
    while (finished < clients)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    for (auto& t : threads)
        t.join();

    EXPECT_EQ (failures.load(), 0);
    // The final text is whichever client wrote last, so only the common prefix is checked.
    EXPECT_TRUE (panel.editableLabel.getText().startsWith ("client "));
}
