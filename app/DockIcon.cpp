/*
 * Hides the Dock icon through JUCE on macOS; elsewhere the function is empty.
 */
#include "DockIcon.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace cv::mirandel
{

void hideDockIcon()
{
#if JUCE_MAC
    juce::Process::setDockIconVisible (false);
#endif
}

} // namespace cv::mirandel
