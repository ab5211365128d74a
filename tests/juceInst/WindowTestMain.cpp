// Runs the window tests with JUCE on a private X server of their own.

#include "support/PrivateXServer.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Listing the tests needs no server.
    if (::testing::GTEST_FLAG (list_tests))
        return RUN_ALL_TESTS();

    mirandel::test::PrivateXServer server;
    ::setenv ("DISPLAY", server.display().c_str(), 1);

    // A JUCE application installs these itself; a test program must, or
    // Xlib's default handler ends the process on the first harmless error.
    XInitThreads();
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    // JUCE reads a window's minimised state only through an atom that a window
    // manager creates; there is none here, so the atom is made before JUCE starts.
    if (auto* display = XOpenDisplay (nullptr))
    {
        XInternAtom (display, "WM_STATE", False);
        XCloseDisplay (display);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
