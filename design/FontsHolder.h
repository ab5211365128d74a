#pragma once

#include <juce_core/juce_core.h>

namespace cv::mirandel::design
{

/** Keeps the design fonts alive for as long as at least one holder exists.

    The application owns one for its whole life, so the embedded typefaces exist
    from its construction to its destruction. Message thread only.
*/
class FontsHolder final
{
public:
    FontsHolder();
    ~FontsHolder();

    /** The number of holders alive now. */
    static int getHolderCount() noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FontsHolder)
};

} // namespace cv::mirandel::design
