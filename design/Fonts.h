#pragma once

#include <juce_graphics/juce_graphics.h>

namespace cv::mirandel::design
{

/** The process-wide provider of the two embedded IBM Plex Sans faces.

    Created on first use and kept alive by FontsHolder objects; message thread only.
*/
class Fonts final
{
public:
    /** Returns the instance, creating it when there is none. */
    static Fonts& getInstance();

    /** Destroys the instance; a later getInstance creates a fresh one. */
    static void deleteInstance();

    const juce::Font& getRegularFont() const noexcept { return regularFont; }
    const juce::Font& getMediumFont() const noexcept { return mediumFont; }

    juce::Typeface::Ptr getRegularTypeface() const noexcept { return regularTypeface; }
    juce::Typeface::Ptr getMediumTypeface() const noexcept { return mediumTypeface; }

private:
    Fonts();

    juce::Typeface::Ptr regularTypeface;
    juce::Typeface::Ptr mediumTypeface;
    juce::Font regularFont;
    juce::Font mediumFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Fonts)
};

} // namespace cv::mirandel::design
