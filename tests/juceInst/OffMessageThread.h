#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <optional>
#include <thread>

namespace mirandel::test
{

/** Calls a function on another thread while this (the message) thread keeps
    dispatching messages, as an instrumentation request would: the explorer's
    jobs then run on the message thread while the caller waits.
*/
template <typename Function>
auto offMessageThread (Function function) -> decltype (function())
{
    std::optional<decltype (function())> result;
    std::atomic<bool> done { false };
    std::thread caller ([&] {
        result.emplace (function());
        done = true;
    });

    while (! done)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    caller.join();
    return std::move (*result);
}

/** Lets queued messages run (posted clicks, async notifications). */
inline void dispatchPendingMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
}

} // namespace mirandel::test
