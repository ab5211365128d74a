/*
 * Carries SIGINT and SIGTERM through a pipe. The handler writes one byte to the global write
 * descriptor, and the JUCE Linux event loop calls drainAndNotify on the message thread. The
 * constructor publishes that descriptor; the destructor withdraws it before closing both ends.
 */
#include "QuitSignalWatcher.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace cv::mirandel
{

namespace
{
std::atomic<int> signalPipeWriteFd { -1 };

extern "C" void onQuitSignal (int)
{
    // write may change errno, so it is restored for the code the signal interrupted.
    const auto savedErrno = errno;
    const auto fd = signalPipeWriteFd.load();

    if (fd >= 0)
    {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write (fd, &byte, 1);
    }

    errno = savedErrno;
}

void setHandler (int signalNumber, void (*handler) (int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset (&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction (signalNumber, &action, nullptr);
}
} // namespace

QuitSignalWatcher::QuitSignalWatcher (std::function<void()> onQuitRequested)
    : callback (std::move (onQuitRequested))
{
    int fds[2];

    // With O_NONBLOCK, a full pipe drops the handler's byte instead of blocking it, and the read
    // loop ends when the pipe is empty. If pipe2 fails, no handler is installed and readFd stays
    // -1.
    if (::pipe2 (fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    readFd = fds[0];
    writeFd = fds[1];
    signalPipeWriteFd = writeFd;

    juce::LinuxEventLoop::registerFdCallback (readFd, [this] (int) { drainAndNotify(); });

    setHandler (SIGINT, onQuitSignal);
    setHandler (SIGTERM, onQuitSignal);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    if (readFd < 0)
        return;

    // The handlers stay, doing nothing: a signal during the last steps of
    // shutdown must not replace the answer the process is about to return.
    signalPipeWriteFd = -1;

    juce::LinuxEventLoop::unregisterFdCallback (readFd);
    ::close (readFd);
    ::close (writeFd);
}

void QuitSignalWatcher::drainAndNotify()
{
    char buffer[64];

    // Several signals that arrive before the loop runs collapse into one callback call.
    while (::read (readFd, buffer, sizeof (buffer)) > 0)
    {
    }

    if (callback != nullptr)
        callback();
}

} // namespace cv::mirandel
