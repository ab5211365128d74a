/*
 * Runs closures posted from other threads on the message thread, one at a time and in posting
 * order. The queue, its descriptor callback and the posted jobs share one Shared block through a
 * shared_ptr, so that block outlives the queue object. On Linux and BSD, post appends a job and
 * adds one to an eventfd, and each readable turn of the loop consumes one count and runs one job.
 * Elsewhere, jobs go to MessageManager::callAsync.
 */
#include "GuiJobQueue.h"

#if JUCE_LINUX || JUCE_BSD
 #include <sys/eventfd.h>
 #include <unistd.h>
 #define JUCEINST_OWN_EVENT_DESCRIPTOR 1
#else
 #define JUCEINST_OWN_EVENT_DESCRIPTOR 0
#endif

namespace juceInst
{

GuiJobQueue::GuiJobQueue()
{
#if JUCEINST_OWN_EVENT_DESCRIPTOR
    // A semaphore counter: one read takes exactly one job's wake-up.
    shared->eventFd = ::eventfd (0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);

    if (shared->eventFd >= 0)
    {
        juce::LinuxEventLoop::registerFdCallback (shared->eventFd, [state = shared] (int fd) {
            uint64_t count = 0;

            // In semaphore mode a successful read returns 1 and lowers the counter by one. With
            // the counter at zero, the non-blocking read fails and no job runs.
            if (::read (fd, &count, sizeof (count)) == static_cast<ssize_t> (sizeof (count)))
                runNextJob (*state);
        });
    }
#endif
}

GuiJobQueue::~GuiJobQueue()
{
    close();
}

void GuiJobQueue::close()
{
    std::deque<std::function<void()>> dropped;
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock (shared->mutex);
        shared->closed = true;
        dropped.swap (shared->pending);
        // Taking the descriptor leaves -1 behind, so post refuses every job from now on.
        std::swap (fd, shared->eventFd);
    }
    shared->jobFinished.notify_all();

#if JUCEINST_OWN_EVENT_DESCRIPTOR
    if (fd >= 0)
    {
        juce::LinuxEventLoop::unregisterFdCallback (fd);
        ::close (fd);
    }
#endif
}

bool GuiJobQueue::post (Shared& state, std::function<void()> work)
{
#if JUCEINST_OWN_EVENT_DESCRIPTOR
    std::lock_guard<std::mutex> lock (state.mutex);

    if (state.closed || state.eventFd < 0)
        return false;

    state.pending.push_back (std::move (work));
    const uint64_t one = 1;
    return ::write (state.eventFd, &one, sizeof (one)) == static_cast<ssize_t> (sizeof (one));
#else
    juce::ignoreUnused (state);
    return juce::MessageManager::callAsync (std::move (work));
#endif
}

void GuiJobQueue::runNextJob (Shared& state)
{
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> lock (state.mutex);

        if (state.pending.empty())
            return;

        work = std::move (state.pending.front());
        state.pending.pop_front();
    }

    // The job runs outside the lock because a job built by run locks this same non-recursive mutex
    // to store its result.
    work();
}

bool GuiJobQueue::isClosed (Shared& state)
{
    std::lock_guard<std::mutex> lock (state.mutex);
    return state.closed;
}

bool GuiJobQueue::loopIsStopping()
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    return manager == nullptr || manager->hasStopMessageBeenSent();
}

} // namespace juceInst
