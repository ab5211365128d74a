#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

/** JUCE set up once per fuzzing process, without a display. */
struct FuzzJuce
{
    FuzzJuce()
    {
        ::setenv ("DISPLAY", "no-display", 1);
        ::setenv ("JUCE_FONT_PATH", "/dev/null", 1);
        initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
};

/** The input as text: valid UTF-8 taken as is, anything else byte by byte. */
inline juce::String textFrom (const uint8_t* data, size_t size)
{
    const auto* chars = reinterpret_cast<const char*> (data);

    if (juce::CharPointer_UTF8::isValidString (chars, (int) size))
        return juce::String::fromUTF8 (chars, (int) size);

    juce::String text;

    for (size_t i = 0; i < size; ++i)
        text += juce::String::charToString ((juce::juce_wchar) data[i]);

    return text;
}
