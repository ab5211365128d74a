#include "Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "BinaryData.h"

#include <memory>

namespace cv::mirandel::design
{

namespace
{
std::unique_ptr<Fonts>& instanceSlot()
{
    static std::unique_ptr<Fonts> instance;
    return instance;
}

juce::Typeface::Ptr createTypeface (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
}
} // namespace

Fonts::Fonts()
    : regularTypeface (createTypeface (BinaryData::IBMPlexSans_Regular_ttf, BinaryData::IBMPlexSans_Regular_ttfSize)),
      mediumTypeface (createTypeface (BinaryData::IBMPlexSans_Medium_ttf, BinaryData::IBMPlexSans_Medium_ttfSize))
{
    // A face the platform cannot load leaves its styles on the default font.
    if (regularTypeface != nullptr)
        regularFont = juce::Font (regularTypeface);

    if (mediumTypeface != nullptr)
        mediumFont = juce::Font (mediumTypeface);

    // Any text left in JUCE's default font is drawn in the regular face too,
    // rather than looked up among the system's fonts.
    if (regularTypeface != nullptr)
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (regularTypeface);
}

Fonts& Fonts::getInstance()
{
    auto& slot = instanceSlot();

    if (slot == nullptr)
        slot.reset (new Fonts());

    return *slot;
}

void Fonts::deleteInstance()
{
    instanceSlot().reset();
}

} // namespace cv::mirandel::design
