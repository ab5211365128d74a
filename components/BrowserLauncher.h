#pragma once

#include <juce_core/juce_core.h>

namespace cv::mirandel::components
{

/** Opens a web or mailto address in the user's browser, as
    juce::URL::launchInDefaultBrowser does (xdg-open, then the usual browsers),
    but without handing the browser this process's descriptors: a browser
    started from the dialog outlives it, and it kept the X connection and the
    instrumentation server's sockets open, so the port stayed taken and test
    clients waited on connections nobody answered.

    Returns false when no process could be started.
*/
bool openInBrowser (const juce::String& address);

} // namespace cv::mirandel::components
