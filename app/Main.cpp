#include "MirandelApplication.h"

#include <cstdlib>

namespace
{
// The dialog draws only with its embedded faces, so JUCE's scan of every font
// installed on the system (a tenth of a second at start-up) buys nothing:
// point it at a folder holding no fonts. A path the user set is kept.
const bool fontScanSkipped = ::setenv ("JUCE_FONT_PATH", "/dev/null", 0) == 0;
} // namespace

START_JUCE_APPLICATION (cv::mirandel::MirandelApplication)
