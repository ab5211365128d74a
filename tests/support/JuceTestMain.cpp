// Runs tests with JUCE initialised, as components and fonts expect, but
// without a display.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    // Never reach an X server from the test process itself, not even one a
    // test started (JUCE falls back to ":0" for an empty DISPLAY). A name
    // without a colon fails at once.
    ::setenv ("DISPLAY", "no-display", 1);

    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
