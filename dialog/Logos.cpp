/*
 * Picks the embedded SVG text for a product logo and parses it. Default, or any value without a
 * case, gives the default artwork. A chosen logo that fails to parse is replaced by a parse of the
 * default one.
 */
#include "Logos.h"

#include "BinaryData.h"
#include "design/Icons.h"

namespace cv::mirandel
{

juce::String getLogoSvg (ProductLogo logo)
{
    const auto text = [logo]() -> const char* {
        switch (logo)
        {
            case ProductLogo::KBX: return BinaryData::kbx_svg;
            case ProductLogo::PYR: return BinaryData::pyr_svg;
            case ProductLogo::HJ: return BinaryData::hj_svg;
            case ProductLogo::Default: break;
        }
        return BinaryData::corvane_svg;
    }();

    return juce::String::fromUTF8 (text);
}

std::unique_ptr<juce::Drawable> createLogo (ProductLogo logo)
{
    if (auto drawable = design::parseSvg (getLogoSvg (logo)))
        return drawable;

    return design::parseSvg (getLogoSvg (ProductLogo::Default));
}

} // namespace cv::mirandel
