#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace cv::mirandel
{

/** Turns SIGINT and SIGTERM into a quit request on the message thread.

    JUCE's own SIGINT handling quits with whatever return value is current,
    which would report "allow all" for a dialog nobody answered. This watcher
    replaces it: the signal handler only writes a byte to a pipe, and the
    message loop calls the callback, which ends the dialog like its close button.
*/
class QuitSignalWatcher final
{
public:
    explicit QuitSignalWatcher (std::function<void()> onQuitRequested);
    ~QuitSignalWatcher();

private:
    void drainAndNotify();

    std::function<void()> callback;
    int readFd = -1;
    int writeFd = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuitSignalWatcher)
};

} // namespace cv::mirandel
