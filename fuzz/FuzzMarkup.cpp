// The rich-text markup: parsing, heights and link buttons must survive any text.

#include "components/RichTextComponent.h"
#include "design/FontsHolder.h"
#include "FuzzJuce.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never destroyed: JUCE must not shut down under objects still alive at exit.
    static auto* runtime = new FuzzJuce();
    juce::ignoreUnused (runtime);
    static auto* fonts = new cv::mirandel::design::FontsHolder();
    juce::ignoreUnused (fonts);

    cv::mirandel::components::RichTextComponent view (textFrom (data, size));

    for (const auto width : { 0, 1, 37, 452 })
    {
        const auto height = view.getHeightForWidth (width);

        if (height < 0)
            __builtin_trap();

        view.setSize (width, height);
    }

    view.setSize (120, 40); // smaller than needed: blocks are clipped, never negative
    return 0;
}
