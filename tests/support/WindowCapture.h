#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string>

namespace mirandel::test
{

/** Reads a window's pixels from an X server, as a person would see them. */
juce::Image captureWindow (const std::string& display, unsigned long window);

/** Writes an image as a PNG, for a person to look at. */
void savePng (const juce::Image& image, const juce::File& file);

/** The share of pixels (0..1) whose colours differ by more than a tolerance. */
double differingPixelShare (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance);

} // namespace mirandel::test
