#pragma once

#include <juce_events/juce_events.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace juceInst
{

/** Runs jobs on the JUCE message thread for callers on other threads.

    A caller blocks until its job has run and is woken the moment it has. Jobs
    run one at a time, in posting order. A caller never waits forever: once
    the queue is closed or the message loop has been told to stop, it gives up
    with no result. A job that runs after its caller gave up touches only the
    state it shares with the queue, never the caller's.

    On Linux the jobs do not go through JUCE's message queue, which the loop
    drains completely before it looks at anything else: a steady stream of
    jobs would then starve input, painting and signals. They have an event
    descriptor of their own instead, served one job per turn of the loop.
*/
class GuiJobQueue final
{
public:
    /** Call on the message thread. */
    GuiJobQueue();

    /** Closes the queue (call on the message thread). */
    ~GuiJobQueue();

    /** Refuses new jobs, sends waiting callers away, and drops the jobs not
        yet run. Call on the message thread.
    */
    void close();

    /** Runs a job on the message thread and returns its result, or nothing when
        it could not run. On the message thread itself the job runs at once.
    */
    template <typename Result>
    std::optional<Result> run (std::function<Result()> job)
    {
        struct Ticket
        {
            std::optional<Result> value;
            bool finished = false;
        };

        auto state = shared;

        if (juce::MessageManager::existsAndIsCurrentThread())
        {
            if (isClosed (*state))
                return std::nullopt;

            return job();
        }

        if (isClosed (*state) || loopIsStopping())
            return std::nullopt;

        auto ticket = std::make_shared<Ticket>();

        const auto posted = post (*state, [state, ticket, job = std::move (job)] {
            // The queue closes on this thread too, so it cannot close mid-job.
            std::optional<Result> value;

            if (! isClosed (*state))
                value = job();

            {
                std::lock_guard<std::mutex> lock (state->mutex);
                ticket->value = std::move (value);
                ticket->finished = true;
            }
            state->jobFinished.notify_all();
        });

        if (! posted)
            return std::nullopt;

        std::unique_lock<std::mutex> lock (state->mutex);

        while (! ticket->finished && ! state->closed)
        {
            // Woken by the job itself; the time-out only notices a loop that
            // stopped with the job still queued.
            if (state->jobFinished.wait_for (lock, stopCheckInterval) == std::cv_status::timeout && loopIsStopping())
                break;
        }

        return ticket->finished ? std::move (ticket->value) : std::nullopt;
    }

private:
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable jobFinished;
        bool closed = false;
        std::deque<std::function<void()>> pending;
        int eventFd = -1;
    };

    static constexpr std::chrono::milliseconds stopCheckInterval { 25 };

    static bool post (Shared& state, std::function<void()> work);
    static void runNextJob (Shared& state);
    static bool isClosed (Shared& state);
    static bool loopIsStopping();

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    JUCE_DECLARE_NON_COPYABLE (GuiJobQueue)
};

} // namespace juceInst
