#pragma once

#include <juce_core/juce_core.h>

namespace cv::mirandel
{

/** Ends the process with a chosen code when the X connection is lost.

    When the X server goes away (log-out, a killed server) Xlib calls its I/O
    error handler and then exits the process with status 1, which the host
    would read as "refuse" whatever the user's setting was. This guard installs
    a handler that exits at once with the code set by setExitCode instead.
*/
class DisplayLossGuard final
{
public:
    /** Installs the handler; call it after the first window exists, so that
        JUCE has opened the display and installed its own handler first.
    */
    DisplayLossGuard();
    ~DisplayLossGuard();

    /** The code the process ends with if the display is lost from now on. */
    static void setExitCode (int code) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayLossGuard)
};

} // namespace cv::mirandel
