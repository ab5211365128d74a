#pragma once

#include "app/CommandLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

/** The SVG text of a logo. */
juce::String getLogoSvg (ProductLogo logo);

/** The drawable of the chosen logo; the maker's own mark when none was chosen
    or the chosen one does not parse. Never null for the built-in artwork.
*/
std::unique_ptr<juce::Drawable> createLogo (ProductLogo logo);

} // namespace cv::mirandel
