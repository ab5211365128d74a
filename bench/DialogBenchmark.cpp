// What building the dialog costs, off-screen: the part of the start-up that is
// our own work rather than JUCE's or the X server's.

#include "design/Fonts.h"
#include "design/FontsHolder.h"
#include "dialog/MainComponent.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// Each iteration constructs and destroys a FontsHolder and fetches the regular typeface. Passing
// its pointer to DoNotOptimize keeps the fetch from being removed.
void loadEmbeddedFaces (benchmark::State& state)
{
    for (auto _ : state)
    {
        cv::mirandel::design::FontsHolder holder;
        benchmark::DoNotOptimize (cv::mirandel::design::Fonts::getInstance().getRegularTypeface().get());
    }
}

void buildDialog (benchmark::State& state)
{
    // The holder is built once, outside the loop, so only the dialog's construction and
    // destruction are timed.
    cv::mirandel::design::FontsHolder holder;

    for (auto _ : state)
    {
        cv::mirandel::MainComponent dialog ({}, "en-US", false);
        benchmark::DoNotOptimize (&dialog);
    }
}

void paintDialog (benchmark::State& state)
{
    cv::mirandel::design::FontsHolder holder;
    cv::mirandel::MainComponent dialog ({}, "en-US", false);
    dialog.setVisible (true);
    // The 500 by 709 image is cleared once; later iterations paint over what the previous one
    // left.
    juce::Image image (juce::Image::ARGB, 500, 709, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        dialog.paintEntireComponent (g, true);
    }
}

// The work on the message thread behind one whole-dialog description request.
void describeDialog (benchmark::State& state)
{
    cv::mirandel::design::FontsHolder holder;
    cv::mirandel::MainComponent dialog ({}, "en-US", false);
    juceInst::JuceInterfaceExplorer explorer (juce::Desktop::getInstance());
    // The dialog has no window on the desktop, so it is handed to the explorer directly as an
    // extra component to describe.
    explorer.addAdditionalComponent (&dialog);
    std::string text;

    for (auto _ : state)
    {
        explorer.getInterfaceDescription (false, false, false, &text);
        benchmark::DoNotOptimize (text.data());
    }
}
} // namespace

BENCHMARK (loadEmbeddedFaces)->Unit (benchmark::kMillisecond);
BENCHMARK (buildDialog)->Unit (benchmark::kMillisecond);
BENCHMARK (paintDialog)->Unit (benchmark::kMillisecond);
BENCHMARK (describeDialog)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    ::setenv ("DISPLAY", "no-display", 1);
    ::setenv ("JUCE_FONT_PATH", "/dev/null", 1);
    // The GUI initialiser must exist before any benchmark builds components. The variables above
    // are set first, so DISPLAY names no real display and the font scan finds no fonts.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
