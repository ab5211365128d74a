/*
 * Checks GuiJobQueue from both sides of the message thread. Jobs posted by many threads while the
 * main thread pumps the loop must run on the message thread one at a time, in each caller's order,
 * and return their values. Closing the queue must release a blocked caller with no value, and its
 * queued job must never run. On the message thread itself, a job must run at once, and after
 * closing every run must return nullopt.
 */
#include "GuiJobQueue.h"
#include "OffMessageThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace mirandel::test;
using juceInst::GuiJobQueue;

// 8 callers × 25 jobs gives 200 jobs. Each job returns t*1000+j, so caller 3's job 7 returns 3007.
TEST (GuiJobQueue, RunsJobsOnTheMessageThreadOneAtATime)
{
    GuiJobQueue queue;
    std::atomic<int> inside { 0 };
    std::atomic<int> maxInside { 0 };
    std::atomic<int> onMessageThread { 0 };
    std::atomic<int> finishedCallers { 0 };
    constexpr int callers = 8, jobsEach = 25;
    std::vector<std::vector<int>> resultsPerCaller (callers);
    std::vector<int> order;
    std::vector<std::thread> threads;

    for (int t = 0; t < callers; ++t)
    {
        threads.emplace_back ([&, t] {
            for (int j = 0; j < jobsEach; ++j)
            {
                const auto result = queue.run<int> ([&, t, j] {
                    // inside counts the jobs currently running, and maxInside records its peak,
                    // which must stay 1. order is a plain vector written only from jobs, so the
                    // test relies on the jobs being run one at a time.
                    const auto now = ++inside;
                    maxInside = std::max (maxInside.load(), now);
                    onMessageThread += juce::MessageManager::existsAndIsCurrentThread() ? 1 : 0;
                    order.push_back (t * 1000 + j);
                    --inside;
                    return t * 1000 + j;
                });
                // value_or(-1) records a job that returned no value, which then fails the
                // per-caller comparison below.
                resultsPerCaller[(size_t) t].push_back (result.value_or (-1));
            }
            ++finishedCallers;
        });
    }

    // The jobs run only while this thread dispatches messages, so it keeps pumping until every
    // caller has finished. Otherwise the callers would block forever.
    while (finishedCallers < callers)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (maxInside.load(), 1);
    EXPECT_EQ (onMessageThread.load(), callers * jobsEach);

    for (int t = 0; t < callers; ++t)
    {
        ASSERT_EQ (resultsPerCaller[(size_t) t].size(), (size_t) jobsEach);

        for (int j = 0; j < jobsEach; ++j)
            EXPECT_EQ (resultsPerCaller[(size_t) t][(size_t) j], t * 1000 + j);
    }

    // Each caller's jobs ran in the order it posted them.
    std::vector<int> lastSeen (callers, -1);

    for (const auto value : order)
    {
        // value/1000 is the caller and value%1000 is the job index. For 3007, caller 3's job 7
        // must come after every earlier job of caller 3 seen so far.
        EXPECT_GT (value % 1000, lastSeen[(size_t) (value / 1000)]);
        lastSeen[(size_t) (value / 1000)] = value % 1000;
    }
}

TEST (GuiJobQueue, ClosingReleasesWaitersAndStrandedJobsDoNothing)
{
    auto queue = std::make_unique<GuiJobQueue>();
    std::atomic<bool> jobRan { false };
    std::atomic<bool> returned { false };
    std::optional<int> result { 99 };

    // The message thread is busy elsewhere (not dispatching) while a caller waits.
    std::thread caller ([&] {
        result = queue->run<int> ([&] {
            jobRan = true;
            return 1;
        });
        returned = true;
    });

    // Nothing dispatches during the sleep, so the caller must still be blocked.
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    EXPECT_FALSE (returned.load());

    const auto closedAt = std::chrono::steady_clock::now();
    // close must release the caller within 500 ms with an empty result. result starts at 99, so a
    // value that was never written shows up as a failure.
    queue->close();
    caller.join();
    EXPECT_LT (std::chrono::steady_clock::now() - closedAt, std::chrono::milliseconds (500));
    EXPECT_FALSE (result.has_value());

    // The job was still queued: it never runs, not even once the loop turns.
    dispatchPendingMessages();
    EXPECT_FALSE (jobRan.load());
    // The queue is destroyed explicitly, after the loop has already turned.
    queue.reset();
}

TEST (GuiJobQueue, OnTheMessageThreadAJobRunsAtOnce)
{
    GuiJobQueue queue;
    // On the message thread the job runs directly and returns 7. Once the queue is closed, a call
    // from this thread or from another one returns nullopt.
    EXPECT_EQ (queue.run<int> ([] { return 7; }), std::optional<int> (7));
    queue.close();
    EXPECT_EQ (queue.run<int> ([] { return 7; }), std::nullopt);
    EXPECT_EQ (offMessageThread ([&] { return queue.run<int> ([] { return 8; }); }), std::nullopt);
}
